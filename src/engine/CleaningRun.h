#pragma once

#include "engine/CleanOptions.h"
#include "engine/CleaningPlan.h"
#include "engine/ExifToolCommand.h"
#include "engine/ExifToolVersions.h"
#include "engine/JpegCleaner.h"
#include "engine/PngCleaner.h"
#include "engine/SideFiles.h"
#include "engine/TimeLeftEstimate.h"
#include "engine/WebpCleaner.h"
#include "engine/WhatIsLeft.h"
#include "engine/clsListEmu.h"
#include "platform/FileOps.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class IExifToolRunner;
class InputPins;
class StagingFolders;
class TagCountRead;

// How far a run is: files done (cleaned or failed) of the files it cleans, and while the check
// runs, files read of the files it checks.
struct CleanProgress
{
    enum class Phase
    {
        Cleaning,
        Checking,
    };
    Phase phase = Phase::Cleaning;
    int done = 0;
    int total = 0; // 0: nothing to do in this phase
    // The file in hand as listed (the one begun last of those in hand); empty when none.
    QString current;
    // The estimated time left in whole seconds; -1 while no estimate means anything.
    int secondsLeft = -1;

    // 0 to 100; 100 for a phase with nothing to do.
    int Percent() const;
    bool operator==(const CleanProgress& other) const;
    bool operator!=(const CleanProgress& other) const { return !(*this == other); }
};

// What the cleaning run shows while it works and the one question it may ask. The window
// puts these into the cleaning page; the command line and tests have their own.
class ICleanView
{
public:
    virtual ~ICleanView() = default;
    // lblProcessing.
    virtual void SetStatus(const QString& text) = 0;
    // The count, the file in hand and the time left; a few times a second at the most, and only
    // when something changed. done never goes back within a phase. A run reports first when it
    // knows its files (the view shows its own empty state until then).
    virtual void SetProgress(const CleanProgress& progress) = 0;
    // Asked once per run, before anything is cleaned, when outputs exist (existing names them,
    // in list order): true to overwrite.
    virtual bool AskOverwrite(const QStringList& existing) = 0;
    // True when the run should hold its short pauses (a quarter second at the start, a second
    // on "Finished!") so a person can read the status line.
    virtual bool ShowsPauses() const { return false; }
};

// How one listed file came out of a run.
enum class FileOutcome
{
    Cleaned,   // its cleaned copy (or the cleaned original) is in place
    Failed,    // ExifTool could not clean it; reason says why
    Skipped,   // never handed to ExifTool, as cleaning it would be unsafe or impossible
    Declined,  // its output existed and the user chose to keep it
    Duplicate, // the same file as an earlier entry, cleaned by that entry
    Cancelled, // the run was cancelled before its turn
};

struct FileResult
{
    QString listed; // as the file list holds it
    QString input;  // what ExifTool was given
    QString output; // the cleaned copy's path
    QString reason; // in plain words, for failures and skips
    // The outcome and the flags sit together, so a run of 100,000 files pads none of them.
    FileOutcome outcome = FileOutcome::Cancelled;
    // The failure is about the original itself (damaged, unsupported), so it may be moved away.
    bool readError = false;
    // Overwriting: listed is a link, and output (the file it leads to) was the file cleaned.
    bool throughLink = false;
    // What the check found in the cleaned file; checked is false when the check did not read it
    // (switched off, stopped, or the file was not cleaned).
    bool checked = false;
    FileFindings findings;
    // How many tags (TagCount) the original held before the run and the cleaned file holds
    // after it; -1 when not known (not read before; not cleaned, or not checked after).
    int tagsBefore = -1;
    int tagsAfter = -1;
    // The cleaned file as the run left it in place (new dates included), so what is offered
    // later is known to be that file and not one put under its name since.
    Platform::FileIdentity written;
};

// What a listed file became, in full: its outcome, and for a cleaned file what the check found.
// The window's list, pelaro-cli's --json and the unattended run's log name the same ones. In the
// order the window lists them: what needs a look first.
enum class FileVerdict
{
    NotRemoved,   // cleaned, but it holds data that could not be removed
    Failed,       // not cleaned: ExifTool could not clean it
    Skipped,      // not cleaned: never handed to ExifTool
    NotCleaned,   // not cleaned: the run was cancelled before its turn
    Declined,     // not cleaned: its existing output was kept
    Unchecked,    // cleaned; the check could not read it or did not run
    KeptByChoice, // cleaned; it keeps data the user chose to keep
    Clean,        // cleaned; nothing identifying is left
    Duplicate,    // listed more than once, cleaned once
};

