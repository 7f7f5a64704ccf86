// pelaro-cli watch as a folder of uploads meets it: files copied in slowly, in bursts, moved in
// from elsewhere, removed again before they settle; a stop request; a restart.
#include "CliFixture.h"

#include <QElapsedTimer>

#include <QtTest>
#include <algorithm>

#include <csignal>
#include <unistd.h>

namespace {

// pelaro-cli watch running in the background, its JSON lines read as they come.
class Watcher
{
public:
    Watcher(const CliFixture& fixture, const QStringList& arguments)
    {
        // The watcher gets the fixture's environment, so it runs with whatever settings and tool
        // paths CliFixture prepares rather than the test runner's own.
        m_process.setProcessEnvironment(fixture.Environment());
        m_process.setWorkingDirectory(fixture.Path(QStringLiteral(".")));
        // The given arguments follow "watch --json", so options and folders come after the
        // subcommand. start() returns at once; Started() must be called before relying on the
        // process.
        m_process.start(CliFixture::Program(),
                        QStringList{QStringLiteral("watch"), QStringLiteral("--json")} + arguments);
    }
    // Kills any watch still running and waits for it, so a check that fails and returns early
    // leaves no process behind to touch the next test's folders.
    ~Watcher()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Waits first for the process to start, then up to 30 s for the word on standard error; if the
    // process exits before saying it, Wait gives up early and this returns false.
    bool Started()
    {
        // Watching once it says so on standard error.
        return m_process.waitForStarted() && Wait([this] { return m_err.contains("Watching"); }, 30000);
    }

    bool Running() const { return m_process.state() == QProcess::Running; }

    // The file objects so far, in order.
    QList<QJsonObject> Files()
    {
        // Reads first, so objects that arrived since the last call are included; it then keeps,
        // from everything CliRun yields for the output read so far, only those whose "type" is
        // "file".
        Read();
        QList<QJsonObject> files;
        for (const QJsonObject& object : m_run.Json()) {
            if (object.value(QStringLiteral("type")).toString() == QLatin1String("file"))
                files << object;
        }
        return files;
    }

    // The file objects for input (a path), in order.
    QList<QJsonObject> FilesFor(const QString& input)
    {
        QList<QJsonObject> found;
        // Goes through Files(), so it also reads new output. The input must be spelled exactly as
        // the watcher reports it, since the match is a plain string comparison.
        for (const QJsonObject& file : Files()) {
            if (file.value(QStringLiteral("input")).toString() == input)
                found << file;
        }
        return found;
    }

    // Turns the event loop until done() or timeoutMs.
    bool Wait(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        // Each turn reads what has arrived, tests done(), and sleeps 50 ms. When the time runs
        // out, one last done() decides, so a condition met on the final read still counts.
        while (!clock.hasExpired(timeoutMs)) {
            Read();
            if (done())
                return true;
            // Once the process has ended nothing more can arrive; waiting longer would only burn
            // the timeout, so whatever has come decides.
            if (!Running())
                return done();
            // qWait turns the event loop while it sleeps, which lets QProcess move the child's
            // output into its buffers for the next Read.
            QTest::qWait(50);
        }
        return done();
    }

    // Sends signal and waits for the end; the exit code, -2 after a crash.
    int Stop(int signal)
    {
        ::kill(static_cast<pid_t>(m_process.processId()), signal);
        // Gives the watch up to 120 s to finish the files in hand; -1 then means it did not end,
        // apart from -2 for a crash and from any real exit code.
        if (!m_process.waitForFinished(120000))
            return -1;
        // A final read collects what the watch wrote while shutting down, such as the batch
        // summaries the burst test sums.
        Read();
        // A process ended outright by the signal counts as a crash exit, so it yields -2. The
        // tests require 130, which only a watch that handled the signal and exited by itself can
        // give.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }

    QString Errors() const { return QString::fromUtf8(m_err); }
    const CliRun& Output() const { return m_run; }

private:
    // readAll drains QProcess's buffers, so every chunk is appended. Standard error is kept in
    // m_err and copied whole into m_run.err, so Output() carries both streams.
    void Read()
    {
        m_run.out += m_process.readAllStandardOutput();
        m_err += m_process.readAllStandardError();
        m_run.err = m_err;
    }

    QProcess m_process;
    // All standard output so far, in m_run.out, which Files() filters.
    CliRun m_run;
    QByteArray m_err;
};

// True when the JPEG at path is complete: it ends with the end-of-image marker.
bool CompleteJpeg(const QString& path)
{
    // Only the last two bytes are checked, so a file cut off before the end of its data fails, but
    // a file complete yet damaged inside passes.
    return TestSupport::ReadAll(path).endsWith("\xFF\xD9");
}

} // namespace

// Each test builds its own CliFixture and folders; the only state the tests share is m_photo,
// which MakePhoto sets again at the start of each test.
class tst_CliWatch : public QObject
{
    Q_OBJECT

