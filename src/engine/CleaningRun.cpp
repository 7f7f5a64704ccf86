#include "engine/CleaningRun.h"

#include "engine/CleaningCommands.h"
#include "engine/CleaningPlan.h"
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolErrors.h"
#include "engine/ExifToolPool.h"
#include "engine/FileDate.h"
#include "engine/IExifToolRunner.h"
#include "engine/ImageFiles.h"
#include "engine/InputPins.h"
#include "engine/JpegCleaner.h"
#include "engine/OptionRules.h"
#include "engine/Orientation.h"
#include "engine/ProblemFiles.h"
#include "engine/ProblemLog.h"
#include "engine/StagingFolders.h"
#include "engine/TagCounts.h"
#include "engine/WebpCleaner.h"
#include "platform/ExtendedAttributes.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Milliseconds of the wall clock; taken from the epoch, the difference of two readings never
// goes negative at midnight.
qint64 ClockMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString ShortestNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

// Halves go to the even neighbour.
double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // A fraction within a hair of one half counts as one half (binary fractions such as
    // 0.125 * 100 land on 12.499999...).
    if (std::fabs(fraction - 0.5) < 1e-9)
        whole += std::fmod(whole, 2.0) == 0.0 ? 0.0 : 1.0;
    else if (fraction > 0.5)
        whole += 1.0;
    return whole / scale;
}

// The versions ExifTool programs reported, so each is asked once per program run.
QHash<QString, QString>& KnownVersions()
{
    static QHash<QString, QString> versions;
    return versions;
}

// The names in an -efile list, as keys (Platform::PathSpellingKey): ExifTool writes them in its
// own spelling, on Windows with slashes where Pelaro handed it backslashes.
QSet<QString> ReadNameList(const QString& path)
{
    QSet<QString> names;
    if (const std::optional<QByteArray> data = Platform::ReadOwnFile(path)) {
        for (const QByteArray& line : data->split('\n')) {
            if (!line.isEmpty())
                names << Platform::PathSpellingKey(
                    QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line));
        }
    }
    QFile::remove(path);
    return names;
}

// ExifTool notes every file that has no Orientation to copy back; with the option to keep
// photos upright that is most files, and the note is no problem of theirs.
QString WithoutOrientationNotes(const QString& errors)
{
    if (!errors.contains(QLatin1String("No writable tags set from")))
        return errors;
    QStringList kept;
    for (const QString& line : errors.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("Warning: No writable tags set from")))
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// ExifTool's messages name the file it wrote, which is a staging name the user never sees;
// they name the output instead.
QString WithOutputNames(QString errors, const std::vector<std::pair<QString, QString>>& names)
{
    for (const auto& [written, output] : names)
        errors.replace(written, output);
    return errors;
}

} // namespace

struct CleaningRun::Task
{
    // The file's entry in the run's plan, which lives as long as the tasks.
    const PlannedFile* plan = nullptr;
    // The file's entry in the run's result, which holds one per task from the start and never
    // grows, so the outcome is written once and not copied at the end.
    FileResult* result = nullptr;
    bool toClean = false;
    int chunk = -1;
    // What Orientation::Read found, for the lines that put it back.
    int orientation = Orientation::Unknown;
    // Cleaned in Pelaro itself, so what is left is known without ExifTool.
    bool native = false;
    // A JPEG so cleaned whose image data held no segment: its copy hides nothing after its
    // first SOS and ends at its EOI (JpegCleaner::CleanFile).
    bool plainScan = false;
    // Counted in the progress: ExifTool has gone on to the next file, or the file is settled.
    bool done = false;
    // What ExifTool reads: the input, or a pin of it (InputPins); empty until it is sent.
    QString read;
};

// One file looked at before ExifTool gets it: its Orientation, or its cleaned copy already
// written to staging by Pelaro itself.
struct CleaningRun::Look
{
    int task = -1;
    QString input;
    QString staging; // where Pelaro may write the cleaned copy; empty: ExifTool's to clean
    // Which of Pelaro's cleaners writes it.
    enum class Cleaner
    {
        Jpeg,
        Png,
        Webp,
    } cleaner = Cleaner::Jpeg;
    int orientation = Orientation::Unknown;
    bool cleaned = false;
    bool plainScan = false;
    // The original changed while Pelaro read it: cleaning it now would clean something else.
    bool changed = false;
    bool looked = false;
};

struct CleaningRun::Chunk
{
    std::vector<int> tasks;
    int open = 0;
    bool done = false;
    // What goes into the problem log for this chunk, in this order.
    QString errors;
    QStringList lines;
    bool problems = false;
};

struct CleaningRun::InFlight
{
    int id = 0;
    int chunk = -1;
    // A file with a command of its own gets an exact name; the others share the pattern.
    bool single = false;
    int attempt = 0;
    // Its files counted in the progress, from the first.
    int counted = 0;
    CleaningCommand command;
    // A read of Orientations: the tasks that go to ExifTool once it is answered.
    std::vector<int> orientationsOf;
};

int CleanProgress::Percent() const
{
    if (total <= 0)
        return 100;
    return static_cast<int>(static_cast<qint64>(std::clamp(done, 0, total)) * 100 / total);
}

bool CleanProgress::operator==(const CleanProgress& other) const
{
    return phase == other.phase && done == other.done && total == other.total && current == other.current &&
           secondsLeft == other.secondsLeft;
}

bool IsSafeExifToolVersion(const QString& version)
{
    return ExifToolHas(ExifToolFact::RunsSafely, version);
}

QString ExifToolTooOldMessage(const QString& version, const QString& program)
{
    // Windows has no package for it: the advice is the download that runs without installing.
    const QString message =
        Platform::IsWindows()
            ? CleaningRun::tr(
                  "ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code "
                  "hidden in crafted images, and versions before 12.38 run commands hidden in file "
                  "names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, "
                  "with its exiftool_files folder) beside Pelaro in its place.")
            : CleaningRun::tr(
                  "ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code "
                  "hidden in crafted images, and versions before 12.38 run commands hidden in file "
                  "names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install "
                  "libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool "
                  "beside Pelaro (tools/get-exiftool.sh in Pelaro's sources fetches a current one).");
    return message.arg(version.isEmpty() ? CleaningRun::tr("(version unknown)") : version,
                       QDir::toNativeSeparators(program));
}

QString OverwriteQuestionText(const QStringList& existing)
{
    constexpr int kNamed = 10;
    QStringList lines;
    lines << (existing.size() == 1
                  ? CleaningRun::tr("This output file exists already. Do you want to overwrite it?")
                  : CleaningRun::tr("%1 output files exist already. Do you want to overwrite them?")
                        .arg(existing.size()))
          << QString();
    for (int i = 0; i < existing.size() && i < kNamed; ++i)
        lines << PrintablePath(QDir::toNativeSeparators(existing.at(i)));
    if (existing.size() > kNamed)
        lines << CleaningRun::tr("and %1 more").arg(existing.size() - kNamed);
    lines << QString()
          << CleaningRun::tr("No keeps them: their images are not cleaned and stay in the list.");
    return lines.join(QLatin1Char('\n'));
}

FileVerdict VerdictOf(const FileResult& file)
{
    switch (file.outcome) {
    case FileOutcome::Cleaned:
        if (!file.checked || !file.findings.error.isEmpty())
            return FileVerdict::Unchecked;
        if (HasAlarms(file.findings))
            return FileVerdict::NotRemoved;
        return KeepsByChoice(file.findings) ? FileVerdict::KeptByChoice : FileVerdict::Clean;
    case FileOutcome::Failed:
        return FileVerdict::Failed;
    case FileOutcome::Skipped:
        return FileVerdict::Skipped;
    case FileOutcome::Declined:
        return FileVerdict::Declined;
    case FileOutcome::Duplicate:
        return FileVerdict::Duplicate;
    case FileOutcome::Cancelled:
        break;
    }
    return FileVerdict::NotCleaned;
}

