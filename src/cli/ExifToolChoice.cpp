/*
 * Picks the ExifTool program for the command line and talks to it synchronously. ChosenExifTool
 * prefers the PELARO_EXIFTOOL variable and otherwise uses the window's search through
 * FindExifTool. RunAndWait submits one command and turns a local event loop until the reply with
 * the matching id arrives. AskExifToolVersion and ReadingProblem build on RunAndWait to ask for
 * the version and to turn away versions that IsSafeExifToolVersion rejects.
 */
#include "cli/ExifToolChoice.h"

#include "engine/CleaningRun.h"
#include "engine/ConsoleRunner.h"
#include "engine/IExifToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>

QString ChosenExifTool(QString* problem)
{
    // An unset or empty variable both give an empty string here, so either one falls through to
    // the window's own search.
    const QString wanted = qEnvironmentVariable("PELARO_EXIFTOOL");
    if (wanted.isEmpty()) {
        const QString found = FindExifTool();
        if (found.isEmpty() && problem)
            *problem = ExifToolMissingMessage();
        return found;
    }
    // Once the variable is set, a value that names nothing runnable is reported as such rather
    // than falling back to the search.
    const QString program = ExifToolNamedByEnvironment();
    if (program.isEmpty()) {
        if (problem)
            *problem = QCoreApplication::translate("pelaro-cli",
                                                   "PELARO_EXIFTOOL names %1, which is no program that can "
                                                   "be run")
                           .arg(wanted);
        return QString();
    }
    return program;
}

ExifToolReply RunAndWait(IExifToolRunner& runner, const ExifToolCommand& command)
{
    ExifToolReply answer;
    // Stays -1 until Submit returns, so the handler ignores every reply until the id is known.
    int asked = -1;
    bool answered = false;
    QEventLoop loop;
    // Replies always come from the event loop, so the id is known before the reply arrives.
    QObject::connect(&runner, &IExifToolRunner::Finished, &loop, [&](int id, const ExifToolReply& reply) {
        if (id != asked)
            return;
        answer = reply;
        answered = true;
        loop.quit();
    });
    asked = runner.Submit(command);
    // If the reply had already arrived, the quit would have come before exec and would be lost,
    // leaving exec to wait forever.
    if (!answered)
        loop.exec();
    return answer;
}

QString AskExifToolVersion(IExifToolRunner& runner, const QString& program, QString* error)
{
    QString version, failure;
    // A run that succeeds but prints no version counts as one that could not be run.
    if (!ReadExifToolVersion(RunAndWait(runner, ExifToolVersionQuestion()), &version, &failure) ||
        version.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("pelaro-cli", "ExifTool at %1 could not be run: %2")
                         .arg(QDir::toNativeSeparators(program), failure);
        return QString();
    }
    return version;
}

QString ReadingProblem(IExifToolRunner& runner, const QString& program)
{
    QString error;
    const QString version = AskExifToolVersion(runner, program, &error);
    if (version.isEmpty())
        return error;
    // Older versions run code hidden in crafted files; reading is exactly what they must not do.
    if (!IsSafeExifToolVersion(version))
        return ExifToolTooOldMessage(version, program);
    return QString();
}
