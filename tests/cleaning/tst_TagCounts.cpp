#include "CleaningFixture.h"

#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "engine/TagCounts.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

// How many tags a file holds before and after a run, counted the same way both times.
class tst_TagCounts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_images;
    QString m_temp;
    QByteArray m_fixture;

    CleanEnvironment Environment() const
    {
        CleanEnvironment environment{FindExifTool(), m_temp, m_root.path()};
        environment.workers = 1;
        return environment;
    }

    QString Fixture(const QString& name) const
    {
        return TestSupport::MakeFile(QDir(m_images).filePath(name), m_fixture);
    }

    // The counts of files, read with one TagCountRead on a pool of its own.
    static QHash<QString, int> ReadCounts(const QStringList& files)
    {
        ExifToolSetup setup;
        setup.program = FindExifTool();
        ExifToolPool pool(setup, 1);
        TagCountRead read(pool);
        QHash<QString, int> counts;
        int answers = 0;
        connect(&read, &TagCountRead::Counted, &read,
                [&](const QStringList& paths, const QList<int>& numbers) {
                    for (int i = 0; i < paths.size(); ++i) {
                        counts.insert(paths.at(i), numbers.at(i));
                        ++answers;
                    }
                });
        read.Add(files);
        QDeadlineTimer deadline(60000);
        while (!read.IsIdle() && !deadline.hasExpired())
            QTest::qWait(20);
        if (answers != files.size())
            return {};
        return counts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        // A JPEG as Qt writes it (JFIF: version, resolution unit, X and Y resolution: 4 tags),
        // into which ExifTool writes an artist, a latitude and a creator. ExifTool adds what its
        // directories need: IFD0's X and Y resolution, resolution unit and YCbCr positioning,
        // GPS's version, XMP's toolkit. So: JFIF 4, IFD0 5, GPS 3, XMP 2 = 14 tags.
        const QString path = m_root.filePath(QStringLiteral("fixture.jpg"));
        QVERIFY(TestImages::MakeImage(path));
        QString error;
        const QString written = TestImages::ExifTool(
            {QStringLiteral("-overwrite_original"), QStringLiteral("-Artist=Ann Example"),
             QStringLiteral("-GPSLatitude=48.5"), QStringLiteral("-GPSLatitudeRef=N"),
             QStringLiteral("-XMP-dc:Creator=Ann Example"), path},
            &error);
        QVERIFY2(!written.isNull(), qPrintable(error));
        m_fixture = TestSupport::ReadAll(path);
    }

    void init()
    {
        m_images = m_root.filePath(QStringLiteral("images"));
        m_temp = m_root.filePath(QStringLiteral("temp"));
        QDir(m_images).removeRecursively();
        QDir(m_temp).removeRecursively();
        QDir().mkpath(m_images);
        QDir().mkpath(m_temp);
    }

    // The groups ExifTool adds of its own are left out, whatever the file holds.
    void countLeavesOutExifToolsOwnGroups()
    {
        const QJsonObject tags{
            {QStringLiteral("SourceFile"), QStringLiteral("/a.jpg")},
            {QStringLiteral("ExifTool:ExifToolVersion"), 12.57},
            {QStringLiteral("ExifTool:Warning"), QStringLiteral("minor")},
            {QStringLiteral("File:System:FileName"), QStringLiteral("a.jpg")},
            {QStringLiteral("File:FileType"), QStringLiteral("JPEG")},
            {QStringLiteral("File:ImageWidth"), 64},
            {QStringLiteral("Composite:ImageSize"), QStringLiteral("64 48")},
            {QStringLiteral("JFIF:JFIFVersion"), QStringLiteral("1 1")},
            {QStringLiteral("EXIF:IFD0:Artist"), QStringLiteral("Ann")},
            {QStringLiteral("MakerNotes:Canon:SerialNumber"), QStringLiteral("1")},
        };
        QCOMPARE(TagCount(tags), 3);
    }

    // One read of many files answers each of them, in their order; what ExifTool cannot read
    // has no count, and what it reads as text is said to be no image (not an image with no tags).
    void readCountsFiles()
    {
        const QString a = Fixture(QStringLiteral("a.jpg"));
        const QString dash = Fixture(QStringLiteral("-dash.jpg"));
        const QString broken =
            TestSupport::MakeFile(QDir(m_images).filePath(QStringLiteral("broken.jpg")), "not a picture");
        const QString missing = QDir(m_images).filePath(QStringLiteral("missing.jpg"));
        const QHash<QString, int> counts = ReadCounts({a, broken, missing, dash});
        QCOMPARE(TestImages::TagCountOf(a), 14);
        QCOMPARE(counts.value(a), 14);
        QCOMPARE(counts.value(dash), 14);
        QCOMPARE(counts.value(broken), kNotAnImage);
        QCOMPARE(counts.value(missing), -1);
    }

    // A run asked for counts reads the originals before it cleans them, and the check's read of
    // the cleaned files gives the count after, by the same rule.
    void runCountsBeforeAndAfter_data()
    {
        QTest::addColumn<bool>("gpsOnly");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("after");
        // Only the three GPS tags go; Exif, JFIF and XMP stay by choice.
        QTest::newRow("GPS only, copy") << true << 3 << 11;
        QTest::newRow("GPS only, overwrite") << true << 0 << 11;
        // Everything goes (cleaned in Pelaro itself, byte for byte as ExifTool would).
        QTest::newRow("all, copy") << false << 3 << 0;
        QTest::newRow("all, overwrite") << false << 0 << 0;
    }

    void runCountsBeforeAndAfter()
    {
        QFETCH(bool, gpsOnly);
        QFETCH(int, mode);
        QFETCH(int, after);
        CleanOptions options = GpsOnly(mode);
        if (!gpsOnly) {
            const CleanOptions gps = options;
            options = CleanOptions();
            options.optOutputMode = gps.optOutputMode;
            options.txtPrefix = gps.txtPrefix;
            options.txtSuffix = gps.txtSuffix;
        }
        const QString a = Fixture(QStringLiteral("a.jpg"));
        const QString b = Fixture(QStringLiteral("b.jpg"));
        CleanEnvironment environment = Environment();
        environment.countTagsBefore = true;
        RecordingView view;
        const CleanResult result = CleanImages(ListOf({a, b}), options, environment, view);
        QCOMPARE(result.files.size(), size_t(2));
        for (const FileResult& file : result.files) {
            QCOMPARE(file.outcome, FileOutcome::Cleaned);
            QCOMPARE(file.tagsBefore, 14);
            QCOMPARE(file.tagsAfter, after);
            // The same count as a read of the cleaned file on its own.
            QCOMPARE(ReadCounts({file.output}).value(file.output), after);
        }
        QVERIFY(view.statuses.contains(CleaningRun::tr("Counting tags...")));
    }

    // Without being asked a run reads no counts, and without the check none after; counts the
    // caller read already are taken as they are.
    void countsOnlyWhereKnown()
    {
        const QString a = Fixture(QStringLiteral("a.jpg"));
        const QString b = Fixture(QStringLiteral("b.jpg"));
        CleanEnvironment environment = Environment();
        environment.checkWhatIsLeft = false;
        environment.countTagsBefore = true;
        RecordingView view;
        CleaningRun run(ListOf({a, b}), GpsOnly(3), environment, view);
        run.SetTagsBefore({{a, 99}});
        QSignalSpy finished(&run, &CleaningRun::Finished);
        run.Start();
        QVERIFY(finished.wait(60000));
        const CleanResult& result = run.Result();
        QCOMPARE(result.files.at(0).tagsBefore, 99);
        QCOMPARE(result.files.at(1).tagsBefore, 14);
        QCOMPARE(result.files.at(0).tagsAfter, -1);
        QCOMPARE(result.files.at(1).tagsAfter, -1);

        const QString c = Fixture(QStringLiteral("c.jpg"));
        const CleanResult plain = CleanImages(ListOf({c}), GpsOnly(3), Environment(), view);
        QCOMPARE(plain.files.at(0).tagsBefore, -1);
        QCOMPARE(plain.files.at(0).tagsAfter, 11);
    }

    // A cancel while the originals are counted cleans nothing.
    void cancelWhileCounting()
    {
        QStringList files;
        for (int i = 0; i < 40; ++i)
            files << Fixture(QStringLiteral("img%1.jpg").arg(i));
        CleanEnvironment environment = Environment();
        environment.countTagsBefore = true;
        RecordingView view;
        CleaningRun run(ListOf(files), GpsOnly(3), environment, view);
        view.onStatus = [&run](const QString& status) {
            if (status == CleaningRun::tr("Counting tags..."))
                run.Cancel();
        };
        QSignalSpy finished(&run, &CleaningRun::Finished);
        run.Start();
        QVERIFY(finished.wait(60000));
        QVERIFY(run.Result().cancelled);
        QCOMPARE(run.Result().processed, 0);
        for (const QString& file : files) {
            QCOMPARE(TestSupport::ReadAll(file), m_fixture);
            QVERIFY(!QFileInfo::exists(QDir(m_images).filePath(QFileInfo(file).completeBaseName() +
                                                               QStringLiteral("_cleaned.jpg"))));
        }
    }
};

QTEST_GUILESS_MAIN(tst_TagCounts)
#include "tst_TagCounts.moc"
