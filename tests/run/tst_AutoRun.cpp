// The unattended run as a scheduled job starts it: the real program, no display, a portable
// settings file, and a folder of images.
#include "support/PinnedKeys.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <csignal>

class tst_AutoRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The program folder: initTestCase fills it once with the copied binary and an empty PORTABLE
    // file, and every test writes its own settings.ini there before it runs.
    QString App() const { return m_dir.filePath(QStringLiteral("app")); }

    // exitCode stays -1 for a run that was killed after two minutes, and RunPelaro sets -2 for a
    // run that ended abnormally, for example by a signal.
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
        // Removing every display variable leaves the run headless, and TEMP and HOME point into
        // the test folder, so anything placed under them lands there.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("TEMP"), m_dir.filePath(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        // A null path keeps the inherited PATH; the noexiftool row passes an empty folder instead,
        // which becomes the whole PATH, so no tool on PATH can be found.
        if (!path.isNull())
            environment.insert(QStringLiteral("PATH"), path);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        // Starts the copy inside App(), beside the PORTABLE file and settings.ini.
        process.start(QDir(App()).filePath(QStringLiteral("pelaro")), arguments);
        Outcome outcome;
        // On a timeout the process is killed and waited for, so it does not outlive the test; the
        // outcome stays at exitCode -1 with no errors.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return outcome;
        }
        outcome.errors = QString::fromUtf8(process.readAllStandardError());
        // An abnormal end gives -2, so a crash is never confused with exit code 0, 1 or 2.
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        return outcome;
    }

    QString Settings() const { return QDir(App()).filePath(QStringLiteral("settings.ini")); }

    // Settings choosing prefix mode (prefix given) and only the GPS category.
    static QByteArray GpsOnlyIni(const QByteArray& prefix = "clean_")
    {
        // CRLF line endings; with the default prefix, img0.jpg is cleaned to clean_img0.jpg in the
        // same folder, which the tests look for. The box keys come from PinnedKeys with only the
        // GPS box on.
        return "[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=" + prefix + "\r\n" +
               PinnedKeys::OnlyBoxesIni({QStringLiteral("chkCleanExifGPS")});
    }

    // Writes JPEGs named img0.jpg, img1.jpg and so on, each with EXIF and GPS tags, except the one
    // at index corrupt, which holds plain text; -1 means none is corrupt.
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
    // Runs once for the whole class, so the binary copy, the PORTABLE file and the empty-path
    // folder are shared by every test.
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
        // The folder name holds the image count, so the two rows work in separate folders.
        const QString folder = MakeFolderOfImages(QStringLiteral("photos %1").arg(images), images);
        QStringList inputs;
        for (int i = 0; i < images; ++i)
            inputs << QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i));
        // The original bytes, kept to show that the run never modifies its inputs.
        QMap<QString, QByteArray> originals;
        for (const QString& input : inputs)
            originals.insert(input, TestSupport::ReadAll(input));

        const QByteArray ini = GpsOnlyIni();
        QVERIFY(TestSupport::WriteAll(Settings(), ini));

        // The run is given only -auto and the folder, never the images by name.
        const Outcome outcome = RunPelaro({QStringLiteral("-auto"), folder});
        QCOMPARE(outcome.exitCode, 0);
        // What the window would have shown is on the error output.
        if (images > 0)
            QVERIFY2(outcome.errors.contains(QStringLiteral("%1 images processed").arg(images)),
                     qPrintable(outcome.errors));
        else
            QVERIFY2(outcome.errors.contains(QStringLiteral("No files to process")),
                     qPrintable(outcome.errors));

        // The run must leave settings.ini byte for byte as it was written.
        QCOMPARE(TestSupport::ReadAll(Settings()), ini);
        QStringList outputs;
        for (const QString& input : inputs) {
            QCOMPARE(TestSupport::ReadAll(input), originals.value(input));
            outputs << QFileInfo(input).absolutePath() + QStringLiteral("/clean_") +
                           QFileInfo(input).fileName();
        }
        // One entry per cleaned copy is expected, so each input must have produced exactly one
        // copy.
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(outputs);
        QCOMPARE(tags.size(), images);
        // Each copy must have lost every GPS tag while keeping Make and DateTimeOriginal, so only
        // the GPS category was removed.
        for (const QStringList& t : tags) {
            for (const QString& tag : t)
                QVERIFY2(!tag.startsWith(QLatin1String("GPS:")), qPrintable(tag));
            QVERIFY(t.contains(QStringLiteral("IFD0:Make")));
            QVERIFY(t.contains(QStringLiteral("ExifIFD:DateTimeOriginal")));
        }
        // Only the originals and one copy each may remain; for example, 3 images leave 6 files.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2 * images);
    }

    void exitCodeSaysHowItWent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        // Exit code 1 when some file could not be cleaned and 2 when the run was refused; said is
        // a piece of the expected standard error text.
        QTest::newRow("a file could not be cleaned") << "corrupt" << 1 << "1 file could not be cleaned.";
        QTest::newRow("the folder does not exist") << "missing" << 2 << "does not exist";
        // Made only when the user asks for it in the window, never by a run nobody watches.
        QTest::newRow("the output folder does not exist")
            << "nooutput" << 2 << "The stored options do not allow a run: The folder";
        QTest::newRow("a prefix that leads elsewhere") << "prefix" << 2 << "prefix";
        QTest::newRow("no ExifTool") << "noexiftool" << 2 << "ExifTool was not found";
    }

    void exitCodeSaysHowItWent()
    {
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        // Two images per row, and only the corrupt row turns img1.jpg into plain text.
        const QString folder =
            MakeFolderOfImages(QStringLiteral("exit-") + kind, 2, kind == QLatin1String("corrupt") ? 1 : -1);
        const QString out = folder + QStringLiteral("-out");
        // With the prefix ../, cleaning exit-prefix/img0.jpg would write ../img0.jpg, which is
        // exactly the decoy at the top of the test folder.
        QByteArray ini = kind == QLatin1String("prefix") ? GpsOnlyIni("../") : GpsOnlyIni();
        // Output mode 1 with txtOutput naming folder-out, a folder that does not exist and that
        // the run must not create.
        if (kind == QLatin1String("nooutput"))
            ini.replace("optOutputMode=2", "optOutputMode=1\r\ntxtOutput=" + out.toUtf8());
        QVERIFY(TestSupport::WriteAll(Settings(), ini));
        // A photo of the same name one folder up, where the bad prefix would have written.
        const QString decoy = TestSupport::MakeFile(m_dir.filePath(QStringLiteral("img0.jpg")), "decoy");
        // The missing row points at a subfolder that was never made.
        const QString target = kind == QLatin1String("missing") ? folder + QStringLiteral("/gone") : folder;
        const Outcome outcome = RunPelaro(
            {QStringLiteral("-auto"), target},
            kind == QLatin1String("noexiftool") ? m_dir.filePath(QStringLiteral("empty-path")) : QString());
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.errors.contains(said), qPrintable(outcome.errors));
        // Checked on every row: the decoy is untouched, no clean_img0.jpg sits beside it, and no
        // output folder was created.
        QCOMPARE(TestSupport::ReadAll(decoy), QByteArray("decoy"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("clean_img0.jpg"))));
        QVERIFY(!QFileInfo::exists(out));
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
        // Writes Orientation in place with its raw numeric value 6, using ExifTool's # suffix; a
        // null result counts as failure.
        QVERIFY(!TestImages::ExifTool(
                     {QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"), photo})
                     .isNull());
        // Only the prefix and chkKeepOrientation are stored, and every other option is left to the
        // program's defaults, under which GPS and Make are expected to go.
        QVERIFY(TestSupport::WriteAll(
            Settings(), "[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=clean_\r\nchkKeepOrientation=" +
                            QByteArray(keep ? "1" : "0") + "\r\n"));
        const Outcome outcome = RunPelaro({QStringLiteral("-auto"), folder});
        QCOMPARE(outcome.exitCode, 0);
        // The check of what is left is reported too.
        QVERIFY2(outcome.errors.contains(QStringLiteral("identifying metadata")), qPrintable(outcome.errors));
        const QStringList tags = TestImages::Tags(QDir(folder).filePath(QStringLiteral("clean_img0.jpg")));
        // The orientation tag must survive exactly when keep is set.
        QCOMPARE(tags.contains(QStringLiteral("IFD0:Orientation")), keep);
        QVERIFY(!tags.contains(QStringLiteral("GPS:GPSLatitude")));
        QVERIFY(!tags.contains(QStringLiteral("IFD0:Make")));
    }

    // A service manager's SIGTERM (or a Ctrl-C) ends an unattended run as Cancel does: the
    // files in hand are finished, no new one is started, the summary is still reported, and the
    // exit code is 130, as pelaro-cli's.
    void aStopRequestEndsTheRunLikeCancel_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void aStopRequestEndsTheRunLikeCancel()
    {
        QFETCH(int, signal);
        QVERIFY(TestSupport::WriteAll(Settings(), GpsOnlyIni()));
        const QString folder = m_dir.filePath(QStringLiteral("stop-%1").arg(signal));
        QVERIFY(QDir().mkpath(folder));
        const QString model = QDir(folder).filePath(QStringLiteral("model.jpg"));
        QVERIFY(TestImages::MakeImage(model));
        QVERIFY(TestImages::AddExifAndGps(model));
        const QByteArray original = TestSupport::ReadAll(model);
        // 300 copies named img000 to img299, so many files are still waiting when the first
        // cleaned copy appears.
        for (int i = 0; i < 300; ++i)
            QVERIFY(QFile::copy(
                model, QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0')))));

        // Started here rather than through RunPelaro, which blocks until the run ends, because the
        // signal has to arrive while the run is working.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("TEMP"), m_dir.filePath(QStringLiteral("temp")));
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        process.setProcessEnvironment(environment);
        process.start(QDir(App()).filePath(QStringLiteral("pelaro")), {QStringLiteral("-auto"), folder});
        QVERIFY(process.waitForStarted());
        // Once the first cleaned copy is in place, the run is in the middle of its work.
        const bool begun = QTest::qWaitFor(
            [&] {
                // The wait also ends if the process has stopped, so an early end is reported by
                // the next check rather than by a two-minute timeout.
                return process.state() != QProcess::Running ||
                       !QDir(folder).entryList({QStringLiteral("clean_*")}, QDir::Files).isEmpty();
            },
            120000);
        QVERIFY(begun);
        QVERIFY2(process.state() == QProcess::Running, "the run ended before it could be stopped");
        // POSIX kill sends the row's signal to the child's process id, and a result of 0 means it
        // was sent.
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(120000));

        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // A normal exit with code 130, rather than death by the signal, shows that the program
        // caught the signal and wound the run down.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QVERIFY2(errors.contains(QStringLiteral("Cancelled.")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("images processed")), qPrintable(errors));
        // Every cleaned copy is whole; every original is as it was; nothing half-made stays.
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QStringList outputs;
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            // Every file without the clean_ prefix, model.jpg included, must still hold the
            // original bytes.
            if (name.startsWith(QLatin1String("clean_")))
                outputs << path;
            else
                QCOMPARE(TestSupport::ReadAll(path), original);
        }
        QVERIFY(!outputs.isEmpty());
        // At least one copy, and fewer than 301, the number of source files (model.jpg plus 300
        // copies), so the run stopped before finishing all of them.
        QVERIFY(outputs.size() < 301);
        // Each copy must report File:ImageWidth, taken as the sign of a readable image rather than
        // a partial write.
        for (const QStringList& tags : TestImages::TagsOfFiles(outputs))
            QVERIFY(tags.contains(QStringLiteral("File:ImageWidth")));
        // No .pelaro-* entry, file or folder, may remain after the stop.
        QCOMPARE(QDir(folder).entryList({QStringLiteral(".pelaro-*")},
                                        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void aQuoteInTheFolderNameIsThatFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows file names cannot hold quotes");
#else
        // Given as the system passed it, a\"b is that folder, not "ab" with the quote removed.
        const QString quoted = MakeFolderOfImages(QStringLiteral("a\"b"), 1);
        // A second folder named without the quote, whose image must stay unchanged, showing that
        // the argument was not unquoted.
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
