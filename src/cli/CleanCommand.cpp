/*
 * Carries out the clean command. Run collects the input files, drops THM files that travel beside
 * their images, notes what the folders left out, warns about raw files, then hands over to DryRun
 * or to Clean. Clean fills the engine's environment and starts a CleaningRun with this object as
 * its view, so the run's SetStatus, SetProgress and AskOverwrite calls land here. It waits in a
 * local event loop until Finished and turns stop requests into Cancel. Report then walks the
 * collected files in order beside the run's results, writes a line or JSON object for each and a
 * summary, and picks the exit code; m_result keeps the last result for Result().
 */
#include "cli/CleanCommand.h"

#include "cli/CliExit.h"
#include "cli/ExifToolChoice.h"
#include "cli/InputFiles.h"
#include "engine/CleaningPlan.h"
#include "engine/ImageFiles.h"
#include "engine/OptionRules.h"
#include "engine/ProblemLog.h"
#include "engine/RawFiles.h"
#include "engine/SideFiles.h"
#include "platform/Console.h"
#include "platform/Platform.h"
#include "settings/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>

#include <cmath>
#include <utility>

namespace {

using CliOutput::Message;

// The files the run gets: those the command line did not refuse already.
clsListEmu ListToClean(const std::vector<InputFile>& files)
{
    clsListEmu list;
    for (const InputFile& file : files) {
        // A refused file keeps its place in files for the report but never reaches the engine;
        // DryRun and Report count through files in this same order to pair each unrefused file
        // with the plan's or the run's next entry.
        if (file.refusal.isEmpty())
            list.AddItem(file.path);
    }
    return list;
}

// The status word of a file's JSON object; Cancelled breaks out to the return after the switch, so
// it gets "cancelled" from there.
QString StatusName(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::Cleaned:
        return QStringLiteral("cleaned");
    case FileOutcome::Failed:
        return QStringLiteral("failed");
    case FileOutcome::Skipped:
        return QStringLiteral("skipped");
    case FileOutcome::Declined:
        return QStringLiteral("declined");
    case FileOutcome::Duplicate:
        return QStringLiteral("duplicate");
    case FileOutcome::Cancelled:
        break;
    }
    return QStringLiteral("cancelled");
}

// Why a file was not cleaned, in words, for the outcomes the engine gives no reason for.
QString WhyNotCleaned(const FileResult& file)
{
    switch (file.outcome) {
    case FileOutcome::Declined:
        return QCoreApplication::translate("pelaro-cli",
                                           "The output exists already and was kept (--yes replaces it)");
    case FileOutcome::Duplicate:
        return QCoreApplication::translate("pelaro-cli", "Listed more than once, cleaned once");
    case FileOutcome::Cancelled:
        return QCoreApplication::translate("pelaro-cli", "Not started: the run was interrupted");
    // Cleaned, Failed and Skipped keep the reason set on the result; Report never asks this for a
    // Cleaned file and gives null there instead.
    default:
        return file.reason;
    }
}

// "kind (group:tag)" for each finding that is not kept by choice.
QString AlarmList(const FileFindings& findings)
{
    // For example, a finding of kind "GPS position", group "EXIF" and tag "GPSLatitude" gives "GPS
    // position (EXIF:GPSLatitude)"; findings kept by choice are left out, so an empty text means
    // no alarm.
    QStringList alarms;
    for (const Finding& finding : findings.findings) {
        if (!finding.keptByChoice)
            alarms << QStringLiteral("%1 (%2:%3)").arg(finding.kind, finding.group, finding.tag);
    }
    return alarms.join(QStringLiteral(", "));
}

} // namespace

// The bar is on only when standard error is a terminal and --quiet is absent, so output that goes
// to a pipe or file gets no escape codes.
CleanCommand::CleanCommand(const CliRequest& request)
    : m_request(request), m_progress(!request.quiet && Platform::IsTerminal(Platform::StandardStream::Error))
{
}

