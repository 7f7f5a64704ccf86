#pragma once

#include "engine/ExifToolCommand.h"
#include "engine/ExifToolProcess.h"

#include <QObject>
#include <QTimer>

// One long-lived ExifTool (-stay_open True -@ -) that runs one command at a time. ExifTool is
// started with the first command and started afresh for the next command after it died, was
// stopped or retired for having nothing to do, so Perl and ExifTool's modules load once for many
// commands.
class ExifToolWorker : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ExifToolWorker)

public:
    explicit ExifToolWorker(const ExifToolSetup& setup, QObject* parent = nullptr);
    // Shuts down without reporting the command in hand.
    ~ExifToolWorker() override;

    // Hands a command to ExifTool; Finished follows through the event loop. False (and nothing
    // happens) while another command is in flight.
    bool Send(const ExifToolCommand& command);
    bool IsBusy() const { return m_busy; }
    // Asks ExifTool to exit once the command in hand is done, without waiting for it (so that
    // several workers can wind down side by side before Shutdown() waits for each).
    void Quit();
    // Asks ExifTool to finish the command in hand and exit, stops it when it has not ended
    // within the setup's shutdown wait, and reaps it. Blocks for at most that wait plus twice
    // the kill grace; a command in hand is reported before this returns.
    void Shutdown();
    // The operating system's id of the running ExifTool; 0 when none runs.
    qint64 ProcessId() const;

signals:
    // The command in hand has reached its file number started (see ExifToolProcess).
    void FilesStarted(int started);
    void Finished(const ExifToolReply& reply);

private:
    void OnData();
    void OnEnded(ExifToolProcess::End end, int exitCode);
    void DropProcess();
    void Retire();

    ExifToolSetup m_setup;
    ExifToolProcess* m_process = nullptr;
    bool m_busy = false;
    bool m_quitSent = false;
    int m_executeNumber = 0;
    QTimer m_idle;
};
