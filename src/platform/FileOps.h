#pragma once

// File operations that must never lose or expose a file, whatever the file system does. They
// differ between Windows and POSIX, so they live in the platform layer.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

// Gives a failing operation's reason to a caller that asked for it (error may be null).
inline void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Renames from to to in one step; a link is renamed as a link, never followed. With replace,
// an existing to is replaced atomically (there is never a moment without it); without, an
// existing to makes the rename fail and nothing changes. error gets the system's reason.
bool RenameFile(const QString& from, const QString& to, bool replace, QString* error = nullptr);

// Moves the file from to the name to, also onto another file system: a rename where one works,
// otherwise a copy under a temporary name beside to, checked for its size and renamed into
// place, and only then is from removed. With replace an existing to is replaced in that last
// rename; without, an existing to makes the move fail. When anything fails the partial copy is
// removed and from stays as it was.
bool MoveFileSafely(const QString& from, const QString& to, bool replace = false, QString* error = nullptr);

// A folder for Pelaro's work files inside base (a TEMP folder that other users may share),
// base/pelaro-<user>, that only this user can use: created with owner-only access, and refused
// (empty result, error says why) when it is a link, belongs to somebody else or cannot be
// closed to others.
QString PrivateFolderIn(const QString& base, QString* error = nullptr);

// The contents of a regular file, read without following a link at path and without ever
// blocking on a FIFO or device planted there; nothing when path is anything else, belongs to
// another user, or cannot be read.
std::optional<QByteArray> ReadOwnFile(const QString& path);

// Starts writing the file at path to the disk, without waiting for it. A file about to replace
// another by a rename is best sent on its way early: the file system would otherwise write it
// during the rename itself, one file at a time, as it does to keep a replaced file whole.
// Does nothing where the system has no such call.
void StartWriting(const QString& path);

// True when the files a and b hold the same bytes; false when they differ or either cannot be
// read to its end.
bool SameContents(const QString& a, const QString& b);

// What tells a file apart from another put under its name later: the file system and the
// file's number on it, its size and when its contents last changed (to the nanosecond where the
// system keeps it). A copy over the name, a rename onto it, a link in its place or an edit each
// change at least one of them. valid is false when there was no regular file.
struct FileIdentity
{
    bool valid = false;
    quint64 device = 0;
    quint64 file = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch (Windows: 100 ns since 1601)

    bool operator==(const FileIdentity& other) const
    {
        return valid == other.valid && device == other.device && file == other.file && size == other.size &&
               modified == other.modified;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of the regular file at path itself, a link not followed (a link gives an invalid
// identity, as does anything that is no regular file).
FileIdentity IdentityOf(const QString& path);

// Opens path for reading (file must not be open yet) as the regular file it names: never
// through a link at its last step and never waiting on a FIFO or device put there, so what is
// read is the very file that was looked at. mode adds to QIODevice::ReadOnly. False, with file
// closed, for anything else.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// True when a user other than this one may put another file under path's name before it is
// read: its folder belongs to somebody else, or others may write in it.
bool OthersMayReplace(const QString& path);

// Makes pin (a new name in a folder only this user may write in) hold the regular file at path,
// opened once and never through a link: a hard link to the opened file where the system allows
// one, otherwise a complete copy with its permissions. A program given pin then reads what was
// opened, whatever is put under path meanwhile. identity gets the opened file's identity. False,
// with nothing left at pin, when path is no regular file or no pin could be made.
bool PinFile(const QString& path, const QString& pin, FileIdentity* identity, QString* error = nullptr);

// True when path names something, a dangling link included.
bool PathExists(const QString& path);

// True when another program has the file open and shares it with nobody (Windows' share
// modes): it can then be neither read nor replaced until that program lets go. Always false
// elsewhere, where files have no such locks.
bool HeldByAnotherProgram(const QString& path);

// Creates the folder path for this user alone (owner-only access). Fails, changing nothing, when
// anything already has that name: a folder made here is known to be nobody else's.
bool MakePrivateFolder(const QString& path, QString* error = nullptr);

// True when path is a folder (not a link to one) that belongs to this user.
bool IsOwnFolder(const QString& path);

// True when the file path leads to (a link followed) belongs to this user.
bool IsOwnedByCurrentUser(const QString& path);

// Gives to the access permissions of from and, where this user may, its owner and group, as
// ExifTool does when it replaces a file with a new copy. False when the permissions could not
// be set.
bool CopyOwnerAndPermissions(const QString& from, const QString& to, QString* error = nullptr);

// Takes from to every access permission that from does not have, so a new copy (made with the
// umask's permissions) is never open to more people than its original (nor to anybody but its
// owner when the original's cannot be read). False when the permissions could not be set.
bool NarrowPermissions(const QString& from, const QString& to, QString* error = nullptr);

// True when path is there but is no regular file and no folder (a FIFO, a device, a socket), a
// link followed: something a read could block on or that holds no image.
bool IsSpecialFile(const QString& path);

// The regular, not hidden files of folder whose names cannot be carried as text: names that are
// not valid in the system's encoding (Latin-1 bytes on a UTF-8 system). Qt's listings leave such
// names out; they are given here with U+FFFD in place of the odd bytes, so they can be reported
// instead of disappearing without a word.
QStringList UndecodableFileNames(const QString& folder);

} // namespace Platform