// Called by the run as its view; ProgressLine ignores an empty or unchanged status.
void CleanCommand::SetStatus(const QString& text)
{
    m_progress.SetStatus(text);
}

namespace {

// A THM listed beside its photo or video travels with it as a side file, not as an image.
void DropSideThumbnails(std::vector<InputFile>& files)
{
    // WithoutSideThumbnails gives back the paths to keep. The loop below keeps a file only when it
    // is the next kept path, so kept must list its paths in the order of files: with a.jpg, a.thm
    // and b.jpg kept as a.jpg and b.jpg, k goes 0, 1, 2 and a.thm is dropped.
    QStringList paths;
    for (const InputFile& file : files)
        paths << file.path;
    const QStringList kept = WithoutSideThumbnails(paths);
    // Nothing was dropped: files is left untouched.
    if (kept.size() == paths.size())
        return;
    std::vector<InputFile> left;
    qsizetype k = 0;
    for (InputFile& file : files) {
        if (k < kept.size() && kept.at(k) == file.path) {
            left.push_back(std::move(file));
            ++k;
        }
    }
    files = std::move(left);
}

// The side files of a run as --json gives them: each with its image, where a cleaned copy
// went, what became of it and why, and what it holds.
QJsonArray SideFilesJson(const std::vector<SideFileResult>& sideFiles)
{
    // An empty output or reason becomes null rather than "".
    QJsonArray array;
    for (const SideFileResult& side : sideFiles) {
        array.append(QJsonObject{
            {QStringLiteral("image"), side.image},
            {QStringLiteral("path"), side.path},
            {QStringLiteral("output"), CliOutput::TextOrNull(side.output)},
            {QStringLiteral("status"), SideFateName(side.fate)},
            {QStringLiteral("reason"), CliOutput::TextOrNull(side.reason)},
            {QStringLiteral("checked"), side.checked},
            {QStringLiteral("findings"), CliOutput::FindingsJson(side.findings.findings)},
        });
    }
    return array;
}

} // namespace

// The engine's done and total counts go straight to the bar; a total of 0 shows no count yet.
void CleanCommand::SetProgress(const CleanProgress& progress)
{
    m_progress.SetCount(progress.done, progress.total);
}

int CleanCommand::Run()
{
    // From here on a stop request is counted instead of ending the program, also while the
    // folders are walked.
    Platform::StopRequests stops;
    std::vector<InputFile> files;
    QString error;
    ImageFiles::FolderImages leftOut;
    // On failure nothing has been cleaned: the error is printed and the exit code is 2. leftOut
    // counts the links and earlier outputs the folders skipped.
    if (!CollectInputFiles(m_request, true, files, &error, &leftOut)) {
        Message(error);
        return kExitUsage;
    }
    // Done before the raw warning and the run, so a dropped THM is neither warned about nor
    // cleaned on its own.
    DropSideThumbnails(files);
    // The hint names only the options that would take what was left out: 3 links and 0 outputs
    // give "--follow-links", both above 0 give both options.
    if (!m_request.quiet && (leftOut.links > 0 || leftOut.outputs > 0))
        Message(QCoreApplication::translate("pelaro-cli", "note: %1 (%2 takes them)")
                    .arg(ImageFiles::LeftOutText(leftOut),
                         leftOut.links > 0 && leftOut.outputs > 0
                             ? QStringLiteral("--follow-links, --include-outputs")
                         : leftOut.links > 0 ? QStringLiteral("--follow-links")
                                             : QStringLiteral("--include-outputs")));
    // A stop that came while the folders were walked ends here with 130, before any file is
    // touched.
    if (stops.Count() > 0) {
        Message(QCoreApplication::translate("pelaro-cli", "Interrupted before anything was cleaned."));
        return kExitInterrupted;
    }
    {
        // A copy of every path, let go before the run: the run holds its own list.
        QStringList paths;
        paths.reserve(static_cast<qsizetype>(files.size()));
        for (const InputFile& file : files)
            paths << file.path;
        // The warning is built from every collected path, refused ones included.
        const QString raw = RawFiles::Warning(paths, m_request.options);
        if (!raw.isEmpty() && !m_request.quiet)
            Message(QCoreApplication::translate("pelaro-cli", "Warning: %1").arg(raw));
    }
    // A dry run never calls Clean, so m_result keeps what the last Clean left.
    if (m_request.dryRun)
        return DryRun(files);
    return Clean(files, stops);
}

