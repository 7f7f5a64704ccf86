#include "cli/FolderWatch.h"

#include "engine/ImageFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// How often the files not settled yet are looked at again.
constexpr int kSettleCheckMs = 250;
// Notifications come in bursts (a copy of many files); the folders they name are read once the
// burst has paused this long.
constexpr int kChangeDelayMs = 50;

} // namespace

FileStamp StampOf(const QString& path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    if (info.isFile() && !info.isSymLink()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

FolderWatch::FolderWatch(QString root, std::function<bool(const QString&)> accept,
                         std::function<bool(const QString&)> skipFolder, int settleMs, int rescanMs,
                         QObject* parent)
    : QObject(parent), m_root(std::move(root)), m_accept(std::move(accept)),
      m_skipFolder(std::move(skipFolder)), m_settleMs(settleMs), m_watcher(new QFileSystemWatcher(this)),
      m_rescan(new QTimer(this)), m_settle(new QTimer(this)), m_changes(new QTimer(this))
{
    m_rescan->setInterval(rescanMs);
    m_settle->setInterval(kSettleCheckMs);
    m_changes->setInterval(kChangeDelayMs);
    m_changes->setSingleShot(true);
    connect(m_rescan, &QTimer::timeout, this, &FolderWatch::Rescan);
    connect(m_settle, &QTimer::timeout, this, &FolderWatch::CheckPending);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::FolderChanged);
    connect(m_changes, &QTimer::timeout, this, [this] {
        const QSet<QString> folders = std::exchange(m_changedFolders, {});
        for (const QString& folder : folders) {
            if (QFileInfo(folder).isDir())
                ScanFolder(folder, false);
        }
    });
}

FolderWatch::~FolderWatch() = default;

void FolderWatch::Start()
{
    Rescan();
    m_rescan->start();
}

void FolderWatch::SetDone(const QString& path, const FileStamp& stamp)
{
    m_pending.remove(path);
    if (stamp.size < 0)
        m_done.remove(path);
    else
        m_done.insert(path, stamp);
}

void FolderWatch::Rescan()
{
    if (!m_watcher->directories().contains(m_root))
        m_watcher->addPath(m_root);
    ScanFolder(m_root, true);
    // Files that are gone need not be remembered; one that comes back under the name is new.
    for (auto it = m_done.begin(); it != m_done.end();) {
        if (StampOf(it.key()).size < 0)
            it = m_done.erase(it);
        else
            ++it;
    }
}

void FolderWatch::ScanFolder(const QString& folder, bool recurse)
{
    const QDir dir(folder);
    const QStringList names = ImageFiles::SortedNames(
        folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, Qt::CaseSensitive);
    for (const QString& name : names) {
        const QFileInfo entry(dir.filePath(name));
        // A link may lead anywhere, also back up into the watched folder.
        if (entry.isSymLink())
            continue;
        const QString path = entry.absoluteFilePath();
        if (!entry.isDir()) {
            Consider(path);
            continue;
        }
        if (m_skipFolder(path))
            continue;
        // A folder not watched yet is new (or its watch could not be set): read all of it.
        const bool known = m_watcher->directories().contains(path);
        if (!known)
            m_watcher->addPath(path);
        if (!known || recurse)
            ScanFolder(path, true);
    }
}

void FolderWatch::Consider(const QString& path)
{
    if (m_pending.contains(path) || !m_accept(path))
        return;
    const FileStamp stamp = StampOf(path);
    if (stamp.size < 0)
        return;
    const auto done = m_done.constFind(path);
    if (done != m_done.constEnd() && *done == stamp)
        return;
    Pending pending;
    pending.stamp = stamp;
    pending.unchanged.start();
    pending.order = m_nextOrder++;
    m_pending.insert(path, pending);
    if (!m_settle->isActive())
        m_settle->start();
}

void FolderWatch::CheckPending()
{
    std::vector<std::pair<qint64, QString>> settled;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const FileStamp now = StampOf(it.key());
        if (now.size < 0) {
            // Gone (or replaced by something that is no file) before it settled.
            it = m_pending.erase(it);
            continue;
        }
        if (now != it->stamp) {
            it->stamp = now;
            it->unchanged.start();
        } else if (it->unchanged.hasExpired(m_settleMs)) {
            settled.emplace_back(it->order, it.key());
            m_done.insert(it.key(), now);
            it = m_pending.erase(it);
            continue;
        }
        ++it;
    }
    if (m_pending.isEmpty())
        m_settle->stop();
    if (settled.empty())
        return;
    std::sort(settled.begin(), settled.end());
    QStringList paths;
    for (const auto& file : settled)
        paths << file.second;
    emit Settled(paths);
}

void FolderWatch::FolderChanged(const QString& folder)
{
    m_changedFolders.insert(folder);
    if (!m_changes->isActive())
        m_changes->start();
}
