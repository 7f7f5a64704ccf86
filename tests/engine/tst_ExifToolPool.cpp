/*
 * Tests ExifToolPool, which hands submitted commands to a few ExifToolWorkers that keep their
 * ExifTool processes running between commands, and ExifToolWorker on its own. Each Submit returns
 * an id; the answer comes later through Finished(id, reply), never from inside the call. A reply
 * tells how the command ended, its status, how many files it began, its output, its errors and a
 * failure text. Most tests run the real ExifTool; a fake program that acts on trigger words in
 * file names (die-here, stall-here, stall-deaf, slow-here) and on -fake-out and -fake-err gives
 * crashes, stalls and floods of output on demand. Replies gathers every reply by id, and Pids
 * reads which processes the pool holds.
 */
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "engine/ExifToolWorker.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

using Ending = ExifToolReply::Ending;

// A generous limit for each wait; qWaitFor returns as soon as its condition holds, so passing
// tests do not wait this long.
const int WaitMs = 120000;

QString Fake()
{
    // The fake's path, given as a string literal by a macro defined at build time.
    return QStringLiteral(PELARO_FAKE_EXIFTOOL);
}

// Where the process table can be read, true once the process has ended and been reaped;
// elsewhere the runners' own states have to do.
bool ProcessGone(qint64 pid)
{
    // Without /proc this always answers true, and the check rests on the pool's own process list
    // instead.
    if (!QFileInfo::exists(QStringLiteral("/proc/self")))
        return true;
    // A process's /proc entry stays until its parent reaps it, so a missing entry means the
    // process has ended and been reaped.
    return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

QString EndingName(Ending ending)
{
    switch (ending) {
    case Ending::Completed:
        return QStringLiteral("Completed");
    case Ending::Crashed:
        return QStringLiteral("Crashed");
    case Ending::Stalled:
        return QStringLiteral("Stalled");
    case Ending::NotStarted:
        return QStringLiteral("NotStarted");
    case Ending::NotSent:
        return QStringLiteral("NotSent");
    }
    // Reached only for a value outside the listed endings.
    return QString();
}

QString Describe(const ExifToolReply& reply)
{
    // Output and errors are cut to 2000 characters each, so a failure message stays readable even
    // after megabytes of output.
    return QStringLiteral("%1 status %2, %3 files started, failure: %4\nerrors: %5\noutput: %6")
        .arg(EndingName(reply.ending))
        .arg(reply.status)
        .arg(reply.filesStarted)
        .arg(reply.failureText, reply.errors.left(2000), reply.output.left(2000));
}

ExifToolCommand Command(const QStringList& options, const QStringList& files)
{
    // The files follow the options in the arguments, and are also listed with their sizes, taken
    // as the command is built.
    ExifToolCommand command;
    command.arguments = options + files;
    command.files = files;
    for (const QString& file : files)
        command.fileBytes.push_back(QFileInfo(file).size());
    return command;
}

// Every reply a runner gives, by id.
struct Replies
{
    // Every reply is kept, not just the last, so a command answered twice shows as two entries.
    std::map<int, std::vector<ExifToolReply>> byId;

    void Listen(IExifToolRunner* runner)
    {
        QObject::connect(runner, &IExifToolRunner::Finished,
                         [this](int id, const ExifToolReply& reply) { byId[id].push_back(reply); });
    }
    int Count() const
    {
        int count = 0;
        for (const auto& entry : byId)
            count += static_cast<int>(entry.second.size());
        return count;
    }
    bool WaitFor(int count) const
    {
        return QTest::qWaitFor([this, count] { return Count() >= count; }, WaitMs);
    }
    const ExifToolReply& Of(int id) const
    {
        // Returned for an id with no reply yet, so Of never fails; checks on its default fields
        // then fail instead.
        static const ExifToolReply none;
        const auto found = byId.find(id);
        return found == byId.end() || found->second.empty() ? none : found->second.front();
    }
};

} // namespace

class tst_ExifToolPool : public QObject
{
    Q_OBJECT

    ExifToolSetup RealSetup() const
    {
        ExifToolSetup setup;
        setup.program = FindExifTool();
        return setup;
    }

    ExifToolSetup FakeSetup() const
    {
        // The fake gets a 60 s base stall limit with nothing extra per megabyte, so it is stopped
        // as stalled only where a test lowers stallBaseMs; a 300 ms grace for kills and for
        // shutdown keeps those tests short.
        ExifToolSetup setup;
        setup.program = Fake();
        setup.stallBaseMs = 60000;
        setup.stallMsPerMegabyte = 0;
        setup.killGraceMs = 300;
        setup.shutdownWaitMs = 300;
        return setup;
    }

