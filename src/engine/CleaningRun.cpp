#include "engine/CleaningRun.h"

#include "engine/CleaningCommands.h"
#include "engine/CleaningPlan.h"
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolErrors.h"
#include "engine/ExifToolPool.h"
#include "engine/FileDate.h"
#include "engine/IExifToolRunner.h"
#include "engine/JpegCleaner.h"
#include "engine/Orientation.h"
#include "engine/ProblemFiles.h"
#include "engine/ProblemLog.h"
#include "platform/ExtendedAttributes.h"
#include "platform/FileOps.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Whole seconds of the wall clock, rounded, so the elapsed time is the difference of two
// readings as the user sees them; taken from the epoch, it never goes negative at midnight.
qint64 ClockSeconds()
{
    return static_cast<qint64>(std::llround(QDateTime::currentMSecsSinceEpoch() / 1000.0));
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

QStringList ReadNameList(const QString& path)
{
    QStringList names;
    if (const std::optional<QByteArray> data = Platform::ReadOwnFile(path)) {
        for (const QByteArray& line : data->split('\n')) {
            if (!line.isEmpty())
                names << QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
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

bool SameFolder(const QString& a, const QString& b)
{
    return QFileInfo(a).absolutePath() == QFileInfo(b).absolutePath();
}

} // namespace

struct CleaningRun::Task
{
    PlannedFile plan;
    FileResult result;
    bool toClean = false;
    int chunk = -1;
    // What Orientation::Read found, for the lines that put it back.
    int orientation = Orientation::Unknown;
    // Cleaned in Pelaro itself, so what is left is known without ExifTool.
    bool native = false;
};

// One file looked at before ExifTool gets it: its Orientation, or its cleaned copy already
// written to staging by Pelaro itself.
struct CleaningRun::Look
{
    int task = -1;
    QString input;
    QString staging; // where Pelaro may write the cleaned copy; empty: ExifTool's to clean
    int orientation = Orientation::Unknown;
    bool cleaned = false;
    bool looked = false;
};

struct CleaningRun::Chunk
{
    int lastBlock = 0;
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
    CleaningCommand command;
};

bool IsSafeExifToolVersion(const QString& version)
{
    bool ok = false;
    const double number = version.trimmed().toDouble(&ok);
    return ok && number >= kOldestSafeExifTool;
}

QString ExifToolTooOldMessage(const QString& version, const QString& program)
{
    return CleaningRun::tr(
               "ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden "
               "in crafted images, and versions before 12.38 run commands hidden in file names. "
               "Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install "
               "libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool "
               "beside Pelaro.")
        .arg(version.isEmpty() ? CleaningRun::tr("(version unknown)") : version,
             QDir::toNativeSeparators(program));
}

QString OverwriteQuestionText()
{
    return CleaningRun::tr(
        "One or more output file already exist! Do you want to overwrite existing file(s)?");
}

QString SummaryText(qint64 processed, qint64 savedBytes, qint64 elapsedSeconds, qint64 notCleaned,
                    bool problems, bool cancelled)
{
    QString text = processed == 1 ? CleaningRun::tr("%1 image processed").arg(processed)
                                  : CleaningRun::tr("%1 images processed").arg(processed);
    if (savedBytes >= 1 && processed >= 1) {
        const double kilobytes = RoundHalfEven(static_cast<double>(savedBytes) / 1024.0, 0);
        text += CleaningRun::tr(" (%1 KB saved)").arg(ShortestNumber(kilobytes));
    }
    if (processed > 0) {
        const double average = RoundHalfEven(static_cast<double>(elapsedSeconds) / processed, 2);
        text += (elapsedSeconds == 1 ? CleaningRun::tr("\nin %1 second (%2 sec avg)")
                                     : CleaningRun::tr("\nin %1 seconds (%2 sec avg)"))
                    .arg(elapsedSeconds)
                    .arg(ShortestNumber(average));
    }
    if (cancelled)
        text += CleaningRun::tr("\nCancelled.");
    if (notCleaned > 0)
        text += notCleaned == 1 ? CleaningRun::tr("\n1 file could not be cleaned.")
                                : CleaningRun::tr("\n%1 files could not be cleaned.").arg(notCleaned);
    if (problems)
        text += CleaningRun::tr("\n\nProblems were reported. See log for details.");
    return text;
}

CleaningRun::CleaningRun(const clsListEmu& fileList, const CleanOptions& options,
                         const CleanEnvironment& environment, ICleanView& view, IExifToolRunner* runner,
                         QObject* parent)
    : QObject(parent), m_fileList(fileList), m_options(options), m_environment(environment), m_view(view),
      m_runner(runner)
{
}

CleaningRun::~CleaningRun()
{
    // Replies to a run that is gone must not reach it.
    disconnect(m_replies);
    m_stopLooking = true;
    m_lookers.waitForDone();
}

void CleaningRun::Start()
{
    if (m_running)
        return;
    m_running = true;
    m_view.SetProgress(0);
    m_view.SetStatus(QString());
    After(250, &CleaningRun::Begin);
}

void CleaningRun::Cancel()
{
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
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

void CleaningRun::Fail(const QString& message)
{
    m_result.internalError = true;
    m_result.errorMessage = message;
    m_result.summary = tr("Internal program error!\n") + message;
    for (int i = 0; i < m_fileList.ListCount(); ++i)
        m_result.remainingFiles << m_fileList.List(i);
    if (!m_environment.tempFolder.isEmpty()) {
        m_logPath = ProblemLogPath(m_environment.tempFolder);
        QFile::remove(m_logPath);
        // A missing work folder holds no log, and a link to none would open nothing.
        if (SaveTextToFile(m_logPath, QStringLiteral("Error: ") + message, false)) {
            m_result.showLogLink = true;
            m_result.logLinkCaption = tr("Open problem log...");
        }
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
    Status(tr("Preparing..."));
    CheckVersion();
}

// Asks ExifTool its version once per program run; an old one is refused.
void CleaningRun::CheckVersion()
{
    const auto known = KnownVersions().constFind(m_environment.exifTool);
    if (known == KnownVersions().constEnd()) {
        ExifToolCommand command;
        command.arguments << QStringLiteral("-ver");
        InFlight asking;
        asking.id = m_runner->Submit(command);
        m_inFlight.push_back(asking);
        return;
    }
    if (!IsSafeExifToolVersion(known.value()))
        return Fail(ExifToolTooOldMessage(known.value(), m_environment.exifTool));
    Prepare();
}

// Plans the files, asks the one question, starts the problem log with the files left out,
// and hands the chunks to ExifTool.
void CleaningRun::Prepare()
{
    const RunPlan plan = PlanRun(m_fileList, m_options, m_environment.programFolder);
    m_result.firstFileFolder = plan.firstFileFolder;
    // The one question of a run, asked only when it matters.
    m_overwrite = m_options.bAutoRun;
    if (!m_overwrite && plan.AnyOutputExists() && !m_cancelled)
        m_overwrite = m_view.AskOverwrite();

    m_logPath = ProblemLogPath(m_environment.tempFolder);
    QFile::remove(m_logPath);
    m_tasks.reserve(plan.files.size());
    QStringList warnings;
    for (const PlannedFile& file : plan.files) {
        Task task;
        task.plan = file;
        task.result.listed = file.listed;
        task.result.input = file.input;
        task.result.output = file.output;
        if (!file.skipReason.isEmpty()) {
            task.result.outcome = FileOutcome::Skipped;
            task.result.reason = file.skipReason;
            ++m_result.skipped;
            warnings << QStringLiteral("Warning: %1 - %2").arg(file.skipReason, PrintablePath(file.input));
        } else if (file.duplicate) {
            task.result.outcome = FileOutcome::Duplicate;
            warnings << QStringLiteral("Warning: %1 - %2")
                            .arg(tr("Listed more than once, cleaned once"), PrintablePath(file.listed));
        } else if (file.outputExists && !m_overwrite) {
            task.result.outcome = FileOutcome::Declined;
            ++m_result.declined;
        } else {
            task.toClean = true;
            if (!file.warning.isEmpty())
                warnings << QStringLiteral("Warning: %1 - %2").arg(file.warning, PrintablePath(file.input));
        }
        m_tasks.push_back(std::move(task));
    }
    Log(warnings);

    m_tag = QString::number(QRandomGenerator::global()->generate64(), 36);
    m_categories = CategoryArguments(m_options);
    m_start = ClockSeconds();
    Status(tr("Cleaning images..."));
    BuildChunks();
    for (int c = 0; c < static_cast<int>(m_chunks.size()); ++c)
        SubmitChunk(c);
    if (m_chunks.empty())
        ReportDoneChunks();
}

// Consecutive files, at most perChunk in each; with several workers the chunks are made small
// enough that every worker gets a share of a small batch.
void CleaningRun::BuildChunks()
{
    std::vector<int> blocks;
    for (int i = 0; i < static_cast<int>(m_tasks.size()); ++i) {
        const FileOutcome outcome = m_tasks[static_cast<size_t>(i)].result.outcome;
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
        chunk.lastBlock = last;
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
// the lines are to put it back, and the JPEGs Pelaro can clean itself are cleaned into their
// staging names. What is left goes to ExifTool.
void CleaningRun::SubmitChunk(int c)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    if (m_cancelled) {
        // Nothing of it was sent; its files stay as they were.
        QTimer::singleShot(0, this, [this, c] { ChunkDone(c); });
        return;
    }
    // The lines differ by Orientation only when they remove Exif and it is to be kept.
    const bool readOrientation =
        CategoryArguments(m_options, 1) != CategoryArguments(m_options, Orientation::None);
    const std::optional<JpegCleaner::Lines> native =
        m_environment.nativeJpeg && m_options.optOutputMode != 0 ? JpegCleaner::For(m_options) : std::nullopt;
    if (!readOrientation && !native)
        return SendToExifTool(c, chunk.tasks);

    const StagingNames staging(m_tag, m_environment.tempFolder);
    std::vector<Look> looks;
    for (int t : chunk.tasks) {
        const Task& task = m_tasks[static_cast<size_t>(t)];
        Look look;
        look.task = t;
        look.input = task.plan.input;
        const QString suffix = QFileInfo(task.plan.input).suffix().toLower();
        if (native && (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
                       suffix == QLatin1String("jpe")))
            look.staging = staging.BatchName(m_options, task.plan);
        looks.push_back(std::move(look));
    }
    ++chunk.open;
    m_lookers.start([this, c, looks = std::move(looks), readOrientation, native]() mutable {
        for (Look& look : looks) {
            if (m_stopLooking)
                break;
            look.looked = true;
            if (!look.staging.isEmpty())
                look.cleaned = JpegCleaner::CleanFile(look.input, look.staging, *native);
            if (!look.cleaned && readOrientation)
                look.orientation = Orientation::Read(look.input);
        }
        QMetaObject::invokeMethod(
            this, [this, c, looks] { LookDone(c, looks); }, Qt::QueuedConnection);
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
            SettleFile(task, look.staging, false, QString());
            task.native = task.result.outcome == FileOutcome::Cleaned;
        } else if (look.looked && !m_cancelled)
            rest.push_back(look.task);
    }
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    if (!rest.empty())
        SendToExifTool(c, rest);
    if (--chunk.open == 0)
        ChunkDone(c);
}

// One command for the files of the chunk that ExifTool's output pattern can name and that share
// an Orientation, and one of its own for each other file.
void CleaningRun::SendToExifTool(int c, const std::vector<int>& tasks)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    const StagingNames staging(m_tag, m_environment.tempFolder);
    std::map<int, std::vector<int>> batches;
    for (int t : tasks) {
        const Task& task = m_tasks[static_cast<size_t>(t)];
        const bool patterned =
            m_options.optOutputMode == 0 || !staging.BatchName(m_options, task.plan).isEmpty();
        if (m_environment.batched && patterned)
            batches[task.orientation].push_back(t);
        else
            Submit(c, {t}, 0, true);
    }
    for (const auto& [orientation, batch] : batches)
        Submit(c, batch, 0, false);
    if (chunk.open == 0)
        QTimer::singleShot(0, this, [this, c] { ChunkDone(c); });
}

void CleaningRun::Submit(int c, const std::vector<int>& tasks, int attempt, bool single)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(c)];
    const StagingNames staging(m_tag, m_environment.tempFolder);
    const bool overwrite = m_options.optOutputMode == 0;

    InFlight sent;
    sent.chunk = c;
    sent.attempt = attempt;
    sent.single = single;
    ++m_serial;
    const QString base =
        QDir(m_environment.tempFolder).filePath(m_tag + QLatin1Char('-') + QString::number(m_serial));
    sent.command.errorsFile = QDir::toNativeSeparators(base + QStringLiteral("-errors.txt"));
    sent.command.unchangedFile = QDir::toNativeSeparators(base + QStringLiteral("-unchanged.txt"));
    QStringList inputs;
    std::vector<qint64> bytes;
    QString outputArgument;
    for (int t : tasks) {
        Task& task = m_tasks[static_cast<size_t>(t)];
        CommandFile file;
        file.task = t;
        if (!overwrite)
            file.written =
                single ? staging.SingleName(task.plan, m_serial) : staging.BatchName(m_options, task.plan);
        if (!overwrite && file.written.isEmpty()) {
            FailInHand(task, QString(), tr("No safe place to write the cleaned copy"));
            continue;
        }
        if (single)
            outputArgument = file.written;
        sent.command.files.push_back(file);
        inputs << task.plan.input;
        bytes.push_back(std::max<qint64>(0, task.plan.bytes));
    }
    if (inputs.isEmpty())
        return;
    if (!single && !overwrite)
        outputArgument = staging.Pattern(m_options, m_tasks[size_t(sent.command.files.front().task)].plan);
    // The files of one command share their Orientation.
    const int orientation = m_tasks[size_t(sent.command.files.front().task)].orientation;
    const QStringList categories =
        orientation == Orientation::Unknown ? m_categories : CategoryArguments(m_options, orientation);
    sent.command.command = MakeCleaningCommand(categories, overwrite, outputArgument, inputs, bytes,
                                               sent.command.errorsFile, sent.command.unchangedFile);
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

    if (sent.chunk < 0) {
        // The answer to the version question.
        if (reply.ending != ExifToolReply::Ending::Completed || reply.status != 0)
            return Fail(tr("ExifTool could not be run: %1")
                            .arg(reply.failureText.isEmpty() ? reply.errors.trimmed() : reply.failureText));
        KnownVersions().insert(m_environment.exifTool, reply.output.trimmed());
        return CheckVersion();
    }

    Chunk& chunk = m_chunks[static_cast<size_t>(sent.chunk)];
    const QStringList errorNames = ReadNameList(sent.command.errorsFile);
    const QSet<QString> errorList(errorNames.begin(), errorNames.end());
    // Unchanged files (nothing to remove) count as cleaned; the list only needs clearing up.
    QFile::remove(sent.command.unchangedFile);
    const QHash<QString, QString> messages = ErrorMessagesByFile(reply.errors, sent.command.command.files);
    std::vector<CommandFile>& files = sent.command.files;
    const int count = static_cast<int>(files.size());
    using Ending = ExifToolReply::Ending;

    auto settle = [&](int i) {
        Task& task = m_tasks[static_cast<size_t>(files[size_t(i)].task)];
        const QString& input = task.plan.input;
        const bool failed = errorList.contains(input) || messages.contains(input);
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
    if (chunk.problems || reply.ending == Ending::Crashed || reply.ending == Ending::Stalled)
        chunk.errors += WithoutOrientationNotes(reply.errors);

    if (--chunk.open == 0)
        ChunkDone(sent.chunk);
}

// A file ExifTool is done with: a failure, or its cleaned copy moved into place.
void CleaningRun::SettleFile(Task& task, const QString& written, bool failed, const QString& message)
{
    Chunk& chunk = m_chunks[static_cast<size_t>(task.chunk)];
    FileResult& result = task.result;
    if (failed) {
        result.outcome = FileOutcome::Failed;
        result.reason = PlainReason(message);
        result.readError = IsReadError(message);
        chunk.problems = true;
        if (!written.isEmpty())
            QFile::remove(written);
        if (message.isEmpty())
            chunk.lines << QStringLiteral("Error: %1 - %2").arg(result.reason, task.plan.input);
        return;
    }
    if (m_options.optOutputMode == 0) {
        result.outcome = FileOutcome::Cleaned;
        return;
    }
    if (!QFileInfo(written).isFile())
        return FailInHand(task, written, tr("ExifTool wrote no cleaned copy"));
    // An output that existed when the run was planned is replaced only when the user said so;
    // one that appeared meanwhile is never replaced.
    const bool replace = task.plan.outputExists && m_overwrite;
    QString error;
    bool placed = false;
    if (SameFolder(written, task.plan.output)) {
        placed = Platform::RenameFile(written, task.plan.output, replace, &error);
    } else {
        QDir().mkpath(QFileInfo(task.plan.output).absolutePath());
        placed = Platform::MoveFileSafely(written, task.plan.output, replace, &error);
    }
    if (!placed)
        return FailInHand(task, written,
                          tr("The cleaned copy could not be moved into place (%1)").arg(error));
    result.outcome = FileOutcome::Cleaned;
}

// A file that failed outside what ExifTool reports: whatever was written for it goes, and the
// log names it.
void CleaningRun::FailInHand(Task& task, const QString& written, const QString& why)
{
    task.result.outcome = FileOutcome::Failed;
    task.result.reason = why;
    if (!written.isEmpty())
        QFile::remove(written);
    if (m_options.optOutputMode == 0) {
        // ExifTool writes beside the original under this name and renames it over the original;
        // one left behind would block every later run of the file.
        const QString temporary = task.plan.input + QStringLiteral("_exiftool_tmp");
        if (QFileInfo(temporary).isFile())
            QFile::remove(temporary);
    }
    if (task.chunk >= 0) {
        Chunk& chunk = m_chunks[static_cast<size_t>(task.chunk)];
        chunk.problems = true;
        chunk.lines << QStringLiteral("Error: %1 - %2").arg(why, task.plan.input);
    }
}

void CleaningRun::ChunkDone(int c)
{
    m_chunks[static_cast<size_t>(c)].done = true;
    ReportDoneChunks();
}

// Chunks may finish in any order on several workers; the log and the progress bar follow the
// order of the file list.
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
        m_view.SetProgress(static_cast<int>(static_cast<double>(chunk.lastBlock) / m_blockCount * 100.0));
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
    m_view.SetProgress(100);
    if (!m_environment.checkWhatIsLeft || m_cancelled)
        return Collect();
    // A copy Pelaro wrote itself holds what it wrote: its findings need no ExifTool. The
    // others are read by ExifTool; the results keep the order of the outputs.
    std::vector<FileFindings> known;
    std::vector<bool> isKnown;
    QStringList outputs;
    for (const Task& task : m_tasks) {
        if (task.result.outcome != FileOutcome::Cleaned)
            continue;
        const std::optional<QJsonObject> tags =
            task.native ? JpegCleaner::TagsOfCleaned(task.plan.output) : std::nullopt;
        isKnown.push_back(bool(tags));
        if (tags) {
            FileFindings findings;
            findings.path = task.plan.output;
            findings.findings = FindingsFor(WithJpegTrailer(*tags, task.plan.output),
                                            Platform::ExtendedAttributes(task.plan.output), m_options);
            known.push_back(std::move(findings));
        } else {
            outputs << task.plan.output;
        }
    }
    if (isKnown.empty())
        return Collect();
    auto merge = [this, known = std::move(known), isKnown](const std::vector<FileFindings>& read) {
        size_t k = 0;
        size_t r = 0;
        for (bool fromKnown : isKnown) {
            if (fromKnown)
                m_result.whatIsLeft.push_back(known[k++]);
            else if (r < read.size())
                m_result.whatIsLeft.push_back(read[r++]);
        }
        m_result.whatIsLeftSummary = WhatIsLeftSummary(m_result.whatIsLeft);
        Collect();
    };
    Status(tr("Checking files..."));
    if (outputs.isEmpty())
        return merge({});
    m_check = std::make_unique<WhatIsLeftCheck>(*m_runner);
    connect(m_check.get(), &WhatIsLeftCheck::Finished, this, [this, merge] { merge(m_check->Results()); });
    m_check->Start(outputs, m_options);
}

// Lists the outputs this run made, sums their sizes and gives them new dates when asked.
void CleaningRun::Collect()
{
    Status(m_options.chkResetFileDates ? tr("Obfuscating file dates...") : tr("Checking files..."));
    for (Task& task : m_tasks) {
        if (task.toClean && task.result.outcome == FileOutcome::Cancelled && !m_cancelled)
            task.result.outcome = FileOutcome::Failed;
        if (task.result.outcome != FileOutcome::Cleaned)
            continue;
        const QFileInfo info(task.plan.output);
        ++m_result.processed;
        m_result.inputBytes += std::max<qint64>(0, task.plan.bytes);
        m_result.outputBytes += std::max<qint64>(0, info.size());
        if (m_options.chkResetFileDates && !SetFileDate(task.plan.output, m_options)) {
            ++m_result.problems;
            Log(QStringLiteral("Error: %1 - %2").arg(tr("The file date could not be set"), task.plan.output));
        }
        m_result.cleanedFiles.push_back(CleanedFile{GetFileNameFromPath(task.plan.output), task.plan.output});
    }
    Finish();
}

// The summary, the log link, and the disposal of failed originals when asked.
void CleaningRun::Finish()
{
    QStringList disposable;
    for (const Task& task : m_tasks) {
        if (task.result.outcome == FileOutcome::Failed) {
            ++m_result.failed;
            if (task.result.readError)
                disposable << task.plan.input;
        }
    }
    m_result.problems += m_result.failed + m_result.skipped;
    m_result.cancelled = m_cancelled;

    Status(tr("Checking files..."));
    m_result.elapsedSeconds = std::max<qint64>(0, ClockSeconds() - m_start);
    m_result.summary =
        SummaryText(m_result.processed, m_result.inputBytes - m_result.outputBytes, m_result.elapsedSeconds,
                    m_result.failed + m_result.skipped, m_result.problems > 0, m_cancelled);

    if (m_result.problems > 0 && m_options.chkDeleteFileOnFail) {
        const Disposal disposal = DisposeProblemFiles(disposable, m_options);
        Log(disposal.problemLines);
        m_result.moved = disposal.moved;
        m_result.showErrorInfo = disposal.moved > 0;
        m_result.errorInfo = disposal.info;
    }
    // Nobody reads the page of an unattended run; the log keeps what the check found.
    if (m_options.bAutoRun && !m_result.whatIsLeftSummary.isEmpty())
        Log(QStringLiteral("Note: ") + m_result.whatIsLeftSummary);
    // Warnings alone (a renamed output, a file listed twice) are worth a look too.
    m_result.showLogLink = m_result.problems > 0 || QFileInfo(m_logPath).size() > 0;
    if (m_result.showLogLink)
        m_result.logLinkCaption = tr("Open problem log...");

    for (const Task& task : m_tasks) {
        m_result.files.push_back(task.result);
        // After problems the list stays for another attempt; after a cancel the files not
        // cleaned yet stay; files that are gone (moved away, deleted) leave it either way.
        const bool keep =
            m_result.problems > 0 || (m_cancelled && task.result.outcome != FileOutcome::Cleaned &&
                                      task.result.outcome != FileOutcome::Duplicate);
        // A name that cannot be decoded is not found under its decoded form, but the file is
        // still there.
        const bool undecodable = task.plan.listed.contains(QChar(QChar::ReplacementCharacter));
        if (keep && (Platform::PathExists(task.plan.listed) || undecodable))
            m_result.remainingFiles << task.plan.listed;
    }

    Status(tr("Finished!"));
    After(1000, &CleaningRun::End);
}

void CleaningRun::End()
{
    m_running = false;
    emit Finished();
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
    return run.Result();
}
