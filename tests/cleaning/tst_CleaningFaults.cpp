/*
 * Runs the cleaning engine (CleanImages, DisposeProblemFiles, Platform::MoveFileSafely and
 * Platform::PrivateFolderIn) against planted faults and hostile input, checking that originals and
 * old outputs survive and that every listed file gets a reported outcome. For each test function
 * and each data row, init builds a fresh case folder holding an images folder, an owner-only work
 * folder and a trash redirected through XDG_DATA_HOME, and cleanup removes it again. A test plants
 * its fault with FaultKit, runs CleanImages through Environment() with a RecordingView, then
 * checks the CleanResult counts, the per-file outcomes, the problem log's lines and the files on
 * disk. initTestCase must run before everything else, because it drops the root file overrides
 * that later child processes inherit and builds the shared small and big JPEGs whose sizes the
 * file size limit relies on.
 */
#include "CleaningFixture.h"

#include "engine/ConsoleRunner.h"
#include "engine/ProblemFiles.h"
#include "engine/ProblemLog.h"
#include "platform/FileOps.h"

#include "support/FaultKit.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The cleaning engine under faults and hostile input: a disk that fills up, an ExifTool that
// dies or hangs in the middle of a file, folders it may not write, planted links and FIFOs,
// names that are not UTF-8, options that lead elsewhere. Whatever happens, an original or an
// old output is never lost, nothing half-written is left behind, and the result says what
// happened to every file.

namespace {

// A file size limit the small test image and its cleaned copy stay well below and the big one
// far exceeds.
constexpr qint64 kFullDiskBytes = 16 * 1024;

// Bytes that no image reader accepts; used as a damaged original, which the tests expect to fail
// with a read error and, when disposal is on, to be moved away.
const QByteArray kCorrupt("this is not a picture");

// Where mode 3 puts the cleaned copy of input.
QString Cleaned(const QString& input)
{
    // Splits at the last dot, so "/x/images/a.jpg" becomes "/x/images/a" + "_cleaned" + ".jpg" =
    // "/x/images/a_cleaned.jpg"; every caller here passes a name ending in .jpg.
    const qsizetype dot = input.lastIndexOf(QLatin1Char('.'));
    return input.left(dot) + QStringLiteral("_cleaned") + input.mid(dot);
}

// Linear search that returns the first entry whose listed path matches, or nullptr when the path
// was never listed; the pointer refers into result.files, so it is valid only while result lives.
const FileResult* ResultFor(const CleanResult& result, const QString& listed)
{
    for (const FileResult& file : result.files)
        if (file.listed == listed)
            return &file;
    return nullptr;
}

QStringList CleanedPaths(const CleanResult& result)
{
    QStringList paths;
    // Keeps the order in which CleanedFiles yields the outputs, and the QCOMPARE checks against
    // fixed lists depend on that order.
    for (const CleanedFile& file : CleanedFiles(result))
        paths << file.path;
    return paths;
}

// Files (not folders) below folder, hidden ones included.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    // QDir::System makes FIFOs, sockets and broken links count as files too, so a stray pipe or a
    // dangling link left by a move still shows up in the listing.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Identity and modification time of a symbolic link itself, not of its target; an equal inode and
// time before and after a run show that the link was neither replaced nor touched.
struct LinkInfo
{
    ino_t inode = 0;
    qint64 mtimeNs = 0;
};

LinkInfo LinkItself(const QString& path)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    // lstat does not follow the link; if the path is missing, both fields stay 0, so a vanished
    // link compares unequal to any real one.
    if (lstat(native.constData(), &info) != 0)
        return {};
    // Seconds and nanoseconds are merged into one count: tv_sec 1000000000 with tv_nsec 0 gives
    // 1000000000000000000 ns, which still fits in a qint64 (about 9.2e18 at most).
    return {info.st_ino, qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// A view that plants a FIFO under the problem log's name once the run has cleared the old log
// and starts cleaning, optionally with a reader waiting on it, as somebody sharing the folder
// could.
class FifoPlantingView : public RecordingView
{
public:
    // Empty means never plant, which the "before" row uses because it makes its FIFO up front.
    QString path;
    bool withReader = false;
    // Set after the first successful MakeFifo so the FIFO is planted only once, however often the
    // same status comes again.
    bool planted = false;
    // File descriptor of the waiting reader, -1 until opened; the test reads from it and closes
    // it.
    int reader = -1;

    void SetStatus(const QString& text) override
    {
        RecordingView::SetStatus(text);
        // The status "Cleaning images..." is the signal that the run has already cleared the old
        // log and is starting on the files, the moment the FIFO must appear.
        if (path.isEmpty() || planted || text != QLatin1String("Cleaning images..."))
            return;
        planted = FaultKit::MakeFifo(path);
        if (planted && withReader)
            reader = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
};

} // namespace

// Qt Test runs the private slots in declaration order, each wrapped in init and cleanup, and runs
// a slot once per row of its _data function.
class tst_CleaningFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Counts test runs so that each one, data rows included, gets its own case-N folder under
    // m_root.
    int m_cases = 0;
    QString m_case;   // this test's own folder
    QString m_images; // the originals
    QString m_temp;   // the private work folder
    // Built once in initTestCase: m_small is a small JPEG with Exif and GPS, and m_big is a noise
    // JPEG far above the file size limit.
    QByteArray m_small;
    QByteArray m_big;
    // True when file permissions actually bind this process; when false, the tests that rely on a
    // read-only folder skip with the reason in m_permissionsProblem.
    bool m_permissionsCount = false;
    QString m_permissionsProblem;

    // The default argument calls FindExifTool on each call; tests pass another program path to run
    // a scripted or size-limited ExifTool instead.
    CleanEnvironment Environment(const QString& exifTool = FindExifTool()) const
    {
        // The work folder is m_temp, so the problem log that Log() reads lives there; tests that
        // move it aside change environment.tempFolder afterwards.
        CleanEnvironment environment{exifTool, m_temp, m_case};
        // One worker and one chunk: "the rest of the chunk" is always the files after the one in hand.
        environment.workers = 1;
        // The check of what is left reads the outputs again, which the stand-in does not speak
        // and which would add its processes to the traces these tests count.
        environment.checkWhatIsLeft = false;
        // Returned by value, so each test may adjust its copy (exifTool, tempFolder, stallBaseMs)
        // without affecting the others.
        return environment;
    }

    // Writes bytes under the images folder and returns the full path; a name may hold a subfolder,
    // as "locked/b.jpg" and "sub/x_a.jpg" do below.
    QString Image(const QString& name, const QByteArray& bytes) const
    {
        return TestSupport::MakeFile(QDir(m_images).filePath(name), bytes);
    }

    QString Log() const { return QString::fromUtf8(TestSupport::ReadAll(ProblemLogPath(m_temp))); }

    // The log's error lines that name path (ExifTool's own or the run's), each with its reason.
    QStringList LogErrorsAbout(const QString& path) const
    {
        QStringList lines;
        // The log ends its lines with CRLF (see the exact comparison in
        // prefixOrSuffixHoldingAPathRefusesTheRun), so splitting on "\r\n" yields whole lines
        // without a trailing "\r".
        for (const QString& line : Log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("Error: ")) && line.contains(path))
                lines << line;
        return lines;
    }

    // With survive true, the limited ExifTool outlives the limit and reports a write error ("is
    // the disk full?"); with false, it is killed by SIGXFSZ and the run reports "ended
    // abnormally", as the data rows pair them.
    QString LimitedExifTool(bool survive) const
    {
        return FaultKit::WriteFileSizeLimitedExifTool(m_case, FindExifTool(), kFullDiskBytes, survive);
    }