    QByteArray m_photo;

    // The photo's bytes with Exif and GPS, made once.
    void MakePhoto(const CliFixture& f)
    {
        // The photo lives under model/, beside the watched inbox and not inside it, so it is never
        // taken as an input.
        const QString path = f.MakePhoto(QStringLiteral("model/photo.jpg"));
        QVERIFY(!path.isEmpty());
        m_photo = TestSupport::ReadAll(path);
    }

private slots:
    void aFileCopiedInSlowlyIsReadOnceWhole()
    {
        CliFixture f;
        MakePhoto(f);
        const QString folder = f.Path(QStringLiteral("inbox"));
        QVERIFY(QDir().mkpath(folder));
        Watcher watcher(f, {folder});
        QVERIFY2(watcher.Started(), qPrintable(watcher.Errors()));

        // Written in five parts with pauses shorter than the time a file must rest.
        const QString slow = folder + QStringLiteral("/slow.jpg");
        QFile file(slow);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One more than a fifth, so five parts always cover every byte; for 1003 bytes the parts
        // are 201 long, and the fifth part, from byte 804, holds the remaining 199.
        const int part = static_cast<int>(m_photo.size() / 5) + 1;
        for (int i = 0; i < 5; ++i) {
            file.write(m_photo.mid(i * part, part));
            file.flush();
            // 700 ms between parts, so the file keeps growing for about 3.5 s in all.
            QTest::qWait(700);
        }
        file.close();

        QVERIFY2(watcher.Wait([&] { return !watcher.FilesFor(slow).isEmpty(); }, 60000),
                 qPrintable(watcher.Errors()));
        // A moment more, for a second report that must not come.
        QTest::qWait(3000);
        const QList<QJsonObject> reports = watcher.FilesFor(slow);
        // Exactly one report: a watch that took the file while it was half written would have
        // reported it once more, or left a broken output.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().value(QStringLiteral("status")).toString(), QStringLiteral("cleaned"));
        // Without options the output sits beside the input, with _cleaned before the extension.
        const QString output = folder + QStringLiteral("/slow_cleaned.jpg");
        QCOMPARE(reports.first().value(QStringLiteral("output")).toString(), output);
        QVERIFY(CompleteJpeg(output));
        QVERIFY(!CliFixture::HasGps(TestImages::Tags(output)));
        // The input itself is left byte for byte as written.
        QCOMPARE(TestSupport::ReadAll(slow), m_photo);
        QCOMPARE(watcher.Stop(SIGINT), 130);
    }

