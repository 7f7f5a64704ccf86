#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

#ifndef Q_OS_WIN
QString SystemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

FileIdentity IdentityFrom(const struct stat& status)
{
    FileIdentity identity;
    if (!S_ISREG(status.st_mode))
        return identity;
    identity.valid = true;
    identity.device = quint64(status.st_dev);
    identity.file = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
#ifdef Q_OS_MACOS
    const timespec& modified = status.st_mtimespec;
#else
    const timespec& modified = status.st_mtim;
#endif
    identity.modified = qint64(modified.tv_sec) * 1000000000 + modified.tv_nsec;
    return identity;
}

// Copies the open file in to a new file at target (created exclusively, owner-only until the
// mode of the original is set), writing everything or nothing. sync: on the disk before it
// counts as written (a copy that replaces a file); a work copy read at once need not be.
bool CopyInto(int in, const QByteArray& target, mode_t mode, QString* error, bool sync = true)
{
    const int out = open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            SetError(error, SystemError(errno));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                SetError(error, SystemError(w < 0 ? errno : ENOSPC));
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    if (ok && sync && fsync(out) != 0) {
        SetError(error, SystemError(errno));
        ok = false;
    }
    if (ok)
        fchmod(out, mode & 07777);
    if (close(out) != 0 && ok) {
        SetError(error, SystemError(errno));
        ok = false;
    }
    return ok;
}
#endif

} // namespace

bool RenameFile(const QString& from, const QString& to, bool replace, QString* error)
{
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    const DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (MoveFileExW(source.c_str(), target.c_str(), flags))
        return true;
    SetError(error, QCoreApplication::translate("FileOps", "Windows error %1").arg(GetLastError()));
    return false;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (replace) {
        if (rename(source.constData(), target.constData()) == 0)
            return true;
        SetError(error, SystemError(errno));
        return false;
    }
    // A hard link fails when the target exists, so nothing that appeared there meanwhile is ever
    // replaced; the old name goes only once the new one is in place.
    if (link(source.constData(), target.constData()) == 0) {
        unlink(source.constData());
        return true;
    }
    const int linkError = errno;
    if (linkError == EEXIST) {
        SetError(error, SystemError(EEXIST));
        return false;
    }
    // File systems without hard links: test and rename (a narrow window, but never a loss of
    // the source).
    if (PathExists(to)) {
        SetError(error, SystemError(EEXIST));
        return false;
    }
    if (rename(source.constData(), target.constData()) == 0)
        return true;
    SetError(error, SystemError(errno));
    return false;
#endif
}

bool MoveFileSafely(const QString& from, const QString& to, bool replace, QString* error)
{
    QString renameError;
    if (RenameFile(from, to, replace, &renameError))
        return true;
#ifdef Q_OS_WIN
    // MoveFileEx copies across volumes itself only when asked to; do it with checks here.
    const QString temporary = to + QStringLiteral(".pelaro-part");
    if (!QFile::copy(from, temporary)) {
        QFile::remove(temporary);
        SetError(error, renameError);
        return false;
    }
    if (QFileInfo(temporary).size() != QFileInfo(from).size() || !RenameFile(temporary, to, replace, error)) {
        QFile::remove(temporary);
        return false;
    }
    return QFile::remove(from);
#else
    const QByteArray source = QFile::encodeName(from);
    if (!replace && PathExists(to)) {
        SetError(error, SystemError(EEXIST));
        return false;
    }
    // Only a move to another file system is worth a copy; any other failure is final.
    struct stat sourceInfo;
    if (lstat(source.constData(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        SetError(error, renameError);
        return false;
    }
    const QFileInfo targetInfo(to);
    const QString temporary = targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                              QStringLiteral(".pelaro-") +
                              QString::number(QRandomGenerator::global()->generate(), 36);
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int in = open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    bool ok = CopyInto(in, temporaryName, sourceInfo.st_mode, error);
    close(in);
    struct stat copyInfo;
    if (ok && (lstat(temporaryName.constData(), &copyInfo) != 0 || copyInfo.st_size != sourceInfo.st_size)) {
        SetError(error, QCoreApplication::translate("FileOps", "the copy is incomplete"));
        ok = false;
    }
    if (ok)
        ok = RenameFile(temporary, to, replace, error);
    if (!ok) {
        unlink(temporaryName.constData());
        return false;
    }
    if (unlink(source.constData()) != 0) {
        // The copy is complete; the original could not be removed, so both stay.
        SetError(error, SystemError(errno));
        return false;
    }
    return true;
#endif
}

QString PrivateFolderIn(const QString& base, QString* error)
{
    if (base.isEmpty()) {
        SetError(error, QCoreApplication::translate("FileOps", "no folder given"));
        return QString();
    }
#ifdef Q_OS_WIN
    // A TEMP folder on Windows belongs to its user already.
    const QString folder = QDir(base).filePath(QStringLiteral("pelaro"));
    if (!QDir().mkpath(folder)) {
        SetError(
            error,
            QCoreApplication::translate("FileOps", "cannot create %1").arg(QDir::toNativeSeparators(folder)));
        return QString();
    }
    return folder;
#else
    const QString folder = QDir(base).filePath(QStringLiteral("pelaro-%1").arg(geteuid()));
    const QByteArray native = QFile::encodeName(folder);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        SetError(
            error,
            QCoreApplication::translate("FileOps", "cannot create %1: %2").arg(folder, SystemError(errno)));
        return QString();
    }
    struct stat info;
    if (lstat(native.constData(), &info) != 0) {
        SetError(
            error,
            QCoreApplication::translate("FileOps", "cannot read %1: %2").arg(folder, SystemError(errno)));
        return QString();
    }
    if (!S_ISDIR(info.st_mode)) {
        SetError(error, QCoreApplication::translate("FileOps",
                                                    "%1 is not a folder (it may be a link somebody planted)")
                            .arg(folder));
        return QString();
    }
    if (info.st_uid != geteuid()) {
        SetError(error, QCoreApplication::translate("FileOps", "%1 belongs to another user").arg(folder));
        return QString();
    }
    if ((info.st_mode & 0077) != 0 && chmod(native.constData(), 0700) != 0) {
        SetError(error, QCoreApplication::translate("FileOps", "cannot close %1 to other users: %2")
                            .arg(folder, SystemError(errno)));
        return QString();
    }
    return folder;
#endif
}

std::optional<QByteArray> ReadOwnFile(const QString& path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
#else
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer that never comes.
    const int fd = open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return std::nullopt;
    }
    QByteArray data;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    close(fd);
    return data;
#endif
}

