/*
 * Carries out the commands that only read files: show, check and --version. Each one finds
 * ExifTool through ChosenExifTool and starts an ExifToolPool whose setup sets only the program.
 * Show and check then call ReadingProblem before any file is read, and answer kExitUsage when
 * ExifTool is missing or turned away. Show sends one listing command through RunAndWait. Check
 * collects its inputs, runs a WhatIsLeftCheck inside a local event loop, and reports per file or
 * as a whole. --version only prints, and it exits with kExitDone on every path.
 */
#include "cli/ReadingCommands.h"

#include "cli/CliExit.h"
#include "cli/CliOutput.h"
#include "cli/CliRequest.h"
#include "cli/ExifToolChoice.h"
#include "cli/InputFiles.h"
#include "engine/CleaningRun.h"
#include "engine/ExifToolPool.h"
#include "engine/WhatIsLeft.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace {

using CliOutput::Message;

// The ExifTool to read with, or empty after saying why there is none.
QString ReadingExifTool()
{
    QString problem;
    const QString exifTool = ChosenExifTool(&problem);
    if (exifTool.isEmpty())
        Message(problem);
    return exifTool;
}

ExifToolSetup SetupFor(const QString& exifTool)
{
    ExifToolSetup setup;
    setup.program = exifTool;
    return setup;
}

} // namespace

int RunShow(const CliRequest& request)
{
    // Only the first path is used. It is made absolute against the working folder, so the message
    // and ExifTool see the same form.
    const QString path =
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(request.paths.constFirst()));
    // ExifTool would list every file of a folder.
    if (QFileInfo(path).isDir()) {
        Message(QCoreApplication::translate("pelaro-cli", "%1 is a folder; show takes one file").arg(path));
        return kExitUsage;
    }
    // ExifTool is looked for only after the folder test, so that mistake is reported even when no
    // ExifTool exists.
    const QString exifTool = ReadingExifTool();
    if (exifTool.isEmpty())
        return kExitUsage;
    // As the window's viewer reads: on an ExifTool worker, after the version check.
    ExifToolPool pool(SetupFor(exifTool), 1);
    const QString problem = ReadingProblem(pool, exifTool);
    if (!problem.isEmpty()) {
        Message(problem);
        return kExitUsage;
    }
    ExifToolCommand command;
    if (request.json)
        command.arguments << QStringLiteral("-json");
    // Absolute, so a name that starts with "-" is never read as an option.
    command.arguments << QStringLiteral("-a") << QStringLiteral("-G1") << QStringLiteral("-s") << path;
    command.files << path;
    const ExifToolReply reply = RunAndWait(pool, command);
    // Anything but a completed run with status 0 counts as unreadable and gives kExitProblems.
    if (reply.ending != ExifToolReply::Ending::Completed || reply.status != 0) {
        // ExifTool's own error text is preferred; the runner's failureText is used only when
        // ExifTool wrote nothing.
        QString reason = reply.errors.trimmed();
        if (reason.isEmpty())
            reason = reply.failureText;
        // Drops the trailing " - " plus path, since the message names the path already. For
        // example, "Error: File not found - /a/b.jpg" becomes "Error: File not found".
        reason.replace(QStringLiteral(" - ") + path, QString());
        Message(QCoreApplication::translate("pelaro-cli", "%1 could not be read: %2").arg(path, reason));
        return kExitProblems;
    }
    QString text = reply.output;
    if (!request.json) {
        // The first line names ExifTool's version, which says nothing about the file; the
        // window's viewer leaves it out too.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
        // With no newline at all, the whole output is kept as it is.
        text = lineEnd < 0 ? text : text.mid(lineEnd + 1);
    }
    CliOutput::OutRaw(text.toUtf8());
    return kExitDone;
}