int CleanCommand::Clean(const std::vector<InputFile>& files, Platform::StopRequests& stops)
{
    // Reset first, so Result() is empty when this call cleans nothing or cannot start.
    m_result = CleanResult();
    clsListEmu list = ListToClean(files);
    // Every file was refused, or none was given: Report shows each refused file as skipped, giving
    // exit 1 when there is any and 0 when files is empty.
    if (list.ListCount() == 0)
        return Report(files, CleanResult(), false, 0.0);

    // A missing ExifTool is the engine's to report; a PELARO_EXIFTOOL that names no program is ours.
    QString choiceProblem;
    const QString exifTool = ChosenExifTool(&choiceProblem);
    // Only a set PELARO_EXIFTOOL makes an empty choice fatal here: Report then prints
    // choiceProblem, shows no file lines and gives exit 2.
    if (exifTool.isEmpty() && !qEnvironmentVariableIsEmpty("PELARO_EXIFTOOL")) {
        CleanResult refused;
        refused.internalError = true;
        refused.errorMessage = choiceProblem;
        return Report(files, refused, false, 0.0);
    }
    CleanEnvironment environment;
    environment.exifTool = exifTool;
    // Kept in m_workFolder so Report can name the problem log in it; a problem making it goes to
    // the engine in the environment.
    m_workFolder = WorkFolder(&environment.tempFolderProblem);
    environment.tempFolder = m_workFolder;
    environment.programFolder = Platform::ProgramFolder();
    environment.workers = m_request.jobs;
    environment.ownProcessGroup = true;
    environment.countTagsBefore = m_request.counts;

    // The list moves into the run; *this is the view the run reports to and asks about existing
    // outputs.
    CleaningRun run(std::move(list), m_request.options, environment, *this);
    QEventLoop loop;
    // Finished quits the local loop, which returns control here to take the result.
    QObject::connect(&run, &CleaningRun::Finished, &loop, &QEventLoop::quit);
    bool interrupted = false;
    // Connected with the run as context object, so the handler cannot be called once the run is
    // gone.
    QObject::connect(&stops, &Platform::StopRequests::Requested, &run, [&](int) {
        // Said once; further requests change nothing, as the files in hand must still finish.
        if (!interrupted) {
            m_progress.Clear();
            Message(QCoreApplication::translate("pelaro-cli",
                                                "Stopping: no new file is started; the files in hand are "
                                                "being finished."));
        }
        interrupted = true;
        run.Cancel();
    });
    QElapsedTimer clock;
    clock.start();
    run.Start();
    // A run that finished inside Start has already sent Finished; entering the loop then would
    // wait for a signal that never comes.
    if (run.IsRunning())
        loop.exec();
    m_result = run.TakeResult();
    // The command's own clock in seconds; Report uses it only when the run gives no elapsed time
    // of its own.
    return Report(files, m_result, interrupted, static_cast<double>(clock.elapsed()) / 1000.0);
}