FileVerdict VerdictOf(const FileResult& file);
// A few words for the window's list ("existing output kept, not cleaned").
QString VerdictText(FileVerdict verdict);
// One fixed word for machine readers ("declined").
QString VerdictName(FileVerdict verdict);
// True for a verdict whose file was not cleaned by the run and stays in the list.
bool LeftToDo(FileVerdict verdict);

struct CleanedFile
{
    QString name; // shown in lwFilesCleaned
    QString path; // full output path, for the metadata viewer
};

// Everything the finished page shows after a run.
struct CleanResult
{
    // The run could not start (ExifTool missing or too old, no work folder, a prefix that
    // leads elsewhere); summary says "Internal program error!" and why, errorMessage why.
    bool internalError = false;
    QString errorMessage;
    bool cancelled = false;

    QString summary;            // lblExecuteInfo
    bool showLogLink = false;   // link 3: the problem log holds something
    bool showErrorInfo = false; // lblErrorInfo
    QString errorInfo;
    // The file list as it stands after the run: empty after a clean run; after problems every
    // listed file that still exists; after a cancel, also the files not cleaned yet.
    QStringList remainingFiles;
    QString firstFileFolder; // sFirstFileFolder

    qint64 processed = 0; // outputs this run made
    qint64 declined = 0;  // existing outputs the user kept
    qint64 failed = 0;    // files ExifTool could not clean
    qint64 skipped = 0;   // files never handed to ExifTool
    qint64 problems = 0;  // failed and skipped files, and dates that could not be set
    qint64 moved = 0;     // failed originals moved away
    qint64 chunks = 0;
    qint64 inputBytes = 0;  // of the files cleaned
    qint64 outputBytes = 0; // of their outputs
    qint64 elapsedSeconds = 0;
    // The time the summary states: from the start of the cleaning to its end (the check not
    // included); 0 when nothing was cleaned.
    qint64 elapsedMs = 0;
    qint64 notCleaned = 0; // files a cancel left as they were
    // The cleaning was over and the check was stopped by a cancel: the run still counts as
    // finished, and whatIsLeftSummary says how many files the check did not reach.
    bool checkStopped = false;
    // One per listed file, in list order; a cleaned file's findings are in its entry (see
    // WhatIsLeftOf), so a run of many files holds them once.
    std::vector<FileResult> files;
    // The one-line summary of what the check found; empty when the check did not run.
    QString whatIsLeftSummary;
    // The side files of the cleaned images (SideFiles), what became of them and what they hold.
    std::vector<SideFileResult> sideFiles;
};

// The outputs the run made, in list order.
std::vector<CleanedFile> CleanedFiles(const CleanResult& result);

// What identifying metadata the cleaned files still hold, one entry per cleaned file the check
// was given (read, or not reached when it was stopped), in list order; empty when the check
// did not run (switched off, or nothing was cleaned).
std::vector<FileFindings> WhatIsLeftOf(const CleanResult& result);

// Where a run finds its tools and puts its work files, and how it splits the work.
struct CleanEnvironment
{
    QString exifTool;      // the ExifTool program
    QString tempFolder;    // the user's private work folder: the problem log and ExifTool's lists
    QString programFolder; // relative output folders count from here
    // ExifTool processes to run side by side when the run starts its own; 0: one per core.
    int workers = 0;
    // Files per chunk at the most.
    int perChunk = 64;
    // True: one ExifTool command cleans a whole chunk; false: one command per file (the plain
    // form the batched one must match byte for byte).
    bool batched = true;
    // How long ExifTool may go without progress on a file before it is stopped.
    int stallBaseMs = 120000;
    int stallMsPerMegabyte = 10000;
    // Read every cleaned file afterwards and report what identifying metadata is left.
    bool checkWhatIsLeft = true;
    // Start ExifTool in a process group of its own, so that a terminal's Ctrl-C reaches only
    // the program, which then lets ExifTool finish the files in hand.
    bool ownProcessGroup = false;
    // Why there is no tempFolder (a link or a folder of another user planted under its name).
    QString tempFolderProblem = QString();
    // Clean the JPEGs whose cleaned form is a plain selection of their segments in Pelaro
    // itself, byte for byte as ExifTool would (the others still go to ExifTool).
    bool nativeJpeg = true;
    // The same for the PNGs whose cleaned form is a plain selection of their chunks.
    bool nativePng = true;
    // And the WebPs.
    bool nativeWebp = true;
    // Read how many tags every original holds before it is cleaned (FileResult::tagsBefore),
    // unless the run was told already; it costs a read of every original.
    bool countTagsBefore = false;
};

