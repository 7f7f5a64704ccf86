#pragma once

// A folder held open, so that the names Pelaro makes and removes inside it are looked up in the
// folder that was opened, however the path to it is renamed or replaced by a link later. What
// it makes and removes it never follows a link for.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Platform {

// Which folder a name stood for when it was made: a folder put in its place later differs.
struct FolderId
{
    quint64 device = 0;
    quint64 inode = 0;
};

class HeldFolder
{
public:
    // Opens the folder path leads to (a link in the path the user gave is followed once, here).
    explicit HeldFolder(const QString& path);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // False, with Error() saying why, when the folder could not be opened.
    bool IsOpen() const;
    QString Error() const { return m_error; }
    QString Path() const { return m_path; }
    // path of name inside the folder, as the path given (native separators).
    QString PathOf(const QString& name) const;

    // True when nobody else can rename or remove what this user makes in the folder, so a name
    // made there keeps leading to what was made: the folder is this user's own and only they
    // may write in it, or it is sticky (like /tmp) and belongs to this user or the system. A
    // folder of another user is refused, sticky or not: its owner may rename anything in it.
    // why says which it is not.
    bool KeepsOwnNamesSafe(QString* why = nullptr) const;

    // The names in the folder that start with prefix (all when it is empty), hidden ones
    // included, without "." and "..". Only the names asked for are kept: an output folder may
    // hold a hundred thousand pictures.
    QStringList Names(const QString& prefix = QString()) const;

    // True when name is a regular file (not a link) of this user.
    bool IsOwnFile(const QString& name) const;
    // True when name is a folder (not a link to one) of this user.
    bool IsOwnFolder(const QString& name) const;
    // True when something, a dangling link included, has the name.
    bool Exists(const QString& name) const;

    // Creates the folder name for this user alone (owner-only access) and gives its id. Fails,
    // changing nothing, when anything already has that name.
    bool MakePrivateFolder(const QString& name, FolderId* id, QString* error = nullptr) const;

    // True when name is still the folder that was made as id: a folder, not a link, of this
    // user, with owner-only access. why says what changed.
    bool IsStillPrivateFolder(const QString& name, const FolderId& id, QString* why = nullptr) const;

    // Removes the folder name with everything in it when it is a folder of this user (and, with
    // id, the very folder made as id). Links inside are removed as links, never followed; nothing
    // outside the folder is touched. True when it is gone.
    bool RemoveOwnFolder(const QString& name, const FolderId* id = nullptr) const;

    // Removes the regular file name inside the folder name when that folder is still the one
    // made as id; a link there is removed as a link.
    bool RemoveFileIn(const QString& folder, const FolderId& id, const QString& name) const;

    // True when the path the folder was opened by still leads to the folder held (it was not
    // renamed away or replaced meanwhile).
    bool PathStillLeadsHere() const;

    // Moves the file from, inside the folder name made as id, to the name to in this folder:
    // a rename between the two folders as they are held, so neither a link nor another folder
    // put in place of either can take the file elsewhere. With replace, an existing to is
    // replaced atomically; without, an existing to makes the move fail and nothing changes.
    // Fails, changing nothing, when name is no longer the folder made as id.
    bool MoveOutOf(const QString& name, const FolderId& id, const QString& from, const QString& to,
                   bool replace, QString* error = nullptr) const;

private:
    QString m_path;
    QString m_error;
    [[maybe_unused]] int m_fd = -1; // the folder held open (POSIX)
};

} // namespace Platform