bool NarrowPermissions(const QString& from, const QString& to, QString* error)
{
    const QFileDevice::Permissions original = QFile::permissions(from);
    const QFileDevice::Permissions copy = QFile::permissions(to);
    const QFileDevice::Permissions narrowed = copy & original;
    if (narrowed == copy && original != QFileDevice::Permissions())
        return true;
    // An original whose permissions cannot be read gives the copy none beyond its owner's.
    if (!QFile::setPermissions(to, original == QFileDevice::Permissions()
                                       ? copy & (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                                       : narrowed)) {
        SetError(error, QCoreApplication::translate("FileOps", "cannot set the permissions"));
        return false;
    }
    return true;
}

void StartWriting(const QString& path)
{
#ifdef Q_OS_LINUX
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    close(fd);
#else
    Q_UNUSED(path)
#endif
}

bool SameContents(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    constexpr qint64 kBlock = 1 << 16;
    QByteArray left(kBlock, Qt::Uninitialized);
    QByteArray right(kBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 n = first.read(left.data(), kBlock);
        const qint64 m = second.read(right.data(), kBlock);
        if (n != m || n < 0)
            return false;
        if (n == 0)
            return first.atEnd() && second.atEnd();
        if (std::memcmp(left.constData(), right.constData(), size_t(n)) != 0)
            return false;
    }
}

QStringList UndecodableFileNames(const QString& folder)
{
    QStringList names;
#ifndef Q_OS_WIN
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw.startsWith('.'))
            continue;
        const QString name = QFile::decodeName(raw);
        if (QFile::encodeName(name) == raw)
            continue;
        struct stat info;
        if (fstatat(dirFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names << name;
    }
    closedir(dir);
    names.sort();
#else
    Q_UNUSED(folder)
#endif
    return names;
}

bool HeldByAnotherProgram(const QString& path)
{
#ifdef Q_OS_WIN
    // Asking for as little as a reader needs, and sharing everything: only a program that
    // shares nothing makes this fail with a sharing or lock violation.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
#else
    Q_UNUSED(path)
    return false;
#endif
}

FileIdentity IdentityOf(const QString& path)
{
    FileIdentity identity;
#ifdef Q_OS_WIN
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // A reparse point (a link) is opened itself, and is then no regular file.
    HANDLE handle = CreateFileW(
        name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info;
    const bool read = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!read || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return identity;
    identity.valid = true;
    identity.device = info.dwVolumeSerialNumber;
    identity.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    identity.modified =
        qint64((quint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
#else
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity = IdentityFrom(status);
#endif
    return identity;
}

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
#ifdef Q_OS_WIN
    file.setFileName(path);
    if (QFileInfo(path).isSymLink() || !QFileInfo(path).isFile())
        return false;
    return file.open(QIODevice::ReadOnly | mode);
#else
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer that never comes.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return false;
    }
    // Reads of a regular file never block; a plain descriptor reads as every other file does.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly | mode, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return false;
    }
    return true;
#endif
}

bool OthersMayReplace(const QString& path)
{
#ifdef Q_OS_WIN
    // Folders are guarded by access lists there; a user's own folders are theirs alone.
    Q_UNUSED(path)
    return false;
#else
    struct stat folder;
    const QString parent = QFileInfo(path).absolutePath();
    if (stat(QFile::encodeName(parent).constData(), &folder) != 0)
        return true;
    // The folder's owner may always replace what is in it; root is trusted like the user.
    const uid_t me = geteuid();
    if (folder.st_uid != me && folder.st_uid != 0)
        return true;
    // In a sticky folder (like /tmp) only a file's owner and the folder's may rename or remove
    // it, so a file of this user's stays the file it is.
    struct stat file;
    if ((folder.st_mode & S_ISVTX) != 0)
        return lstat(QFile::encodeName(path).constData(), &file) != 0 || file.st_uid != me;
    if ((folder.st_mode & S_IWOTH) != 0)
        return true;
    if ((folder.st_mode & S_IWGRP) == 0)
        return false;
    // A folder open to its group is the user's alone when the group is the user's own private
    // one (umask 002 makes every folder so); a group with other members is shared.
    if (folder.st_gid != getegid())
        return true;
    const group* owners = getgrgid(folder.st_gid);
    const passwd* user = getpwuid(me);
    if (!owners || !user)
        return true;
    for (char** member = owners->gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, user->pw_name) != 0)
            return true;
    }
    return false;
