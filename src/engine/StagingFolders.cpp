#include "engine/StagingFolders.h"

#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

const QString kPrefix = QStringLiteral(".pelaro-");
const QString kLockName = QStringLiteral(".lock");
constexpr qint64 kLockGraceSeconds = 60;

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
        // The lock goes with the folder, so it is released first.
        made->lock->unlock();
        RemoveFolder(made->path);
    }
}

QString StagingFolders::FolderName(const QString& tag)
{
    return kPrefix + tag;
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
    QString why;
    if (!Platform::MakePrivateFolder(path, &why)) {
        Platform::SetError(error, QCoreApplication::translate("StagingFolders", "%1 cannot be made: %2")
                                      .arg(QDir::toNativeSeparators(path), why));
        return QString();
    }
    auto lock = std::make_unique<QLockFile>(QDir(path).filePath(kLockName));
    // Only a lock whose run is gone counts as stale, however long a run takes.
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    made = std::make_unique<Made>(Made{QDir::toNativeSeparators(path), std::move(lock)});
    return made->path;
}

void StagingFolders::RemoveStale(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (!Platform::IsOwnFolder(path))
            continue;
        const QString lockPath = QDir(path).filePath(kLockName);
        // A folder without a lock is one whose run was killed before it could take it, or one
        // that a run is making this very moment.
        if (!QFileInfo::exists(lockPath) &&
            QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < kLockGraceSeconds)
            continue;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        RemoveFolder(path);
    }
}