QString VerdictText(FileVerdict verdict)
{
    switch (verdict) {
    case FileVerdict::NotRemoved:
        return CleaningRun::tr("cleaned, holds data that could not be removed");
    case FileVerdict::Failed:
        return CleaningRun::tr("failed, not cleaned");
    case FileVerdict::Skipped:
        return CleaningRun::tr("skipped, not cleaned");
    case FileVerdict::NotCleaned:
        return CleaningRun::tr("not cleaned, the run was cancelled");
    case FileVerdict::Declined:
        return CleaningRun::tr("existing output kept, not cleaned");
    case FileVerdict::Unchecked:
        return CleaningRun::tr("cleaned, not checked");
    case FileVerdict::KeptByChoice:
        return CleaningRun::tr("cleaned, keeps data you chose to keep");
    case FileVerdict::Clean:
        return CleaningRun::tr("cleaned, nothing identifying left");
    case FileVerdict::Duplicate:
        return CleaningRun::tr("listed twice, cleaned once");
    }
    return QString();
}

QString VerdictName(FileVerdict verdict)
{
    switch (verdict) {
    case FileVerdict::NotRemoved:
        return QStringLiteral("notRemoved");
    case FileVerdict::Failed:
        return QStringLiteral("failed");
    case FileVerdict::Skipped:
        return QStringLiteral("skipped");
    case FileVerdict::NotCleaned:
        return QStringLiteral("notCleaned");
    case FileVerdict::Declined:
        return QStringLiteral("declined");
    case FileVerdict::Unchecked:
        return QStringLiteral("unchecked");
    case FileVerdict::KeptByChoice:
        return QStringLiteral("keptByChoice");
    case FileVerdict::Clean:
        return QStringLiteral("clean");
    case FileVerdict::Duplicate:
        return QStringLiteral("duplicate");
    }
    return QString();
}

bool LeftToDo(FileVerdict verdict)
{
    return verdict == FileVerdict::Failed || verdict == FileVerdict::Skipped ||
           verdict == FileVerdict::NotCleaned || verdict == FileVerdict::Declined;
}

QStringList NotCleanedNotes(qint64 declined, qint64 cancelled)
{
    QStringList notes;
    if (declined > 0)
        notes << (declined == 1
                      ? CleaningRun::tr("1 file was not cleaned: its existing output was kept.")
                      : CleaningRun::tr("%1 files were not cleaned: their existing outputs were kept.")
                            .arg(declined));
    if (cancelled > 0)
        notes
            << (cancelled == 1
                    ? CleaningRun::tr("1 file was not cleaned and is still in the list.")
                    : CleaningRun::tr("%1 files were not cleaned and are still in the list.").arg(cancelled));
    return notes;
}

QString SecondsText(qint64 elapsedMs)
{
    // A short run in tenths, so it does not read "0 seconds"; a long one in whole seconds.
    const double seconds = static_cast<double>(elapsedMs) / 1000.0;
    const int decimals = seconds < 9.95 ? 1 : 0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(RoundHalfEven(seconds, decimals), 'f', decimals);
}

QString SummaryText(qint64 processed, qint64 savedBytes, qint64 elapsedMs, qint64 notCleaned, bool problems,
                    bool cancelled, const QStringList& notes)
{
    QString text = processed == 1 ? CleaningRun::tr("%1 image processed").arg(processed)
                                  : CleaningRun::tr("%1 images processed").arg(processed);
    if (savedBytes >= 1 && processed >= 1) {
        const double kilobytes = RoundHalfEven(static_cast<double>(savedBytes) / 1024.0, 0);
        text += CleaningRun::tr(" (%1 KB saved)").arg(ShortestNumber(kilobytes));
    }
    if (processed > 0) {
        const double seconds = static_cast<double>(elapsedMs) / 1000.0;
        const double average = RoundHalfEven(seconds / static_cast<double>(processed), 2);
        text += CleaningRun::tr("\nin %1 seconds (%2 sec avg)")
                    .arg(SecondsText(elapsedMs))
                    .arg(ShortestNumber(average));
    }
    if (cancelled)
        text += CleaningRun::tr("\nCancelled.");
    if (notCleaned > 0)
        text += notCleaned == 1 ? CleaningRun::tr("\n1 file could not be cleaned.")
                                : CleaningRun::tr("\n%1 files could not be cleaned.").arg(notCleaned);
    for (const QString& note : notes)
        text += QLatin1Char('\n') + note;
    if (problems)
        text += CleaningRun::tr("\n\nProblems were reported. See log for details.");
    return text;
}

CleaningRun::CleaningRun(clsListEmu fileList, const CleanOptions& options,
                         const CleanEnvironment& environment, ICleanView& view, IExifToolRunner* runner,
                         QObject* parent)
    : QObject(parent), m_fileList(std::move(fileList)), m_options(options), m_environment(environment),
      m_view(view), m_runner(runner)
{
    // Often enough for the bar to move smoothly, seldom enough that thousands of files a second
    // cost the window nothing.
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] { ReportProgress(); });
}

CleaningRun::~CleaningRun()
{
    // Replies to a run that is gone must not reach it.
    disconnect(m_replies);
    disconnect(m_progressLines);
    m_stopLooking = true;
    m_lookers.waitForDone();
}

void CleaningRun::Start()
{
    if (m_running)
        return;
    m_running = true;
    m_view.SetStatus(QString());
    After(250, &CleaningRun::Begin);
}

void CleaningRun::Cancel()
{
    if (!m_running)
        return;
    if (m_cleaningOver) {
        // Every file is cleaned: the run is finished whatever comes; only the check can stop.
        if (m_check && m_check->IsRunning() && !m_result.checkStopped) {
            m_result.checkStopped = true;
            Status(tr("Stopping the check..."));
            m_check->Stop();
        }
        return;
    }
    if (m_cancelled)
        return;
    m_cancelled = true;
    // The files in hand are finished first; that can take a moment.
    Status(tr("Cancelling..."));
    m_stopLooking = true;
    if (m_runner)
        m_runner->CancelPending();
}

void CleaningRun::After(int designedMs, void (CleaningRun::*next)())
{
    QTimer::singleShot(m_view.ShowsPauses() ? designedMs : 0, this, [this, next] { (this->*next)(); });
}

void CleaningRun::Status(const QString& text)
{
    m_view.SetStatus(text);
}

void CleaningRun::Log(const QString& text)
{
    SaveTextToFile(m_logPath, text, false);
}

void CleaningRun::Log(const QStringList& lines)
{
    // One write for many lines: each write opens and checks the log anew.
    if (!lines.isEmpty())
        Log(lines.join(QStringLiteral("\r\n")));
}

void CleaningRun::Fail(const QString& message, bool internal)
{
    m_result.internalError = true;
    m_result.errorMessage = message;
    m_result.summary = internal ? tr("Internal program error!\n") + message : message;
    // Once planned, the plan holds the list (and the run's own copy of it is gone).
    if (m_plan.empty()) {
        for (int i = 0; i < m_fileList.ListCount(); ++i)
            m_result.remainingFiles << m_fileList.List(i);
    } else {
        for (const PlannedFile& file : m_plan)
            m_result.remainingFiles << file.listed;
    }
    if (!m_environment.tempFolder.isEmpty()) {
        m_logPath = ProblemLogPath(m_environment.tempFolder);
        QFile::remove(m_logPath);
        // A missing work folder holds no log, and a link to none would open nothing.
        if (SaveTextToFile(m_logPath, QStringLiteral("Error: ") + message, false))
            m_result.showLogLink = true;
    }
    QTimer::singleShot(0, this, &CleaningRun::End);
}