int CleanCommand::DryRun(const std::vector<InputFile>& files)
{
    const clsListEmu list = ListToClean(files);
    // The plan covers only the unrefused files, in list order; next below steps through plan.files
    // once for each of them.
    const RunPlan plan = PlanRun(list, m_request.options, Platform::ProgramFolder());
    qint64 planned = 0, skipped = 0, declined = 0, duplicates = 0;
    size_t next = 0;
    for (const InputFile& file : files) {
        const QString input = QDir::toNativeSeparators(file.path);
        QString output, status, why, line;
        bool exists = false;
        const PlannedFile* planFile = file.refusal.isEmpty() ? &plan.files[next++] : nullptr;
        if (planFile) {
            output = planFile->output;
            exists = planFile->outputExists;
        }
        // A file the command line refused never reached the plan: it is skipped all the same.
        switch (planFile ? OutcomeOf(*planFile, m_request.yes) : PlannedOutcome::Skip) {
        case PlannedOutcome::Skip:
            ++skipped;
            status = QStringLiteral("skipped");
            why = planFile ? planFile->skipReason : file.refusal;
            line = QStringLiteral("%1: %2").arg(input, why);
            break;
        case PlannedOutcome::Duplicate:
            ++duplicates;
            status = QStringLiteral("duplicate");
            why = QCoreApplication::translate("pelaro-cli", "Listed more than once, cleaned once");
            line = QStringLiteral("%1: %2").arg(input, why);
            break;
        case PlannedOutcome::Keep:
            ++declined;
            status = QStringLiteral("declined");
            why = QCoreApplication::translate(
                "pelaro-cli", "The output exists already and would be kept (--yes replaces it)");
            line = QCoreApplication::translate("pelaro-cli", "%1 -> %2 (exists; kept without --yes)")
                       .arg(input, output);
            break;
        case PlannedOutcome::Clean:
            ++planned;
            status = QStringLiteral("planned");
            line = exists ? QCoreApplication::translate("pelaro-cli", "%1 -> %2 (replaces the existing file)")
                                .arg(input, output)
                          : QStringLiteral("%1 -> %2").arg(input, output);
            break;
        }
        if (m_request.json)
            CliOutput::Json(QJsonObject{
                {QStringLiteral("type"), QStringLiteral("file")},
                {QStringLiteral("input"), input},
                {QStringLiteral("output"), CliOutput::TextOrNull(output)},
                {QStringLiteral("status"), status},
                {QStringLiteral("error"), CliOutput::TextOrNull(why)},
                {QStringLiteral("outputExists"), exists},
            });
        else
            CliOutput::Out(line);
    }
    // Only skipped files make exit 1; declined outputs and duplicates still count as done.
    const int exitCode = skipped > 0 ? kExitProblems : kExitDone;
    if (m_request.json)
        CliOutput::Json(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("summary")},
            {QStringLiteral("dryRun"), true},
            {QStringLiteral("files"), static_cast<qint64>(files.size())},
            {QStringLiteral("planned"), planned},
            {QStringLiteral("skipped"), skipped},
            {QStringLiteral("declined"), declined},
            {QStringLiteral("duplicates"), duplicates},
            {QStringLiteral("exitCode"), exitCode},
        });
    // The closing count goes to standard error, so standard output holds only the per-file lines
    // or JSON.
    if (!m_request.quiet)
        Message(QCoreApplication::translate("pelaro-cli", "Dry run, nothing was written. Files to clean: %1.")
                    .arg(planned));
    return exitCode;
}

