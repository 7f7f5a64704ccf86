#pragma once

#include "cli/CleanCommand.h"
#include "cli/CliRequest.h"
#include "cli/FolderWatch.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class QEventLoop;
namespace Platform {
class StopRequests;
}

// "pelaro-cli watch DIR": cleans each supported image that appears in DIR (sub-folders too)
// once it has settled, batch by batch, with clean's options, outcomes and report, until a stop
// request (Ctrl-C, SIGINT, SIGTERM) comes; a batch in hand is then finished as clean finishes.
//
// What counts as done, so a restart cleans what arrived meanwhile once and no more: with a copy
// (--into, --folder, --prefix, --suffix) an image whose cleaned copy exists and is not older
// than the image itself; with --overwrite, an image whose size and time are those it had right
// after it was cleaned, which a small record in the user's data folder keeps. The copies
// themselves, the output and failed-files folders and hidden files are never taken as input.
class WatchCommand
{
public:
    explicit WatchCommand(const CliRequest& request);

    // Watches until stopped and gives the exit code (CliExit): 130 after a stop request, 2 when
    // a run could not start (ExifTool missing), never 0, as a watch has no natural end.
    int Run();

    // How long a file's size and time must stay the same before it is read.
    static constexpr int kSettleMs = 2000;
    // How often the whole folder is walked, for what the change notifications missed.
    static constexpr int kRescanMs = 30000;

private:
    bool Accepts(const QString& path) const;
    bool SkipsFolder(const QString& path) const;
    bool IsOwnOutput(const QString& path) const;
    bool DoneBefore(const QString& path) const;
    void CleanBatch();
    void LoadRecord();
    void SaveRecord() const;

    CliRequest m_request;
    CleanCommand m_clean;
    QString m_root;
    QString m_outputFolder; // the folder the copies go to (--into, --folder); empty otherwise
    QString m_failFolder;   // the folder failed originals are moved to; empty otherwise
    QString m_recordPath;   // the record of cleaned originals (--overwrite only)
    QHash<QString, FileStamp> m_record;
    QSet<QString> m_outputs; // copies this watch has made
    QStringList m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    int m_exitCode = 0;
    FolderWatch* m_watch = nullptr;
    QEventLoop* m_loop = nullptr;
    Platform::StopRequests* m_stops = nullptr;
};