// Checks what a run needs before anything is planned: ExifTool, a private work folder, options
// that keep every output where it belongs.
void CleaningRun::Begin()
{
    if (m_environment.exifTool.isEmpty())
        return Fail(ExifToolMissingMessage());
    // Without a folder of its own the work files would land in the current folder.
    if (m_environment.tempFolder.isEmpty() && !m_environment.tempFolderProblem.isEmpty())
        return Fail(tr("Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder "
                       "of your own.")
                        .arg(m_environment.tempFolderProblem),
                    false);
    if (m_environment.tempFolder.isEmpty() || !QFileInfo(m_environment.tempFolder).isDir())
        return Fail(tr("Pelaro found no private folder for its work files%1. Set TEMP to a folder "
                       "you can write to.")
                        .arg(m_environment.tempFolder.isEmpty()
                                 ? QString()
                                 : tr(" (%1 is missing)").arg(m_environment.tempFolder)));
    const QString problem = OptionsProblem(m_options);
    if (!problem.isEmpty())
        return Fail(problem);

    if (!m_runner) {
        ExifToolSetup setup;
        setup.program = m_environment.exifTool;
        setup.stallBaseMs = m_environment.stallBaseMs;
        setup.stallMsPerMegabyte = m_environment.stallMsPerMegabyte;
        setup.ownProcessGroup = m_environment.ownProcessGroup;
        m_ownRunner = std::make_unique<ExifToolPool>(setup, m_environment.workers);
        m_runner = m_ownRunner.get();
    }
    m_replies = connect(m_runner, &IExifToolRunner::Finished, this, &CleaningRun::OnReply);
    m_progressLines = connect(m_runner, &IExifToolRunner::FilesStarted, this, &CleaningRun::OnFilesStarted);
    Status(tr("Preparing..."));
    CheckVersion();
}

// Asks ExifTool its version once per program run; an old one is refused.
void CleaningRun::CheckVersion()
{
    const auto known = KnownVersions().constFind(m_environment.exifTool);
    if (known == KnownVersions().constEnd()) {
        InFlight asking;
        asking.id = m_runner->Submit(ExifToolVersionQuestion());
        m_inFlight.push_back(asking);
        return;
    }
    if (!IsSafeExifToolVersion(known.value()))
        return Fail(ExifToolTooOldMessage(known.value(), m_environment.exifTool));
    Prepare();
}

// Plans the files, asks the one question, starts the problem log with the files left out,
// then counts the tags of the originals when asked, and starts the cleaning.
void CleaningRun::Prepare()
{
    RunPlan plan = PlanRun(m_fileList, m_options, m_environment.programFolder);
    // The plan lists every file as listed; the copy of the list is not needed any more.
    m_fileList = clsListEmu();
    m_result.firstFileFolder = plan.firstFileFolder;
    // The one question of a run, asked only when it matters.
    m_overwrite = m_options.bAutoRun;
    if (!m_overwrite && plan.AnyOutputExists() && !m_cancelled) {
        QStringList existing;
        for (const PlannedFile& file : plan.files) {
            if (file.outputExists && file.skipReason.isEmpty() && !file.duplicate)
                existing << file.output;
        }
        m_overwrite = m_view.AskOverwrite(existing);
    }

    m_logPath = ProblemLogPath(m_environment.tempFolder);
    QFile::remove(m_logPath);
    // The plan stays as it is, and the tasks point into it: on a run of 100,000 files, a copy
    // of it would be a good part of what the run holds.
    m_plan = std::move(plan.files);
    m_tasks.reserve(m_plan.size());
    m_result.files.resize(m_plan.size());
    QStringList warnings;
    for (const PlannedFile& file : m_plan) {
        Task task;
        task.plan = &file;
        task.result = &m_result.files[m_tasks.size()];
        task.result->listed = file.listed;
        task.result->input = file.input;
        task.result->output = file.output;
        task.result->throughLink = file.throughLink;
        task.result->tagsBefore = m_tagsBefore.value(file.listed, -1);
        switch (OutcomeOf(file, m_overwrite)) {
        case PlannedOutcome::Skip:
            task.result->outcome = FileOutcome::Skipped;
            task.result->reason = file.skipReason;
            ++m_result.skipped;
            warnings << QStringLiteral("Warning: %1 - %2").arg(file.skipReason, PrintablePath(file.input));
            break;
        case PlannedOutcome::Duplicate:
            task.result->outcome = FileOutcome::Duplicate;
            warnings << QStringLiteral("Warning: %1 - %2")
                            .arg(tr("Listed more than once, cleaned once"), PrintablePath(file.listed));
            break;
        case PlannedOutcome::Keep:
            task.result->outcome = FileOutcome::Declined;
            ++m_result.declined;
            break;
        case PlannedOutcome::Clean:
            task.toClean = true;
            if (!file.warning.isEmpty())
                warnings << QStringLiteral("Warning: %1 - %2").arg(file.warning, PrintablePath(file.input));
            break;
        }
        m_tasks.push_back(std::move(task));
    }
    Log(warnings);
    if (m_environment.countTagsBefore && !m_cancelled)
        CountBefore();
    else
        StartCleaning();
}

// Reads how many tags the originals to clean hold, before anything touches them.
void CleaningRun::CountBefore()
{
    QHash<QString, std::vector<size_t>> tasksOf;
    QStringList files;
    for (size_t t = 0; t < m_tasks.size(); ++t) {
        const Task& task = m_tasks[t];
        if (!task.toClean || task.result->tagsBefore >= 0)
            continue;
        if (!tasksOf.contains(task.plan->input))
            files << task.plan->input;
        tasksOf[task.plan->input].push_back(t);
    }
    if (files.isEmpty())
        return StartCleaning();
    Status(tr("Counting tags..."));
    m_counting = std::make_unique<TagCountRead>(*m_runner);
    connect(m_counting.get(), &TagCountRead::Counted, this,
            [this, tasksOf](const QStringList& counted, const QList<int>& counts) {
                for (int i = 0; i < counted.size(); ++i) {
                    for (size_t t : tasksOf.value(counted.at(i)))
                        m_tasks[t].result->tagsBefore = counts.at(i);
                }
            });
    connect(m_counting.get(), &TagCountRead::Idle, this, [this] {
        // Not from inside the read's own signal: it goes away with the cleaning's start.
        QTimer::singleShot(0, this, &CleaningRun::StartCleaning);
    });
    m_counting->Add(files);
}

// Hands the chunks to ExifTool.
void CleaningRun::StartCleaning()
{
    m_counting.reset();
    // Unpredictable, so nobody can make the run's staging names before it does.
    m_tag = QString::number(QRandomGenerator::system()->generate64(), 36);
    m_staging = std::make_unique<StagingFolders>(m_tag);
    m_versionLines = VersionArguments(m_options, KnownVersions().value(m_environment.exifTool));
    // Worth reading before cleaning only when the lines write it back; the same for every chunk.
    m_readOrientation = !OrientationArguments(m_options).isEmpty();
    // Overwriting goes through the staging folder as ExifTool's copies do, so an original is
    // replaced by a complete cleaned file either way.
    m_native = m_environment.nativeJpeg
                   ? JpegCleaner::For(m_options, KnownVersions().value(m_environment.exifTool))
                   : std::nullopt;
    m_nativePng = m_environment.nativePng
                      ? PngCleaner::For(m_options, KnownVersions().value(m_environment.exifTool))
                      : std::nullopt;
    m_nativeWebp = m_environment.nativeWebp
                       ? WebpCleaner::For(m_options, KnownVersions().value(m_environment.exifTool))
                       : std::nullopt;
    m_start = ClockMilliseconds();
    m_toClean = static_cast<int>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const Task& task) { return task.toClean; }));
    if (!m_cancelled)
        Status(tr("Cleaning images..."));
    m_phaseStart = m_start;
    ReportProgress();
    m_progressTimer.start();
    BuildChunks();
    // Enough chunks ahead to keep every worker and every looking thread busy, and no more: each
    // chunk handed on holds its files' commands and staging names until it is done.
    m_submitAhead = 4 * std::max({1, m_runner->Capacity(), m_lookers.maxThreadCount()});
    SubmitMore();
    if (m_chunks.empty())
        ReportDoneChunks();
}

