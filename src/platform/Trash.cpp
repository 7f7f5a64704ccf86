/*
 * Sends files to the user's trash: on Windows through QFile::moveToTrash, elsewhere by hand into
 * the freedesktop home trash. The POSIX path finds the trash folder, makes sure it and its files
 * and info folders are this user's own folders, reserves a free name by creating the .trashinfo
 * record exclusively, then moves the file under that name. The record is written before the move
 * and removed again when the move fails.
 */
#include "platform/Trash.h"

#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

#ifndef Q_OS_WIN
// A folder of the trash, created owner-only when missing; false when it is no folder of ours.
bool EnsureTrashFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // EEXIST is let through because something already holds the name; the lstat below then decides
    // whether it is this user's folder and not a link to one.
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    return lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

// The trash's record of where a file came from, so it can be restored there.
QByteArray TrashInfo(const QString& originalPath)
{
    // Percent-encoded as a URL path, slashes kept.
    const QByteArray path = QUrl::toPercentEncoding(originalPath, "/");
    // DeletionDate is local time without a zone, as in 2024-01-31T09:05:00 shaped text.
    return "[Trash Info]\nPath=" + path + "\nDeletionDate=" +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "\n";
}

// Creates info/<name>.trashinfo exclusively for the first free name; returns that name.
QString ReserveTrashName(const QString& trash, const QString& fileName, const QByteArray& info)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a leading dot in the base: ".bashrc" becomes ".bashrc (2)", while "a.jpg"
    // becomes "a (2).jpg".
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    // At most 9999 names are tried; when all are taken the result is empty.
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? fileName : base + QStringLiteral(" (%1)").arg(n) + extension;
        // A name already used in files/ is skipped even when it has no record in info/.
        if (PathExists(trash + QStringLiteral("/files/") + name))
            continue;
        const QByteArray infoPath =
            QFile::encodeName(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        // O_EXCL makes the reservation atomic: of two processes trashing the same name only one
        // creates the record, and the other moves on to the next number.
        const int fd = open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return QString();
        }
        // One write call; a short write counts as failure and the half-written record is removed.
        const bool written = write(fd, info.constData(), static_cast<size_t>(info.size())) == info.size();
        if (close(fd) != 0 || !written) {
            unlink(infoPath.constData());
            return QString();
        }
        return name;
    }
    return QString();
}
#endif

} // namespace

QString HomeTrashFolder()
{
#ifdef Q_OS_WIN
    return QString();
#else
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // Desktops take XDG_DATA_HOME only when it is absolute; a relative one counts as unset.
    if (data.isEmpty() || QDir::isRelativePath(data)) {
        const QString home = QDir::homePath();
        // With no usable home the trash is empty text, which MoveToTrash reports as having no
        // trash.
        if (home.isEmpty() || QDir::isRelativePath(home))
            return QString();
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/Trash"));
#endif
}

bool MoveToTrash(const QString& path, QString* error)
{
#ifdef Q_OS_WIN
    if (QFile::moveToTrash(path))
        return true;
    SetError(error, QCoreApplication::translate("Trash", "the recycle bin refused it"));
    return false;
#else
    const QString trash = HomeTrashFolder();
    if (trash.isEmpty()) {
        SetError(error, QCoreApplication::translate("Trash", "no home folder to keep a trash in"));
        return false;
    }
    // The data folder itself may be missing on a fresh account.
    if (!QDir().mkpath(QFileInfo(trash).absolutePath()) || !EnsureTrashFolder(trash) ||
        !EnsureTrashFolder(trash + QStringLiteral("/files")) ||
        !EnsureTrashFolder(trash + QStringLiteral("/info"))) {
        SetError(error,
                 QCoreApplication::translate("Trash", "the trash folder %1 cannot be used").arg(trash));
        return false;
    }
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    const QString name = ReserveTrashName(trash, info.fileName(), TrashInfo(absolute));
    if (name.isEmpty()) {
        SetError(error, QCoreApplication::translate("Trash", "no free name in the trash %1").arg(trash));
        return false;
    }
    QString moveError;
    if (MoveFileSafely(absolute, trash + QStringLiteral("/files/") + name, false, &moveError))
        return true;
    // The reserved record is dropped so the trash lists nothing that is not in files/.
    QFile::remove(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
    SetError(error, moveError);
    return false;
#endif
}

} // namespace Platform
