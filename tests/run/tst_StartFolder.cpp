// A shell user types paths relative to the folder they are in: the real programs, started from
// a folder that is not their own, clean what those paths name there, and take from their own
// folder only what lives there (the settings, and a relative output folder the settings hold).
#include "support/PinnedKeys.h"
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
        for (const QString& box : QStringList{QStringLiteral("chkCleanAll")} + PinnedKeys::CategoryKeys())
            values.insert(box, QStringLiteral("0"));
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

    // Runs a program of the program folder in start and gives its exit code, or -1 when it did
    // not end. A window (--clean-now stays open on its result page) is ended once every output it
    // should write is there, and gives 0 when they all came.
    int Run(const QString& program, const QString& start, const QStringList& arguments, bool window,
            const QStringList& outputs)
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(start);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QDir(App()).filePath(program), arguments);
        if (!process.waitForStarted())
            return -1;
        if (window) {
            QDeadlineTimer deadline(60000);
            const auto written = [&] {
                return std::all_of(outputs.begin(), outputs.end(),
                                   [&](const QString& output) { return QFileInfo::exists(Path(output)); });
            };
            while (!written() && !deadline.hasExpired() && process.state() == QProcess::Running)
                QTest::qWait(100);
            const bool all = written();
            process.kill();
            process.waitForFinished();
            return all ? 0 : -1;
        }
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitCode();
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
        for (const char* folder : {"start", "app/sub", "app/out", "app/failed"})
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
        QCOMPARE(Run(program, Path(start), arguments, window, outputs), 0);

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

    void failedFilesGoToTheStoredRelativeFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("pelaro -auto sub") << "pelaro" << QStringList{"-auto", "sub"};
        QTest::newRow("pelaro-cli clean with the stored settings")
            << "pelaro-cli" << QStringList{"clean", "--quiet", "--settings", "sub"};
    }

    // The stored folder for failed originals, typed relative, is below the program folder as
    // it always was, wherever the program is started.
    void failedFilesGoToTheStoredRelativeFolder()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("app/failed"))));
        const QString broken =
            TestSupport::MakeFile(Path(QStringLiteral("start/sub/broken.jpg")), "not a picture");
        QVERIFY(TestSupport::WriteAll(
            QDir(App()).filePath(QStringLiteral("settings.ini")),
            Ini({"chkDeleteFileOnFail=1", "optProcessingFail=1", "txtProcessingFailFolder=failed"})));

        QCOMPARE(Run(program, Path(QStringLiteral("start")), arguments, false, {}), 1);
        QVERIFY(!QFileInfo::exists(broken));
        QCOMPARE(TestSupport::ReadAll(Path(QStringLiteral("app/failed/broken.jpg"))),
                 QByteArray("not a picture"));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("start/failed"))));
        QVERIFY(TestImages::Tags(Path(QStringLiteral("start/sub/clean_img.jpg")))
                    .contains(QStringLiteral("IFD0:Make")));
    }
};

QTEST_GUILESS_MAIN(tst_StartFolder)
#include "tst_StartFolder.moc"