// Consecutive files, at most perChunk in each; with several workers the chunks are made small
// enough that every worker gets a share of a small batch.
void CleaningRun::BuildChunks()
{
    std::vector<int> blocks;
    for (int i = 0; i < static_cast<int>(m_tasks.size()); ++i) {
        const FileOutcome outcome = m_tasks[static_cast<size_t>(i)].result->outcome;
        if (m_tasks[static_cast<size_t>(i)].toClean || outcome == FileOutcome::Declined)
            blocks.push_back(i);
    }
    m_blockCount = static_cast<int>(blocks.size());
    const int capacity = std::max(1, m_runner->Capacity());
    int perChunk = std::max(1, m_environment.perChunk);
    if (capacity > 1)
        perChunk = std::max(1, std::min(perChunk, (m_blockCount + capacity - 1) / capacity));
    for (int first = 0; first < m_blockCount; first += perChunk) {
        Chunk chunk;
        const int last = std::min(first + perChunk, m_blockCount) - 1;
        for (int b = first; b <= last; ++b) {
            Task& task = m_tasks[static_cast<size_t>(blocks[static_cast<size_t>(b)])];
            if (task.toClean) {
                task.chunk = static_cast<int>(m_chunks.size());
                chunk.tasks.push_back(blocks[static_cast<size_t>(b)]);
            }
        }
        m_chunks.push_back(std::move(chunk));
    }
}

// The chunk's files are first looked at away from this thread: their Orientation is read when
// the lines are to put it back, and the JPEGs, PNGs and WebPs Pelaro can clean itself are cleaned into
// their staging names. What is left goes to ExifTool.
void CleaningRun::SubmitChunk(int c)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    if (m_cancelled) {
        // Nothing of it was sent; its files stay as they were.
        QTimer::singleShot(0, this, [this, c] { ChunkDone(c); });
        return;
    }
    const bool readOrientation = m_readOrientation;
    const std::optional<JpegCleaner::Lines> native = m_native;
    const std::optional<PngCleaner::Lines> nativePng = m_nativePng;
    const std::optional<WebpCleaner::Lines> nativeWebp = m_nativeWebp;
    if (!readOrientation && !native && !nativePng && !nativeWebp)
        return SendToExifTool(c, PinInputs(chunk.tasks));

    const StagingNames staging(m_tag, m_environment.tempFolder);
    std::vector<Look> looks;
    for (int t : chunk.tasks) {
        const Task& task = m_tasks[static_cast<size_t>(t)];
        Look look;
        look.task = t;
        look.input = task.plan->input;
        const QString& input = task.plan->input;
        bool ours = false;
        if (native && ImageFiles::IsJpegPath(input)) {
            ours = true;
        } else if (nativePng && ImageFiles::IsPngPath(input)) {
            look.cleaner = Look::Cleaner::Png;
            ours = true;
        } else if (nativeWebp && ImageFiles::IsWebpPath(input)) {
            look.cleaner = Look::Cleaner::Webp;
            ours = true;
        }
        if (ours) {
            // The private staging folder is made here, on the run's thread; a file whose folder
            // cannot have one goes to ExifTool, which then reports why.
            const QString name = staging.BatchName(m_options, *task.plan);
            QString why;
            if (!name.isEmpty() && StagingReady(name, &why))
                look.staging = name;
        }
        looks.push_back(std::move(look));
    }
    ++chunk.open;
    const bool replacing = m_options.optOutputMode == 0;
    m_lookers.start([this, c, looks = std::move(looks), readOrientation, native, nativePng, nativeWebp,
                     replacing]() mutable {
        for (Look& look : looks) {
            if (m_stopLooking)
                break;
            look.looked = true;
            if (!look.staging.isEmpty()) {
                m_inHand = look.task;
                JpegCleaner::Written written = JpegCleaner::Written::Declined;
                switch (look.cleaner) {
                case Look::Cleaner::Jpeg:
                    written = JpegCleaner::CleanFile(look.input, look.staging, *native, &look.plainScan);
                    break;
                case Look::Cleaner::Png:
                    written = PngCleaner::CleanFile(look.input, look.staging, *nativePng);
                    break;
                case Look::Cleaner::Webp:
                    written = WebpCleaner::CleanFile(look.input, look.staging, *nativeWebp);
                    break;
                }
                look.cleaned = written == JpegCleaner::Written::Cleaned;
                look.changed = written == JpegCleaner::Written::Changed;
                // It will replace its original by a rename: sent to the disk here, on a
                // thread of its own, rather than by the rename on the run's thread.
                if (look.cleaned && replacing)
                    Platform::StartWriting(look.staging);
                if (look.cleaned)
                    ++m_nativeDone;
            }
            if (!look.cleaned && !look.changed && readOrientation)
                look.orientation = Orientation::Read(look.input);
        }
        QMetaObject::invokeMethod(
            this, [this, c, looks = std::move(looks)] { LookDone(c, looks); }, Qt::QueuedConnection);
    });
}

// Files cleaned in Pelaro are settled as ExifTool's are; the others go to ExifTool, unless the
// run was cancelled meanwhile (they then stay as they were, like a chunk never sent).
void CleaningRun::LookDone(int c, const std::vector<Look>& looks)
{
    std::vector<int> rest;
    for (const Look& look : looks) {
        Task& task = m_tasks[static_cast<size_t>(look.task)];
        task.orientation = look.orientation;
        if (look.cleaned) {
            // Counted as done already; from here on as a settled file.
            --m_nativeDone;
            SettleFile(task, look.staging, false, QString());
            task.native = task.result->outcome == FileOutcome::Cleaned;
            task.plainScan = task.native && look.plainScan;
        } else if (look.changed) {
            FailInHand(task, QString(), tr("The file changed while it was being cleaned"));
        } else if (look.looked && !m_cancelled)
            rest.push_back(look.task);
    }
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    if (!rest.empty())
        ReadOrientations(c, rest);
    if (--chunk.open == 0)
        ChunkDone(c);
}

// The files whose Orientation Pelaro could not read for certain (another kind of file, a
// structure out of the ordinary) are asked of ExifTool in one cheap read for the batch, so
// their value is written back as a value too; a copy line would make ExifTool read every tag
// of each file a second time. Then the batch goes to ExifTool.
void CleaningRun::ReadOrientations(int c, const std::vector<int>& toSend)
{
    const std::vector<int> tasks = PinInputs(toSend);
    QStringList unknown;
    std::vector<qint64> bytes;
    if (m_readOrientation) {
        for (int t : tasks) {
            const Task& task = m_tasks[static_cast<size_t>(t)];
            if (task.orientation == Orientation::Unknown && !unknown.contains(task.read)) {
                unknown << task.read;
                bytes.push_back(std::max<qint64>(0, task.plan->bytes));
            }
        }
    }
    if (unknown.isEmpty() || m_cancelled)
        return SendToExifTool(c, tasks);
    InFlight sent;
    sent.chunk = c;
    sent.orientationsOf = tasks;
    sent.command.command.arguments = Orientation::ReadArguments(unknown);
    sent.command.command.files = unknown;
    sent.command.command.fileBytes = bytes;
    sent.id = m_runner->Submit(sent.command.command);
    ++m_chunks[static_cast<size_t>(c)].open;
    m_inFlight.push_back(std::move(sent));
}

