#include "engine/StagingFolders.h"

#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

const QString kPrefix = QStringLiteral(".pelaro-");
const QString kLockSuffix = QStringLiteral(".lock");

// The run's own folder with everything in it; nothing outside it is touched, as nobody else
// could have put a link into it.
void RemoveFolder(const QString& path)
{
    if (Platform::IsOwnFolder(path))
        QDir(path).removeRecursively();
}

QString Key(const QString& folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

} // namespace

struct StagingFolders::Made
{
    QString path;
    std::unique_ptr<QLockFile> lock;
};

StagingFolders::StagingFolders(QString tag) : m_tag(std::move(tag)) {}

StagingFolders::~StagingFolders()
{
    for (auto& [folder, made] : m_made) {
        if (!made)
            continue;
        // The folder goes first and its lock after it, so a folder is never without its lock
        // while its run lives.
        RemoveFolder(made->path);
        made->lock->unlock();
    }
}

QString StagingFolders::FolderName(const QString& tag)
{
    return kPrefix + tag;
}

bool StagingFolders::IsFolderName(const QString& name)
{
    if (!name.startsWith(kPrefix) || name.size() == kPrefix.size())
        return false;
    for (const QChar c : name.mid(kPrefix.size())) {
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    }
    return true;
}

QString StagingFolders::In(const QString& folder, QString* error)
{
    const QString key = Key(folder);
    const auto found = m_made.find(key);
    if (found != m_made.end()) {
        if (found->second)
            return found->second->path;
        Platform::SetError(error,
                           QCoreApplication::translate("StagingFolders", "no private folder could be made"));
        return QString();
    }
    std::unique_ptr<Made>& made = m_made[key];
    QDir().mkpath(key);
    RemoveStale(key);
    const QString path = QDir(key).filePath(FolderName(m_tag));
    // The lock beside the folder is taken before the folder is made: a folder without its lock
    // belongs to no live run.
    auto lock = std::make_unique<QLockFile>(path + kLockSuffix);
    // Only a lock whose run is gone counts as stale, however long a run takes.
    lock->setStaleLockTime(0);
    QString why;
    if (!lock->tryLock(0)) {
        Platform::SetError(
            error, QCoreApplication::translate("StagingFolders", "%1 cannot be made: %2")
                       .arg(QDir::toNativeSeparators(path + kLockSuffix),
                            QCoreApplication::translate("StagingFolders", "the lock cannot be taken")));
        return QString();
    }
    if (!Platform::MakePrivateFolder(path, &why)) {
        lock->unlock();
        Platform::SetError(error, QCoreApplication::translate("StagingFolders", "%1 cannot be made: %2")
                                      .arg(QDir::toNativeSeparators(path), why));
        return QString();
    }
    made = std::make_unique<Made>(Made{QDir::toNativeSeparators(path), std::move(lock)});
    return made->path;
}

void StagingFolders::RemoveStale(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({kPrefix + QLatin1Char('*')},
                                            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        // A lock left alone (its run died between taking it and making the folder) goes with
        // the folders below.
        const bool lockFile = name.endsWith(kLockSuffix);
        const QString folderPath = lockFile ? path.chopped(kLockSuffix.size()) : path;
        if (lockFile && QFileInfo::exists(folderPath))
            continue;
        if (!lockFile && !Platform::IsOwnFolder(path))
            continue;
        const QString lockPath = folderPath + kLockSuffix;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (Platform::PathExists(lockPath) && !lock.tryLock(0))
            continue;
        RemoveFolder(folderPath);
        lock.unlock();
    }
}