// The oldest ExifTool Pelaro runs.
inline constexpr double kOldestSafeExifTool = ExifToolSince(ExifToolFact::RunsSafely);

// True when ExifTool's answer to -ver names a version Pelaro may run.
bool IsSafeExifToolVersion(const QString& version);

// The message for an ExifTool that is too old: its version, where it is and what to do.
QString ExifToolTooOldMessage(const QString& version, const QString& program);

// The question asked before existing outputs are replaced, naming the first ten of them.
QString OverwriteQuestionText(const QStringList& existing);

// A duration as the summary states it: in tenths of a second below ten seconds, in whole
// seconds above, in the user's language ("1.6", "12").
QString SecondsText(qint64 elapsedMs);

// The summary for lblExecuteInfo (lines separated by "\n"); the time in tenths of a second
// below ten seconds, in whole seconds above; notes are lines of their own before the closing
// word on problems.
QString SummaryText(qint64 processed, qint64 savedBytes, qint64 elapsedMs, qint64 notCleaned, bool problems,
                    bool cancelled, const QStringList& notes = {});

// The summary's lines on the files the run left as they were: declined, and not reached before a
// cancel.
QStringList NotCleanedNotes(qint64 declined, qint64 cancelled);

// One cleaning run: plans the files, asks the one question, cleans them in chunks on ExifTool
// workers without ever blocking the thread it runs on, collects the outputs, gives them new
// dates when asked, writes the problem log and the summary, and moves failed originals away
// when asked. Start() returns at once; Finished() follows when the run is over.
class CleaningRun : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CleaningRun)

public:
    // runner, when given, runs the commands (and is not owned); otherwise the run starts
    // ExifTool workers of its own as the environment says. A caller that needs no list of its
    // own hands fileList over (std::move), so a long list is held once.
    CleaningRun(clsListEmu fileList, const CleanOptions& options, const CleanEnvironment& environment,
                ICleanView& view, IExifToolRunner* runner = nullptr, QObject* parent = nullptr);
    ~CleaningRun() override;

    // The tag counts (TagCount) of originals read before the run, by their path as listed;
    // given before Start.
    void SetTagsBefore(QHash<QString, int> counts) { m_tagsBefore = std::move(counts); }
    void Start();
    // While cleaning: sends no new chunk; the chunks in flight finish (ExifTool is never stopped
    // in the middle of writing a file), the files cleaned are still checked, and the run ends
    // with "Cancelled." in its summary. Once the cleaning is over it only stops the check; the
    // run is not called cancelled.
    void Cancel();
    bool IsRunning() const { return m_running; }
    const CleanResult& Result() const { return m_result; }
    // The result, handed over once the run has finished, for callers that keep it themselves.
    CleanResult TakeResult() { return std::move(m_result); }

signals:
    void Finished();

