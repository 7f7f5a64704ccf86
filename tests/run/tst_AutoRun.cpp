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

    // Starts a copy of pelaro from a portable program folder, as from cron: no display.
    int RunPelaro(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("TEMP"), m_dir.filePath(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QDir(App()).filePath(QStringLiteral("pelaro")), arguments);
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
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
        const QString folder = m_dir.filePath(QStringLiteral("photos %1").arg(images));
        QVERIFY(QDir().mkpath(folder));
        QStringList inputs;
        for (int i = 0; i < images; ++i) {
            const QString path = QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i));
            QVERIFY(TestImages::MakeImage(path));
            QVERIFY(TestImages::AddExifAndGps(path));
            inputs << path;
        }
        QMap<QString, QByteArray> originals;
        for (const QString& input : inputs)
            originals.insert(input, TestSupport::ReadAll(input));

        QByteArray ini = "[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=clean_\r\n";
        for (const char* key : {"chkCleanAll", "chkCleanExif", "chkCleanThumbnail", "chkCleanXMP",
                                "chkCleanIPTC", "chkCleanICC", "chkCleanOther", "chkCleanTiffIdf0",
                                "chkCleanPhotoshop", "chkCleanGeoTiff", "chkCleanAdobeApp14"})
            ini += QByteArray(key) + "=0\r\n";
        ini += "chkCleanExifGPS=1\r\n";
        const QString settings = QDir(App()).filePath(QStringLiteral("settings.ini"));
        QVERIFY(TestSupport::WriteAll(settings, ini));

        QCOMPARE(RunPelaro({QStringLiteral("-auto"), folder}), 0);

        QCOMPARE(TestSupport::ReadAll(settings), ini);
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
};

QTEST_GUILESS_MAIN(tst_AutoRun)
#include "tst_AutoRun.moc"
