/*
 * Takes the originals that failed a run out of the way, either to the platform's trash or into the
 * folder named in the options under a name not yet taken there. Each path is handled on its own: a
 * success raises Disposal's count, and a failure leaves the file where it is and adds a warning
 * line for the problem log. When anything was moved, the status line is then worded from that
 * count and from where the files went. GetFileNameFromPath and GetUniqueFileName build the name a
 * file gets in the folder, and MoveIntoFolder checks that name once more before it moves the file.
 */
#include "engine/ProblemFiles.h"

#include "platform/FileOps.h"
#include "platform/Platform.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Works on native separators, so a path with either kind of slash splits the same way. For example
// "C:/work/photo.jpg/" becomes "C:\work\photo.jpg", the trailing separator is chopped, and the
// result is "photo.jpg". With no separator at all, lastIndexOf gives -1 and the whole text comes
// back.
QString GetFileNameFromPath(const QString& path)
{
    QString text = QDir::toNativeSeparators(path);
    if (text.endsWith(QDir::separator()))
        text.chop(1);
    return text.mid(text.lastIndexOf(QDir::separator()) + 1);
}

bool RecycleFile(const QString& path, QString* error)
{
    return Platform::MoveToTrash(path, error);
}

QString GetUniqueFileName(const QString& folder, const QString& name)
{
    // A dot at position 0 or no dot at all ("README", ".hidden") means no extension, so the name
    // is returned unchanged even when it is taken.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name;
    const QString base = name.left(dot);
    const QString extension = name.mid(dot + 1);
    QString candidate = name;
    // Probes from " (2)" upwards at the last dot. With "photo.jpg" and "photo (2).jpg" present,
    // the result is "photo (3).jpg". "a.tar.gz" yields "a.tar (2).gz".
    for (qint64 n = 2; Platform::PathExists(folder + candidate); ++n)
        candidate = base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").") + extension;
    return candidate;
}

namespace {

// Moves one original into folder (which ends in a separator) under a free name.
bool MoveIntoFolder(const QString& path, const QString& folder, QString* error)
{
    // One missing level is created; a missing parent means nothing is moved.
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    if (!QFileInfo(folder).isDir()) {
        *error =
            QCoreApplication::translate("ProblemFiles", "the folder %1 does not exist and cannot be created")
                .arg(folder);
        return false;
    }
    const QString name = GetUniqueFileName(folder, GetFileNameFromPath(path));
    // GetUniqueFileName hands back a taken name unchanged when the name has no extension. This
    // check turns that case into an error instead of a move onto an existing file.
    if (Platform::PathExists(folder + name)) {
        *error = QCoreApplication::translate("ProblemFiles", "%1 is taken in %2").arg(name, folder);
        return false;
    }
    return Platform::MoveFileSafely(path, folder + name, false, error);
}

} // namespace

Disposal DisposeProblemFiles(const QStringList& paths, const CleanOptions& options)
{
    Disposal disposal;
    // Only the value 1 selects the folder; every other value sends files to the trash. The
    // trailing separator is needed because MoveIntoFolder builds its targets as folder + name.
    const bool toFolder = options.optProcessingFail == 1;
    QString folder = QDir::toNativeSeparators(options.txtProcessingFailFolder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();

    for (const QString& path : paths) {
        // A path that is no longer a regular file (already gone, or a directory) is skipped
        // silently: it is neither counted nor logged.
        if (!QFileInfo(path).isFile())
            continue;
        QString error;
        const bool moved = toFolder ? MoveIntoFolder(path, folder, &error) : RecycleFile(path, &error);
        if (moved)
            ++disposal.moved;
        else
            disposal.problemLines << QStringLiteral("Warning: %1 - %2")
                                         .arg(QCoreApplication::translate(
                                                  "ProblemFiles",
                                                  "The failed file could not be moved away (%1)")
                                                  .arg(error),
                                              path);
    }
    // The folder is named, so the user knows where to look for them.
    const QString shownFolder = QDir::toNativeSeparators(QDir::cleanPath(options.txtProcessingFailFolder));
    // info stays empty when nothing was moved. The trash wording depends on the platform: "recycle
    // bin" on Windows, "trash" elsewhere.
    if (disposal.moved == 1)
        disposal.info =
            toFolder
                ? QCoreApplication::translate("ProblemFiles", "1 problem file was moved to the folder %1.")
                      .arg(shownFolder)
            : Platform::IsWindows()
                ? QCoreApplication::translate("ProblemFiles", "1 problem file was moved to recycle bin.")
                : QCoreApplication::translate("ProblemFiles", "1 problem file was moved to the trash.");
    else if (disposal.moved > 1)
        disposal.info =
            toFolder
                ? QCoreApplication::translate("ProblemFiles", "%1 problem files were moved to the folder %2.")
                      .arg(disposal.moved)
                      .arg(shownFolder)
            : Platform::IsWindows()
                ? QCoreApplication::translate("ProblemFiles", "%1 problem files were moved to recycle bin.")
                      .arg(disposal.moved)
                : QCoreApplication::translate("ProblemFiles", "%1 problem files were moved to the trash.")
                      .arg(disposal.moved);
    return disposal;
}