    void aBurstIsCleanedOnceEachAndOutputsAreNeverInputs()
    {
        // 500 files, written as fast as MakeFile allows while two jobs clean them.
        constexpr int kFiles = 500;
        CliFixture f;
        MakePhoto(f);
        const QString folder = f.Path(QStringLiteral("inbox"));
        QVERIFY(QDir().mkpath(folder));
        Watcher watcher(f, {QStringLiteral("--jobs"), QStringLiteral("2"), folder});
        QVERIFY2(watcher.Started(), qPrintable(watcher.Errors()));
        for (int i = 0; i < kFiles; ++i) {
            // Odd numbers go to a/ and even ones to the deeper b/c/; the names are padded to three
            // digits, so 7 becomes img007.jpg.
            const QString sub = i % 2 ? QStringLiteral("/a/") : QStringLiteral("/b/c/");
            QVERIFY(TestSupport::MakeFile(
                        folder + sub + QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0')), m_photo)
                        .size() > 0);
        }
        QVERIFY2(watcher.Wait([&] { return watcher.Files().size() >= kFiles; }, 240000),
                 qPrintable(watcher.Errors()));
        // Time for a second round that must not come: the outputs are no inputs.
        QTest::qWait(3000);
        const QList<QJsonObject> files = watcher.Files();
        QCOMPARE(files.size(), kFiles);
        QSet<QString> inputs;
        for (const QJsonObject& file : files) {
            QCOMPARE(file.value(QStringLiteral("status")).toString(), QStringLiteral("cleaned"));
            inputs << file.value(QStringLiteral("input")).toString();
        }
        // 500 distinct inputs among 500 reports: no file was reported twice.
        QCOMPARE(inputs.size(), kFiles);
        const QMap<QString, QByteArray> tree = CliFixture::Contents(folder);
        // Each input plus its one output and nothing else: no second-generation outputs and no
        // leftover files.
        QCOMPARE(tree.size(), 2 * kFiles);
        for (auto it = tree.begin(); it != tree.end(); ++it)
            QVERIFY2(!it.key().contains(QStringLiteral("_cleaned_cleaned")), qPrintable(it.key()));
        QCOMPARE(watcher.Stop(SIGTERM), 130);
        // The summary of each batch says what it did; together they count every file.
        qint64 cleaned = 0;
        // Read after Stop, whose final read picks up the summaries written as the watch ended.
        for (const QJsonObject& object : watcher.Output().Json()) {
            if (object.value(QStringLiteral("type")).toString() == QLatin1String("summary"))
                cleaned += object.value(QStringLiteral("cleaned")).toInteger();
        }
        QCOMPARE(cleaned, kFiles);
    }

    void aFileMovedInOrRemovedEarly()
    {
        CliFixture f;
        MakePhoto(f);
        const QString folder = f.Path(QStringLiteral("inbox"));
        // The output folder lies inside the watched folder, which tests that the watch never takes
        // its own outputs as inputs.
        const QString out = folder + QStringLiteral("/cleaned");
        QVERIFY(QDir().mkpath(folder));
        // Outputs into a folder inside the watched one: never taken as input.
        Watcher watcher(f, {QStringLiteral("--into"), out, folder});
        QVERIFY2(watcher.Started(), qPrintable(watcher.Errors()));

        const QString gone = folder + QStringLiteral("/gone.jpg");
        QVERIFY(!TestSupport::MakeFile(gone, m_photo).isEmpty());
        // Removed 300 ms after it was made, less than the 700 ms pauses the slow copy shows to be
        // too short for a file to settle; no report may come for it.
        QTest::qWait(300);
        QVERIFY(QFile::remove(gone));
        // Made elsewhere, then moved into a new sub-folder in one step.
        const QString elsewhere =
            TestSupport::MakeFile(f.Path(QStringLiteral("elsewhere/moved.jpg")), m_photo);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        const QString moved = folder + QStringLiteral("/sub/moved.jpg");
        // The file appears in the new sub-folder whole, in one rename, with no writes for the
        // watch to see inside the watched tree.
        QVERIFY(QFile::rename(elsewhere, moved));

        QVERIFY2(watcher.Wait([&] { return !watcher.FilesFor(moved).isEmpty(); }, 60000),
                 qPrintable(watcher.Errors()));
        QTest::qWait(3000);
        // The file that vanished before it settled did not stop the watch.
        QVERIFY(watcher.Running());
        // One report only: gone.jpg was never reported.
        QCOMPARE(watcher.Files().size(), 1);
        QCOMPARE(watcher.FilesFor(moved).first().value(QStringLiteral("status")).toString(),
                 QStringLiteral("cleaned"));
        // With --into the output lands directly in out, not in out/sub, as the path checked here
        // shows.
        QVERIFY(CompleteJpeg(out + QStringLiteral("/moved.jpg")));
        // out holds just moved.jpg at its top level.
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("moved.jpg")});
        QCOMPARE(watcher.Stop(SIGINT), 130);
    }

