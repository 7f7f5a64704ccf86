#pragma once

#include "engine/ExifToolCommand.h"
#include "engine/ExifToolStream.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

// One ExifTool process and the command it is working on: reads both output streams as data
// arrives (so ExifTool never blocks on a full pipe), counts progress lines, stops ExifTool when
// it makes no progress for too long, and says once how the process ended.
class ExifToolProcess : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ExifToolProcess)

public:
    enum class End
    {
        FailedToStart,
        // Exited by itself with an exit code.
        Exited,
        // Ended abnormally (killed by a signal, crashed) without being asked to.
        Crashed,
        // Stopped because the command in hand made no progress within its limit.
        Stalled,
        // Stopped by StopWithin().
        Stopped
    };

    explicit ExifToolProcess(const ExifToolSetup& setup, QObject* parent = nullptr);
    // Stops a process that still runs (terminate, kill after the grace) and reaps it.
    ~ExifToolProcess() override;

    // Starts ExifTool with arguments and its standard input open for Write(). Ended follows
    // through the event loop if it cannot start.
    void Start(const QStringList& arguments);
    // Starts watching a new command: both streams start over, expecting these markers (see
    // ExifToolStream::Reset), and the stall limit is armed.
    void BeginCommand(const ExifToolCommand& command, const QByteArray& outputMarker,
                      const QByteArray& errorMarkerHead);
    // Stops watching the command (the process may go on for the next one).
    void EndCommand();
    // Queues bytes for ExifTool's standard input; nothing happens once the process has ended.
    void Write(const QByteArray& data);
    // Lets ExifTool run for at most waitMs more, then stops it (terminate, kill after the grace)
    // and reaps it; Ended is emitted before this returns. Only for shutting down: it blocks.
    void StopWithin(int waitMs);

    bool IsRunning() const;
    // True from the moment the stall limit ran out, or a stop was asked for, until the end.
    bool IsStopping() const { return m_stalled || m_stopRequested; }
    // The operating system's id of the running process; 0 when none runs.
    qint64 ProcessId() const;

    const ExifToolStream& Output() const { return m_output; }
    const ExifToolStream& Errors() const { return m_errors; }
    // A reply with the command's output, errors and progress so far.
    ExifToolReply Reply(ExifToolReply::Ending ending) const;
    // What to tell the user about an end other than a clean exit.
    QString FailureText(End end, int exitCode) const;

signals:
    // ExifTool began the command's file number started (from 1): the files before it are done.
    // Only for commands with progress lines; comes before the DataArrived of the same bytes.
    void FilesStarted(int started);
    // New bytes were read from either stream (a marker may now be complete).
    void DataArrived();
    // The process has ended and been reaped (or never started); emitted once.
    void Ended(ExifToolProcess::End end, int exitCode);

private:
    void ReadOutput();
    void ReadErrors();
    void NoteProgress(int before);
    void ArmWatchdog();
    void OnStallLimit();
    void OnFinished(int exitCode, QProcess::ExitStatus status);
    void OnError(QProcess::ProcessError error);
    void Terminate();
    void TerminateAndReap();

    ExifToolSetup m_setup;
    QProcess m_process;
    QTimer m_watchdog;
    QTimer m_killTimer;
    ExifToolStream m_output;
    ExifToolStream m_errors;
    ExifToolCommand m_command;
    bool m_watching = false;
    bool m_progressLines = false;
    qint64 m_stallLimitMs = 0;
    bool m_stalled = false;
    bool m_stopRequested = false;
    bool m_ended = false;
    QString m_startError;
};
