#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

class QFileSystemWatcher;
class QTimer;

// What a file looked like when it was last seen: a file whose size and modification time stay
// the same for a while is no longer being written.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;

    bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file at path; size -1 when it is no regular file (gone, a folder, a link).
FileStamp StampOf(const QString& path);

// Watches a folder and its sub-folders for files that appear or change, and reports each once
// it has settled: its stamp unchanged for settleMs. The system's change notifications (one
// watch per folder) say where to look; a full rescan every rescanMs finds what they missed (a
// full notification queue, a folder made and filled before its watch was set). Hidden files
// and folders, links and the folders the filter refuses are never looked at. Idle, it only
// waits: nothing runs between notifications but the rescan.
class FolderWatch : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(FolderWatch)

public:
    // accept decides for a file found whether it is one to report; skipFolder for a sub-folder
    // whether to leave it out with everything below it.
    FolderWatch(QString root, std::function<bool(const QString&)> accept,
                std::function<bool(const QString&)> skipFolder, int settleMs, int rescanMs,
                QObject* parent = nullptr);
    ~FolderWatch() override;

    // Sets the watches and looks at everything there already.
    void Start();
    // Forgets what was reported for path, or remembers stamp as its settled state: a file is
    // reported again only when its stamp differs from the one kept here.
    void SetDone(const QString& path, const FileStamp& stamp);
    // Files seen but not settled yet.
    int PendingCount() const { return static_cast<int>(m_pending.size()); }

signals:
    // Files that have settled since the last report, in the order they appeared.
    void Settled(const QStringList& paths);

private:
    struct Pending
    {
        FileStamp stamp;
        QElapsedTimer unchanged;
        qint64 order = 0;
    };

    void Rescan();
    void ScanFolder(const QString& folder, bool recurse);
    void Consider(const QString& path);
    void CheckPending();
    void FolderChanged(const QString& folder);

    QString m_root;
    std::function<bool(const QString&)> m_accept;
    std::function<bool(const QString&)> m_skipFolder;
    int m_settleMs;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_rescan = nullptr;
    QTimer* m_settle = nullptr;
    QTimer* m_changes = nullptr;
    QSet<QString> m_changedFolders;
    QHash<QString, Pending> m_pending;
    QHash<QString, FileStamp> m_done;
    qint64 m_nextOrder = 0;
};
