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
