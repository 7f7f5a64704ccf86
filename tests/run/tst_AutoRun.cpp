// The unattended run as a scheduled job starts it: the real program, no display, a portable
// settings file, and a folder of images.
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

class tst_AutoRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString App() const { return m_dir.filePath(QStringLiteral("app")); }

    struct Outcome
    {
        int exitCode = -1;
        QString errors; // what it wrote on standard error
    };

    // Starts a copy of pelaro from a portable program folder, as from cron: no display.
    Outcome RunPelaro(const QStringList& arguments, const QString& path = QString())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("TEMP"), m_dir.filePath(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        if (!path.isNull())
            environment.insert(QStringLiteral("PATH"), path);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QDir(App()).filePath(QStringLiteral("pelaro")), arguments);
        Outcome outcome;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return outcome;
        }
        outcome.errors = QString::fromUtf8(process.readAllStandardError());
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        return outcome;
    }

    QString Settings() const { return QDir(App()).filePath(QStringLiteral("settings.ini")); }

    // Settings choosing prefix mode (prefix given) and only the GPS category.
    static QByteArray GpsOnlyIni(const QByteArray& prefix = "clean_")
    {
        QByteArray ini = "[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=" + prefix + "\r\n";
        for (const char* key : {"chkCleanAll", "chkCleanExif", "chkCleanThumbnail", "chkCleanXMP",
                                "chkCleanIPTC", "chkCleanICC", "chkCleanOther", "chkCleanTiffIdf0",
                                "chkCleanPhotoshop", "chkCleanGeoTiff", "chkCleanAdobeApp14"})
            ini += QByteArray(key) + "=0\r\n";
        return ini + "chkCleanExifGPS=1\r\n";
    }

    QString MakeFolderOfImages(const QString& name, int images, int corrupt = -1)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        for (int i = 0; i < images; ++i) {
            const QString path = QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i));
            if (i == corrupt) {
                TestSupport::WriteAll(path, "not a picture");
            } else {
                TestImages::MakeImage(path);
                TestImages::AddExifAndGps(path);
            }
        }
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(App()));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("temp"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("home"))));
        QVERIFY(QFile::copy(TestSupport::BinDir() + QStringLiteral("/pelaro"),
                            QDir(App()).filePath(QStringLiteral("pelaro"))));
        QVERIFY(TestSupport::WriteAll(QDir(App()).filePath(QStringLiteral("PORTABLE")), QByteArray()));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("empty-path"))));
    }

    void cleansTheFolderAndChangesNoSetting_data()
    {
        QTest::addColumn<int>("images");
        QTest::newRow("three images") << 3;
        QTest::newRow("no images") << 0;
    }

    void cleansTheFolderAndChangesNoSetting()
    {
        QFETCH(int, images);
        const QString folder = MakeFolderOfImages(QStringLiteral("photos %1").arg(images), images);
        QStringList inputs;
        for (int i = 0; i < images; ++i)
            inputs << QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i));
        QMap<QString, QByteArray> originals;
        for (const QString& input : inputs)
            originals.insert(input, TestSupport::ReadAll(input));

        const QByteArray ini = GpsOnlyIni();
        QVERIFY(TestSupport::WriteAll(Settings(), ini));

        const Outcome outcome = RunPelaro({QStringLiteral("-auto"), folder});
        QCOMPARE(outcome.exitCode, 0);
        // What the window would have shown is on the error output.
        if (images > 0)
            QVERIFY2(outcome.errors.contains(QStringLiteral("%1 images processed").arg(images)),
                     qPrintable(outcome.errors));
        else
            QVERIFY2(outcome.errors.contains(QStringLiteral("No files to process")),
                     qPrintable(outcome.errors));

        QCOMPARE(TestSupport::ReadAll(Settings()), ini);
        QStringList outputs;
        for (const QString& input : inputs) {
            QCOMPARE(TestSupport::ReadAll(input), originals.value(input));
            outputs << QFileInfo(input).absolutePath() + QStringLiteral("/clean_") +
                           QFileInfo(input).fileName();
        }
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(outputs);
        QCOMPARE(tags.size(), images);
        for (const QStringList& t : tags) {
            for (const QString& tag : t)
                QVERIFY2(!tag.startsWith(QLatin1String("GPS:")), qPrintable(tag));
            QVERIFY(t.contains(QStringLiteral("IFD0:Make")));
            QVERIFY(t.contains(QStringLiteral("ExifIFD:DateTimeOriginal")));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2 * images);
    }

    void exitCodeSaysHowItWent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("a file could not be cleaned") << "corrupt" << 1 << "1 file could not be cleaned.";
        QTest::newRow("the folder does not exist") << "missing" << 2 << "does not exist";
        QTest::newRow("a prefix that leads elsewhere") << "prefix" << 2 << "prefix";
        QTest::newRow("no ExifTool") << "noexiftool" << 2 << "ExifTool was not found";
    }

    void exitCodeSaysHowItWent()
    {
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const QString folder =
            MakeFolderOfImages(QStringLiteral("exit-") + kind, 2, kind == QLatin1String("corrupt") ? 1 : -1);
        QVERIFY(TestSupport::WriteAll(Settings(),
                                      kind == QLatin1String("prefix") ? GpsOnlyIni("../") : GpsOnlyIni()));
        // A photo of the same name one folder up, where the bad prefix would have written.
        const QString decoy = TestSupport::MakeFile(m_dir.filePath(QStringLiteral("img0.jpg")), "decoy");
        const QString target = kind == QLatin1String("missing") ? folder + QStringLiteral("/gone") : folder;
        const Outcome outcome = RunPelaro(
            {QStringLiteral("-auto"), target},
            kind == QLatin1String("noexiftool") ? m_dir.filePath(QStringLiteral("empty-path")) : QString());
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.errors.contains(said), qPrintable(outcome.errors));
        QCOMPARE(TestSupport::ReadAll(decoy), QByteArray("decoy"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("clean_img0.jpg"))));
    }

    void theStoredOrientationChoiceIsFollowed_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept upright") << true;
        QTest::newRow("orientation removed with the rest") << false;
    }

    void theStoredOrientationChoiceIsFollowed()
    {
        QFETCH(bool, keep);
        const QString folder = MakeFolderOfImages(QStringLiteral("turned-%1").arg(keep), 1);
        const QString photo = QDir(folder).filePath(QStringLiteral("img0.jpg"));
        QVERIFY(!TestImages::ExifTool(
                     {QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"), photo})
                     .isNull());
        QVERIFY(TestSupport::WriteAll(
            Settings(), "[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=clean_\r\nchkKeepOrientation=" +
                            QByteArray(keep ? "1" : "0") + "\r\n"));
        const Outcome outcome = RunPelaro({QStringLiteral("-auto"), folder});
        QCOMPARE(outcome.exitCode, 0);
        // The check of what is left is reported too.
        QVERIFY2(outcome.errors.contains(QStringLiteral("identifying metadata")), qPrintable(outcome.errors));
        const QStringList tags = TestImages::Tags(QDir(folder).filePath(QStringLiteral("clean_img0.jpg")));
        QCOMPARE(tags.contains(QStringLiteral("IFD0:Orientation")), keep);
        QVERIFY(!tags.contains(QStringLiteral("GPS:GPSLatitude")));
        QVERIFY(!tags.contains(QStringLiteral("IFD0:Make")));
    }

    void aQuoteInTheFolderNameIsThatFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows file names cannot hold quotes");
#else
        // Given as the system passed it, a\"b is that folder, not "ab" with the quote removed.
        const QString quoted = MakeFolderOfImages(QStringLiteral("a\"b"), 1);
        const QString unquoted = MakeFolderOfImages(QStringLiteral("ab"), 1);
        QVERIFY(TestSupport::WriteAll(Settings(), GpsOnlyIni()));
        const QByteArray before = TestSupport::ReadAll(unquoted + QStringLiteral("/img0.jpg"));
        QCOMPARE(RunPelaro({QStringLiteral("-auto"), quoted}).exitCode, 0);
        QVERIFY(QFileInfo::exists(quoted + QStringLiteral("/clean_img0.jpg")));
        QVERIFY(!QFileInfo::exists(unquoted + QStringLiteral("/clean_img0.jpg")));
        QCOMPARE(TestSupport::ReadAll(unquoted + QStringLiteral("/img0.jpg")), before);
#endif
    }
};

QTEST_GUILESS_MAIN(tst_AutoRun)
#include "tst_AutoRun.moc"
