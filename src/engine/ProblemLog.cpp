/*
 * Names the run's problem log inside the work folder and writes text to it, replacing or
 * appending, through the platform's own-file writer.
 */
#include "engine/ProblemLog.h"

#include "platform/Platform.h"

#include <QDir>

QString ProblemLogPath(const QString& workFolder)
{
    return QDir::toNativeSeparators(QDir(workFolder).filePath(QStringLiteral("pelaro_log.txt")));
}

bool SaveTextToFile(const QString& FileFullPath, const QString& sText, bool Overwrite)
{
    return Platform::WriteOwnFile(FileFullPath, (sText + QStringLiteral("\r\n")).toUtf8(), !Overwrite);
}