// The answer to ReadOrientations: what ExifTool could not tell stays Unknown, and the copy line
// then does what it always did.
void CleaningRun::OrientationsRead(const InFlight& sent, const ExifToolReply& reply)
{
    const QStringList& files = sent.command.command.files;
    if (reply.ending == ExifToolReply::Ending::Completed) {
        const QJsonArray entries = QJsonDocument::fromJson(reply.output.toUtf8()).array();
        const std::vector<std::optional<QJsonObject>> read = EntriesOfFiles(entries, files);
        QHash<QString, int> byFile;
        for (size_t i = 0; i < read.size(); ++i) {
            if (read[i] && !read[i]->contains(QStringLiteral("ExifTool:Error")) &&
                !read[i]->contains(QStringLiteral("Error")))
                byFile.insert(files.at(qsizetype(i)), Orientation::FromExifToolEntry(*read[i]));
        }
        for (int t : sent.orientationsOf) {
            Task& task = m_tasks[static_cast<size_t>(t)];
            if (task.orientation == Orientation::Unknown)
                task.orientation = byFile.value(task.read, Orientation::Unknown);
        }
    }
    if (!m_cancelled)
        SendToExifTool(sent.chunk, sent.orientationsOf);
}

std::vector<int> CleaningRun::PinInputs(const std::vector<int>& tasks)
{
    if (!m_pins)
        m_pins = std::make_unique<InputPins>(m_environment.tempFolder, m_tag);
    std::vector<int> pinned;
    for (int t : tasks) {
        Task& task = m_tasks[static_cast<size_t>(t)];
        QString why;
        task.read = m_pins->ReadName(task.plan->input, &why);
        if (task.read.isEmpty())
            FailInHand(
                task, QString(),
                tr("The file could not be read safely in a folder other users may change (%1)").arg(why));
        else
            pinned.push_back(t);
    }
    return pinned;
}

// One command for the files of the chunk that ExifTool's output pattern can name and that share
// an Orientation, and one of its own for each other file.
void CleaningRun::SendToExifTool(int c, const std::vector<int>& tasks)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    const StagingNames staging(m_tag, m_environment.tempFolder);
    // Videos need lines of their own (KindArguments), so they go in a command of their own.
    std::map<std::pair<bool, int>, std::vector<int>> batches;
    for (int t : tasks) {
        const Task& task = m_tasks[static_cast<size_t>(t)];
        // A pin's name is not the input's, so the pattern cannot give its copy the input's name.
        const bool patterned =
            task.read == task.plan->input && !staging.BatchName(m_options, *task.plan).isEmpty();
        if (m_environment.batched && patterned)
            batches[{ImageFiles::IsVideoPath(task.plan->input), task.orientation}].push_back(t);
        else
            Submit(c, {t}, 0, true);
    }
    for (const auto& [kind, batch] : batches)
        Submit(c, batch, 0, false);
    if (chunk.open == 0)
        QTimer::singleShot(0, this, [this, c] { ChunkDone(c); });
}

void CleaningRun::Submit(int c, const std::vector<int>& tasks, int attempt, bool single)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    const StagingNames staging(m_tag, m_environment.tempFolder);

    InFlight sent;
    sent.chunk = c;
    sent.attempt = attempt;
    sent.single = single;
    ++m_serial;
    const QString base =
        QDir(m_environment.tempFolder).filePath(m_tag + QLatin1Char('-') + QString::number(m_serial));
    sent.command.errorsFile = QDir::toNativeSeparators(base + QStringLiteral("-errors.txt"));
    QStringList inputs;
    std::vector<qint64> bytes;
    QString outputArgument;
    for (int t : tasks) {
        Task& task = m_tasks[static_cast<size_t>(t)];
        CommandFile file;
        file.task = t;
        file.written =
            single ? staging.SingleName(*task.plan, m_serial) : staging.BatchName(m_options, *task.plan);
        if (file.written.isEmpty()) {
            FailInHand(task, QString(), tr("No safe place to write the cleaned copy"));
            continue;
        }
        QString why;
        if (!StagingReady(file.written, &why)) {
            FailInHand(task, QString(), tr("the output folder cannot be written to (%1)").arg(why));
            continue;
        }
        if (single)
            outputArgument = file.written;
        sent.command.files.push_back(file);
        inputs << task.read;
        bytes.push_back(std::max<qint64>(0, task.plan->bytes));
    }
    if (inputs.isEmpty())
        return;
    if (!single)
        outputArgument = staging.Pattern(m_options, *m_tasks[size_t(sent.command.files.front().task)].plan);
    // The files of one command are all of one kind and share their Orientation. Overwriting
    // goes through staging too: ExifTool's own temporary file beside the original has a name
    // anybody who may write in that folder can plant first.
    const int orientation = m_tasks[size_t(sent.command.files.front().task)].orientation;
    const QStringList categories =
        CategoryArguments(m_options, orientation) + m_versionLines + KindArguments(m_options, inputs.front());
    sent.command.command =
        MakeCleaningCommand(categories, false, outputArgument, inputs, bytes, sent.command.errorsFile);
    sent.id = m_runner->Submit(sent.command.command);
    ++chunk.open;
    m_inFlight.push_back(std::move(sent));
}

