#include "engine/StagingFolders.h"

#include "platform/FileOps.h"
#include "platform/HeldFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>

namespace {

const QString kPrefix = QStringLiteral(".pelaro-");
const QString kLockSuffix = QStringLiteral(".lock");

QString Key(const QString& folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

} // namespace

struct StagingFolders::Made
{
    QString path;
    QString name;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<Platform::HeldFolder> parent; // the folder it was made in, held open
    Platform::FolderId id;
};

StagingFolders::StagingFolders(QString tag) : m_tag(std::move(tag)) {}

StagingFolders::~StagingFolders()
{
    for (auto& [folder, made] : m_made) {
        if (!made)
            continue;
        // The folder goes first and its lock after it, so a folder is never without its lock
        // while its run lives.
        made->parent->RemoveOwnFolder(made->name, &made->id);
        made->lock->unlock();
    }
}

QString StagingFolders::FolderName(const QString& tag)
{
    return kPrefix + tag;
}

bool StagingFolders::IsTag(const QString& text)
{
    // Exactly what QString::number(quint64, 36) writes: lower-case digits and letters, no sign,
    // no leading zero, no more than 64 bits.
    for (const QChar c : text) {
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 36);
    return ok && QString::number(value, 36) == text;
}

bool StagingFolders::IsFolderName(const QString& name)
{
    return name.startsWith(kPrefix) && IsTag(name.mid(kPrefix.size()));
}

QString StagingFolders::In(const QString& folder, QString* error)
{
    const QString key = Key(folder);
    const auto found = m_made.find(key);
    if (found != m_made.end()) {
        if (found->second)
            return found->second->path;
        // Every file that would go there is told the same reason.
        Platform::SetError(
            error, m_refused.count(key) != 0
                       ? m_refused.at(key)
                       : QCoreApplication::translate("StagingFolders", "no private folder could be made"));
        return QString();
    }
    std::unique_ptr<Made>& made = m_made[key];
    QDir().mkpath(key);
    auto parent = std::make_unique<Platform::HeldFolder>(key);
    const QString name = FolderName(m_tag);
    const QString path = parent->PathOf(name);
    const auto refuse = [&](const QString& what, const QString& why) {
        m_refused[key] =
            QCoreApplication::translate("StagingFolders", "%1 cannot be made: %2").arg(what, why);
        Platform::SetError(error, m_refused[key]);
        return QString();
    };
    QString why;
    if (!parent->IsOpen())
        return refuse(path, parent->Error());
    // In a folder where somebody else may rename what this run makes, its folder could be
    // swapped for a link between two writes; such a folder is not used at all.
    if (!parent->KeepsOwnNamesSafe(&why))
        return refuse(path, why);
    RemoveStale(*parent);
    // The lock beside the folder is taken before the folder is made: a folder without its lock
    // belongs to no live run.
    auto lock = std::make_unique<QLockFile>(parent->PathOf(name + kLockSuffix));
    // Only a lock whose run is gone counts as stale, however long a run takes.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // A folder the user may not write in is named as such, not by a lock file they never see.
        if (lock->error() == QLockFile::PermissionError) {
            m_refused[key] = QCoreApplication::translate("StagingFolders", "the folder is read-only");
            Platform::SetError(error, m_refused[key]);
            return QString();
        }
        return refuse(path + kLockSuffix,
                      QCoreApplication::translate("StagingFolders", "the lock cannot be taken"));
    }
    Platform::FolderId id;
    if (!parent->MakePrivateFolder(name, &id, &why)) {
        lock->unlock();
        return refuse(path, why);
    }
    made = std::make_unique<Made>(Made{path, name, std::move(lock), std::move(parent), id});
    return made->path;
}

const StagingFolders::Made* StagingFolders::MadeFor(const QString& written, bool* found) const
{
    const QFileInfo folder(QFileInfo(QDir::fromNativeSeparators(written)).absolutePath());
    *found = folder.fileName() == FolderName(m_tag);
    if (!*found)
        return nullptr;
    const auto made = m_made.find(Key(folder.absolutePath()));
    return made == m_made.end() ? nullptr : made->second.get();
}

bool StagingFolders::StillMade(const QString& written, QString* why) const
{
    bool found = false;
    const Made* made = MadeFor(written, &found);
    if (!found)
        return true;
    if (!made) {
        Platform::SetError(why,
                           QCoreApplication::translate("StagingFolders", "no private folder could be made"));
        return false;
    }
    return made->parent->IsStillPrivateFolder(made->name, made->id, why);
}

bool StagingFolders::MoveIntoPlace(const QString& written, const QString& output, bool replace,
                                   QString* error) const
{
    bool found = false;
    const Made* made = MadeFor(written, &found);
    if (!found)
        return Platform::MoveFileSafely(written, output, replace, error);
    if (!made || !StillMade(written, error))
        return false;
    const QFileInfo target(QDir::fromNativeSeparators(output));
    if (Key(target.absolutePath()) != Key(QFileInfo(QDir::fromNativeSeparators(made->path)).absolutePath()))
        return Platform::MoveFileSafely(written, output, replace, error);
    // The copy goes into the folder the staging folder was made in, so that folder must still be
    // the one its path names, or the result would name a place the copy is not.
    if (!made->parent->PathStillLeadsHere()) {
        Platform::SetError(
            error, QCoreApplication::translate("StagingFolders",
                                               "the output folder was moved or replaced during the run"));
        return false;
    }
    return made->parent->MoveOutOf(made->name, made->id, QFileInfo(written).fileName(), target.fileName(),
                                   replace, error);
}

void StagingFolders::RemoveWritten(const QString& written) const
{
    bool found = false;
    const Made* made = MadeFor(written, &found);
    if (!found)
        QFile::remove(written);
    else if (made)
        made->parent->RemoveFileIn(made->name, made->id, QFileInfo(written).fileName());
}

void StagingFolders::RemoveStale(const QString& folder)
{
    const Platform::HeldFolder held(folder);
    if (held.IsOpen())
        RemoveStale(held);
}

void StagingFolders::RemoveStale(const Platform::HeldFolder& folder)
{
    QSet<QString> seen;
    for (const QString& entry : folder.Names(kPrefix)) {
        const QString name = entry.endsWith(kLockSuffix) ? entry.chopped(kLockSuffix.size()) : entry;
        if (!IsFolderName(name) || seen.contains(name))
            continue;
        seen.insert(name);
        // A run of this user always has its lock, a plain file of its own, before its folder;
        // without one, or with somebody else's, the name is not a run's to judge.
        const QString lockName = name + kLockSuffix;
        if (!folder.IsOwnFile(lockName))
            continue;
        if (folder.Exists(name) && !folder.IsOwnFolder(name))
            continue;
        QLockFile lock(folder.PathOf(lockName));
        lock.setStaleLockTime(0);
        qint64 pid = 0;
        QString host, application;
        if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
            continue;
        // Taken only when the process that holds it is gone; a lock left alone (its run died
        // between taking it and making the folder) goes too.
        if (!lock.tryLock(0))
            continue;
        if (!folder.Exists(name) || folder.RemoveOwnFolder(name))
            lock.unlock();
    }
}
