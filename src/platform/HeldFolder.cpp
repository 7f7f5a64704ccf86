/*
 * Opens a folder once and then works on what was opened rather than on its name. On POSIX the
 * descriptor m_fd anchors every later call: names are resolved relative to it with links not
 * followed. A subfolder made by MakePrivateFolder is remembered by its device and inode
 * (FolderId), and IsStillPrivateFolder, RemoveFileIn, MoveOutOf and RemoveOwnFolder check that id
 * and this user's ownership before they touch it. On Windows the path is used each time and the id
 * is ignored. A failed open leaves m_error set, and IsOpen reports it.
 */
#include "platform/HeldFolder.h"

#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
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
// Turns an errno value into the system's text for it. Callers pass an errno saved before any later
// call could change it.
QString SystemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// True when group is this user's own: their primary group, with no other member named.
bool IsOwnGroup(gid_t gid)
{
    // The group must be the effective user's primary group, and every listed member must be that
    // user's own name; an empty member list passes. Example: group "ann" with no members gives
    // true, but members {"ann","bob"} give false as soon as "bob" is reached.
    const passwd* user = getpwuid(geteuid());
    if (!user || user->pw_gid != gid)
        return false;
    const QByteArray name(user->pw_name);
    const struct group* entry = getgrgid(gid);
    if (!entry)
        return false;
    for (char** member = entry->gr_mem; member && *member; ++member) {
        if (name != *member)
            return false;
    }
    return true;
}