int RunCheck(const CliRequest& request)
{
    std::vector<InputFile> inputs;
    QString error;
    // refuseUnsupported is false, so every named file is handed to the check whatever its type.
    if (!CollectInputFiles(request, false, inputs, &error)) {
        Message(error);
        return kExitUsage;
    }
    const QString exifTool = ReadingExifTool();
    if (exifTool.isEmpty())
        return kExitUsage;
    // Sized by --jobs, the same way a clean run is.
    ExifToolPool pool(SetupFor(exifTool), request.jobs);
    const QString problem = ReadingProblem(pool, exifTool);
    if (!problem.isEmpty()) {
        Message(problem);
        return kExitUsage;
    }
    QStringList files;
    for (const InputFile& input : inputs)
        files << QDir::toNativeSeparators(input.path);

    WhatIsLeftCheck check(pool);
    // The reasons name the version that would remove what this one cannot.
    check.SetExifToolVersion(AskExifToolVersion(pool, exifTool, nullptr));
    QEventLoop loop;
    QObject::connect(&check, &WhatIsLeftCheck::Finished, &loop, &QEventLoop::quit);
    // The loop is entered only while the check still runs; a Finished sent from inside Start would
    // quit a loop that was not yet running.
    check.Start(files, request.options, CheckedFiles::AsTheyAre);
    if (check.IsRunning())
        loop.exec();

    const std::vector<FileFindings>& results = check.Results();
    qint64 withAlarms = 0, unchecked = 0;
    for (const FileFindings& file : results) {
        // Each file is counted in every tally that applies to it.
        const bool alarms = HasAlarms(file);
        withAlarms += alarms;
        unchecked += !file.error.isEmpty();
        if (request.json)
            CliOutput::Json(QJsonObject{
                {QStringLiteral("type"), QStringLiteral("file")},
                {QStringLiteral("file"), file.path},
                {QStringLiteral("alarms"), alarms},
                {QStringLiteral("error"), CliOutput::TextOrNull(file.error)},
                {QStringLiteral("findings"), CliOutput::FindingsJson(file.findings)},
            });
    }
    // For example, 3 files with one showing alarms and none unreadable gives 1 + 0 > 0, so
    // kExitProblems.
    const int exitCode = withAlarms + unchecked > 0 ? kExitProblems : kExitDone;
    // With --json each file already has its own line above, and the summary comes last; --quiet
    // silences only the text report.
    if (request.json)
        CliOutput::Json(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("summary")},
            {QStringLiteral("files"), static_cast<qint64>(results.size())},
            {QStringLiteral("filesWithAlarms"), withAlarms},
            {QStringLiteral("uncheckedFiles"), unchecked},
            {QStringLiteral("whatIsLeft"), WhatIsLeftSummary(results, CheckedFiles::AsTheyAre)},
            {QStringLiteral("exitCode"), exitCode},
        });
    else if (!request.quiet)
        CliOutput::OutRaw(WhatIsLeftReport(results, CheckedFiles::AsTheyAre).toUtf8());
    return exitCode;
}

int RunVersion()
{
    // Goes to standard output. A missing or failing ExifTool is printed there too, as part of the
    // answer, so --version never fails.
    CliOutput::Out(QCoreApplication::translate("pelaro-cli", "Pelaro %1 (pelaro-cli)")
                       .arg(QCoreApplication::applicationVersion()));
    QString problem;
    const QString exifTool = ChosenExifTool(&problem);
    if (exifTool.isEmpty()) {
        CliOutput::Out(QCoreApplication::translate("pelaro-cli", "ExifTool: none (%1)").arg(problem));
        return kExitDone;
    }
    // One worker is enough for the single version question. No ReadingProblem test is made here,
    // because no file is read.
    ExifToolPool pool(SetupFor(exifTool), 1);
    const QString version = AskExifToolVersion(pool, exifTool, &problem);
    if (version.isEmpty()) {
        CliOutput::Out(QCoreApplication::translate("pelaro-cli", "ExifTool: %1").arg(problem));
        return kExitDone;
    }
    QString line = QCoreApplication::translate("pelaro-cli", "ExifTool %1 at %2")
                       .arg(version, QDir::toNativeSeparators(exifTool));
    // A version that is too old is still shown, with kOldestSafeExifTool named beside it.
    if (!IsSafeExifToolVersion(version))
        line += QCoreApplication::translate("pelaro-cli", " (too old: Pelaro runs ExifTool %1 or newer)")
                    .arg(kOldestSafeExifTool);
    CliOutput::Out(line);
    return kExitDone;
}