private:
    struct Task;
    struct Chunk;
    struct InFlight;

    void Begin();
    void CheckVersion();
    void Prepare();
    void CountBefore();
    void StartCleaning();
    void BuildChunks();
    void SubmitChunk(int chunk);
    struct Look;
    void LookDone(int chunk, const std::vector<Look>& looks);
    void ReadOrientations(int chunk, const std::vector<int>& tasks);
    void OrientationsRead(const InFlight& sent, const ExifToolReply& reply);
    // Gives each task that goes to ExifTool the name it reads (see InputPins); the tasks that
    // could not be given one fail, the others are returned.
    std::vector<int> PinInputs(const std::vector<int>& tasks);
    void SendToExifTool(int chunk, const std::vector<int>& tasks);
    // single: one file with a command and an exact output name of its own.
    void Submit(int chunk, const std::vector<int>& tasks, int attempt, bool single);
    void OnReply(int id, const ExifToolReply& reply);
    void SettleFile(Task& task, const QString& written, bool failed, const QString& message);
    bool StagingReady(const QString& written, QString* error);
    void FailInHand(Task& task, const QString& written, const QString& why);
    void ChunkDone(int chunk);
    void SubmitMore();
    void OnFilesStarted(int id, int started);
    // Counts a file the cleaning is done with (once, however often it is called).
    void FileDone(Task& task);
    // Tells the view how far the run is, when that changed.
    void ReportProgress();
    void ReportDoneChunks();
    void Check();
    void Collect();
    void HandleSideFiles();
    void Finish();
    void End();
    // internal: the summary calls it an internal program error (and not only says what is wrong).
    void Fail(const QString& message, bool internal = true);
    void Status(const QString& text);
    void Log(const QString& text);
    void Log(const QStringList& lines);
    void After(int designedMs, void (CleaningRun::*next)());

    clsListEmu m_fileList;
    CleanOptions m_options;
    CleanEnvironment m_environment;
    ICleanView& m_view;
    IExifToolRunner* m_runner = nullptr;
    std::unique_ptr<IExifToolRunner> m_ownRunner;

    bool m_running = false;
    bool m_cancelled = false;
    bool m_cleaningOver = false;
    bool m_overwrite = false;
    CleanResult m_result;
    std::vector<PlannedFile> m_plan;
    std::vector<Task> m_tasks;
    std::vector<Chunk> m_chunks;
    std::vector<InFlight> m_inFlight;
    int m_nextReport = 0;
    // Chunks handed on so far, chunks finished, and how many may be on their way at once.
    int m_nextSubmit = 0;
    int m_chunksDone = 0;
    int m_submitAhead = 1;
    int m_blockCount = 0;
    int m_serial = 0;
    QString m_tag;
    // The lines the ExifTool at hand needs beyond the category lines, asked once per run.
    QStringList m_versionLines;
    // What every chunk does before ExifTool: read the orientation, clean JPEGs in Pelaro.
    bool m_readOrientation = false;
    std::optional<JpegCleaner::Lines> m_native;
    std::optional<PngCleaner::Lines> m_nativePng;
    std::optional<WebpCleaner::Lines> m_nativeWebp;
    QString m_logPath;
    qint64 m_start = 0; // milliseconds since the epoch
    QMetaObject::Connection m_replies;
    QMetaObject::Connection m_progressLines;
    std::unique_ptr<WhatIsLeftCheck> m_check;
    QHash<QString, int> m_tagsBefore;
    std::unique_ptr<TagCountRead> m_counting;
    std::unique_ptr<StagingFolders> m_staging;
    std::unique_ptr<InputPins> m_pins;
    std::unique_ptr<SideFileRun> m_sideFiles;
    // The count the view sees: files to clean, files done (the ones cleaned in Pelaro count once
    // cleaned, before the run settles them), the file begun last, and the estimate of the time left.
    int m_toClean = 0;
    int m_filesDone = 0;
    std::atomic<int> m_nativeDone{0};
    std::atomic<int> m_inHand{-1};
    TimeLeftEstimate m_timeLeft;
    CleanProgress::Phase m_phase = CleanProgress::Phase::Cleaning;
    qint64 m_phaseStart = 0; // milliseconds since the epoch
    int m_checkTotal = 0;
    int m_checkKnown = 0; // files whose findings are known without ExifTool
    CleanProgress m_shown;
    QTimer m_progressTimer;
    // Reads the files' Orientation and cleans the JPEGs Pelaro cleans itself, away from the
    // thread the run lives on; a cancel stops it between files. Declared after the staging
    // folders, so it is gone (its work waited for) before they are removed.
    QThreadPool m_lookers;
    std::atomic<bool> m_stopLooking{false};
};

// Runs one whole cleaning run and returns its result, turning the event loop meanwhile: for
// callers that have nothing else to do while it works (tests, benchmarks, the command line's
// simplest form).
CleanResult CleanImages(const clsListEmu& fileList, const CleanOptions& options,
                        const CleanEnvironment& environment, ICleanView& view,
                        IExifToolRunner* runner = nullptr);