    // An image whose pixels are noise, so its JPEG is large, with Exif and GPS.
    static QByteArray NoisyImage(const QString& path)
    {
        // 600 x 400 pixels of random colour: JPEG cannot compress noise, so at quality 95 the file
        // lands well above four times the 16 KiB limit.
        QImage image(600, 400, QImage::Format_RGB32);
        // A fixed seed makes the big image's bytes the same on every run.
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        // An empty result on failure leaves m_big empty, which then fails the size check in
        // initTestCase instead of going unnoticed.
        if (!image.save(path, "JPEG", 95) || !TestImages::AddExifAndGps(path))
            return QByteArray();
        return TestSupport::ReadAll(path);
    }

private slots:
    void initTestCase()
    {
        // First, before anything runs: every program started later inherits it.
        m_permissionsCount = FaultKit::DropRootFileOverrides(&m_permissionsProblem);
        if (!m_permissionsCount)
            qWarning("Permissions do not bind this process (%s); read-only tests are skipped",
                     qPrintable(m_permissionsProblem));
        // No test can run without a real ExifTool, so the whole case stops here with the message
        // that says how to provide one.
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        const QString small = m_root.filePath(QStringLiteral("small.jpg"));
        QVERIFY(TestImages::MakeImage(small));
        QString error;
        QVERIFY2(TestImages::AddExifAndGps(small, &error), qPrintable(error));
        m_small = TestSupport::ReadAll(small);
        m_big = NoisyImage(m_root.filePath(QStringLiteral("big.jpg")));
        // The limit must stop the big image and nothing else (the small one, ExifTool's lists).
        QVERIFY(m_small.size() * 4 < kFullDiskBytes);
        // The big image must exceed 65536 bytes, so that no write of it can fit under the limit.
        QVERIFY(m_big.size() > kFullDiskBytes * 4);
    }