#endif
}

bool PinFile(const QString& path, const QString& pin, FileIdentity* identity, QString* error)
{
    QFile in;
    if (!OpenRegularFile(in, path, QIODevice::Unbuffered)) {
        SetError(error, QCoreApplication::translate("FileOps",
                                                    "it is no regular file (it may be a link put there)"));
        return false;
    }
#ifdef Q_OS_WIN
    if (identity)
        *identity = IdentityOf(path);
    if (!QFile::copy(path, pin)) {
        QFile::remove(pin);
        SetError(error, QCoreApplication::translate("FileOps", "cannot create %1").arg(pin));
        return false;
    }
    return true;
#else
    const int fd = in.handle();
    struct stat info;
    if (fstat(fd, &info) != 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    if (identity)
        *identity = IdentityFrom(info);
    const QByteArray target = QFile::encodeName(pin);
    // A hard link to the opened file itself, reached through the descriptor: no name of the
    // original is looked up again. It fails across file systems, and for other users' files
    // where the system protects hard links; a copy then does.
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(fd);
    if (linkat(AT_FDCWD, opened.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST) {
        SetError(error, SystemError(EEXIST));
        return false;
    }
    if (!CopyInto(fd, target, info.st_mode, error, false)) {
        unlink(target.constData());
        return false;
    }
    struct stat copied;
    if (lstat(target.constData(), &copied) != 0 || copied.st_size != info.st_size) {
        unlink(target.constData());
        SetError(error, QCoreApplication::translate("FileOps", "the file changed while it was read"));
        return false;
    }
    return true;
#endif
}

bool PathExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool MakePrivateFolder(const QString& path, QString* error)
{
#ifdef Q_OS_WIN
    if (PathExists(path) || !QDir().mkdir(path)) {
        SetError(
            error,
            QCoreApplication::translate("FileOps", "cannot create %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
#else
    if (mkdir(QFile::encodeName(path).constData(), 0700) != 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    return true;
#endif
}

bool IsOwnFolder(const QString& path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
#else
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid();
#endif
}

bool IsOwnedByCurrentUser(const QString& path)
{
#ifdef Q_OS_WIN
    return QFileInfo::exists(path);
#else
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == geteuid();
#endif
}

bool CopyOwnerAndPermissions(const QString& from, const QString& to, QString* error)
{
#ifdef Q_OS_WIN
    if (!QFile::setPermissions(to, QFile::permissions(from))) {
        SetError(error, QCoreApplication::translate("FileOps", "cannot set the permissions"));
        return false;
    }
    return true;
#else
    struct stat info;
    if (stat(QFile::encodeName(from).constData(), &info) != 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    const QByteArray target = QFile::encodeName(to);
    // Owner first: a change of owner clears the set-id bits the mode then brings back. Only
    // root may give a file away; anybody else keeps the copy as their own, as ExifTool does.
    if (lchown(target.constData(), info.st_uid, info.st_gid) != 0 &&
        lchown(target.constData(), static_cast<uid_t>(-1), info.st_gid) != 0) {
        // Not in the original's group either: the copy keeps this user's.
    }
    if (chmod(target.constData(), info.st_mode & 07777) != 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    return true;
#endif
}

bool IsSpecialFile(const QString& path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
#else
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
#endif
}

} // namespace Platform