void CleaningRun::OnReply(int id, const ExifToolReply& reply)
{
    const auto found = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                                    [id](const InFlight& sent) { return sent.id == id; });
    if (found == m_inFlight.end())
        return;
    InFlight sent = std::move(*found);
    m_inFlight.erase(found);

    if (!sent.orientationsOf.empty()) {
        OrientationsRead(sent, reply);
        Chunk& chunk = m_chunks[static_cast<size_t>(sent.chunk)];
        if (--chunk.open == 0)
            ChunkDone(sent.chunk);
        return;
    }
    if (sent.chunk < 0) {
        // The answer to the version question.
        QString version, failure;
        if (!ReadExifToolVersion(reply, &version, &failure))
            return Fail(tr("ExifTool could not be run: %1").arg(failure));
        KnownVersions().insert(m_environment.exifTool, version);
        return CheckVersion();
    }

    Chunk& chunk = m_chunks[static_cast<size_t>(sent.chunk)];
    const QSet<QString> errorList = ReadNameList(sent.command.errorsFile);
    const QHash<QString, QString> messages = ErrorMessagesByFile(reply.errors, sent.command.command.files);
    std::vector<CommandFile>& files = sent.command.files;
    const int count = static_cast<int>(files.size());
    using Ending = ExifToolReply::Ending;

    auto settle = [&](int i) {
        Task& task = m_tasks[static_cast<size_t>(files[size_t(i)].task)];
        const QString& input = task.read;
        const bool failed = errorList.contains(Platform::PathSpellingKey(input)) || messages.contains(input);
        SettleFile(task, files[size_t(i)].written, failed, messages.value(input));
    };

    switch (reply.ending) {
    case Ending::Completed:
        for (int i = 0; i < count; ++i)
            settle(i);
        if (reply.status != 0)
            chunk.problems = true;
        break;
    case Ending::Crashed:
    case Ending::Stalled: {
        // The files before the one in hand are done; the one in hand failed; the rest go to a
        // fresh ExifTool.
        const int started = std::clamp(reply.filesStarted, 0, count);
        for (int i = 0; i + 1 < started; ++i)
            settle(i);
        const QString why = reply.ending == Ending::Stalled
                                ? tr("ExifTool made no progress on this file for too long and was stopped")
                                : tr("ExifTool ended abnormally while cleaning this file");
        if (started >= 1) {
            const CommandFile& inHand = files[size_t(started - 1)];
            FailInHand(m_tasks[size_t(inHand.task)], inHand.written, why);
        }
        std::vector<int> rest;
        for (int i = started; i < count; ++i)
            rest.push_back(files[size_t(i)].task);
        if (!rest.empty()) {
            if (m_cancelled) {
                // Not sent again: these files stay as they were.
            } else if (started == 0 && sent.attempt >= 1) {
                for (int t : rest)
                    FailInHand(m_tasks[size_t(t)], QString(),
                               tr("ExifTool could not clean this file (%1)").arg(reply.failureText));
            } else {
                Submit(sent.chunk, rest, started == 0 ? sent.attempt + 1 : 0, sent.single);
            }
        }
        chunk.problems = chunk.problems || started >= 1 || !reply.errors.trimmed().isEmpty();
        break;
    }
    case Ending::NotStarted:
        for (const CommandFile& file : files)
            FailInHand(m_tasks[size_t(file.task)], QString(),
                       tr("ExifTool could not be started (%1)").arg(reply.failureText));
        break;
    case Ending::NotSent:
        if (!m_cancelled) {
            for (const CommandFile& file : files)
                FailInHand(m_tasks[size_t(file.task)], QString(),
                           tr("The command was refused (%1)").arg(reply.failureText));
        }
        break;
    }
    if (chunk.problems || reply.ending == Ending::Crashed || reply.ending == Ending::Stalled) {
        std::vector<std::pair<QString, QString>> names;
        for (const CommandFile& file : files) {
            const Task& task = m_tasks[size_t(file.task)];
            names.emplace_back(file.written, task.plan->output);
            if (task.read != task.plan->input)
                names.emplace_back(task.read, task.plan->input);
        }
        chunk.errors += WithOutputNames(WithoutOrientationNotes(reply.errors), names);
    }

    if (--chunk.open == 0)
        ChunkDone(sent.chunk);
}

// A file ExifTool is done with: a failure, or its cleaned copy moved into place.
void CleaningRun::SettleFile(Task& task, const QString& written, bool failed, const QString& message)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(task.chunk)];
    FileResult& result = *task.result;
    FileDone(task);
    // What ExifTool read is not needed once the file is settled, whichever way.
    const auto dropPin = qScopeGuard([this, &task] {
        if (m_pins)
            m_pins->Drop(task.plan->input);
    });
    if (failed) {
        result.outcome = FileOutcome::Failed;
        result.reason = PlainReason(message, task.read.isEmpty() ? task.plan->input : task.read);
        result.readError = IsReadError(message);
        chunk.problems = true;
        if (!written.isEmpty())
            m_staging->RemoveWritten(written);
        if (message.isEmpty())
            chunk.lines << QStringLiteral("Error: %1 - %2").arg(result.reason, task.plan->input);
        return;
    }
    // A copy is used only from the very folder the run made: a link put in its place could
    // have sent it anywhere.
    QString error;
    if (!m_staging->StillMade(written, &error))
        return FailInHand(task, QString(),
                          tr("The private folder the cleaned copy was written into was replaced during the "
                             "run (%1); the copy was not used")
                              .arg(error));
    const QFileInfo staged(written);
    if (!staged.isFile() || staged.isSymLink())
        return FailInHand(task, written, tr("ExifTool wrote no cleaned copy"));
    // An original that had nothing to remove is left as it is rather than replaced by its copy.
    // What the copy holds decides, not what ExifTool says it did: the bytes are what the user
    // gets.
    const QString& read = task.read.isEmpty() ? task.plan->input : task.read;
    if (m_options.optOutputMode == 0 && Platform::SameContents(written, read)) {
        m_staging->RemoveWritten(written);
        result.outcome = FileOutcome::Cleaned;
        result.written = Platform::IdentityOf(task.plan->output);
        return;
    }
    if (m_options.optOutputMode == 0) {
        // The original is replaced as ExifTool would replace it: same permissions, owner and
        // group where this user may set them; -P kept its dates. It must still be the file
        // planned, not a link somebody put in its place meanwhile.
        const QFileInfo original(task.plan->input);
        if (original.isSymLink() || !original.isFile())
            return FailInHand(task, written,
                              tr("The original was replaced by something else during the run"));
        // A pinned original is replaced only while it is still the file the copy was made of.
        const Platform::FileIdentity pinned =
            m_pins ? m_pins->PinnedIdentity(task.plan->input) : Platform::FileIdentity();
        if (pinned.valid && Platform::IdentityOf(task.plan->input) != pinned)
            return FailInHand(task, written, tr("The file changed while it was being cleaned"));
        if (!Platform::CopyOwnerAndPermissions(task.plan->input, written, &error))
            return FailInHand(
                task, written,
                tr("The cleaned copy could not be given the original's permissions (%1)").arg(error));
    } else if (!Platform::NarrowPermissions(read, written, &error)) {
        // A private photo must not become readable by others by being cleaned.
        return FailInHand(
            task, written,
            tr("The cleaned copy could not be given the original's permissions (%1)").arg(error));
    }
    // An output that existed when the run was planned is replaced only when the user said so;
    // one that appeared meanwhile is never replaced. An original is replaced as asked.
    const bool replace = m_options.optOutputMode == 0 || (task.plan->outputExists && m_overwrite);
    // A rename within the output's folder; a copy only from the work folder (outputs whose
    // folder's name ExifTool cannot be given).
    QDir().mkpath(QFileInfo(task.plan->output).absolutePath());
    if (!m_staging->MoveIntoPlace(written, task.plan->output, replace, &error))
        return FailInHand(task, written,
                          tr("The cleaned copy could not be moved into place (%1)").arg(error));
    result.outcome = FileOutcome::Cleaned;
    result.written = Platform::IdentityOf(task.plan->output);
}

// Makes the staging folder a name written lies in, unless it is the work folder (which is
// private already).
bool CleaningRun::StagingReady(const QString& written, QString* error)
{
    const QFileInfo folder(QFileInfo(written).absolutePath());
    if (folder.fileName() != StagingFolders::FolderName(m_tag))
        return true;
    return !m_staging->In(folder.absolutePath(), error).isEmpty();
}

// A file that failed outside what ExifTool reports: whatever was written for it goes, and the
// log names it.
void CleaningRun::FailInHand(Task& task, const QString& written, const QString& why)
{
    task.result->outcome = FileOutcome::Failed;
    task.result->reason = why;
    FileDone(task);
    if (!written.isEmpty() && m_staging)
        m_staging->RemoveWritten(written);
    if (m_pins)
        m_pins->Drop(task.plan->input);
    if (task.chunk >= 0) {
        Chunk& chunk = m_chunks[static_cast<size_t>(task.chunk)];
        chunk.problems = true;
        chunk.lines << QStringLiteral("Error: %1 - %2").arg(why, task.plan->input);
    }
}

// ExifTool has gone on to the next file of a command: the ones before it are done, although
// they are settled only when the whole command is.
void CleaningRun::OnFilesStarted(int id, int started)
{
    const auto found = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                                    [id](const InFlight& sent) { return sent.id == id; });
    if (found == m_inFlight.end() || found->chunk < 0)
        return;
    const std::vector<CommandFile>& files = found->command.files;
    const int count = static_cast<int>(files.size());
    for (; found->counted < std::min(started - 1, count); ++found->counted)
        FileDone(m_tasks[static_cast<size_t>(files[size_t(found->counted)].task)]);
    if (started >= 1 && started <= count)
        m_inHand = files[size_t(started - 1)].task;
}