    void init()
    {
        // Yields case-1, case-2 and so on; a fresh folder per run means no test sees files that an
        // earlier one left behind.
        m_case = m_root.filePath(QStringLiteral("case-%1").arg(++m_cases));
        m_images = m_case + QStringLiteral("/images");
        m_temp = m_case + QStringLiteral("/temp");
        QVERIFY(QDir().mkpath(m_images));
        QVERIFY(QDir().mkpath(m_temp));
        // Mode 0700, owner only, so the work folder is private to this user.
        QVERIFY(QFile::setPermissions(m_temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
        // The trash lives under XDG_DATA_HOME; keep it inside this test's folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_case + QStringLiteral("/data")));
    }

    // Removes the case folder even when the test failed or skipped part-way, so the next case
    // starts empty.
    void cleanup() { FaultKit::RemoveTree(m_case); }

    // Runs once, after the last test, before m_root's destructor deletes the whole temporary tree.
    void cleanupTestCase() { FaultKit::MakeRemovable(m_root.path()); }

    // ---- Data loss -----------------------------------------------------------------------

    void prefixOrSuffixHoldingAPathRefusesTheRun_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("reason");
        // Mode 2 sets the prefix and mode 3 the suffix (see the assignment in the test); a
        // backslash counts as a folder separator just as a slash does.
        QTest::newRow("prefix ../") << 2 << "../"
                                    << "holds a folder separator";
        QTest::newRow("prefix sub/x_") << 2 << "sub/x_"
                                       << "holds a folder separator";
        // ".." holds no separator but is refused for being only dots, with its own reason text.
        QTest::newRow("prefix ..") << 2 << ".."
                                   << "is only dots";
        QTest::newRow("prefix ..\\") << 2 << "..\\"
                                     << "holds a folder separator";
        QTest::newRow("suffix /../../x") << 3 << "/../../x"
                                         << "holds a folder separator";
        QTest::newRow("suffix ..") << 3 << ".."
                                   << "is only dots";
    }

    void prefixOrSuffixHoldingAPathRefusesTheRun()
    {
        QFETCH(int, mode);
        QFETCH(QString, part);
        QFETCH(QString, reason);
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), m_small),
                                    Image(QStringLiteral("x.jpg"), kCorrupt)};
        // Decoys where the outputs would land if the part were taken as a path.
        TestSupport::MakeFile(m_case + QStringLiteral("/a.jpg"), "decoy");
        TestSupport::MakeFile(m_case + QStringLiteral("/x.jpg"), "decoy");
        TestSupport::MakeFile(m_images + QStringLiteral("/sub/x_a.jpg"), "decoy");
        CleanOptions options = GpsOnly(mode);
        (mode == 2 ? options.txtPrefix : options.txtSuffix) = part;
        // Even with failed originals to be moved away, nothing may move.
        options.chkDeleteFileOnFail = true;
        // Snapshot keys are relative paths; the work folder is dropped because the run may write
        // its log there.
        QMap<QString, QByteArray> before = FaultKit::Snapshot(m_case);
        before.remove(QStringLiteral("temp"));

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, Environment(), view);

        QVERIFY(result.internalError);
        // The refusal comes before any question is asked of the user.
        QCOMPARE(view.questions, 0);
        QVERIFY2(result.summary.startsWith(QStringLiteral("Internal program error!\n")),
                 qPrintable(result.summary));
        QVERIFY2(result.summary.contains(reason), qPrintable(result.summary));
        // The summary quotes the offending part exactly, e.g. "../" in double quotes.
        QVERIFY2(result.summary.contains(QLatin1Char('"') + part + QLatin1Char('"')),
                 qPrintable(result.summary));
        QVERIFY(result.summary.endsWith(result.errorMessage));
        // The log holds exactly one line: the same message, prefixed "Error: " and ended with
        // CRLF.
        QCOMPARE(Log(), QStringLiteral("Error: ") + result.errorMessage + QStringLiteral("\r\n"));
        QCOMPARE(result.processed, 0);
        QCOMPARE(result.failed, 0);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(result.moved, 0);
        QVERIFY(result.files.empty());
        QVERIFY(CleanedFiles(result).empty());
        // Every input stays listed as remaining, so a later run still has all of them to clean.
        QCOMPARE(result.remainingFiles, inputs);
        // Nothing was written, moved or deleted outside the work folder.
        QMap<QString, QByteArray> after = FaultKit::Snapshot(m_case);
        after.remove(QStringLiteral("temp"));
        // The log file is the only other thing the run may create; both it and its folder are
        // dropped before comparing.
        after.remove(QStringLiteral("temp/pelaro_log.txt"));
        QCOMPARE(after, before);
    }

    void oldOutputSurvivesAFailedReplacement_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged original") << "damaged"
                                          << "the file is damaged";
        QTest::newRow("ExifTool killed in the middle") << "killed"
                                                       << "ended abnormally";
        QTest::newRow("disk full") << "full"
                                   << "could not be written (is the disk full?)";
        QTest::newRow("disk full, ExifTool killed by SIGXFSZ") << "full, killed"
                                                               << "ended abnormally";
        QTest::newRow("work folder missing") << "no work folder"
                                             << "";
    }

    // Three inputs in mode 3: a and c are fine, and b carries the row's fault; each already has an
    // old _cleaned output that the run must either replace whole or leave alone.
    void oldOutputSurvivesAFailedReplacement()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        CleanEnvironment environment = Environment();
        QString failingName = QStringLiteral("b.jpg");
        QByteArray failingBytes = m_small;
        if (fault == QLatin1String("damaged")) {
            failingBytes = kCorrupt;
        } else if (fault == QLatin1String("killed")) {
            // Only the name differs from the other inputs here, so the name is what marks this
            // file for the fault that the program written by WriteStandInExifTool produces.
            failingName = QStringLiteral("b-die-here.jpg");
            environment.exifTool = FaultKit::WriteStandInExifTool(m_case);
        } else if (fault.startsWith(QLatin1String("full"))) {
            failingBytes = m_big;
            environment.exifTool = LimitedExifTool(!fault.contains(QLatin1String("killed")));
        } else {
            // The work folder is pointed at a path that does not exist, so the run cannot start.
            environment.tempFolder = m_case + QStringLiteral("/missing");
        }
        QVERIFY(!environment.exifTool.isEmpty());
        // The program from WriteStandInExifTool writes the text "cleaned" rather than a JPEG, so
        // its outputs are compared as bytes instead of by tags.
        const bool standIn = fault == QLatin1String("killed");
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), m_small), Image(failingName, failingBytes),
                                    Image(QStringLiteral("c.jpg"), m_small)};
        for (const QString& input : inputs)
            TestSupport::WriteAll(Cleaned(input), "old output of " + QFile::encodeName(input));

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), environment, view);

        // The old output of the failing file is still there, byte for byte, as is its original.
        QCOMPARE(TestSupport::ReadAll(Cleaned(inputs.at(1))),
                 "old output of " + QFile::encodeName(inputs.at(1)));
        QCOMPARE(TestSupport::ReadAll(inputs.at(1)), failingBytes);
        QCOMPARE(TestSupport::ReadAll(inputs.at(0)), m_small);
        QCOMPARE(TestSupport::ReadAll(inputs.at(2)), m_small);
        // Leftovers must be empty: no staging folder, temporary file or half-written copy anywhere
        // in the case folder.
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());

        // Without a work folder, the run stops before asking anything or touching any file.
        if (fault == QLatin1String("no work folder")) {
            QVERIFY(result.internalError);
            QCOMPARE(view.questions, 0);
            QVERIFY2(result.summary.contains(QStringLiteral("no private folder")),
                     qPrintable(result.summary));
            QVERIFY2(result.summary.contains(environment.tempFolder), qPrintable(result.summary));
            // There is no folder to hold a log, so there is no log to point at.
            QVERIFY(!QFileInfo::exists(ProblemLogPath(environment.tempFolder)));
            QVERIFY(!result.showLogLink);
            QCOMPARE(result.processed, 0);
            QCOMPARE(result.failed, 0);
            QVERIFY(result.files.empty());
            QCOMPARE(result.remainingFiles, inputs);
            for (const QString& input : inputs)
                QCOMPARE(TestSupport::ReadAll(Cleaned(input)), "old output of " + QFile::encodeName(input));
            return;
        }

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        // One question is asked, whether to replace the existing outputs, and RecordingView's
        // answer lets the run replace them.
        QCOMPARE(view.questions, 1);
        // Two processed and one failed, out of three listed; the failure is counted once in
        // problems.
        QCOMPARE(result.processed, 2);
        QCOMPARE(result.failed, 1);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(result.problems, 1);
        QCOMPARE(result.files.size(), size_t(3));
        QCOMPARE(result.files.at(0).outcome, FileOutcome::Cleaned);
        QCOMPARE(result.files.at(1).outcome, FileOutcome::Failed);
        QCOMPARE(result.files.at(2).outcome, FileOutcome::Cleaned);
        QVERIFY2(result.files.at(1).reason.contains(reason), qPrintable(result.files.at(1).reason));
        QCOMPARE(CleanedPaths(result), QStringList({Cleaned(inputs.at(0)), Cleaned(inputs.at(2))}));
        QVERIFY2(result.summary.contains(QStringLiteral("\n1 file could not be cleaned.")),
                 qPrintable(result.summary));
        // The summary ends by pointing at the log, and showLogLink is set to offer it.
        QVERIFY(result.summary.endsWith(QStringLiteral("\n\nProblems were reported. See log for details.")));
        QVERIFY(result.showLogLink);
        QVERIFY2(!LogErrorsAbout(inputs.at(1)).isEmpty(), qPrintable(Log()));
        QVERIFY2(LogErrorsAbout(inputs.at(0)).isEmpty(), qPrintable(Log()));
        // Only the file that failed stays for the next run; the cleaned ones are done.
        QCOMPARE(result.remainingFiles, QStringList{inputs.at(1)});

        // The others' old outputs were replaced, as the answer said, by complete cleaned copies.
        if (standIn) {
            QCOMPARE(TestSupport::ReadAll(Cleaned(inputs.at(0))), QByteArray("cleaned"));
            QCOMPARE(TestSupport::ReadAll(Cleaned(inputs.at(2))), QByteArray("cleaned"));
        } else {
            // With a real ExifTool, the replaced outputs are real JPEGs: GPS removed but IFD0:Make
            // kept, proving that only the GPS part was cleaned.
            const QMap<QString, QStringList> tags =
                TestImages::TagsOfFiles({Cleaned(inputs.at(0)), Cleaned(inputs.at(2))});
            QCOMPARE(tags.size(), 2);
            for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
                QVERIFY2(!HasGps(it.value()), qPrintable(it.key()));
                QVERIFY2(it.value().contains(QStringLiteral("IFD0:Make")), qPrintable(it.key()));
            }
        }
    }

    void disposalMovesOnlyOriginalsThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("failMode");
        QTest::addColumn<int>("failed");
        QTest::addColumn<bool>("moved");
        // failMode 0 sends a failed original to the trash and 1 to txtProcessingFailFolder; failed
        // is the expected count of failed files, and moved says whether b is disposed of.
        QTest::newRow("damaged original, to the trash") << "damaged" << 0 << 1 << true;
        QTest::newRow("damaged original, to a folder") << "damaged" << 1 << 1 << true;
        // Both files fail here, since no output can be written, but neither original is
        // unreadable, so nothing moves.
        QTest::newRow("output folder read-only") << "read-only" << 1 << 2 << false;
        QTest::newRow("disk full") << "full" << 0 << 1 << false;
        QTest::newRow("disk full, ExifTool killed by SIGXFSZ") << "full, killed" << 1 << 1 << false;
    }

    void disposalMovesOnlyOriginalsThatCannotBeRead()
    {
        QFETCH(QString, fault);
        QFETCH(int, failMode);
        QFETCH(int, failed);
        QFETCH(bool, moved);
        // A read-only folder cannot stop a process that permissions do not bind, so this row would
        // prove nothing there.
        if (fault == QLatin1String("read-only") && !m_permissionsCount)
            QSKIP(qPrintable(m_permissionsProblem));
        CleanEnvironment environment = Environment();
        CleanOptions options = GpsOnly(3);
        options.chkDeleteFileOnFail = true;
        options.optProcessingFail = failMode;
        options.txtProcessingFailFolder = m_case + QStringLiteral("/failed");
        QByteArray failingBytes = kCorrupt;
        if (fault == QLatin1String("read-only")) {
            failingBytes = m_small;
            // Output mode 1 writes into txtOutput; making that folder 0500 (read and enter, no
            // write) makes every copy fail.
            options.optOutputMode = 1;
            options.txtOutput = m_case + QStringLiteral("/out");
            QVERIFY(QDir().mkpath(options.txtOutput));
            QVERIFY(QFile::setPermissions(options.txtOutput, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (fault.startsWith(QLatin1String("full"))) {
            failingBytes = m_big;
            // The big image cannot be written under the limit, so b fails while its original stays
            // readable.
            environment.exifTool = LimitedExifTool(!fault.contains(QLatin1String("killed")));
        }
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), m_small),
                                    Image(QStringLiteral("b.jpg"), failingBytes)};
        const QString bad = inputs.at(1);

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, environment, view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(result.failed, failed);
        QCOMPARE(result.skipped, 0);
        // Each input either fails or is processed; none is skipped, so processed is 2 - failed.
        QCOMPARE(result.processed, 2 - failed);
        QCOMPARE(result.moved, moved ? 1 : 0);
        QVERIFY2(result.summary.contains(failed == 1 ? QStringLiteral("\n1 file could not be cleaned.")
                                                     : QStringLiteral("\n2 files could not be cleaned.")),
                 qPrintable(result.summary));
        const FileResult* file = ResultFor(result, bad);
        QVERIFY(file);
        QCOMPARE(file->outcome, FileOutcome::Failed);
        // readError is set exactly when the original itself could not be read, and only such
        // originals are moved away.
        QCOMPARE(file->readError, moved);
        QVERIFY2(!LogErrorsAbout(bad).isEmpty(), qPrintable(Log()));
        // The extra error information shows only when something was moved.
        QCOMPARE(result.showErrorInfo, moved);
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());

        // The trash follows the freedesktop layout under XDG_DATA_HOME, which init placed in the
        // case folder: the file goes in Trash/files and a record of it goes in Trash/info as
        // .trashinfo.
        const QString inTrash = m_case + QStringLiteral("/data/Trash/files/b.jpg");
        const QString inFolder = options.txtProcessingFailFolder + QStringLiteral("/b.jpg");
        if (moved) {
            QVERIFY(!Platform::PathExists(bad));
            QCOMPARE(TestSupport::ReadAll(failMode == 0 ? inTrash : inFolder), failingBytes);
            QCOMPARE(result.errorInfo,
                     failMode == 0 ? QStringLiteral("1 problem file was moved to the trash.")
                                   : QStringLiteral("1 problem file was moved to the folder %1.")
                                         .arg(QDir::toNativeSeparators(options.txtProcessingFailFolder)));
            // A moved original is no longer at its place, so it must not be offered to the next
            // run.
            QVERIFY(!result.remainingFiles.contains(bad));
            if (failMode == 0)
                QVERIFY(QFileInfo::exists(m_case + QStringLiteral("/data/Trash/info/b.jpg.trashinfo")));
        } else {
            // An original that is fine is never taken away, whatever went wrong with its copy.
            QCOMPARE(TestSupport::ReadAll(bad), failingBytes);
            QVERIFY(!Platform::PathExists(inTrash));
            QVERIFY(!Platform::PathExists(inFolder));
            QVERIFY(result.errorInfo.isEmpty());
            // A failed original that stays remains listed for the next run.
            QVERIFY(result.remainingFiles.contains(bad));
        }
        QCOMPARE(TestSupport::ReadAll(inputs.at(0)), m_small);
    }

    void failedOriginalMovesToAnotherFileSystem_data()
    {
        QTest::addColumn<int>("failMode");
        QTest::newRow("to a folder") << 1;
        QTest::newRow("to the trash") << 0;
    }

    void failedOriginalMovesToAnotherFileSystem()
    {
        QFETCH(int, failMode);
        QTemporaryDir other(QStringLiteral("/dev/shm/pelaro-faults-XXXXXX"));
        // Unless the target really is on a separate device, the move would be a plain rename, and
        // this test would not reach the copy-then-delete path it is meant for.
        if (!other.isValid() || FaultKit::DeviceOf(other.path()) == FaultKit::DeviceOf(m_case))
            QSKIP("/dev/shm is not another file system here");
        CleanOptions options = GpsOnly(3);
        options.chkDeleteFileOnFail = true;
        options.optProcessingFail = failMode;
        options.txtProcessingFailFolder = other.filePath(QStringLiteral("failed"));
        // The trash is placed on the other file system too, so trash disposal must also cross
        // devices.
        qputenv("XDG_DATA_HOME", QFile::encodeName(other.filePath(QStringLiteral("data"))));
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), m_small),
                                    Image(QStringLiteral("b.jpg"), kCorrupt)};

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), options, Environment(), view);

        QCOMPARE(result.processed, 1);
        QCOMPARE(result.failed, 1);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(result.moved, 1);
        QCOMPARE(result.files.at(1).outcome, FileOutcome::Failed);
        QVERIFY(result.files.at(1).readError);
        QVERIFY2(result.summary.contains(QStringLiteral("\n1 file could not be cleaned.")),
                 qPrintable(result.summary));
        QCOMPARE(result.errorInfo, failMode == 1
                                       ? QStringLiteral("1 problem file was moved to the folder %1.")
                                             .arg(QDir::toNativeSeparators(options.txtProcessingFailFolder))
                                       : QStringLiteral("1 problem file was moved to the trash."));
        QVERIFY2(!LogErrorsAbout(inputs.at(1)).isEmpty(), qPrintable(Log()));
        // No line says the move failed.
        QVERIFY2(!Log().contains(QStringLiteral("could not be moved away")), qPrintable(Log()));
        QCOMPARE(TestSupport::ReadAll(inputs.at(0)), m_small);
        QVERIFY(!Platform::PathExists(inputs.at(1)));
        const QString target = failMode == 1 ? options.txtProcessingFailFolder
                                             : other.filePath(QStringLiteral("data/Trash/files"));
        // Exactly one file in the target: no temporary name or second copy survived the copy
        // across devices.
        QCOMPARE(FilesBelow(target), QStringList({QStringLiteral("b.jpg")}));
        QCOMPARE(TestSupport::ReadAll(target + QStringLiteral("/b.jpg")), kCorrupt);
        QVERIFY(!result.remainingFiles.contains(inputs.at(1)));
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
        // Both sides of the move are checked for leftovers, since a copy across devices writes on
        // one file system and deletes on the other.
        QCOMPARE(FaultKit::Leftovers(other.path()), QStringList());
    }

    void moveOntoAFullFileSystemKeepsTheOriginal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("MoveFileSafely") << "move";
        QTest::newRow("disposal to a folder") << "folder";
        QTest::newRow("disposal to the trash") << "trash";
    }

    // Rows "move" and "folder" target a folder on the other file system, and "trash" targets the
    // trash redirected there; all three must fail without losing the original.
    void moveOntoAFullFileSystemKeepsTheOriginal()
    {
        QFETCH(QString, how);
        // As above, the target must be on another device so the move has to copy the bytes rather
        // than rename.
        QTemporaryDir other(QStringLiteral("/dev/shm/pelaro-faults-XXXXXX"));
        if (!other.isValid() || FaultKit::DeviceOf(other.path()) == FaultKit::DeviceOf(m_case))
            QSKIP("/dev/shm is not another file system here");
        const QString original = Image(QStringLiteral("b.jpg"), m_big);
        const QString folder = other.filePath(QStringLiteral("failed"));
        QVERIFY(QDir().mkpath(folder));
        qputenv("XDG_DATA_HOME", QFile::encodeName(other.filePath(QStringLiteral("data"))));
        CleanOptions options;
        options.optProcessingFail = how == QLatin1String("trash") ? 0 : 1;
        options.txtProcessingFailFolder = folder;

        bool ok = true;
        QString error;
        Disposal disposal;
        {
            // Only the move runs under the limit; the scope ends before the checks, so the test's
            // own reads are not limited.
            FaultKit::ScopedFileSizeLimit full(kFullDiskBytes);
            // If the limit could not be set, the move might succeed and the test would prove
            // nothing, so it stops here.
            QVERIFY(full.IsActive());
            if (how == QLatin1String("move"))
                ok = Platform::MoveFileSafely(original, folder + QStringLiteral("/b.jpg"), false, &error);
            else
                disposal = DisposeProblemFiles({original}, options);
        }

        if (how == QLatin1String("move")) {
            QVERIFY(!ok);
            // The expected "too large" text matches the system's message for a write past the file
            // size limit.
            QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
        } else {
            QCOMPARE(disposal.moved, 0);
            QVERIFY(disposal.info.isEmpty());
            // Disposal reports the failure as one problem line naming the original, with nothing
            // counted as moved and no info text.
            QCOMPARE(disposal.problemLines.size(), 1);
            QVERIFY2(disposal.problemLines.at(0).contains(original), qPrintable(disposal.problemLines.at(0)));
            QVERIFY2(disposal.problemLines.at(0).contains(QStringLiteral("too large")),
                     qPrintable(disposal.problemLines.at(0)));
        }
        // The original stays, and no partial copy (nor a trash record of one) is left.
        QCOMPARE(TestSupport::ReadAll(original), m_big);
        // The other file system is empty: the partial copy was removed, and no .trashinfo remains
        // for a file that never arrived.
        QCOMPARE(FilesBelow(other.path()), QStringList());
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }

    // ---- Failures reported as success -----------------------------------------------------

    void overwriteFailuresAreCountedAsFailed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("logged");
        // The run's private staging folder cannot be made there.
        QTest::newRow("read-only folder")
            << "read-only"
            << "the output folder cannot be written to (the folder is read-only)"
            << "Error: the output folder cannot be written to (the folder is read-only)";
        QTest::newRow("disk full") << "full"
                                   << "could not be written (is the disk full?)"
                                   << "Error: Error writing output file";
        QTest::newRow("disk full, ExifTool killed by SIGXFSZ") << "full, killed"
                                                               << "ended abnormally"
                                                               << "Error: ExifTool ended abnormally";
    }

    // Runs in mode 0 (overwrite in place) with four inputs, where b and d carry the fault and a
    // and c must still be cleaned between them.
    void overwriteFailuresAreCountedAsFailed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QFETCH(QString, logged);
        if (fault == QLatin1String("read-only") && !m_permissionsCount)
            QSKIP(qPrintable(m_permissionsProblem));
        CleanEnvironment environment = Environment();
        // a and c are cleaned, b and d fail.
        QStringList inputs;
        QByteArray failingBytes = m_small;
        if (fault == QLatin1String("read-only")) {
            // b and d sit in a subfolder that is made 0500 afterwards, so overwriting them in
            // place is impossible while a and c are unaffected.
            inputs = {Image(QStringLiteral("a.jpg"), m_small), Image(QStringLiteral("locked/b.jpg"), m_small),
                      Image(QStringLiteral("c.jpg"), m_small),
                      Image(QStringLiteral("locked/d.jpg"), m_small)};
            QVERIFY(QFile::setPermissions(m_images + QStringLiteral("/locked"),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            if (fault.startsWith(QLatin1String("full"))) {
                failingBytes = m_big;
                environment.exifTool = LimitedExifTool(!fault.contains(QLatin1String("killed")));
            }
            inputs = {Image(QStringLiteral("a.jpg"), m_small), Image(QStringLiteral("b.jpg"), failingBytes),
                      Image(QStringLiteral("c.jpg"), m_small), Image(QStringLiteral("d.jpg"), failingBytes)};
        }

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(0), environment, view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(result.processed, 2);
        QCOMPARE(result.failed, 2);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(result.problems, 2);
        QCOMPARE(CleanedPaths(result), QStringList({inputs.at(0), inputs.at(2)}));
        QVERIFY2(result.summary.contains(QStringLiteral("\n2 files could not be cleaned.")),
                 qPrintable(result.summary));
        QVERIFY(result.summary.contains(QStringLiteral("Problems were reported")));
        // Indexes 1 and 3 are b and d; each failure must come with its reason and no read error,
        // since the originals are readable.
        for (const int failing : {1, 3}) {
            const FileResult& file = result.files.at(size_t(failing));
            QCOMPARE(file.outcome, FileOutcome::Failed);
            QVERIFY2(file.reason.contains(reason), qPrintable(file.reason));
            QVERIFY(!file.readError);
            // The failing originals are untouched, GPS and all; the log names each with its reason.
            QCOMPARE(TestSupport::ReadAll(inputs.at(failing)), failingBytes);
            const QStringList lines = LogErrorsAbout(inputs.at(failing));
            // A file may have more than one error line, e.g. ExifTool's and the run's, and it is
            // enough that one of them starts with the expected text.
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&logged](const QString& line) { return line.startsWith(logged); }),
                     qPrintable(Log()));
        }
        QVERIFY2(LogErrorsAbout(inputs.at(0)).isEmpty(), qPrintable(Log()));
        QVERIFY2(LogErrorsAbout(inputs.at(2)).isEmpty(), qPrintable(Log()));
        QCOMPARE(result.files.at(0).outcome, FileOutcome::Cleaned);
        QCOMPARE(result.files.at(2).outcome, FileOutcome::Cleaned);
        // All four files are read back: none reports ExifTool:Error, all keep IFD0:Make, and only
        // the odd indexes (b, d) still have GPS.
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(inputs);
        QCOMPARE(tags.size(), 4);
        for (int i = 0; i < inputs.size(); ++i) {
            const QStringList& t = tags.value(inputs.at(i));
            QVERIFY2(!t.contains(QStringLiteral("ExifTool:Error")), qPrintable(inputs.at(i)));
            QVERIFY2(t.contains(QStringLiteral("IFD0:Make")), qPrintable(inputs.at(i)));
            QCOMPARE(HasGps(t), i % 2 == 1);
        }
        // Nothing half-written is left.
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }

    // What an ExifTool stopped in the middle of a file left beside the original under ExifTool's
    // own temporary name no longer stands in the way: overwriting writes elsewhere. It is not
    // this run's to delete.
    void leftoverTemporaryFileDoesNotBlockOverwriting()
    {
        const QStringList inputs{Image(QStringLiteral("a.jpg"), m_small),
                                 Image(QStringLiteral("b.jpg"), m_small)};
        // ExifTool's temporary name is the file's name plus "_exiftool_tmp"; one is left beside b
        // from an earlier, interrupted write.
        const QString leftover = inputs.at(1) + QStringLiteral("_exiftool_tmp");
        TestSupport::MakeFile(leftover, "half of an earlier copy");

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(0), Environment(), view);

        QCOMPARE(result.processed, 2);
        QCOMPARE(result.problems, 0);
        for (const QString& input : inputs)
            QVERIFY(!HasGps(TestImages::Tags(input)));
        // The leftover is the only leftover and still holds its text, so the run neither used it
        // nor removed it.
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList{QStringLiteral("images/b.jpg_exiftool_tmp")});
        QCOMPARE(TestSupport::ReadAll(leftover), QByteArray("half of an earlier copy"));
    }

    void exifToolDyingOrStallingFailsOnlyTheFileInHand_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("reason");
        QTest::newRow("killed, suffix") << 3 << "die-here"
                                        << "ExifTool ended abnormally while cleaning this file";
        QTest::newRow("killed, overwrite") << 0 << "die-here"
                                           << "ExifTool ended abnormally while cleaning this file";
        QTest::newRow("stalled, suffix") << 3 << "stall-here"
                                         << "ExifTool made no progress on this file";
        QTest::newRow("stalled and deaf to SIGTERM, overwrite") << 0 << "stall-deaf"
                                                                << "ExifTool made no progress on this file";
    }

    // Four one-byte inputs with b's name carrying the trigger; a single worker and chunk means c
    // and d are the files after the one in hand.
    void exifToolDyingOrStallingFailsOnlyTheFileInHand()
    {
        QFETCH(int, mode);
        QFETCH(QString, trigger);
        QFETCH(QString, reason);
        const QString trace = m_case + QStringLiteral("/trace.txt");
        CleanEnvironment environment =
            Environment(FaultKit::WriteStandInExifTool(m_case, QStringLiteral("12.57"), trace));
        // The base stall time is 1.5 s, so the stall rows finish in seconds rather than at the
        // default wait.
        environment.stallBaseMs = 1500;
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), "a"),
                                    Image(QStringLiteral("b-") + trigger + QStringLiteral(".jpg"), "b"),
                                    Image(QStringLiteral("c.jpg"), "c"), Image(QStringLiteral("d.jpg"), "d")};

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(mode), environment, view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        // Everything ran in one chunk, so restarting ExifTool happened inside it rather than by
        // moving to a new chunk.
        QCOMPARE(result.chunks, 1);
        QCOMPARE(result.processed, 3);
        QCOMPARE(result.failed, 1);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(result.problems, 1);
        QCOMPARE(result.files.size(), size_t(4));
        for (const int i : {0, 2, 3})
            QCOMPARE(result.files.at(size_t(i)).outcome, FileOutcome::Cleaned);
        const FileResult& inHand = result.files.at(1);
        QCOMPARE(inHand.outcome, FileOutcome::Failed);
        QVERIFY2(inHand.reason.startsWith(reason), qPrintable(inHand.reason));
        QVERIFY(!inHand.readError);
        QVERIFY2(result.summary.contains(QStringLiteral("\n1 file could not be cleaned.")),
                 qPrintable(result.summary));
        QVERIFY2(LogErrorsAbout(inputs.at(1))
                     .contains(QStringLiteral("Error: %1 - %2").arg(inHand.reason, inputs.at(1))),
                 qPrintable(Log()));
        for (const int i : {0, 2, 3})
            QVERIFY2(LogErrorsAbout(inputs.at(i)).isEmpty(), qPrintable(Log()));

        // No half-written copy and no ExifTool temporary file is left; the original is as it was.
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
        // The original still holds its one byte "b": the fault left it untouched, in overwrite
        // mode as well.
        QCOMPARE(TestSupport::ReadAll(inputs.at(1)), QByteArray("b"));
        const QStringList outputs =
            mode == 0 ? QStringList({inputs.at(0), inputs.at(2), inputs.at(3)})
                      : QStringList({Cleaned(inputs.at(0)), Cleaned(inputs.at(2)), Cleaned(inputs.at(3))});
        QCOMPARE(CleanedPaths(result), outputs);
        for (const QString& output : outputs)
            QCOMPARE(TestSupport::ReadAll(output), QByteArray("cleaned"));
        if (mode != 0) {
            QVERIFY(!Platform::PathExists(Cleaned(inputs.at(1))));
            for (const int i : {0, 2, 3})
                QCOMPARE(TestSupport::ReadAll(inputs.at(i)), QByteArray(1, char('a' + i)));
        }

        // The files after the one in hand went to a fresh ExifTool.
        const QMap<QString, qint64> processes = FaultKit::TraceProcesses(trace);
        QCOMPARE(processes.size(), 4);
        // a and b share the first process, the one that died or stalled on b, while c and d share
        // a second, different one.
        QCOMPARE(processes.value(inputs.at(0)), processes.value(inputs.at(1)));
        QCOMPARE(processes.value(inputs.at(2)), processes.value(inputs.at(3)));
        QVERIFY(processes.value(inputs.at(2)) != processes.value(inputs.at(1)));
    }

    void nameThatIsNotUtf8IsReportedNotDropped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("suffix") << 3;
        QTest::newRow("overwrite") << 0;
    }

    void nameThatIsNotUtf8IsReportedNotDropped()
    {
        QFETCH(int, mode);
        const QString zoe = Image(QStringLiteral("zo\u00eb.jpg"), m_small);
        // The name holds the byte 0xE9 on its own, which is not valid UTF-8, so the returned
        // QString holds U+FFFD in its place, as the next line checks.
        const QString cafe = FaultKit::MakeFileWithRawName(m_images, "caf\xe9.jpg", m_small);
        QVERIFY(!cafe.isEmpty());
        QVERIFY(cafe.contains(QChar(QChar::ReplacementCharacter)));
        const QString plain = Image(QStringLiteral("plain.jpg"), m_small);
        // The original bytes of the name, kept because the QString with U+FFFD cannot be turned
        // back into them.
        const QByteArray rawCafe = QFile::encodeName(m_images) + "/caf\xe9.jpg";

        RecordingView view;
        const CleanResult result =
            CleanImages(ListOf({zoe, cafe, plain}), GpsOnly(mode), Environment(), view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(result.processed, 2);
        // The file with the bad name is skipped, not failed, but still counts as a problem and as
        // one file not cleaned.
        QCOMPARE(result.skipped, 1);
        QCOMPARE(result.failed, 0);
        QCOMPARE(result.problems, 1);
        const FileResult* skipped = ResultFor(result, cafe);
        QVERIFY(skipped);
        QCOMPARE(skipped->outcome, FileOutcome::Skipped);
        QVERIFY2(skipped->reason.contains(QStringLiteral("not valid UTF-8")), qPrintable(skipped->reason));
        QVERIFY2(Log().contains(QStringLiteral("Warning: The file name is not valid UTF-8")),
                 qPrintable(Log()));
        QVERIFY2(Log().contains(cafe), qPrintable(Log()));
        QVERIFY2(result.summary.contains(QStringLiteral("\n1 file could not be cleaned.")),
                 qPrintable(result.summary));
        // The file itself is untouched under its own bytes.
        const int fd = open(rawCafe.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QFile raw;
        // AutoCloseHandle hands fd to QFile, which closes it when raw goes out of scope.
        QVERIFY(raw.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(raw.readAll(), m_small);

        const QString zoeOutput = mode == 0 ? zoe : Cleaned(zoe);
        const QString plainOutput = mode == 0 ? plain : Cleaned(plain);
        QCOMPARE(CleanedPaths(result), QStringList({zoeOutput, plainOutput}));
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles({zoeOutput, plainOutput});
        QCOMPARE(tags.size(), 2);
        for (const QStringList& t : tags) {
            QVERIFY(!HasGps(t));
            QVERIFY(t.contains(QStringLiteral("IFD0:Make")));
        }
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
        // Nothing else appeared beside the originals, and they all keep their names.
        QList<QByteArray> names = {"caf\xe9.jpg", "plain.jpg", "zo\xc3\xab.jpg"};
        if (mode != 0)
            names << "plain_cleaned.jpg"
                  << "zo\xc3\xab_cleaned.jpg";
        // Sorting byte-wise puts the expected list in a fixed order for the comparison with the
        // names read from the folder.
        std::sort(names.begin(), names.end());
        QCOMPARE(FaultKit::RawNames(m_images), names);
    }

    // ---- Outside input ------------------------------------------------------------------

    void privateFolderRefusesWhatOthersControl_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("problem");
        QTest::newRow("link to a folder") << "link"
                                          << "not a folder";
        QTest::newRow("dangling link") << "dangling link"
                                       << "not a folder";
        QTest::newRow("folder of another user") << "foreign"
                                                << "belongs to another user";
        QTest::newRow("own folder open to all") << "open"
                                                << "";
    }

    void privateFolderRefusesWhatOthersControl()
    {
        QFETCH(QString, planted);
        QFETCH(QString, problem);
        // A shared TEMP: everybody may create names in it.
        const QString shared = m_case + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(shared));
        // Mode 01777 means read, write and enter for all, plus the sticky bit, like a shared
        // temporary folder, so any user could have placed something under the private folder's
        // name.
        QVERIFY(chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        // The name PrivateFolderIn is expected to use, built from the effective user id, so the
        // planted entry sits exactly in its way.
        const QString name = QStringLiteral("%1/pelaro-%2").arg(shared).arg(geteuid());
        const QString elsewhere = m_case + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QByteArray native = QFile::encodeName(name);
        if (planted == QLatin1String("link")) {
            QVERIFY(symlink(QFile::encodeName(elsewhere).constData(), native.constData()) == 0);
        } else if (planted == QLatin1String("dangling link")) {
            QVERIFY(symlink(QFile::encodeName(m_case + QStringLiteral("/nothing")).constData(),
                            native.constData()) == 0);
        } else if (planted == QLatin1String("foreign")) {
            uid_t uid = 0;
            gid_t gid = 0;
            // Handing a folder to another user needs chown, i.e. root, and an account to give it
            // to; otherwise the row skips.
            if (geteuid() != 0 || !FaultKit::NobodyIds(&uid, &gid))
                QSKIP("Handing a folder to another user needs root and a user named nobody");
            QVERIFY(QDir().mkdir(name));
            QVERIFY(chmod(native.constData(), 0777) == 0);
            QVERIFY(chown(native.constData(), uid, gid) == 0);
        } else {
            // The user's own folder under that name, but open to everyone; the row expects it to
            // be accepted.
            QVERIFY(QDir().mkdir(name));
            QVERIFY(chmod(native.constData(), 0777) == 0);
        }

        QString error;
        const QString folder = Platform::PrivateFolderIn(shared, &error);

        if (problem.isEmpty()) {
            // The existing folder is reused, and its mode is tightened to 0700, owner only.
            QCOMPARE(folder, name);
            struct stat info;
            QVERIFY(lstat(QFile::encodeName(folder).constData(), &info) == 0);
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
            return;
        }
        QVERIFY(folder.isEmpty());
        QVERIFY2(error.contains(problem), qPrintable(error));
        QVERIFY2(error.contains(name), qPrintable(error));
        // Nothing was created where the link points, and the link is still what was planted.
        QCOMPARE(FaultKit::Snapshot(elsewhere), (QMap<QString, QByteArray>()));
        QVERIFY(!Platform::PathExists(m_case + QStringLiteral("/nothing")));
        if (planted.contains(QLatin1String("link")))
            QVERIFY(QFileInfo(name).isSymLink());
        if (planted == QLatin1String("foreign")) {
            struct stat info;
            QVERIFY(lstat(QFile::encodeName(name).constData(), &info) == 0);
            // Another user's folder keeps its mode 0777, so the refusal did not change it either.
            QCOMPARE(info.st_mode & 07777, mode_t(0777));
        }
    }

    void fifoAsProblemLogDoesNotBlockTheRun_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("planted before the run") << "before";
        QTest::newRow("planted during the run, nobody reading") << "during";
        QTest::newRow("planted during the run, a reader waiting") << "during, reader";
    }

    // The FIFO takes the problem log's name either before the run starts or after the run has
    // cleared the old log, with or without a reader; in each case the run must finish.
    void fifoAsProblemLogDoesNotBlockTheRun()
    {
        QFETCH(QString, when);
        const QString log = ProblemLogPath(m_temp);
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), m_small),
                                    Image(QStringLiteral("b.jpg"), kCorrupt)};
        FifoPlantingView view;
        if (when == QLatin1String("before"))
            QVERIFY(FaultKit::MakeFifo(log));
        else
            view.path = log;
        // Only the "during, reader" row opens a reader, and only once the view plants the FIFO.
        view.withReader = when.contains(QLatin1String("reader"));

        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), Environment(), view);

        // The run came to its end and says what happened to each file.
        QVERIFY2(!result.internalError, qPrintable(result.summary));
        // b, made of kCorrupt, still fails and a is still cleaned, so writing to the log did not
        // get in the way of the run.
        QCOMPARE(result.processed, 1);
        QCOMPARE(result.failed, 1);
        QCOMPARE(result.files.at(1).outcome, FileOutcome::Failed);
        QVERIFY(result.summary.contains(QStringLiteral("\n1 file could not be cleaned.")));
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
        QCOMPARE(result.skipped, 0);
        QCOMPARE(TestSupport::ReadAll(inputs.at(0)), m_small);
        QCOMPARE(TestSupport::ReadAll(inputs.at(1)), kCorrupt);
        if (when == QLatin1String("before")) {
            // The FIFO was cleared away with the old log; the new log is a plain file.
            QVERIFY(!FaultKit::IsFifo(log));
            QVERIFY2(Log().contains(inputs.at(1)), qPrintable(Log()));
            return;
        }
        QVERIFY(view.planted);
        // A FIFO planted during the run is still there, so the run did not write the log through
        // it.
        QVERIFY(FaultKit::IsFifo(log));
        if (view.withReader) {
            QVERIFY(view.reader >= 0);
            char buffer[64];
            // A read from a FIFO returns 0 when no writer has it open and nothing is buffered;
            // with O_NONBLOCK, an open writer would make the read fail with EAGAIN instead.
            const ssize_t n = read(view.reader, buffer, sizeof buffer);
            close(view.reader);
            // Nothing was written into it: no bytes, and no writer holds it open.
            QCOMPARE(n, ssize_t(0));
        }
    }

    void linkListedWithItsPhotoIsCleanedOnce_data()
    {
        QTest::addColumn<bool>("linkFirst");
        QTest::addColumn<bool>("newDates");
        QTest::newRow("link first") << true << false;
        QTest::newRow("photo first") << false << false;
        QTest::newRow("link first, new dates") << true << true;
        QTest::newRow("photo first, new dates") << false << true;
    }

    void linkListedWithItsPhotoIsCleanedOnce()
    {
        QFETCH(bool, linkFirst);
        QFETCH(bool, newDates);
        const QString photo = Image(QStringLiteral("photo.jpg"), m_small);
        const QString link = m_images + QStringLiteral("/link.jpg");
        // A relative link, resolved from the images folder, to photo.jpg beside it.
        QVERIFY(symlink("photo.jpg", QFile::encodeName(link).constData()) == 0);
        // The link's own time, well in the past, so a change would show.
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        // AT_SYMLINK_NOFOLLOW sets the times of the link itself, not those of photo.jpg.
        QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(link).constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
        const LinkInfo linkBefore = LinkItself(link);
        CleanOptions options = GpsOnly(0);
        options.chkResetFileDates = newDates;
        // These date fields take effect only when chkResetFileDates is set; the rows without
        // newDates expect the photo's time to remain recent.
        options.optDate = 0;
        options.SetDate.SetDate_Year = QStringLiteral("1999");
        options.SetDate.SetDate_Month = QStringLiteral("12");
        options.SetDate.SetDate_Day = QStringLiteral("31");
        options.SetDate.SetDate_Hour = QStringLiteral("23");
        options.SetDate.SetDate_Min = QStringLiteral("58");
        options.SetDate.SetDate_Sec = QStringLiteral("7");
        const QStringList listed = linkFirst ? QStringList({link, photo}) : QStringList({photo, link});

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(listed), options, Environment(), view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        // Two listed paths lead to one file, so only one is processed: the first listed is cleaned
        // and the second is reported as Duplicate.
        QCOMPARE(result.processed, 1);
        QCOMPARE(result.problems, 0);
        QCOMPARE(result.failed, 0);
        QCOMPARE(result.skipped, 0);
        QVERIFY2(result.summary.startsWith(QStringLiteral("1 image processed")), qPrintable(result.summary));
        QVERIFY(!result.summary.contains(QStringLiteral("could not be cleaned")));
        QCOMPARE(result.files.size(), size_t(2));
        QCOMPARE(result.files.at(0).outcome, FileOutcome::Cleaned);
        QCOMPARE(result.files.at(1).outcome, FileOutcome::Duplicate);
        QCOMPARE(CleanedPaths(result), QStringList({photo}));
        // The log names the second listed path, whichever of link or photo it is.
        QVERIFY2(Log().contains(QStringLiteral("Listed more than once, cleaned once - ") + listed.at(1)),
                 qPrintable(Log()));

        // The photo is cleaned; the link is still the same link to it; nothing else is there.
        const QStringList tags = TestImages::Tags(photo);
        QVERIFY(!HasGps(tags));
        QVERIFY(tags.contains(QStringLiteral("IFD0:Make")));
        QVERIFY(FaultKit::IsLinkTo(link, QStringLiteral("photo.jpg")));
        // The inode and time are unchanged, so the link was neither replaced by a copy nor written
        // through as a link.
        QCOMPARE(LinkItself(link).inode, linkBefore.inode);
        QCOMPARE(LinkItself(link).mtimeNs, linkBefore.mtimeNs);
        // Only the link and the photo are in the folder, so no copy or staging folder was left
        // behind.
        QCOMPARE(
            QDir(m_images).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({QStringLiteral("link.jpg"), QStringLiteral("photo.jpg")}));
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
        if (newDates)
            QCOMPARE(QFileInfo(photo).lastModified().toUTC(),
                     QDateTime(QDate(1999, 12, 31), QTime(23, 58, 7), Qt::UTC)
                         .addSecs(-QDateTime::currentDateTime().offsetFromUtc()));
        else
            QVERIFY(QFileInfo(photo).lastModified().date().year() > 2000);
    }

    void exifToolTooOldIsRefusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("refused");
        // 12.37 is the newest refused version and 12.38 the oldest accepted one, so the rows sit
        // on both sides of that boundary.
        QTest::newRow("12.10") << "12.10" << true;
        QTest::newRow("12.37") << "12.37" << true;
        QTest::newRow("12.38") << "12.38" << false;
        QTest::newRow("12.57") << "12.57" << false;
    }

    // A photo cut short by somebody else (truncate) while Pelaro copies its image data: the
    // read ends early instead of crashing, the photo is reported as changed and nothing half
    // copied stays; the other photos of the run are cleaned and the summary is complete.
    void originalShrinkingWhileReadIsReported()
    {
        // 3000 x 2000 pixels of noise make a large JPEG, so copying its image data takes long
        // enough for the cutter thread to truncate it mid-copy.
        QImage noise(3000, 2000, QImage::Format_RGB32);
        QRandomGenerator random(11);
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate() | 0xff000000u;
        }
        const QString bigPhoto = m_root.filePath(QStringLiteral("shrinking.jpg"));
        QVERIFY(noise.save(bigPhoto, "JPEG", 95));
        const QByteArray big = TestSupport::ReadAll(bigPhoto);
        // The length, in bytes, that the photo is cut to; the test checks afterwards that the
        // photo still has exactly this size.
        constexpr qint64 kCutTo = 4000;

        // The race is real, so it may be lost (the copy done before the cut); a few tries.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Each attempt starts from an empty images folder, so no output of a lost attempt
            // counts in the file listing.
            FaultKit::RemoveTree(m_images);
            QVERIFY(QDir().mkpath(m_images));
            const QString first = Image(QStringLiteral("a.jpg"), m_small);
            const QString shrinking = Image(QStringLiteral("b.jpg"), big);
            const QString last = Image(QStringLiteral("c.jpg"), m_small);

            // Cuts the photo as soon as its cleaned copy has begun to be written.
            std::atomic<bool> stop{false};
            std::atomic<bool> cut{false};
            std::thread cutter([&] {
                const QDir images(m_images);
                // Polls until the run is over (stop) or the cut has been made (cut), so the photo
                // is truncated at most once.
                while (!stop && !cut) {
                    for (const QString& staging :
                         images.entryList({QStringLiteral(".pelaro-*")}, QDir::Dirs | QDir::Hidden)) {
                        struct stat copy;
                        const QByteArray copyName =
                            QFile::encodeName(images.filePath(staging + QStringLiteral("/b.jpg")));
                        // The cut happens only once the copy has a nonzero size, i.e. after the
                        // read of the original has begun.
                        if (stat(copyName.constData(), &copy) == 0 && copy.st_size > 0 &&
                            truncate(QFile::encodeName(shrinking).constData(), kCutTo) == 0)
                            cut = true;
                    }
                    // Sleeps 100 microseconds between polls, keeping the delay before the cut
                    // short without a pure busy loop.
                    usleep(100);
                }
            });
            RecordingView view;
            CleanOptions options;
            // Default options with a "_cleaned" suffix, so a successful copy of b would show up as
            // b_cleaned.jpg in the listing.
            options.txtSuffix = QStringLiteral("_cleaned");
            const CleanResult result =
                CleanImages(ListOf({first, shrinking, last}), options, Environment(), view);
            // The thread is stopped and joined before any QVERIFY can return from the function,
            // since destroying a joinable std::thread calls std::terminate.
            stop = true;
            cutter.join();
            QVERIFY2(!result.internalError, qPrintable(result.summary));
            const FileResult* cutFile = ResultFor(result, shrinking);
            QVERIFY(cutFile);
            if (cutFile->outcome == FileOutcome::Cleaned)
                continue; // the copy was done before the cut
            QVERIFY(cut);
            QCOMPARE(cutFile->outcome, FileOutcome::Failed);
            // Reported as a changed file, not a read error, and only for b.
            QCOMPARE(cutFile->reason, QStringLiteral("The file changed while it was being cleaned"));
            QCOMPARE(QFileInfo(shrinking).size(), kCutTo);
            QCOMPARE(ResultFor(result, first)->outcome, FileOutcome::Cleaned);
            QCOMPARE(ResultFor(result, last)->outcome, FileOutcome::Cleaned);
            // No b_cleaned.jpg and no staging folder remain; a and c both got their outputs.
            QCOMPARE(FilesBelow(m_images),
                     (QStringList{QStringLiteral("a.jpg"), QStringLiteral("a_cleaned.jpg"),
                                  QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                                  QStringLiteral("c_cleaned.jpg")}));
            QCOMPARE(LogErrorsAbout(shrinking).size(), 1);
            QCOMPARE(result.processed, qint64(2));
            QCOMPARE(result.failed, qint64(1));
            return;
        }
        QSKIP("Every copy was done before the photo could be cut");
    }

    void exifToolTooOldIsRefusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, version);
        QFETCH(bool, refused);
        const QString trace = m_case + QStringLiteral("/trace.txt");
        const QString program = FaultKit::WriteStandInExifTool(m_case, version, trace);
        QVERIFY(!program.isEmpty());
        const QStringList inputs = {Image(QStringLiteral("a.jpg"), "a"), Image(QStringLiteral("b.jpg"), "b")};
        // The images folder is captured before the run, so a refused run can be shown to have
        // changed nothing there.
        const QMap<QString, QByteArray> before = FaultKit::Snapshot(m_images);

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(inputs), GpsOnly(3), Environment(program), view);

        if (!refused) {
            QVERIFY2(!result.internalError, qPrintable(result.summary));
            QCOMPARE(result.processed, 2);
            QCOMPARE(result.problems, 0);
            QCOMPARE(TestSupport::ReadAll(Cleaned(inputs.at(0))), QByteArray("cleaned"));
            QCOMPARE(TestSupport::ReadAll(Cleaned(inputs.at(1))), QByteArray("cleaned"));
            // The trace shows a process for each of the two files, i.e. the accepted version was
            // actually used.
            QCOMPARE(FaultKit::TraceProcesses(trace).size(), 2);
            return;
        }
        QVERIFY(result.internalError);
        // The summary begins with the rejected version and the program's path, e.g. "Internal
        // program error!\nExifTool 12.10 at ", and names 12.38 as the lowest accepted version.
        QVERIFY2(result.summary.startsWith(QStringLiteral("Internal program error!\nExifTool ") + version +
                                           QStringLiteral(" at ")),
                 qPrintable(result.summary));
        QVERIFY2(result.summary.contains(program), qPrintable(result.summary));
        QVERIFY2(result.summary.contains(QStringLiteral("12.38 or newer")), qPrintable(result.summary));
        QVERIFY2(Log().contains(program), qPrintable(Log()));
        QCOMPARE(result.processed, 0);
        QVERIFY(result.files.empty());
        QCOMPARE(result.remainingFiles, inputs);
        // ExifTool was never given a file, and nothing beside the originals changed.
        QVERIFY(!QFileInfo::exists(trace));
        QCOMPARE(FaultKit::Snapshot(m_images), before);
    }
};

// Runs every slot with a QCoreApplication and no GUI; the moc include supplies the Q_OBJECT code
// for a class defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_CleaningFaults)
#include "tst_CleaningFaults.moc"
