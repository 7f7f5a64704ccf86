#include "engine/ConsoleRunner.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString FindExifTool()
{
    const QString local = QDir(Platform::ProgramFolder()).filePath(Platform::ExifToolFileName());
    if (QFileInfo(local).isFile())
        return local;
    // A newer ExifTool kept elsewhere (tools/get-exiftool.sh) can be named without touching the
    // PATH; a name that leads to no program falls through to the PATH.
    const QString named = ExifToolNamedByEnvironment();
    if (!named.isEmpty())
        return named;
    return QStandardPaths::findExecutable(Platform::ExifToolFileName());
}

QString ExifToolNamedByEnvironment()
{
    const QString wanted = qEnvironmentVariable("PELARO_EXIFTOOL");
    if (wanted.isEmpty())
        return QString();
    const bool isPath = wanted.contains(QLatin1Char('/')) || wanted.contains(QDir::separator());
    const QString program =
        isPath ? QDir::current().absoluteFilePath(wanted) : QStandardPaths::findExecutable(wanted);
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        return QString();
    return QDir::toNativeSeparators(program);
}

QString ExifToolMissingMessage()
{
    // Windows has no package for it: the advice is the download that runs without installing.
    const QString message =
        Platform::IsWindows()
            ? QCoreApplication::translate(
                  "ConsoleRunner", "ExifTool was not found. Pelaro looked for %1 in its own folder (%2) "
                                   "and on the PATH. Put %1 (the Windows executable from exiftool.org, "
                                   "with its exiftool_files folder) beside Pelaro.")
            : QCoreApplication::translate(
                  "ConsoleRunner", "ExifTool was not found. Pelaro looked for %1 in its own folder (%2) "
                                   "and on the PATH. Install it (on Debian and Ubuntu: apt-get install "
                                   "libimage-exiftool-perl) or put %1 beside Pelaro.");
    return message.arg(Platform::ExifToolFileName(), QDir::toNativeSeparators(Platform::ProgramFolder()));
}