int CleanCommand::Report(const std::vector<InputFile>& files, const CleanResult& result, bool interrupted,
                         double seconds)
{
    m_progress.Clear();
    // The duration the summary states, so every place names one duration with one rounding; the
    // command's own clock only when the run stated none.
    const qint64 durationMs = result.elapsedMs > 0 ? result.elapsedMs : std::llround(seconds * 1000.0);

    qint64 refused = 0, duplicates = 0, notStarted = 0, withAlarms = 0, unchecked = 0;
    size_t next = 0;
    // A run stopped before it began (while ExifTool was asked its version) ends as one that
    // could not start; its files were simply not started.
    const bool stoppedBeforeStart = result.internalError && interrupted;
    for (const InputFile& file : files) {
        // A run that could not start shows no file lines: only its error message and the JSON
        // summary follow.
        if (result.internalError && !interrupted)
            break;
        FileResult shown;
        shown.listed = file.path;
        // A refused file comes first, as it never reached the run and took no result.
        if (!file.refusal.isEmpty()) {
            ++refused;
            shown.outcome = FileOutcome::Skipped;
            shown.reason = file.refusal;
        } else if (stoppedBeforeStart) {
            shown.outcome = FileOutcome::Cancelled;
        } else if (next < result.files.size()) {
            shown = result.files[next++];
        } else {
            // A file past the end of the run's results gets no line and is not counted.
            continue;
        }
        // The comparisons add 1 or 0 to each count.
        duplicates += shown.outcome == FileOutcome::Duplicate;
        notStarted += shown.outcome == FileOutcome::Cancelled;
        // Findings exist only for a file that was checked; for others alarms and unchecked stay
        // false.
        const FileFindings* findings = shown.checked ? &shown.findings : nullptr;
        const bool alarms = findings && HasAlarms(*findings);
        withAlarms += alarms;
        // A file counts as unchecked when its check ran but reported an error.
        unchecked += findings && !findings->error.isEmpty();
        const QString input = QDir::toNativeSeparators(shown.listed);
        // Only a file that holds the cleaned result is named as the output.
        const bool madeOrKept = shown.outcome == FileOutcome::Cleaned ||
                                shown.outcome == FileOutcome::Declined ||
                                shown.outcome == FileOutcome::Duplicate;

        if (m_request.json) {
            QJsonObject line{
                {QStringLiteral("type"), QStringLiteral("file")},
                {QStringLiteral("input"), input},
                {QStringLiteral("output"), CliOutput::TextOrNull(madeOrKept ? shown.output : QString())},
                {QStringLiteral("status"), StatusName(shown.outcome)},
                {QStringLiteral("result"), VerdictName(VerdictOf(shown))},
                {QStringLiteral("error"),
                 CliOutput::TextOrNull(shown.outcome == FileOutcome::Cleaned ? QString()
                                                                             : WhyNotCleaned(shown))},
                {QStringLiteral("findings"),
                 findings ? CliOutput::FindingsJson(findings->findings) : QJsonArray()},
                {QStringLiteral("alarms"), alarms},
                {QStringLiteral("checkError"), CliOutput::TextOrNull(findings ? findings->error : QString())},
            };
            // The link key appears only when true, so its absence means the file was no link.
            if (shown.throughLink)
                line.insert(QStringLiteral("link"), true);
            // A count that is not known is left out, never given as 0.
            if (m_request.counts && shown.tagsBefore >= 0)
                line.insert(QStringLiteral("tagsBefore"), shown.tagsBefore);
            if (m_request.counts && shown.tagsAfter >= 0)
                line.insert(QStringLiteral("tagsAfter"), shown.tagsAfter);
            CliOutput::Json(line);
            continue;
        }
        // The text form: the cleaned path on standard output; failures and skips on standard error
        // even with --quiet; a kept output only without --quiet; duplicates and files not started
        // print nothing of their own.
        switch (shown.outcome) {
        case FileOutcome::Cleaned:
            CliOutput::Out(shown.output);
            if (shown.throughLink && !m_request.quiet)
                Message(QCoreApplication::translate("pelaro-cli",
                                                    "%1 is a link: the file it leads to was cleaned")
                            .arg(input));
            if (alarms)
                Message(QCoreApplication::translate("pelaro-cli", "%1 still holds identifying metadata: %2")
                            .arg(shown.output, AlarmList(*findings)));
            break;
        case FileOutcome::Failed:
        case FileOutcome::Skipped:
            Message(
                QCoreApplication::translate("pelaro-cli", "not cleaned: %1: %2").arg(input, shown.reason));
            break;
        case FileOutcome::Declined:
            if (!m_request.quiet)
                Message(
                    QCoreApplication::translate("pelaro-cli", "kept: %1 exists already (--yes replaces it)")
                        .arg(shown.output));
            break;
        case FileOutcome::Duplicate:
        case FileOutcome::Cancelled:
            break;
        }
    }

    // The run's skips plus the files the command line refused.
    const qint64 skipped = result.skipped + refused;
    // Exit code precedence: interrupted gives 130 even with failures, then a run that could not
    // start gives 2, then any failed or skipped file gives 1.
    int exitCode = kExitDone;
    if (interrupted)
        exitCode = kExitInterrupted;
    else if (result.internalError)
        exitCode = kExitUsage;
    else if (result.failed + skipped > 0)
        exitCode = kExitProblems;
    // The path is named only when the run asks for it.
    const QString problemLog =
        result.showLogLink ? QDir::toNativeSeparators(ProblemLogPath(m_workFolder)) : QString();

    if (result.internalError && !interrupted)
        Message(result.errorMessage);
    if (!m_request.quiet) {
        // Counts after colons, so no noun needs a plural form of its own.
        QStringList parts;
        parts << QCoreApplication::translate("pelaro-cli", "Files cleaned: %1").arg(result.processed);
        if (result.failed > 0)
            parts << QCoreApplication::translate("pelaro-cli", "failed: %1").arg(result.failed);
        if (skipped > 0)
            parts << QCoreApplication::translate("pelaro-cli", "skipped: %1").arg(skipped);
        if (result.declined > 0)
            parts << QCoreApplication::translate("pelaro-cli", "existing outputs kept: %1")
                         .arg(result.declined);
        if (notStarted > 0)
            parts << QCoreApplication::translate("pelaro-cli", "not started: %1").arg(notStarted);
        // Three cleaned and one failed give "Files cleaned: 3, failed: 1" followed by the duration
        // in seconds.
        QString line = parts.join(QStringLiteral(", ")) +
                       QCoreApplication::translate("pelaro-cli", " (%1 s).").arg(SecondsText(durationMs));
        if (interrupted)
            line = QCoreApplication::translate("pelaro-cli", "Cancelled: %1").arg(line);
        // A run that could not start already printed its error above, so its summary line is left
        // out.
        if (!result.internalError || interrupted)
            Message(line);
        if (!result.whatIsLeftSummary.isEmpty())
            Message(result.whatIsLeftSummary);
        for (const QString& note : SideFileNotes(result.sideFiles, m_request.options))
            Message(note);
        if (result.showErrorInfo)
            Message(result.errorInfo);
        if (!problemLog.isEmpty())
            Message(QCoreApplication::translate("pelaro-cli", "Problem log: %1").arg(problemLog));
    }
    // The JSON summary is written even with --quiet; its summary is null for a run stopped before
    // it began, and its error is null after an interrupt.
    if (m_request.json) {
        CliOutput::Json(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("summary")},
            {QStringLiteral("files"), static_cast<qint64>(files.size())},
            {QStringLiteral("cleaned"), result.processed},
            {QStringLiteral("failed"), result.failed},
            {QStringLiteral("skipped"), skipped},
            {QStringLiteral("declined"), result.declined},
            {QStringLiteral("duplicates"), duplicates},
            {QStringLiteral("notStarted"), notStarted},
            {QStringLiteral("cancelled"), interrupted || result.cancelled},
            {QStringLiteral("elapsedSeconds"), static_cast<double>(durationMs) / 1000.0},
            {QStringLiteral("savedBytes"), result.inputBytes - result.outputBytes},
            {QStringLiteral("movedAway"), result.moved},
            {QStringLiteral("whatIsLeft"), CliOutput::TextOrNull(result.whatIsLeftSummary)},
            {QStringLiteral("filesWithAlarms"), withAlarms},
            {QStringLiteral("uncheckedFiles"), unchecked},
            {QStringLiteral("summary"),
             CliOutput::TextOrNull(stoppedBeforeStart ? QString() : result.summary)},
            {QStringLiteral("problemLog"), CliOutput::TextOrNull(problemLog)},
            {QStringLiteral("sideFiles"), SideFilesJson(result.sideFiles)},
            {QStringLiteral("error"), CliOutput::TextOrNull(interrupted ? QString() : result.errorMessage)},
            {QStringLiteral("exitCode"), exitCode},
        });
    }
    return exitCode;
}
