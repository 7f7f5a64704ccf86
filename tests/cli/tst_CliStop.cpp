// Stopping pelaro-cli in the middle of a run, as Ctrl-C at a terminal or a service manager
// does: no new file is started, the files in hand are finished, nothing half-written stays.
#include "CliFixture.h"
#include "support/FaultKit.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <unistd.h>

class tst_CliStop : public QObject
{
    Q_OBJECT

    static constexpr int kFiles = 300;

    // True once the run has begun writing: a staging copy or a cleaned copy is in folder.
    static bool Writing(const QString& folder)
    {
        const QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (name.startsWith(QLatin1String(".pelaro-")) || name.contains(QLatin1String("_cleaned")))
                return true;
        }
        return false;
    }

private slots:
    void aStopRequestEndsTheRunLikeCancel_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("wholeGroup");
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        // Ctrl-C at a terminal reaches every process of the foreground group; ExifTool must not
        // be interrupted in the middle of a file by it.
        QTest::newRow("Ctrl-C at a terminal") << int(SIGINT) << true;
    }

    void aStopRequestEndsTheRunLikeCancel()
    {
        QFETCH(int, signal);
        QFETCH(bool, wholeGroup);
        CliFixture f;
        const QString model = f.MakePhoto(QStringLiteral("model.jpg"));
        QVERIFY(!model.isEmpty());
        const QByteArray original = TestSupport::ReadAll(model);
        const QString folder = f.Path(QStringLiteral("many"));
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < kFiles; ++i)
            QVERIFY(QFile::copy(
                model, QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0')))));

        QProcess process;
        process.setProcessEnvironment(f.Environment());
        process.setWorkingDirectory(f.Path(QStringLiteral(".")));
        // A process group of its own, as a shell gives a command it starts.
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
        // GPS only: ExifTool cleans every file (Pelaro cleans JPEGs itself only for "All
        // supported", too fast to be stopped halfway), so the stop finds it at work.
        process.start(CliFixture::Program(),
                      {QStringLiteral("clean"), QStringLiteral("--json"), QStringLiteral("--remove"),
                       QStringLiteral("gps"), QStringLiteral("--jobs"), QStringLiteral("2"), folder});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!Writing(folder) && process.state() == QProcess::Running && waited.elapsed() < 120000)
            QTest::qWait(5);
        QVERIFY2(process.state() == QProcess::Running, "the run ended before it could be stopped");
        const pid_t pid = static_cast<pid_t>(process.processId());
        QCOMPARE(::kill(wholeGroup ? -pid : pid, signal), 0);
        QVERIFY(process.waitForFinished(180000));

        CliRun run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        QCOMPARE(run.exitCode, 130);
        QVERIFY2(run.Errors().contains(QStringLiteral("Cancelled")), run.err.constData());
        const QJsonObject summary = run.JsonSummary();
        QCOMPARE(summary.value(QStringLiteral("cancelled")).toBool(), true);
        QCOMPARE(summary.value(QStringLiteral("exitCode")).toInt(), 130);
        QVERIFY(summary.value(QStringLiteral("notStarted")).toInt() > 0);

        // Every file is accounted for: cleaned completely, or not started and left alone.
        const QMap<QString, QJsonObject> files = run.JsonFiles();
        QCOMPARE(files.size(), kFiles);
        QStringList outputs;
        int cleaned = 0;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString status = it.value().value(QStringLiteral("status")).toString();
            const QString output = it.value().value(QStringLiteral("output")).toString();
            QVERIFY2(status == QLatin1String("cleaned") || status == QLatin1String("cancelled"),
                     qPrintable(it.key() + QLatin1Char(' ') + status));
            QCOMPARE(QFileInfo::exists(output), status == QLatin1String("cleaned"));
            if (status == QLatin1String("cleaned")) {
                ++cleaned;
                outputs << output;
            }
            QCOMPARE(TestSupport::ReadAll(it.key()), original);
        }
        QCOMPARE(summary.value(QStringLiteral("cleaned")).toInt(), cleaned);
        for (const QStringList& tags : TestImages::TagsOfFiles(outputs)) {
            QVERIFY(tags.contains(QStringLiteral("File:ImageWidth")));
            QVERIFY(!CliFixture::HasGps(tags));
        }
        QCOMPARE(FaultKit::Leftovers(folder), QStringList());
        QCOMPARE(FaultKit::Leftovers(f.Path(QStringLiteral("temp"))), QStringList());
    }

    // SIGKILL leaves a run no time to tidy up: its ExifTool workers must end with it instead of
    // writing on, and the next run in the same folder removes what the killed one left.
    void aKilledRunStopsItsWorkersAndTheNextRunClearsUp()
    {
        CliFixture f;
        const QString model = f.MakePhoto(QStringLiteral("model.jpg"));
        QVERIFY(!model.isEmpty());
        const QString folder = f.Path(QStringLiteral("many"));
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < kFiles; ++i)
            QVERIFY(QFile::copy(
                model, QDir(folder).filePath(QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0')))));

        QProcess process;
        process.setProcessEnvironment(f.Environment());
        process.setWorkingDirectory(f.Path(QStringLiteral(".")));
        process.start(CliFixture::Program(),
                      {QStringLiteral("clean"), QStringLiteral("--jobs"), QStringLiteral("2"), folder});
        QVERIFY(process.waitForStarted());
        const pid_t pid = static_cast<pid_t>(process.processId());
        QList<pid_t> workers;
        const bool writing = QTest::qWaitFor(
            [&] {
                workers = ChildrenOf(pid);
                return Writing(folder) && !workers.isEmpty();
            },
            120000);
        QVERIFY(writing);
        QVERIFY2(process.state() == QProcess::Running, "the run ended before it could be killed");
        QVERIFY(!workers.isEmpty());
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QVERIFY(process.waitForFinished(30000));

        // The workers end with the program (a zombie nobody reaps counts as ended).
        const bool ended =
            QTest::qWaitFor([&] { return std::none_of(workers.begin(), workers.end(), Alive); }, 30000);
        for (pid_t worker : workers)
            QVERIFY2(!Alive(worker), qPrintable(QString::number(worker)));
        QVERIFY(ended);

        const CliRun rerun = f.Run({QStringLiteral("clean"), QStringLiteral("--yes"), folder});
        QVERIFY2(rerun.exitCode == 0, rerun.err.constData());
        QCOMPARE(FaultKit::Leftovers(folder), QStringList());
    }

private:
    // The processes whose parent is pid.
    static QList<pid_t> ChildrenOf(pid_t pid)
    {
        QList<pid_t> children;
        const QStringList entries =
            QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            bool number = false;
            const pid_t candidate = static_cast<pid_t>(entry.toInt(&number));
            if (!number)
                continue;
            const QByteArray stat = TestSupport::ReadAll(QStringLiteral("/proc/%1/stat").arg(candidate));
            // "pid (name) state ppid ...": the name may hold blanks, so read after its ")".
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toInt() == pid)
                children << candidate;
        }
        return children;
    }

    static bool Alive(pid_t pid)
    {
        const QByteArray stat = TestSupport::ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.isEmpty())
            return false;
        const QByteArray state = stat.mid(stat.lastIndexOf(')') + 2, 1);
        return state != "Z" && state != "X";
    }
};

QTEST_GUILESS_MAIN(tst_CliStop)
#include "tst_CliStop.moc"