    void aRestartCleansWhatCameMeanwhileOnce_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output"); // of a.jpg, relative to the fixture; empty: itself
        QTest::newRow("suffix") << QStringList{} << QStringLiteral("inbox/a_cleaned.jpg");
        QTest::newRow("into") << QStringList{QStringLiteral("--into"), QStringLiteral("out")}
                              << QStringLiteral("out/a.jpg");
        // With --overwrite the cleaned result replaces a.jpg itself, hence no separate output.
        QTest::newRow("overwrite") << QStringList{QStringLiteral("--overwrite")} << QString();
    }

    void aRestartCleansWhatCameMeanwhileOnce()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        CliFixture f;
        MakePhoto(f);
        const QString folder = f.Path(QStringLiteral("inbox"));
        // Made before any watch runs, so only the first start's initial pass can find it.
        const QString a = TestSupport::MakeFile(folder + QStringLiteral("/a.jpg"), m_photo);
        {
            // There before the first start: cleaned by it.
            Watcher first(f, options + QStringList{folder});
            QVERIFY2(first.Started(), qPrintable(first.Errors()));
            QVERIFY2(first.Wait([&] { return !first.FilesFor(a).isEmpty(); }, 60000),
                     qPrintable(first.Errors()));
            QCOMPARE(first.FilesFor(a).first().value(QStringLiteral("status")).toString(),
                     QStringLiteral("cleaned"));
            QCOMPARE(first.Stop(SIGTERM), 130);
        }
        // Kept to prove below that the second watch leaves a's result alone; with --overwrite this
        // is a.jpg, now cleaned, which must not be taken as a new input.
        const QByteArray cleanedA = TestSupport::ReadAll(output.isEmpty() ? a : f.Path(output));
        QVERIFY(!CliFixture::HasGps(TestImages::Tags(output.isEmpty() ? a : f.Path(output))));
        // Arrives while no watch runs.
        const QString b = TestSupport::MakeFile(folder + QStringLiteral("/b.jpg"), m_photo);

        Watcher second(f, options + QStringList{folder});
        QVERIFY2(second.Started(), qPrintable(second.Errors()));
        QVERIFY2(second.Wait([&] { return !second.FilesFor(b).isEmpty(); }, 60000),
                 qPrintable(second.Errors()));
        QTest::qWait(3000);
        // The second run reports b only: neither a nor a's output is cleaned again.
        QCOMPARE(second.Files().size(), 1);
        QCOMPARE(second.FilesFor(b).first().value(QStringLiteral("status")).toString(),
                 QStringLiteral("cleaned"));
        QCOMPARE(TestSupport::ReadAll(output.isEmpty() ? a : f.Path(output)), cleanedA);
        QCOMPARE(second.Stop(SIGINT), 130);
    }

    void aStopRequestEndsTheWatch_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }

    void aStopRequestEndsTheWatch()
    {
        QFETCH(int, signal);
        CliFixture f;
        MakePhoto(f);
        const QString folder = f.Path(QStringLiteral("inbox"));
        // Sixty inputs and a single job, so the stop almost surely lands while most files are
        // still waiting.
        for (int i = 0; i < 60; ++i)
            QVERIFY(!TestSupport::MakeFile(folder + QStringLiteral("/img%1.jpg").arg(i), m_photo).isEmpty());
        Watcher watcher(f, {QStringLiteral("--jobs"), QStringLiteral("1"), folder});
        QVERIFY2(watcher.Started(), qPrintable(watcher.Errors()));
        // In the middle of the first batch, as a rule: it finishes the files in hand and
        // starts no more; each file is reported, cleaned or not started.
        QVERIFY(watcher.Wait(
            [&] {
                // QDir::Hidden is needed to list the dot-files; a ".pelaro-" file or any _cleaned
                // output shows that work on the first batch has begun.
                const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
                return std::any_of(names.begin(), names.end(), [](const QString& name) {
                    return name.startsWith(QLatin1String(".pelaro-")) ||
                           name.contains(QLatin1String("_cleaned"));
                });
            },
            60000));
        QCOMPARE(watcher.Stop(signal), 130);
        const QList<QJsonObject> files = watcher.Files();
        // All 60 inputs are reported, even though the stop came in the middle of the batch.
        QCOMPARE(files.size(), 60);
        for (const QJsonObject& file : files) {
            const QString status = file.value(QStringLiteral("status")).toString();
            QVERIFY2(status == QLatin1String("cleaned") || status == QLatin1String("cancelled"),
                     qPrintable(status));
        }
        const QMap<QString, QByteArray> tree = CliFixture::Contents(folder);
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            // No hidden files and no exiftool_tmp files are left behind by files broken off or
            // never started.
            QVERIFY2(!it.key().startsWith(QLatin1Char('.')) &&
                         !it.key().contains(QStringLiteral("exiftool_tmp")),
                     qPrintable(it.key()));
            // Every output present is a complete JPEG; every other entry is an input, still equal
            // to the photo.
            if (it.key().contains(QStringLiteral("_cleaned")))
                QVERIFY2(CompleteJpeg(folder + QLatin1Char('/') + it.key()), qPrintable(it.key()));
            else
                QCOMPARE(it.value(), m_photo);
        }
    }
};

QTEST_GUILESS_MAIN(tst_CliWatch)
#include "tst_CliWatch.moc"
