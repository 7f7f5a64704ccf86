#include "engine/ConsoleRunner.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

ConsoleResult RunConsoleCommand(const QString& program, const QStringList& arguments,
                                const ConsoleOptions& options)
{
    ConsoleResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(options.workingFolder.isEmpty() ? Platform::ProgramFolder()
                                                                : options.workingFolder);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());

    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        result.status = -1;
        result.sConsoleErrors = QCoreApplication::translate("ConsoleRunner", "Could not start %1: %2")
                                    .arg(program, process.errorString());
        return result;
    }

    // QProcess drains both pipes while it waits, so a program that writes megabytes to
    // both streams never blocks on a full pipe.
    QByteArray output;
    QByteArray errors;
    QElapsedTimer clock;
    clock.start();
    const int slice = options.idle ? 50 : 1000;
    bool timedOut = false;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(slice);
        output += process.readAllStandardOutput();
        errors += process.readAllStandardError();
        if (process.state() == QProcess::NotRunning)
            break;
        if (options.timeoutMs >= 0 && clock.elapsed() >= options.timeoutMs) {
            timedOut = true;
            process.kill();
            process.waitForFinished(-1);
            break;
        }
        if (options.idle)
            options.idle();
    }
    output += process.readAllStandardOutput();
    errors += process.readAllStandardError();

    if (timedOut) {
        result.status = -1;
        result.sConsoleErrors =
            QCoreApplication::translate("ConsoleRunner", "%1 did not finish within %2 ms and was stopped.")
                .arg(program)
                .arg(options.timeoutMs);
        return result;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        result.status = -1;
        result.sConsoleErrors = QCoreApplication::translate("ConsoleRunner", "%1 ended abnormally: %2")
                                    .arg(program, process.errorString());
        return result;
    }

    result.status = process.exitCode();
    result.sConsoleOutput = QString::fromUtf8(output);
    result.sConsoleErrors = QString::fromUtf8(errors);
    return result;
}

QString FindExifTool()
{
    const QString local = QDir(Platform::ProgramFolder()).filePath(Platform::ExifToolFileName());
    if (QFileInfo(local).isFile())
        return local;
    return QStandardPaths::findExecutable(Platform::ExifToolFileName());
}

QString ExifToolMissingMessage()
{
    return QCoreApplication::translate(
               "ConsoleRunner",
               "ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the "
               "PATH. Install it (on Debian and Ubuntu: apt-get install "
               "libimage-exiftool-perl) or put %1 beside Pelaro.")
        .arg(Platform::ExifToolFileName(), QDir::toNativeSeparators(Platform::ProgramFolder()));
}