    static std::unique_ptr<ExifToolPool> MakeRunner(const ExifToolSetup& setup, int workers = 1)
    {
        return std::make_unique<ExifToolPool>(setup, workers);
    }

    static QList<qint64> Pids(IExifToolRunner* runner)
    {
        // Every runner in these tests comes from MakeRunner and is an ExifToolPool, so the cast
        // succeeds.
        return qobject_cast<ExifToolPool*>(runner)->ProcessIds();
    }

    // copies of one small JPEG with camera tags and GPS, under the given names.
    static QStringList MakeImages(const QString& folder, const QStringList& names)
    {
        // One source image is made, then copied under each name; any failure returns an empty
        // list, which the callers' size checks catch.
        const QString source = QDir(folder).filePath(QStringLiteral("source.jpeg"));
        QString error;
        if (!TestImages::MakeImage(source) || !TestImages::AddExifAndGps(source, &error)) {
            qWarning("could not make the test image: %s", qPrintable(error));
            return {};
        }
        QStringList paths;
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            if (!QFile::copy(source, path))
                return {};
            paths << path;
        }
        return paths;
    }

private slots:
    void cleansImagesAsExifToolRunPlainlyDoes()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        QTemporaryDir dir;
        // Names that hold what the workers look for in ExifTool's output.
        const QStringList inputs = MakeImages(
            dir.path(),
            {QStringLiteral("plain 1.jpg"), QStringLiteral("{ready1}.jpg"), QStringLiteral("x{done2:0}.jpg"),
             QStringLiteral("a [1].jpg"), QStringLiteral("#hash.jpg"), QStringLiteral("été ü.jpg"),
             QStringLiteral("======== b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("d.jpg")});
        QCOMPARE(inputs.size(), 9);
        auto options = [&dir](const QString& kind) {
            // -progress makes ExifTool print a "======== file [n/N]" line as it begins each file,
            // -gps:all= deletes the GPS tags, and -o writes each result, named from the input,
            // into the given folder.
            return QStringList{QStringLiteral("-progress"), QStringLiteral("-gps:all="), QStringLiteral("-o"),
                               dir.filePath(kind) + QStringLiteral("/%f_out.%e")};
        };
        auto outputsIn = [&dir, &inputs](const QString& kind) {
            QStringList outputs;
            for (const QString& input : inputs)
                outputs << dir.filePath(kind) + QLatin1Char('/') + QFileInfo(input).completeBaseName() +
                               QStringLiteral("_out.jpg");
            return outputs;
        };
        // Made beforehand: which of the commands running side by side would make it varies.
        for (const char* kind : {"out-pool", "out-plain"})
            QVERIFY(QDir().mkpath(dir.filePath(QString::fromLatin1(kind))));

        // Two workers for three commands, so two run side by side and the third waits for
        // whichever finishes first.
        auto runner = MakeRunner(RealSetup(), 2);
        Replies replies;
        replies.Listen(runner.get());
        // The files each command has begun, as ExifTool names them (a name that holds a progress
        // count counts for nothing), and whether any came after the command's reply.
        std::map<int, QList<int>> started;
        bool afterReply = false;
        QObject::connect(runner.get(), &IExifToolRunner::FilesStarted, [&](int id, int count) {
            // Records whether a FilesStarted signal ever came for a command that had already been
            // answered.
            afterReply = afterReply || replies.byId.count(id) > 0;
            started[id] << count;
        });
        std::vector<int> ids;
        // Starts at 0, 3 and 6: three commands of three images each.
        for (int first = 0; first < inputs.size(); first += 3)
            ids.push_back(runner->Submit(Command(options(QStringLiteral("out-pool")), inputs.mid(first, 3))));
        QVERIFY(replies.WaitFor(3));
        QVERIFY(runner->IsIdle());
        QVERIFY(!afterReply);
        for (size_t i = 0; i < ids.size(); ++i) {
            const ExifToolReply& reply = replies.Of(ids[i]);
            QVERIFY2(reply.ending == Ending::Completed && reply.status == 0, qPrintable(Describe(reply)));
            QCOMPARE(reply.filesStarted, 3);
            const QList<int>& counts = started[ids[i]];
            QVERIFY(!counts.isEmpty());
            QCOMPARE(counts.last(), 3);
            // Strictly rising counts ending at 3: every file reported begun once, in order, with
            // no count lost to a marker-like name.
            QVERIFY(std::is_sorted(counts.begin(), counts.end()) &&
                    std::adjacent_find(counts.begin(), counts.end()) == counts.end());
            QVERIFY2(reply.output.endsWith(QStringLiteral("    3 image files created\n")),
                     qPrintable(Describe(reply)));
            QVERIFY2(reply.errors.isEmpty(), qPrintable(Describe(reply)));
            // The same command given to ExifTool on its command line, in a process of its own.
            QString error;
            const QString plain = TestImages::ExifTool(
                options(QStringLiteral("out-plain")) + inputs.mid(static_cast<int>(i) * 3, 3), &error);
            QVERIFY2(!plain.isNull(), qPrintable(error));
            // With the two output folders written the same way, the pool's output must equal a
            // plain ExifTool run's output, so the pool adds nothing and drops nothing.
            QCOMPARE(
                QString(reply.output)
                    .replace(dir.filePath(QStringLiteral("out-pool")), QStringLiteral("OUT")),
                QString(plain).replace(dir.filePath(QStringLiteral("out-plain")), QStringLiteral("OUT")));
        }
        const QStringList viaPool = outputsIn(QStringLiteral("out-pool"));
        const QStringList viaPlain = outputsIn(QStringLiteral("out-plain"));
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(viaPool);
        QCOMPARE(tags.size(), viaPool.size());
        for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
            // GPS is gone while the camera make stays, so the command removed only what it asked
            // for.
            QVERIFY2(it.value().filter(QStringLiteral("GPS:")).isEmpty(), qPrintable(it.key()));
            QVERIFY2(it.value().contains(QStringLiteral("IFD0:Make")), qPrintable(it.key()));
        }
        for (int i = 0; i < inputs.size(); ++i) {
            const QByteArray cleaned = TestSupport::ReadAll(viaPool.at(i));
            QVERIFY(!cleaned.isEmpty());
            // The results are byte for byte the same as the plain run's.
            QVERIFY2(cleaned == TestSupport::ReadAll(viaPlain.at(i)), qPrintable(inputs.at(i)));
        }
    }

    void missingFileGivesStatusOneAndIsNamed()
    {
        QTemporaryDir dir;
        const QStringList inputs = MakeImages(dir.path(), {QStringLiteral("there.jpg")});
        QCOMPARE(inputs.size(), 1);
        const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
        auto runner = MakeRunner(RealSetup());
        Replies replies;
        replies.Listen(runner.get());
        const int id =
            runner->Submit(Command({QStringLiteral("-progress"), QStringLiteral("-gps:all="),
                                    QStringLiteral("-o"), dir.filePath(QStringLiteral("%f_out.%e"))},
                                   {inputs.first(), missing}));
        QVERIFY(replies.WaitFor(1));
        const ExifToolReply& reply = replies.Of(id);
        // A missing file makes the command complete with status 1, not fail; the missing file
        // still counts as begun, so two files are started, and the failure text stays empty.
        QVERIFY2(reply.ending == Ending::Completed && reply.status == 1, qPrintable(Describe(reply)));
        QVERIFY2(reply.errors.contains(missing), qPrintable(Describe(reply)));
        QCOMPARE(reply.filesStarted, 2);
        QVERIFY(reply.failureText.isEmpty());
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("there_out.jpg"))));
    }

    void optionsOfTheSetupGoWithEveryCommand()
    {
        // A -stay_open ExifTool forgets the options of its own command line after the first
        // command; -n shows it: the orientation reads 6 only while -n holds.
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("turned.jpg"));
        QVERIFY(TestImages::MakeImage(image));
        QString error;
        QVERIFY2(
            !TestImages::ExifTool(
                 {QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"), image}, &error)
                 .isNull(),
            qPrintable(error));
        ExifToolSetup setup = RealSetup();
        // -n on every command; -s3 prints the orientation as the plain number 6 only while -n
        // holds, and as text otherwise.
        setup.everyCommand = {QStringLiteral("-n")};
        auto runner = MakeRunner(setup);
        Replies replies;
        replies.Listen(runner.get());
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i)
            ids.push_back(
                runner->Submit(Command({QStringLiteral("-s3"), QStringLiteral("-Orientation")}, {image})));
        QVERIFY(replies.WaitFor(3));
        for (const int id : ids)
            QCOMPARE(replies.Of(id).output, QStringLiteral("6\n"));
    }

    void everyCommandComesBackOnceWithItsId_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("commands");
        QTest::newRow("pool of 2, 20 commands") << 2 << 20;
        QTest::newRow("pool of 4, 1 command") << 4 << 1;
        QTest::newRow("pool of 1, 20 commands") << 1 << 20;
    }

    void everyCommandComesBackOnceWithItsId()
    {
        QFETCH(int, workers);
        QFETCH(int, commands);
        auto runner = MakeRunner(RealSetup(), workers);
        Replies replies;
        replies.Listen(runner.get());
        // Which ExifTool processes ever ran: a pool keeps its few for every command.
        std::set<qint64> pids;
        // Process ids are also gathered at each reply and after each Submit, so every process that
        // ever ran is counted, even one that has since gone.
        QObject::connect(runner.get(), &IExifToolRunner::Finished, [&pids, &runner] {
            for (const qint64 pid : Pids(runner.get()))
                pids.insert(pid);
        });

        std::map<int, QString> words;
        for (int i = 0; i < commands; ++i) {
            const QString word = QStringLiteral("command-%1").arg(i);
            ExifToolCommand command;
            command.arguments = {QStringLiteral("-echo"), word, QStringLiteral("-ver")};
            const int id = runner->Submit(command);
            QVERIFY(words.emplace(id, word).second);
            for (const qint64 pid : Pids(runner.get()))
                pids.insert(pid);
        }
        // Nothing yet: replies never come from inside Submit.
        QCOMPARE(replies.Count(), 0);
        if (auto* pool = qobject_cast<ExifToolPool*>(runner.get()))
            QCOMPARE(pool->WorkerCount(), std::min(workers, commands));

        QVERIFY(replies.WaitFor(commands));
        QTest::qWait(50); // nothing more may come
        QCOMPARE(replies.Count(), commands);
        QVERIFY(runner->IsIdle());
        for (const auto& [id, word] : words) {
            QCOMPARE(replies.byId[id].size(), size_t(1));
            const ExifToolReply& reply = replies.Of(id);
            QVERIFY2(reply.ending == Ending::Completed && reply.status == 0, qPrintable(Describe(reply)));
            // "-echo word -ver" prints the word, then the version number, each followed by a line
            // end, so splitting gives three parts, the last one empty.
            const QStringList lines = reply.output.split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines.at(0), word);
            QVERIFY(lines.at(1).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$"))));
            QVERIFY(lines.at(2).isEmpty());
        }
        // No more distinct processes than workers in use: each worker kept one ExifTool for all
        // its commands.
        QVERIFY2(static_cast<int>(pids.size()) <= std::min(workers, commands),
                 qPrintable(QString::number(pids.size())));
    }

    void crashInTheMiddleOfAFileIsReported()
    {
        QTemporaryDir dir;
        const QStringList inputs = MakeImages(
            dir.path(), {QStringLiteral("a.jpg"), QStringLiteral("b-die-here.jpg"), QStringLiteral("c.jpg")});
        QCOMPARE(inputs.size(), 3);
        const QStringList options = {QStringLiteral("-progress"), QStringLiteral("-o"),
                                     dir.filePath(QStringLiteral("out/%f_out.%e"))};
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
        auto runner = MakeRunner(FakeSetup());
        Replies replies;
        replies.Listen(runner.get());
        const int dying = runner->Submit(Command(options, inputs));
        // The process starts within Submit, so its id is known before any reply arrives.
        const QList<qint64> firstPids = Pids(runner.get());
        QCOMPARE(firstPids.size(), 1);
        const int next = runner->Submit(Command(options, {inputs.at(2)}));
        QVERIFY(replies.WaitFor(2));

        const ExifToolReply& crash = replies.Of(dying);
        QVERIFY2(crash.ending == Ending::Crashed, qPrintable(Describe(crash)));
        // a and b were begun, c never; output up to the crash is kept in the reply.
        QCOMPARE(crash.filesStarted, 2);
        QVERIFY2(crash.output.contains(QStringLiteral("======== %1 [1/3]\n").arg(inputs.at(0))),
                 qPrintable(crash.output));
        // The failure text names the file that was in hand when the process died.
        QVERIFY2(crash.failureText.contains(inputs.at(1)), qPrintable(crash.failureText));
        // What the caller has to clean up: the half-written output of the file in hand.
        QCOMPARE(TestSupport::ReadAll(dir.filePath(QStringLiteral("out/b-die-here_out.jpg"))),
                 QByteArray("partial"));

        const ExifToolReply& after = replies.Of(next);
        QVERIFY2(after.ending == Ending::Completed && after.status == 0, qPrintable(Describe(after)));
        // The next command runs on a new process, which writes the fake's "cleaned".
        QCOMPARE(TestSupport::ReadAll(dir.filePath(QStringLiteral("out/c_out.jpg"))), QByteArray("cleaned"));
        QVERIFY(ProcessGone(firstPids.first()));
        // The dead process is reaped and gone from the pool's list.
        QVERIFY(!Pids(runner.get()).contains(firstPids.first()));
    }

    void workerStartsAfreshAfterItsExifToolDied()
    {
        QTemporaryDir dir;
        const QString dies = TestSupport::MakeFile(dir.filePath(QStringLiteral("die-here.jpg")), "x");
        const QString fine = TestSupport::MakeFile(dir.filePath(QStringLiteral("fine.jpg")), "x");
        ExifToolWorker worker(FakeSetup());
        std::vector<ExifToolReply> replies;
        connect(&worker, &ExifToolWorker::Finished,
                [&replies](const ExifToolReply& reply) { replies.push_back(reply); });

        // Refused before any ExifTool runs.
        QVERIFY(worker.Send(Command({QStringLiteral("-progress")}, {fine + QStringLiteral("\n-execute")})));
        QCOMPARE(worker.ProcessId(), qint64(0));
        QVERIFY(replies.empty());
        QVERIFY(QTest::qWaitFor([&replies] { return replies.size() == 1; }, WaitMs));
        QVERIFY2(replies.back().ending == Ending::NotSent, qPrintable(Describe(replies.back())));
        QVERIFY(!worker.IsBusy());

        QVERIFY(worker.Send(Command({QStringLiteral("-progress")}, {dies})));
        // Refused outright while busy; this Send gives false and no reply ever comes for it.
        QVERIFY(!worker.Send(Command({}, {fine}))); // one command at a time
        const qint64 firstPid = worker.ProcessId();
        QVERIFY(firstPid != 0);
        QVERIFY(QTest::qWaitFor([&replies] { return replies.size() == 2; }, WaitMs));
        QVERIFY2(replies.back().ending == Ending::Crashed, qPrintable(Describe(replies.back())));
        // After the crash the worker holds no process until the next Send starts a fresh one.
        QCOMPARE(worker.ProcessId(), qint64(0));
        QVERIFY(ProcessGone(firstPid));

        QVERIFY(worker.Send(Command({QStringLiteral("-progress")}, {fine})));
        QVERIFY(worker.ProcessId() != 0);
        QVERIFY(QTest::qWaitFor([&replies] { return replies.size() == 3; }, WaitMs));
        QVERIFY2(replies.back().ending == Ending::Completed && replies.back().status == 0,
                 qPrintable(Describe(replies.back())));
        QCOMPARE(replies.back().output,
                 QStringLiteral("======== %1 [1/1]\n    1 image files read\n").arg(fine));
    }

    void stalledCommandIsStopped_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("progress");
        QTest::newRow("pool, ends on terminate") << QStringLiteral("stall-here") << true;
        // stall-deaf ignores the request to terminate, so the runner must kill it after the grace
        // time.
        QTest::newRow("pool, needs kill") << QStringLiteral("stall-deaf") << true;
        // Without -progress there are no per-file lines, so the worker cannot tell which files
        // were begun.
        QTest::newRow("pool, no progress lines") << QStringLiteral("stall-here") << false;
    }

    void stalledCommandIsStopped()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, progress);
        QTemporaryDir dir;
        const QString first = TestSupport::MakeFile(dir.filePath(QStringLiteral("first.jpg")), "x");
        const QString stalls = TestSupport::MakeFile(dir.filePath(trigger + QStringLiteral(".jpg")), "x");
        ExifToolSetup setup = FakeSetup();
        // A 1 s limit, so the stall is noticed quickly.
        setup.stallBaseMs = 1000;
        auto runner = MakeRunner(setup);
        Replies replies;
        replies.Listen(runner.get());
        const QStringList options = progress ? QStringList{QStringLiteral("-progress")} : QStringList();
        const int stalling = runner->Submit(Command(options, {first, stalls}));
        const QList<qint64> pids = Pids(runner.get());
        QCOMPARE(pids.size(), 1);
        const int next = runner->Submit(Command(options, {first}));
        QVERIFY(replies.WaitFor(2));

        const ExifToolReply& stalled = replies.Of(stalling);
        QVERIFY2(stalled.ending == Ending::Stalled, qPrintable(Describe(stalled)));
        // 2 with progress lines, 0 without, since file counts come only from those lines.
        QCOMPARE(stalled.filesStarted, progress ? 2 : 0);
        QVERIFY2(stalled.failureText.contains(QStringLiteral("no progress")),
                 qPrintable(stalled.failureText));
        if (progress)
            QVERIFY2(stalled.failureText.contains(stalls), qPrintable(stalled.failureText));
        QVERIFY(ProcessGone(pids.first()));
        QVERIFY(!Pids(runner.get()).contains(pids.first()));
        const ExifToolReply& after = replies.Of(next);
        // The queued command still completes, on a fresh process.
        QVERIFY2(after.ending == Ending::Completed && after.status == 0, qPrintable(Describe(after)));
    }

    void slowButSteadyProgressIsNoStall()
    {
        // Each file takes half a second and the limit is 2 s, but the whole command takes 4 s:
        // the limit counts from the latest progress line, not from the start of the command.
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 8; ++i)
            files << TestSupport::MakeFile(dir.filePath(QStringLiteral("slow-here-%1.jpg").arg(i)), "x");
        ExifToolSetup setup = FakeSetup();
        setup.stallBaseMs = 2000;
        auto runner = MakeRunner(setup);
        Replies replies;
        replies.Listen(runner.get());
        const int id = runner->Submit(Command({QStringLiteral("-progress")}, files));
        QVERIFY(replies.WaitFor(1));
        const ExifToolReply& reply = replies.Of(id);
        QVERIFY2(reply.ending == Ending::Completed && reply.status == 0, qPrintable(Describe(reply)));
        QCOMPARE(reply.filesStarted, 8);
    }

    void missingProgramIsNotStarted()
    {
        ExifToolSetup setup = FakeSetup();
        // A program that does not exist, with two workers and three commands.
        setup.program = QStringLiteral("/nonexistent/pelaro-no-such-exiftool");
        auto runner = MakeRunner(setup, 2);
        Replies replies;
        replies.Listen(runner.get());
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i)
            ids.push_back(runner->Submit(Command({QStringLiteral("-ver")}, {})));
        QCOMPARE(replies.Count(), 0);
        QVERIFY(replies.WaitFor(3));
        for (const int id : ids) {
            const ExifToolReply& reply = replies.Of(id);
            // Each of the three is answered NotStarted, naming the program; none is left waiting.
            QVERIFY2(reply.ending == Ending::NotStarted, qPrintable(Describe(reply)));
            QVERIFY2(reply.failureText.contains(QStringLiteral("pelaro-no-such-exiftool")),
                     qPrintable(reply.failureText));
        }
        QVERIFY(runner->IsIdle());
        QVERIFY(Pids(runner.get()).isEmpty());
    }

    void idleWorkersRetireAndComeBack()
    {
        ExifToolSetup setup = RealSetup();
        // Workers give up their ExifTool after 300 ms with nothing to do.
        setup.idleRetireMs = 300;
        auto runner = MakeRunner(setup, 2);
        Replies replies;
        replies.Listen(runner.get());
        for (int i = 0; i < 2; ++i)
            runner->Submit(Command({QStringLiteral("-ver")}, {}));
        const QList<qint64> pids = Pids(runner.get());
        QCOMPARE(pids.size(), 2);
        QVERIFY(replies.WaitFor(2));
        // With nothing to do, each ExifTool is asked to exit, and is reaped.
        QVERIFY(QTest::qWaitFor([&runner] { return Pids(runner.get()).isEmpty(); }, WaitMs));
        for (const qint64 pid : pids)
            QVERIFY(QTest::qWaitFor([pid] { return ProcessGone(pid); }, WaitMs));
        // Retiring ends the processes, not the workers: the pool still counts two.
        QCOMPARE(runner->WorkerCount(), 2);
        // The next command gets a fresh one.
        const int again = runner->Submit(Command({QStringLiteral("-ver")}, {}));
        // One command starts just one process, and it is a new one.
        QCOMPARE(Pids(runner.get()).size(), 1);
        QVERIFY(!pids.contains(Pids(runner.get()).first()));
        QVERIFY(replies.WaitFor(3));
        QVERIFY2(replies.Of(again).ending == Ending::Completed, qPrintable(Describe(replies.Of(again))));
    }

    void argumentsReachExifToolUnchanged()
    {
        // Quotes, blanks and shell characters are plain text to ExifTool; it runs in the folder
        // the setup names, so a relative name is found there.
        QTemporaryDir dir;
        // Quotes, blanks, a semicolon and $(...) in one name; run through a shell, touch x would
        // create x.
        const QString odd = QStringLiteral("a \"b\"; $(touch x) 'c'.txt");
        QVERIFY(TestSupport::WriteAll(dir.filePath(odd), "hello"));
        ExifToolSetup setup = RealSetup();
        setup.workingFolder = dir.path();
        auto runner = MakeRunner(setup);
        Replies replies;
        replies.Listen(runner.get());
        const int id = runner->Submit(Command(
            {QStringLiteral("-s3"), QStringLiteral("-FileName"), QStringLiteral("-FileSize#")}, {odd}));
        QVERIFY(replies.WaitFor(1));
        const ExifToolReply& reply = replies.Of(id);
        QVERIFY2(reply.ending == Ending::Completed && reply.status == 0, qPrintable(Describe(reply)));
        // The name, then its size in bytes: 5 for "hello".
        QCOMPARE(reply.output, odd + QStringLiteral("\n5\n"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x"))));
    }

    void cancelPendingLetsTheCommandInFlightFinish()
    {
        QTemporaryDir dir;
        const QStringList inputs = MakeImages(
            dir.path(), {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
        QCOMPARE(inputs.size(), 3);
        auto runner = MakeRunner(RealSetup(), 1);
        Replies replies;
        replies.Listen(runner.get());
        std::vector<int> ids;
        for (const QString& input : inputs) {
            ids.push_back(runner->Submit(Command({QStringLiteral("-gps:all="), QStringLiteral("-o"),
                                                  dir.filePath(QStringLiteral("%f_out.%e"))},
                                                 {input})));
        }
        // With one worker the first command is already in flight, sent at Submit, while the other
        // two wait in the queue.
        runner->CancelPending();
        // The cancelled commands are answered later, so the runner is not idle until all three
        // replies have come.
        QCOMPARE(replies.Count(), 0); // not from inside the call
        QVERIFY(!runner->IsIdle());
        QVERIFY(replies.WaitFor(3));
        QVERIFY(runner->IsIdle());

        const ExifToolReply& inFlight = replies.Of(ids.at(0));
        QVERIFY2(inFlight.ending == Ending::Completed && inFlight.status == 0,
                 qPrintable(Describe(inFlight)));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("a_out.jpg"))));
        // Both queued commands end NotSent with a reason, and their outputs are never written.
        for (const int id : {ids.at(1), ids.at(2)}) {
            QVERIFY2(replies.Of(id).ending == Ending::NotSent, qPrintable(Describe(replies.Of(id))));
            QVERIFY(!replies.Of(id).failureText.isEmpty());
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("b_out.jpg"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("c_out.jpg"))));
    }

    void unsafeCommandNeverReachesExifTool_data()
    {
        QTest::addColumn<QString>("unsafe");
        QTest::newRow("pool, line feed in a file name") << QStringLiteral("file");
        QTest::newRow("pool, carriage return in a value") << QStringLiteral("value");
        QTest::newRow("pool, an -execute of its own") << QStringLiteral("execute");
        QTest::newRow("pool, -stay_open") << QStringLiteral("stay_open");
    }

    void unsafeCommandNeverReachesExifTool()
    {
        QFETCH(QString, unsafe);
        QTemporaryDir dir;
        // A name holding a line feed, which a POSIX file system allows.
        const QStringList inputs =
            MakeImages(dir.path(), {QStringLiteral("a.jpg"), QStringLiteral("b\nc.jpg")});
        QCOMPARE(inputs.size(), 2);
        const QString refusedOutput = dir.filePath(QStringLiteral("refused.jpg"));
        QStringList arguments = {QStringLiteral("-gps:all="), QStringLiteral("-o"), refusedOutput,
                                 inputs.at(0)};
        // Each row varies the command in one way: a file name with a line feed, a tag value with a
        // carriage return, an -execute of the command's own, or a -stay_open option.
        if (unsafe == QLatin1String("file"))
            arguments.last() = inputs.at(1);
        else if (unsafe == QLatin1String("value"))
            arguments.prepend(QStringLiteral("-Comment=a\rb"));
        else if (unsafe == QLatin1String("execute"))
            arguments << QStringLiteral("-execute5") << QStringLiteral("-ver");
        else
            arguments << QStringLiteral("-stay_open") << QStringLiteral("False");

        auto runner = MakeRunner(RealSetup(), 1);
        Replies replies;
        replies.Listen(runner.get());
        ExifToolCommand command;
        // Only the arguments are set, without files, so the refusal rests on the arguments alone.
        command.arguments = arguments;
        const int refused = runner->Submit(command);
        QCOMPARE(replies.Count(), 0);
        // Refused before any ExifTool starts: no process and no reply from inside Submit.
        QVERIFY(Pids(runner.get()).isEmpty());
        const int next = runner->Submit(Command(
            {QStringLiteral("-gps:all="), QStringLiteral("-o"), dir.filePath(QStringLiteral("next.jpg"))},
            {inputs.at(0)}));
        QVERIFY(replies.WaitFor(2));

        const ExifToolReply& reply = replies.Of(refused);
        QVERIFY2(reply.ending == Ending::NotSent, qPrintable(Describe(reply)));
        QVERIFY(!reply.failureText.isEmpty());
        QVERIFY(reply.output.isEmpty() && reply.errors.isEmpty());
        // Nothing of the refused command reached ExifTool, and the command after it runs normally.
        QVERIFY(!QFileInfo::exists(refusedOutput));
        const ExifToolReply& after = replies.Of(next);
        QVERIFY2(after.ending == Ending::Completed && after.status == 0, qPrintable(Describe(after)));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("next.jpg"))));
    }

    void shutdownLeavesNoExifToolRunning_data()
    {
        QTest::addColumn<bool>("stalling");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("pool, idle workers") << false << false;
        QTest::newRow("pool, command hanging") << true << false;
        QTest::newRow("pool destroyed, command hanging") << true << true;
    }

    void shutdownLeavesNoExifToolRunning()
    {
        QFETCH(bool, stalling);
        QFETCH(bool, destroy);
        QTemporaryDir dir;
        const QString fine = TestSupport::MakeFile(dir.filePath(QStringLiteral("fine.jpg")), "x");
        const QString hangs = TestSupport::MakeFile(dir.filePath(QStringLiteral("stall-deaf.jpg")), "x");
        // The hanging case uses the fake with one worker, so the second command has to queue; the
        // idle case uses the real ExifTool with two workers.
        auto runner = MakeRunner(stalling ? FakeSetup() : RealSetup(), stalling ? 1 : 2);
        Replies replies;
        replies.Listen(runner.get());

        std::vector<int> ids;
        QList<qint64> pids;
        if (stalling) {
            ids.push_back(runner->Submit(Command({QStringLiteral("-progress")}, {fine, hangs})));
            // Queued behind the hanging one; cancelled by the shutdown.
            ids.push_back(runner->Submit(Command({QStringLiteral("-progress")}, {fine})));
            pids = Pids(runner.get());
            // Most likely the hanging file is in hand by now; if not, it will be before the request
            // to exit is read, which comes after the command.
            QTest::qWait(200);
        } else {
            for (int i = 0; i < 4; ++i)
                ids.push_back(runner->Submit(Command({QStringLiteral("-ver")}, {})));
            pids = Pids(runner.get());
            QVERIFY(replies.WaitFor(4));
            // With the default retirement time the workers keep their processes after replying.
            QCOMPARE(Pids(runner.get()), pids); // the workers stay
        }
        QVERIFY(!pids.isEmpty());

        if (destroy) {
            // Destroying the pool must end its processes too, just as Shutdown does.
            runner.reset();
        } else {
            runner->Shutdown();
            // Shutdown empties the process list before it returns; the replies follow through the
            // event loop.
            QVERIFY(Pids(runner.get()).isEmpty());
            QVERIFY(replies.WaitFor(static_cast<int>(ids.size())));
            QVERIFY(runner->IsIdle());
            for (const int id : ids)
                QCOMPARE(replies.byId[id].size(), size_t(1));
            if (stalling) {
                const ExifToolReply& hanging = replies.Of(ids.at(0));
                // The hanging command is ended as Crashed with a "shut down" reason, and the
                // queued one is never sent.
                QVERIFY2(hanging.ending == Ending::Crashed, qPrintable(Describe(hanging)));
                QVERIFY2(hanging.failureText.contains(QStringLiteral("shut down")),
                         qPrintable(hanging.failureText));
                QVERIFY2(replies.Of(ids.at(1)).ending == Ending::NotSent,
                         qPrintable(Describe(replies.Of(ids.at(1)))));
            }
        }
        // Whether shut down or destroyed, every process that ran has ended and been reaped.
        for (const qint64 pid : pids)
            QVERIFY2(ProcessGone(pid), qPrintable(QString::number(pid)));
    }

    void megabytesOnBothStreamsDoNotBlock()
    {
        QTemporaryDir dir;
        const QString fine = TestSupport::MakeFile(dir.filePath(QStringLiteral("fine.jpg")), "x");
        const int outBytes = 5000000;
        const int errBytes = 3000000;
        auto runner = MakeRunner(FakeSetup());
        Replies replies;
        replies.Listen(runner.get());
        ExifToolCommand chatty;
        chatty.arguments = {QStringLiteral("-fake-out"), QString::number(outBytes),
                            QStringLiteral("-fake-err"), QString::number(errBytes)};
        const int loud = runner->Submit(chatty);
        const QList<qint64> pids = Pids(runner.get());
        const int quiet = runner->Submit(Command({QStringLiteral("-progress")}, {fine}));
        QVERIFY(replies.WaitFor(2));

        const ExifToolReply& reply = replies.Of(loud);
        QVERIFY2(reply.ending == Ending::Completed && reply.status == 0, qPrintable(reply.failureText));
        // All of it, and nothing of the markers (the output does not even end with a line end).
        QCOMPARE(reply.output.size(), outBytes);
        QCOMPARE(reply.output.count(QLatin1Char('o')), outBytes);
        QCOMPARE(reply.errors.size(), errBytes);
        QCOMPARE(reply.errors.count(QLatin1Char('e')), errBytes);

        const ExifToolReply& next = replies.Of(quiet);
        QVERIFY2(next.ending == Ending::Completed && next.status == 0, qPrintable(Describe(next)));
        QCOMPARE(next.output, QStringLiteral("======== %1 [1/1]\n    1 image files read\n").arg(fine));
        QVERIFY(next.errors.isEmpty());
        // The flood was no failure: the same ExifTool went on to the next command.
        QCOMPARE(Pids(runner.get()), pids); // the same ExifTool went on
    }
};

QTEST_GUILESS_MAIN(tst_ExifToolPool)
#include "tst_ExifToolPool.moc"
