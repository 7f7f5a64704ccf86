// A shell user types paths relative to the folder they are in: the real programs, started from
// a folder that is not their own, clean what those paths name there, and take from their own
// folder only what lives there (the settings, and a relative output folder the settings hold).
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QtTest>

class tst_StartFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_image; // a JPEG with Exif and GPS

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString App() const { return Path(QStringLiteral("app")); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("PELARO_EXIFTOOL"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TEMP"), Path(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        return environment;
    }

    // Every JPEG below the test's folder (the program folder's too), by its path there.
    QMap<QString, QByteArray> Pictures() const
    {
        QMap<QString, QByteArray> pictures;
        QDirIterator it(m_dir.path(), {QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            pictures.insert(QDir(m_dir.path()).relativeFilePath(path), TestSupport::ReadAll(path));
        }
        return pictures;
    }

    // The same names in the start folder and in the program folder, so a path taken from the
    // wrong one cleans something the test sees.
    bool MakePictures()
    {
        for (const char* base : {"start", "app"}) {
            for (const char* name : {"plain.jpg", "sub/img.jpg"}) {
                const QString path = Path(QLatin1String(base) + QLatin1Char('/') + QLatin1String(name));
                if (TestSupport::MakeFile(path, m_image).isEmpty() || TestSupport::ReadAll(path) != m_image)
                    return false;
            }
        }
        return true;
    }

    // The window's settings: a prefix, only GPS removed, and then the keys given ("key=value").
    static QByteArray Ini(const QStringList& keys)
    {
        QMap<QString, QString> values{{QStringLiteral("optOutputMode"), QStringLiteral("2")},
                                      {QStringLiteral("txtPrefix"), QStringLiteral("clean_")}};
        for (const char* box : {"chkCleanAll", "chkCleanExif", "chkCleanThumbnail", "chkCleanXMP",
                                "chkCleanIPTC", "chkCleanICC", "chkCleanOther", "chkCleanTiffIdf0",
                                "chkCleanPhotoshop", "chkCleanGeoTiff", "chkCleanAdobeApp14"})
            values.insert(QLatin1String(box), QStringLiteral("0"));
        values.insert(QStringLiteral("chkCleanExifGPS"), QStringLiteral("1"));
        for (const QString& key : keys)
            values.insert(key.section(QLatin1Char('='), 0, 0), key.section(QLatin1Char('='), 1));
        QByteArray ini = "[Pelaro]\r\n";
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ini += (it.key() + QLatin1Char('=') + it.value()).toUtf8() + "\r\n";
        return ini;
    }

    static bool RemoveFolder(const QString& path)
    {
        return !QFileInfo::exists(path) || QDir(path).removeRecursively();
    }

    // Runs a program of the program folder in start; a window (--clean-now stays open on its
    // result page) is ended once every output it should write is there.
    bool Run(const QString& program, const QString& start, const QStringList& arguments, bool window,
             const QStringList& outputs)
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(start);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QDir(App()).filePath(program), arguments);
        if (!process.waitForStarted())
            return false;
        bool ended = false;
        if (window) {
            QDeadlineTimer deadline(60000);
            const auto written = [&] {
                return std::all_of(outputs.begin(), outputs.end(),
                                   [&](const QString& output) { return QFileInfo::exists(Path(output)); });
            };
            while (!written() && !deadline.hasExpired() && process.state() == QProcess::Running)
                QTest::qWait(100);
            ended = written();
            process.kill();
            process.waitForFinished();
        } else {
            ended = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
            if (!ended) {
                process.kill();
                process.waitForFinished();
            }
        }
        return ended;
    }

