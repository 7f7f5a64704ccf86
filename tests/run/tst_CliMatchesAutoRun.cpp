// pelaro-cli and the window's unattended run clean the same files with the same options into
// the same bytes: both drive one engine, and the command line's options map onto the window's.
#include "support/PinnedKeys.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QtTest>

class tst_CliMatchesAutoRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString App() const { return Path(QStringLiteral("app")); }

    // As a scheduled job runs them: no display, a home and TEMP of the test's own.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("PELARO_EXIFTOOL"));
        environment.insert(QStringLiteral("TEMP"), Path(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        return environment;
    }

    int Run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(m_dir.path());
        process.start(program, arguments);
        if (!process.waitForFinished(180000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

    // Every file below the folders -> contents; a file is named by the folder's place in the list
    // and its path inside the folder ("1/one.jpg").
    static QMap<QString, QByteArray> Contents(const QStringList& folders)
    {
        QMap<QString, QByteArray> contents;
        for (int i = 0; i < folders.size(); ++i) {
            QDirIterator it(folders.at(i), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                contents.insert(QString::number(i) + QLatin1Char('/') +
                                    QDir(folders.at(i)).relativeFilePath(path),
                                TestSupport::ReadAll(path));
            }
        }
        return contents;
    }

    static bool CopyFolder(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString copy = QDir(to).filePath(QDir(from).relativeFilePath(path));
            if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(path, copy))
                return false;
        }
        return true;
    }

    // A settings file holding keys (each "key=value"), as the window writes it.
    static QByteArray Ini(const QStringList& keys)
    {
        return "[Pelaro]\r\n" + keys.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    }

    // Every category box clear but the ones named.
    static QStringList OnlyBoxes(const QStringList& ticked)
    {
        QStringList keys;
        for (const QString& box : QStringList{QStringLiteral("chkCleanAll")} + PinnedKeys::CategoryKeys())
            keys << box + (ticked.contains(box) ? QStringLiteral("=1") : QStringLiteral("=0"));
        return keys;
    }

private slots:
    void initTestCase()
    {
        for (const char* folder : {"app", "temp", "home", "fixture/sub"})
            QVERIFY(QDir().mkpath(Path(QLatin1String(folder))));
        // The window from a portable program folder: its settings are the settings.ini there.
        for (const char* program : {"pelaro", "pelaro-cli"})
            QVERIFY(QFile::copy(TestSupport::BinDir() + QLatin1Char('/') + QLatin1String(program),
                                QDir(App()).filePath(QLatin1String(program))));
        QVERIFY(TestSupport::WriteAll(QDir(App()).filePath(QStringLiteral("PORTABLE")), QByteArray()));

        // JPEGs with Exif, GPS, XMP and more (one turned on its side), a PNG, a TIFF and a file
        // that is no picture.
        for (const char* name : {"fixture/one.jpg", "fixture/two.jpg", "fixture/sub/three.jpg"}) {
            const QString path = Path(QLatin1String(name));
            QVERIFY(TestImages::MakeImage(path));
            QVERIFY(TestImages::AddRichMetadata(path));
        }
        QVERIFY(
            !TestImages::ExifTool({QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"),
                                   Path(QStringLiteral("fixture/two.jpg"))})
                 .isNull());
        QVERIFY(TestImages::MakeImage(Path(QStringLiteral("fixture/picture.png")), "PNG"));
        QVERIFY(TestImages::AddExifAndGps(Path(QStringLiteral("fixture/picture.png"))));
        QVERIFY(TestImages::MakeImage(Path(QStringLiteral("fixture/sub/scan.tif")), "TIFF"));
        QVERIFY(TestImages::AddExifAndGps(Path(QStringLiteral("fixture/sub/scan.tif"))));
        QVERIFY(TestSupport::WriteAll(Path(QStringLiteral("fixture/broken.jpg")), "not a picture"));
    }

    void bothCleanIntoTheSameBytes_data()
    {
        // The command line's options (%OUT% the output folder), and the settings the window runs
        // with (%OUT% its own output folder); with --settings, pelaro-cli reads those settings too.
        QTest::addColumn<QStringList>("cliArguments");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("storedSettings");
        QTest::newRow("first-run options") << QStringList() << QStringList() << false;
        QTest::newRow("GPS only, with a prefix")
            << QStringList{"--prefix", "clean_", "--remove", "gps"}
            << (QStringList{"optOutputMode=2", "txtPrefix=clean_"} + OnlyBoxes({"chkCleanExifGPS"})) << false;
        QTest::newRow("Exif and XMP into a folder, orientation removed")
            << QStringList{"--folder", "%OUT%", "--remove", "exif,xmp", "--no-keep-orientation"}
            << (QStringList{"optOutputMode=1", "txtOutput=%OUT%", "chkKeepOrientation=0"} +
                OnlyBoxes({"chkCleanExif", "chkCleanXMP"}))
            << false;
        QTest::newRow("the window's stored settings")
            << QStringList{"--settings"}
            << (QStringList{"optOutputMode=3", "txtSuffix=_anon", "chkIgnoreMinorWarnings=0"} +
                OnlyBoxes({"chkCleanThumbnail", "chkCleanIPTC", "chkCleanPhotoshop", "chkCleanOther"}))
            << true;
    }

    void bothCleanIntoTheSameBytes()
    {
        QFETCH(QStringList, cliArguments);
        QFETCH(QStringList, settings);
        QFETCH(bool, storedSettings);
        const QString row =
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString windowFolder = Path(QStringLiteral("window-") + row);
        const QString cliFolder = Path(QStringLiteral("cli-") + row);
        QVERIFY(CopyFolder(Path(QStringLiteral("fixture")), windowFolder));
        QVERIFY(CopyFolder(Path(QStringLiteral("fixture")), cliFolder));
        const QString windowOut = windowFolder + QStringLiteral("-out");
        const QString cliOut = cliFolder + QStringLiteral("-out");

        // pelaro-cli makes the folder it is given; the window's run takes the stored one as it is.
        QVERIFY(QDir().mkpath(windowOut));
        const QString ini = QDir(App()).filePath(QStringLiteral("settings.ini"));
        QVERIFY(
            TestSupport::WriteAll(ini, Ini(settings.replaceInStrings(QStringLiteral("%OUT%"), windowOut))));
        const int windowCode =
            Run(QDir(App()).filePath(QStringLiteral("pelaro")), {QStringLiteral("-auto"), windowFolder});

        QStringList arguments{QStringLiteral("clean"), QStringLiteral("--quiet")};
        arguments << cliArguments.replaceInStrings(QStringLiteral("%OUT%"), cliOut) << cliFolder;
        const QString cli = storedSettings ? QDir(App()).filePath(QStringLiteral("pelaro-cli"))
                                           : TestSupport::BinDir() + QStringLiteral("/pelaro-cli");
        const int cliCode = Run(cli, arguments);

        // The broken file fails in both; the five pictures are cleaned in both.
        QCOMPARE(windowCode, 1);
        QCOMPARE(cliCode, windowCode);
        const QMap<QString, QByteArray> fromWindow = Contents({windowFolder, windowOut});
        const QMap<QString, QByteArray> fromCli = Contents({cliFolder, cliOut});
        QCOMPARE(fromWindow.size(), Contents({Path(QStringLiteral("fixture"))}).size() + 5);
        QCOMPARE(fromCli.keys(), fromWindow.keys());
        for (auto it = fromWindow.cbegin(); it != fromWindow.cend(); ++it)
            QVERIFY2(fromCli.value(it.key()) == it.value(), qPrintable(it.key()));
    }
};

QTEST_GUILESS_MAIN(tst_CliMatchesAutoRun)
#include "tst_CliMatchesAutoRun.moc"