void CleaningRun::FileDone(Task& task)
{
    if (task.done)
        return;
    task.done = true;
    ++m_filesDone;
}

void CleaningRun::ReportProgress()
{
    CleanProgress progress;
    progress.phase = m_phase;
    const qint64 elapsedMs = std::max<qint64>(0, ClockMilliseconds() - m_phaseStart);
    if (m_phase == CleanProgress::Phase::Cleaning) {
        progress.total = m_toClean;
        progress.done = std::min(m_toClean, m_filesDone + m_nativeDone.load());
        const int inHand = m_inHand.load();
        if (inHand >= 0 && inHand < static_cast<int>(m_tasks.size()) && progress.done < progress.total)
            progress.current = m_tasks[static_cast<size_t>(inHand)].plan->listed;
    } else {
        progress.total = m_checkTotal;
        progress.done = std::min(m_checkTotal, m_checkKnown + (m_check ? m_check->FilesDone() : 0));
        // A command tried again file by file gives back its count; the view's never goes back.
        if (m_shown.phase == CleanProgress::Phase::Checking)
            progress.done = std::max(progress.done, m_shown.done);
    }
    const int secondsLeft = m_timeLeft.Update(elapsedMs, progress.done, progress.total);
    // After a cancel the files in hand finish, and then the run ends: no estimate says anything.
    const bool stopping = m_phase == CleanProgress::Phase::Cleaning ? m_cancelled : m_result.checkStopped;
    progress.secondsLeft = stopping ? -1 : secondsLeft;
    if (progress == m_shown)
        return;
    m_shown = progress;
    m_view.SetProgress(progress);
}

void CleaningRun::ChunkDone(int c)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    if (!chunk.done) {
        chunk.done = true;
        ++m_chunksDone;
    }
    SubmitMore();
    ReportDoneChunks();
}

void CleaningRun::SubmitMore()
{
    while (m_nextSubmit < static_cast<int>(m_chunks.size()) && m_nextSubmit - m_chunksDone < m_submitAhead)
        SubmitChunk(m_nextSubmit++);
}

// Chunks may finish in any order on several workers; the log follows the order of the file list.
void CleaningRun::ReportDoneChunks()
{
    while (m_nextReport < static_cast<int>(m_chunks.size()) && m_chunks[size_t(m_nextReport)].done) {
        const Chunk& chunk = m_chunks[static_cast<size_t>(m_nextReport)];
        ++m_result.chunks;
        if (chunk.problems) {
            QStringList lines = chunk.lines;
            if (!chunk.errors.isEmpty())
                lines.prepend(chunk.errors);
            Log(lines);
        }
        ++m_nextReport;
    }
    if (m_nextReport == static_cast<int>(m_chunks.size()))
        QTimer::singleShot(0, this, &CleaningRun::Check);
}

// Reads every output this run made and notes what can still identify a person, a device or a
// place. It runs before the new dates are set: reading a file afterwards could move its access
// time back to now.
void CleaningRun::Check()
{
    // From here on a cancel can stop the check, but the files are cleaned.
    m_cleaningOver = !m_cancelled;
    if (!m_cancelled) {
        // Every file is settled; one ExifTool did not name (a command cut short) counts as failed.
        for (Task& task : m_tasks) {
            if (task.toClean)
                FileDone(task);
        }
    }
    m_inHand = -1;
    ReportProgress();
    if (!m_environment.checkWhatIsLeft)
        return Collect();
    // After a cancel the files already cleaned are still checked: they are the ones the user
    // keeps from this run. A copy Pelaro wrote itself holds what it wrote: its findings need no
    // ExifTool. The others are read by ExifTool; the results keep the order of the outputs.
    std::vector<size_t> checked;
    for (size_t t = 0; t < m_tasks.size(); ++t) {
        if (m_tasks[t].result->outcome == FileOutcome::Cleaned)
            checked.push_back(t);
    }
    if (checked.empty())
        return Collect();
    // Filled in place, in the files' results: on a large run a second list of findings would
    // double what the check holds. A file ExifTool has not read yet counts as not reached, so
    // nothing is ever called clean unread.
    std::vector<size_t> toRead;
    QStringList outputs;
    for (size_t t : checked) {
        const Task& task = m_tasks[t];
        FileFindings& findings = task.result->findings;
        findings.path = task.plan->output;
        std::optional<QJsonObject> tags;
        const bool jpeg = ImageFiles::IsJpegPath(task.plan->input);
        if (task.native && jpeg && m_native)
            tags = JpegCleaner::TagsOfCleaned(task.plan->output, m_native->form);
        else if (task.native && m_nativeWebp && ImageFiles::IsWebpPath(task.plan->input))
            tags = WebpCleaner::TagsOfCleaned(task.plan->output, m_nativeWebp->form);
        else if (task.native && m_nativePng && ImageFiles::IsPngPath(task.plan->input))
            tags = PngCleaner::TagsOfCleaned(task.plan->output, m_nativePng->form);
        if (tags) {
            findings.tagCount = TagCount(*tags);
            // What a plain copy hides is known from its copying; other JPEGs are read to the end.
            if (jpeg)
                tags = WithJpegTrailer(*tags, task.plainScan ? JpegHiddenParts{0, {}}
                                                             : JpegHiddenPartsOf(task.plan->output));
            findings.findings =
                FindingsFor(*tags, Platform::ExtendedAttributes(task.plan->output), m_options);
        } else {
            findings.notReached = true;
            toRead.push_back(t);
            outputs << task.plan->output;
        }
    }
    m_phase = CleanProgress::Phase::Checking;
    m_checkTotal = static_cast<int>(checked.size());
    m_checkKnown = static_cast<int>(checked.size() - toRead.size());
    m_timeLeft.Reset();
    m_phaseStart = ClockMilliseconds();
    auto merge = [this, checked = std::move(checked),
                  toRead = std::move(toRead)](std::vector<FileFindings> read) {
        for (size_t r = 0; r < read.size() && r < toRead.size(); ++r)
            m_tasks[toRead[r]].result->findings = std::move(read[r]);
        std::vector<FileFindings>().swap(read);
        std::vector<const FileFindings*> findings;
        findings.reserve(checked.size());
        for (size_t t : checked) {
            FileResult& result = *m_tasks[t].result;
            result.checked = !result.findings.notReached;
            findings.push_back(&result.findings);
            result.tagsAfter =
                result.checked && result.findings.error.isEmpty() ? result.findings.tagCount : -1;
        }
        m_result.whatIsLeftSummary = WhatIsLeftSummary(findings);
        Collect();
    };
    if (outputs.isEmpty())
        return merge({});
    m_check = std::make_unique<WhatIsLeftCheck>(*m_runner);
    connect(m_check.get(), &WhatIsLeftCheck::Finished, this,
            [this, merge = std::move(merge)] { merge(m_check->TakeResults()); });
    m_check->SetExifToolVersion(KnownVersions().value(m_environment.exifTool));
    m_check->Start(outputs, m_options);
    // Said once the check is under way, so a cancel on seeing it reaches the check.
    Status(m_cancelled ? tr("Checking the files cleaned before the cancel...") : tr("Checking files..."));
    ReportProgress();
}