private slots:
    void initTestCase()
    {
        for (const char* folder : {"app", "temp", "home"})
            QVERIFY(QDir().mkpath(Path(QLatin1String(folder))));
        for (const char* program : {"pelaro", "pelaro-cli"})
            QVERIFY(QFile::copy(TestSupport::BinDir() + QLatin1Char('/') + QLatin1String(program),
                                QDir(App()).filePath(QLatin1String(program))));
        QVERIFY(TestSupport::WriteAll(QDir(App()).filePath(QStringLiteral("PORTABLE")), QByteArray()));
        const QString picture = Path(QStringLiteral("temp/picture.jpg"));
        QVERIFY(TestImages::MakeImage(picture));
        QVERIFY(TestImages::AddExifAndGps(picture));
        m_image = TestSupport::ReadAll(picture);
        QVERIFY(QFile::remove(picture));
    }

    void init()
    {
        for (const char* folder : {"start", "app/sub", "app/out"})
            QVERIFY(RemoveFolder(Path(QLatin1String(folder))));
        QFile::remove(Path(QStringLiteral("app/plain.jpg")));
        QVERIFY(MakePictures());
    }

    void relativePathsNameFilesOfTheStartFolder_data()
    {
        // The program, the folder it is started in, its arguments, the window's stored
        // settings (prefix clean_, only GPS removed, unless the row adds more), and the cleaned
        // copies it must write, all below the test's folder.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("outputs");
        const QStringList none;
        QTest::newRow("pelaro -auto sub")
            << "pelaro"
            << "start" << QStringList{"-auto", "sub"} << none << QStringList{"start/sub/clean_img.jpg"};
        QTest::newRow("pelaro -auto .")
            << "pelaro"
            << "start/sub" << QStringList{"-auto", "."} << none << QStringList{"start/sub/clean_img.jpg"};
        QTest::newRow("pelaro -auto ../sub") << "pelaro"
                                             << "start/sub" << QStringList{"-auto", "../sub"} << none
                                             << QStringList{"start/sub/clean_img.jpg"};
        QTest::newRow("pelaro --clean-now plain.jpg") << "pelaro"
                                                      << "start" << QStringList{"--clean-now", "plain.jpg"}
                                                      << none << QStringList{"start/clean_plain.jpg"};
        QTest::newRow("pelaro --clean-now of a file and a folder")
            << "pelaro"
            << "start" << QStringList{"--clean-now", "plain.jpg", "sub"} << none
            << QStringList{"start/clean_plain.jpg", "start/sub/clean_img.jpg"};
        QTest::newRow("pelaro-cli clean with the stored settings")
            << "pelaro-cli"
            << "start" << QStringList{"clean", "--quiet", "--settings", "plain.jpg", "sub"} << none
            << QStringList{"start/clean_plain.jpg", "start/sub/clean_img.jpg"};
        // What the settings name keeps counting from the program folder, as it always has.
        QTest::newRow("pelaro -auto sub into the stored relative output folder")
            << "pelaro"
            << "start" << QStringList{"-auto", "sub"} << QStringList{"optOutputMode=1", "txtOutput=out"}
            << QStringList{"app/out/img.jpg"};
        QTest::newRow("pelaro-cli into the stored relative output folder")
            << "pelaro-cli"
            << "start" << QStringList{"clean", "--quiet", "--settings", "plain.jpg"}
            << QStringList{"optOutputMode=1", "txtOutput=out"} << QStringList{"app/out/plain.jpg"};
    }

    // Only the files named are cleaned, into the copies expected, and nothing else changes: no
    // picture of the start folder or of the program folder, and no other file is written.
    void relativePathsNameFilesOfTheStartFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, start);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, outputs);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("app/out"))));
        QVERIFY(TestSupport::WriteAll(QDir(App()).filePath(QStringLiteral("settings.ini")), Ini(settings)));
        const QMap<QString, QByteArray> before = Pictures();

        const bool window = arguments.first() == QLatin1String("--clean-now");
        QVERIFY2(Run(program, Path(start), arguments, window, outputs),
                 "the run did not write what it should");

        QMap<QString, QByteArray> after = Pictures();
        for (const QString& output : outputs) {
            QVERIFY2(after.contains(output), qPrintable(output));
            const QStringList tags = TestImages::Tags(Path(output));
            QVERIFY2(tags.contains(QStringLiteral("IFD0:Make")), qPrintable(output));
            QVERIFY2(tags.filter(QStringLiteral("GPS:")).isEmpty(), qPrintable(output));
            after.remove(output);
        }
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" changed")));
    }
};

QTEST_GUILESS_MAIN(tst_StartFolder)
#include "tst_StartFolder.moc"