// Describes name inside the open folder fd as it stands, so a link there is reported as a link and
// not as its target.
bool StatAt(int fd, const QString& name, struct stat* info)
{
    return fstatat(fd, QFile::encodeName(name).constData(), info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Removes everything in the open folder fd; folders inside are entered without following a
// link, and a link is removed as a link.
bool RemoveContents(int fd)
{
    // fdopendir takes ownership of the descriptor it is given, and closedir closes it, so the
    // listing works on a duplicate. The caller's fd stays open for the fstatat and unlinkat calls
    // below.
    const int listFd = dup(fd);
    if (listFd < 0)
        return false;
    DIR* dir = fdopendir(listFd);
    if (!dir) {
        close(listFd);
        return false;
    }
    bool ok = true;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat info;
        if (fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        // A subfolder is opened with O_NOFOLLOW, so a link swapped in after the fstatat fails to
        // open instead of being followed. A failure marks the result false but the walk goes on
        // with the other entries.
        if (S_ISDIR(info.st_mode)) {
            const int inner = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0) {
                ok = false;
                continue;
            }
            // The contents go first because unlinkat with AT_REMOVEDIR only removes an empty
            // folder.
            ok = RemoveContents(inner) && ok;
            close(inner);
            ok = unlinkat(fd, name, AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = unlinkat(fd, name, 0) == 0 && ok;
        }
    }
    closedir(dir);
    return ok;
}
#endif

} // namespace

// The path is cleaned and given native separators once, so PathOf joins names onto a canonical
// base.
HeldFolder::HeldFolder(const QString& path) : m_path(QDir::toNativeSeparators(QDir::cleanPath(path)))
{
#ifdef Q_OS_WIN
    if (!QFileInfo(m_path).isDir())
        m_error = QCoreApplication::translate("HeldFolder", "not a folder");
#else
    // The open follows a link at the path itself. After this the descriptor, not the name,
    // identifies the folder, and O_CLOEXEC keeps it out of child processes.
    m_fd = open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        m_error = SystemError(errno);
#endif
}

HeldFolder::~HeldFolder()
{
#ifndef Q_OS_WIN
    if (m_fd >= 0)
        close(m_fd);
#endif
}

bool HeldFolder::IsOpen() const
{
    // Openness is read from m_error alone, which the constructor sets only when the open or the
    // folder check fails.
    return m_error.isEmpty();
}

QString HeldFolder::PathOf(const QString& name) const
{
    return m_path + QDir::separator() + name;
}

bool HeldFolder::KeepsOwnNamesSafe(QString* why) const
{
#ifdef Q_OS_WIN
    // Windows asks for delete permission on the entry itself to rename it, and nobody else has
    // that on what this user makes in a folder of theirs.
    Q_UNUSED(why)
    return IsOpen();
#else
    struct stat info;
    // When the constructor's open failed, its recorded reason is reported rather than whatever
    // errno holds now.
    if (m_fd < 0 || fstat(m_fd, &info) != 0) {
        SetError(why, m_error.isEmpty() ? SystemError(errno) : m_error);
        return false;
    }
    const bool sticky = (info.st_mode & S_ISVTX) != 0;
    // Only a folder of this user's or of root is accepted, since only the owner (besides root)
    // could rename entries in a sticky folder.
    if (info.st_uid != geteuid() && info.st_uid != 0) {
        SetError(why, QCoreApplication::translate(
                          "HeldFolder",
                          "the folder belongs to another user, who could replace what Pelaro makes in "
                          "it; choose a folder of your own"));
        return false;
    }
    // Many systems give each user a group of their own and let it write: that group is as
    // private as the user.
    const bool othersWrite =
        (info.st_mode & S_IWOTH) != 0 ||
        ((info.st_mode & S_IWGRP) != 0 && !(info.st_uid == geteuid() && IsOwnGroup(info.st_gid)));
    // Example: /tmp at mode 1777 owned by root is writable by others but sticky, so it is
    // accepted. A folder at 0775 is accepted only when its owner is this user and its group is
    // this user's private group.
    if (othersWrite && !sticky) {
        SetError(why, QCoreApplication::translate(
                          "HeldFolder",
                          "other users may rename what is in the folder (it is writable by others and "
                          "not sticky); choose a folder of your own"));
        return false;
    }
    return true;
#endif
}

QStringList HeldFolder::Names(const QString& prefix) const
{
    QStringList names;
#ifdef Q_OS_WIN
    const QStringList filters = prefix.isEmpty() ? QStringList() : QStringList{prefix + QLatin1Char('*')};
    names = QDir(m_path).entryList(filters,
                                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
#else
    // The prefix is compared as encoded bytes with strncmp. An empty prefix compares zero bytes
    // and so matches every entry.
    const QByteArray start = QFile::encodeName(prefix);
    if (m_fd < 0)
        return names;
    const int listFd = dup(m_fd);
    if (listFd < 0)
        return names;
    DIR* dir = fdopendir(listFd);
    if (!dir) {
        close(listFd);
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
            std::strncmp(entry->d_name, start.constData(), static_cast<size_t>(start.size())) == 0)
            names << QFile::decodeName(entry->d_name);
    }
    closedir(dir);
#endif
    return names;
}

bool HeldFolder::IsOwnFile(const QString& name) const
{
#ifdef Q_OS_WIN
    const QFileInfo info(PathOf(name));
    return info.isFile() && !info.isSymLink();
#else
    struct stat info;
    // The file must be a regular file, not a link, owned by the effective user. The Windows branch
    // checks only that it is a file and not a link.
    return StatAt(m_fd, name, &info) && S_ISREG(info.st_mode) && info.st_uid == geteuid();
#endif
}

bool HeldFolder::IsOwnFolder(const QString& name) const
{
#ifdef Q_OS_WIN
    const QFileInfo info(PathOf(name));
    return info.isDir() && !info.isSymLink() && !info.isJunction();
#else
    struct stat info;
    return StatAt(m_fd, name, &info) && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
#endif
}

bool HeldFolder::Exists(const QString& name) const
{
#ifdef Q_OS_WIN
    return PathExists(PathOf(name));
#else
    struct stat info;
    // Any failure other than ENOENT, such as EACCES, counts as the name being taken. A dangling
    // link counts as well, since it is not followed.
    return StatAt(m_fd, name, &info) || errno != ENOENT;
#endif
}

bool HeldFolder::MakePrivateFolder(const QString& name, FolderId* id, QString* error) const
{
#ifdef Q_OS_WIN
    *id = FolderId{};
    return Platform::MakePrivateFolder(PathOf(name), error);
#else
    const QByteArray native = QFile::encodeName(name);
    // mkdirat fails with EEXIST when anything already has the name, so success means the folder is
    // new. Its mode is 0700 at most, after the umask.
    if (mkdirat(m_fd, native.constData(), 0700) != 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    // Known from here on by what it is, not by its name.
    const int fd = openat(m_fd, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    // errno is saved before close so that the reported reason is the one from openat or fstat.
    const bool ok = fd >= 0 && fstat(fd, &info) == 0 && info.st_uid == geteuid();
    const int code = errno;
    if (fd >= 0)
        close(fd);
    if (!ok) {
        SetError(error,
                 fd < 0 ? SystemError(code)
                        : QCoreApplication::translate("HeldFolder", "the folder made was replaced at once"));
        return false;
    }
    *id = FolderId{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
    return true;
#endif
}

bool HeldFolder::IsStillPrivateFolder(const QString& name, const FolderId& id, QString* why) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(id)
    if (IsOwnFolder(name))
        return true;
    SetError(why, QCoreApplication::translate("HeldFolder", "it is no longer the folder Pelaro made"));
    return false;
#else
    struct stat info;
    if (!StatAt(m_fd, name, &info)) {
        SetError(why, SystemError(errno));
        return false;
    }
    // Exactly mode 0700 is required once the mask covers setuid, setgid and sticky bits. Modes
    // 0750 and 02700 both fail.
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        SetError(why, QCoreApplication::translate("HeldFolder", "it was replaced by a link or a file"));
        return false;
    }
    if (static_cast<quint64>(info.st_dev) != id.device || static_cast<quint64>(info.st_ino) != id.inode) {
        SetError(why, QCoreApplication::translate("HeldFolder", "it was replaced by another folder"));
        return false;
    }
    if (info.st_uid != geteuid() || (info.st_mode & 07777) != 0700) {
        SetError(why, QCoreApplication::translate("HeldFolder", "its owner or access was changed"));
        return false;
    }
    return true;
#endif
}

bool HeldFolder::RemoveOwnFolder(const QString& name, const FolderId* id) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(id)
    return IsOwnFolder(name) && QDir(PathOf(name)).removeRecursively();
#else
    const QByteArray native = QFile::encodeName(name);
    // With id null, any folder of this user's at name is emptied and removed. With id given, it
    // must be that very folder.
    const int fd = openat(m_fd, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool ours = fstat(fd, &info) == 0 && info.st_uid == geteuid() &&
                      (!id || (static_cast<quint64>(info.st_dev) == id->device &&
                               static_cast<quint64>(info.st_ino) == id->inode));
    bool ok = ours && RemoveContents(fd);
    close(fd);
    if (!ok)
        return false;
    // Still the folder just emptied, not one put in its place meanwhile.
    struct stat now;
    // The name is looked up again, because between close and unlinkat another folder could have
    // taken it. Only the emptied folder's device and inode allow the removal.
    if (!StatAt(m_fd, name, &now) || now.st_dev != info.st_dev || now.st_ino != info.st_ino)
        return false;
    return unlinkat(m_fd, native.constData(), AT_REMOVEDIR) == 0;
#endif
}

bool HeldFolder::RemoveFileIn(const QString& folder, const FolderId& id, const QString& name) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(id)
    return IsOwnFolder(folder) && QFile::remove(PathOf(folder) + QDir::separator() + name);
#else
    // The folder is opened once and checked against its id and owner, then name is unlinked
    // relative to that descriptor. Renaming the folder afterwards cannot redirect the removal.
    const int fd =
        openat(m_fd, QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = fstat(fd, &info) == 0 && static_cast<quint64>(info.st_dev) == id.device &&
              static_cast<quint64>(info.st_ino) == id.inode && info.st_uid == geteuid();
    ok = ok && unlinkat(fd, QFile::encodeName(name).constData(), 0) == 0;
    close(fd);
    return ok;
#endif
}

bool HeldFolder::PathStillLeadsHere() const
{
#ifdef Q_OS_WIN
    return QFileInfo(m_path).isDir();
#else
    struct stat held;
    struct stat now;
    // stat follows links, so the check passes only if the path still resolves to the very folder
    // held by m_fd.
    return m_fd >= 0 && fstat(m_fd, &held) == 0 && stat(QFile::encodeName(m_path).constData(), &now) == 0 &&
           held.st_dev == now.st_dev && held.st_ino == now.st_ino;
#endif
}

bool HeldFolder::MoveOutOf(const QString& name, const FolderId& id, const QString& from, const QString& to,
                           bool replace, QString* error) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(id)
    if (!IsOwnFolder(name)) {
        SetError(error, QCoreApplication::translate("HeldFolder", "it is no longer the folder Pelaro made"));
        return false;
    }
    return RenameFile(PathOf(name) + QDir::separator() + from, PathOf(to), replace, error);
#else
    // The source is resolved inside the verified subfolder and the target inside the held folder.
    // Neither name is looked up from a path string.
    const int fd =
        openat(m_fd, QFile::encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, SystemError(errno));
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || static_cast<quint64>(info.st_dev) != id.device ||
        static_cast<quint64>(info.st_ino) != id.inode || info.st_uid != geteuid()) {
        close(fd);
        SetError(error, QCoreApplication::translate("HeldFolder", "it is no longer the folder Pelaro made"));
        return false;
    }
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    bool ok = false;
    int code = 0;
    if (replace) {
        // renameat replaces an existing target in one step.
        ok = renameat(fd, source.constData(), m_fd, target.constData()) == 0;
        code = errno;
    } else if (linkat(fd, source.constData(), m_fd, target.constData(), 0) == 0) {
        // A hard link fails when the target exists, so nothing that appeared there meanwhile is
        // ever replaced; the old name goes only once the new one is in place.
        unlinkat(fd, source.constData(), 0);
        ok = true;
    } else if (errno == EEXIST) {
        code = EEXIST;
    } else {
        // File systems without hard links: test and rename (a narrow window, but never a loss
        // of the source).
        struct stat existing;
        // Any answer other than ENOENT, an unreadable target included, is treated as the target
        // existing, so doubt refuses the move.
        if (fstatat(m_fd, target.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
            code = EEXIST;
        } else {
            ok = renameat(fd, source.constData(), m_fd, target.constData()) == 0;
            code = errno;
        }
    }
    close(fd);
    // code holds the errno of the step that failed; a caller sees an error only on failure.
    if (!ok)
        SetError(error, SystemError(code));
    return ok;
#endif
}

} // namespace Platform