// Lists the outputs this run made, sums their sizes and gives them new dates when asked.
void CleaningRun::Collect()
{
    ReportProgress();
    m_progressTimer.stop();
    Status(m_options.chkResetFileDates ? tr("Obfuscating file dates...") : tr("Checking files..."));
    for (Task& task : m_tasks) {
        if (task.toClean && task.result->outcome == FileOutcome::Cancelled && !m_cancelled)
            task.result->outcome = FileOutcome::Failed;
        if (task.result->outcome != FileOutcome::Cleaned)
            continue;
        const QFileInfo info(task.plan->output);
        ++m_result.processed;
        m_result.inputBytes += std::max<qint64>(0, task.plan->bytes);
        m_result.outputBytes += std::max<qint64>(0, info.size());
        const bool asWritten = task.result->written == Platform::IdentityOf(task.plan->output);
        if (m_options.chkResetFileDates && !SetFileDate(task.plan->output, m_options)) {
            ++m_result.problems;
            Log(QStringLiteral("Error: %1 - %2")
                    .arg(tr("The file date could not be set"), task.plan->output));
        }
        if (m_options.chkResetFileDates && asWritten)
            task.result->written = Platform::IdentityOf(task.plan->output);
    }
    HandleSideFiles();
}

// The side files of the cleaned images are found, cleaned or left out as the options say, and
// read, before the summary names them.
void CleaningRun::HandleSideFiles()
{
    // Handed on are only the cleaned images with side files beside them and the listed files
    // that may be another's side file (a THM): a run of 100,000 photos without side files
    // holds no second list of them.
    SideFileFinder finder;
    QStringList listed, images, outputs;
    for (const Task& task : m_tasks) {
        const bool cleaned = task.result->outcome == FileOutcome::Cleaned;
        if (!HasSideFileEnding(task.plan->input) && !(cleaned && !finder.Find(task.plan->input).isEmpty()))
            continue;
        listed << task.plan->listed;
        images << task.plan->input;
        outputs << (cleaned ? task.plan->output : QString());
    }
    std::vector<SideFileResult> sideFiles = PlanSideFiles(listed, images, outputs, m_options, finder);
    if (sideFiles.empty())
        return Finish();
    Status(tr("Side files..."));
    m_sideFiles = std::make_unique<SideFileRun>(*m_runner, *m_staging);
    connect(m_sideFiles.get(), &SideFileRun::Finished, this, [this] {
        m_result.sideFiles = m_sideFiles->TakeResults();
        Finish();
    });
    m_sideFiles->Start(std::move(sideFiles), m_options, CategoryArguments(m_options) + m_versionLines,
                       m_overwrite, m_environment.checkWhatIsLeft,
                       KnownVersions().value(m_environment.exifTool));
}

// The summary, the log link, and the disposal of failed originals when asked.
void CleaningRun::Finish()
{
    QStringList disposable;
    for (const Task& task : m_tasks) {
        if (task.result->outcome == FileOutcome::Failed) {
            ++m_result.failed;
            if (task.result->readError)
                disposable << task.plan->input;
        }
    }
    m_result.problems += m_result.failed + m_result.skipped;
    for (const SideFileResult& side : m_result.sideFiles) {
        if (side.fate != SideFate::Failed)
            continue;
        ++m_result.problems;
        Log(QStringLiteral("Error: %1 - %2")
                .arg(tr("The side file could not be cleaned: %1").arg(side.reason),
                     PrintablePath(side.path)));
    }
    m_result.cancelled = m_cancelled;
    for (const Task& task : m_tasks)
        m_result.notCleaned += task.result->outcome == FileOutcome::Cancelled;

    Status(tr("Checking files..."));
    const qint64 elapsedMs = std::max<qint64>(0, ClockMilliseconds() - m_start);
    m_result.elapsedMs = elapsedMs;
    m_result.elapsedSeconds = std::llround(static_cast<double>(elapsedMs) / 1000.0);
    m_result.summary = SummaryText(m_result.processed, m_result.inputBytes - m_result.outputBytes, elapsedMs,
                                   m_result.failed + m_result.skipped, m_result.problems > 0, m_cancelled,
                                   NotCleanedNotes(m_result.declined, m_result.notCleaned) +
                                       SideFileNotes(m_result.sideFiles, m_options));

    if (m_result.problems > 0 && m_options.chkDeleteFileOnFail) {
        const Disposal disposal = DisposeProblemFiles(disposable, m_options);
        Log(disposal.problemLines);
        m_result.moved = disposal.moved;
        m_result.showErrorInfo = disposal.moved > 0;
        m_result.errorInfo = disposal.info;
    }
    // Nobody reads the page of an unattended run; the log keeps what the check found, when it
    // found anything: a log that only says all is well would be offered as a problem.
    const bool worthNoting = std::any_of(m_tasks.begin(), m_tasks.end(), [](const Task& task) {
        const FileVerdict verdict = VerdictOf(*task.result);
        return verdict == FileVerdict::NotRemoved || verdict == FileVerdict::KeptByChoice ||
               verdict == FileVerdict::Unchecked;
    });
    if (m_options.bAutoRun && !m_result.whatIsLeftSummary.isEmpty() && worthNoting) {
        QStringList notes{QStringLiteral("Note: ") + m_result.whatIsLeftSummary};
        for (const Task& task : m_tasks) {
            if (VerdictOf(*task.result) == FileVerdict::NotRemoved)
                notes << QStringLiteral("Note: %1 - %2")
                             .arg(VerdictText(FileVerdict::NotRemoved), PrintablePath(task.plan->output));
        }
        Log(notes);
    }
    // Warnings alone (a renamed output, a file listed twice) are worth a look too.
    m_result.showLogLink = m_result.problems > 0 || QFileInfo(m_logPath).size() > 0;

    for (const Task& task : m_tasks) {
        // What is left to do stays for the next run (failed, skipped, declined, not reached
        // before a cancel); what was cleaned leaves, so it is never cleaned twice; files that are
        // gone (moved away, deleted) leave either way.
        const bool keep = LeftToDo(VerdictOf(*task.result));
        // A name that cannot be decoded is not found under its decoded form, but the file is
        // still there.
        const bool undecodable = task.plan->listed.contains(QChar(QChar::ReplacementCharacter));
        if (keep && (Platform::PathExists(task.plan->listed) || undecodable))
            m_result.remainingFiles << task.plan->listed;
    }
    // What the tasks knew besides the results is not needed any more; on a run of many files it
    // is a good part of what the run holds.
    std::vector<Task>().swap(m_tasks);
    std::vector<PlannedFile>().swap(m_plan);

    Status(m_cancelled ? tr("Cancelled.") : tr("Finished!"));
    After(1000, &CleaningRun::End);
}

void CleaningRun::End()
{
    m_progressTimer.stop();
    m_sideFiles.reset();
    m_staging.reset();
    m_pins.reset();
    m_running = false;
    emit Finished();
}

std::vector<CleanedFile> CleanedFiles(const CleanResult& result)
{
    std::vector<CleanedFile> cleaned;
    for (const FileResult& file : result.files) {
        if (file.outcome == FileOutcome::Cleaned)
            cleaned.push_back(CleanedFile{GetFileNameFromPath(file.output), file.output});
    }
    return cleaned;
}

std::vector<FileFindings> WhatIsLeftOf(const CleanResult& result)
{
    std::vector<FileFindings> findings;
    for (const FileResult& file : result.files) {
        // A file the stopped check did not reach was given to it all the same.
        if (file.outcome == FileOutcome::Cleaned && (file.checked || file.findings.notReached))
            findings.push_back(file.findings);
    }
    return findings;
}

CleanResult CleanImages(const clsListEmu& fileList, const CleanOptions& options,
                        const CleanEnvironment& environment, ICleanView& view, IExifToolRunner* runner)
{
    CleaningRun run(fileList, options, environment, view, runner);
    QEventLoop loop;
    QObject::connect(&run, &CleaningRun::Finished, &loop, &QEventLoop::quit);
    run.Start();
    if (run.IsRunning())
        loop.exec();
    return run.TakeResult();
}
