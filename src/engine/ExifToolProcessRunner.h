#pragma once

#include "engine/ExifToolCommand.h"
#include "engine/ExifToolProcess.h"
#include "engine/IExifToolRunner.h"

#include <QTemporaryFile>

#include <deque>
#include <memory>

// Runs each command in an ExifTool process of its own (exiftool -@ ARGFILE), one after the
// other: the fallback when long-lived workers cannot be used, and the reference they are
// compared with. Replies mean the same as the pool's, with the process's exit code as status.
class ExifToolProcessRunner : public IExifToolRunner
{
    Q_OBJECT
    Q_DISABLE_COPY(ExifToolProcessRunner)

public:
    // Argument files are made in argumentFolder, which should be private to this user
    // (Platform::PrivateTempFolder()).
    ExifToolProcessRunner(const ExifToolSetup& setup, const QString& argumentFolder,
                          QObject* parent = nullptr);
    // Stops a command in flight without reporting it.
    ~ExifToolProcessRunner() override;

    int Submit(const ExifToolCommand& command) override;
    void CancelPending() override;
    bool IsIdle() const override;

    // Cancels what is queued and lets the command in flight finish within the setup's shutdown
    // wait before it is stopped; it is answered too. Blocks for at most that wait plus twice
    // the kill grace.
    void Shutdown();
    // The operating system's id of the ExifTool that runs now; 0 when none runs.
    qint64 ProcessId() const;

private:
    struct Pending
    {
        int id = 0;
        ExifToolCommand command;
    };

    void StartNext();
    void OnEnded(ExifToolProcess::End end, int exitCode);
    void Deliver(int id, const ExifToolReply& reply);

    ExifToolSetup m_setup;
    QString m_argumentFolder;
    int m_lastId = 0;
    int m_unanswered = 0;
    std::deque<Pending> m_queue;
    // The command in flight, its ExifTool and its argument file.
    int m_currentId = 0;
    ExifToolProcess* m_process = nullptr;
    std::unique_ptr<QTemporaryFile> m_argumentFile;
};
