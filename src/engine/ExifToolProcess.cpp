/*
 * Wraps one ExifTool process and watches the command in flight. The owner calls Start, then for
 * each command BeginCommand, Write and EndCommand. Standard output and error output feed two
 * readers, and their progress counts re-arm a single-shot watchdog. When the stall limit passes,
 * the process is terminated, and it is killed after the grace time. However the process ends
 * (exit, crash, stall, stop or failure to start), Ended is emitted once, guarded by m_ended.
 */
#include "engine/ExifToolProcess.h"

#include "engine/ConsoleRunner.h"
#include "platform/Console.h"
#include "platform/Platform.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace {

QString Seconds(qint64 ms)
{
    // Uses four significant digits: 120000 ms gives "120" and 1234567 ms gives "1235".
    return QString::number(static_cast<double>(ms) / 1000.0, 'g', 4);
}

} // namespace

ExifToolProcess::ExifToolProcess(const ExifToolSetup& setup, QObject* parent)
    : QObject(parent), m_setup(setup)
{
    // The program stays empty when FindExifTool finds nothing; Start then reports the
    // missing-program message.
    if (m_setup.program.isEmpty())
        m_setup.program = FindExifTool();
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setWorkingDirectory(m_setup.workingFolder.isEmpty() ? Platform::ProgramFolder()
                                                                  : m_setup.workingFolder);
    // A worker outlives a killed Pelaro by nothing: it would go on writing copies nobody moves
    // into place.
    Platform::StartAsDependentChild(m_process, m_setup.ownProcessGroup);
    m_watchdog.setSingleShot(true);
    m_killTimer.setSingleShot(true);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ExifToolProcess::ReadOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this, &ExifToolProcess::ReadErrors);
    connect(&m_process, &QProcess::finished, this, &ExifToolProcess::OnFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &ExifToolProcess::OnError);
    connect(&m_watchdog, &QTimer::timeout, this, &ExifToolProcess::OnStallLimit);
    // Killing is the fallback when the process ignores terminate() for killGraceMs.
    connect(&m_killTimer, &QTimer::timeout, &m_process, &QProcess::kill);
}

ExifToolProcess::~ExifToolProcess()
{
    // Nobody listens any more; the process must still not outlive its owner.
    m_process.disconnect(this);
    // TerminateAndReap blocks for up to twice killGraceMs here.
    if (m_process.state() != QProcess::NotRunning)
        TerminateAndReap();
}

void ExifToolProcess::Start(const QStringList& arguments)
{
    if (m_setup.program.isEmpty()) {
        // QProcess would only say "No program defined".
        m_startError = ExifToolMissingMessage();
        OnError(QProcess::FailedToStart);
        return;
    }
    m_process.setProgram(m_setup.program);
    m_process.setArguments(arguments);
    {
        const Platform::HeldStopSignals held;
        m_process.start(QIODevice::ReadWrite);
    }
}

void ExifToolProcess::BeginCommand(const ExifToolCommand& command, const QByteArray& outputMarker,
                                   const QByteArray& errorMarkerHead)
{
    m_command = command;
    m_progressLines = ExifToolHasProgressLines(command.arguments);
    m_output.Reset(outputMarker, false);
    m_errors.Reset(errorMarkerHead, true);
    // Only while m_watching is set do new progress lines re-arm the watchdog and a timeout stop
    // the process.
    m_watching = true;
    ArmWatchdog();
}

void ExifToolProcess::EndCommand()
{
    m_watching = false;
    m_watchdog.stop();
}

void ExifToolProcess::Write(const QByteArray& data)
{
    // Data for a process that is not running is dropped.
    if (m_process.state() != QProcess::NotRunning)
        m_process.write(data);
}

void ExifToolProcess::StopWithin(int waitMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The waits below deliver the process's signals to this object as they happen, so the
    // command's markers are still read and Ended is emitted from inside them.
    if (m_process.waitForFinished(std::max(0, waitMs)))
        return;
    // The flag is set before terminating, so OnFinished reports Stopped rather than Exited or
    // Crashed.
    m_stopRequested = true;
    TerminateAndReap();
}

bool ExifToolProcess::IsRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

qint64 ExifToolProcess::ProcessId() const
{
    // Returns 0 when no process runs, which ExifToolPool::ProcessIds leaves out.
    return m_process.state() == QProcess::NotRunning ? 0 : m_process.processId();
}

ExifToolReply ExifToolProcess::Reply(ExifToolReply::Ending ending) const
{
    ExifToolReply reply;
    reply.ending = ending;
    reply.output = QString::fromUtf8(m_output.Text());
    reply.errors = QString::fromUtf8(m_errors.Text());
    // Progress lines can come on either stream, so the higher count is used.
    reply.filesStarted = std::max(m_output.FilesStarted(), m_errors.FilesStarted());
    return reply;
}

QString ExifToolProcess::FailureText(End end, int exitCode) const
{
    const QString program = QDir::toNativeSeparators(m_setup.program);
    const int started = std::max(m_output.FilesStarted(), m_errors.FilesStarted());
    // Example: started = 2 with files a, b, c gives " while working on b (file 2 of 3)"; a count
    // of 0, or one past the list, gives nothing.
    const QString inHand = started > 0 && started <= m_command.files.size()
                               ? tr(" while working on %1 (file %2 of %3)")
                                     .arg(QDir::toNativeSeparators(m_command.files.at(started - 1)))
                                     .arg(started)
                                     .arg(m_command.files.size())
                               : QString();
    switch (end) {
    case End::FailedToStart:
        // m_startError is set only by Start when no program was found.
        if (!m_startError.isEmpty())
            return m_startError;
        return tr("Could not start ExifTool (%1): %2").arg(program, m_process.errorString());
    case End::Exited:
        return tr("ExifTool (%1) ended with exit code %2 before the command was done%3.")
            .arg(program)
            .arg(exitCode)
            .arg(inHand);
    case End::Crashed:
        return tr("ExifTool (%1) ended abnormally%2: %3").arg(program, inHand, m_process.errorString());
    case End::Stalled:
        return tr("ExifTool (%1) made no progress for %2 s%3 and was stopped.")
            .arg(program, Seconds(m_stallLimitMs), inHand);
    case End::Stopped:
        return tr("ExifTool (%1) was stopped before the command was done%2, because it was "
                  "shut down.")
            .arg(program, inHand);
    }
    return QString();
}

void ExifToolProcess::ReadOutput()
{
    const int before = std::max(m_output.FilesStarted(), m_errors.FilesStarted());
    m_output.Append(m_process.readAllStandardOutput());
    NoteProgress(before);
}

void ExifToolProcess::ReadErrors()
{
    // Some read-only commands (-json, -csv) print their progress lines here.
    const int before = std::max(m_output.FilesStarted(), m_errors.FilesStarted());
    m_errors.Append(m_process.readAllStandardError());
    NoteProgress(before);
}

void ExifToolProcess::NoteProgress(int before)
{
    const int started = std::max(m_output.FilesStarted(), m_errors.FilesStarted());
    // The watchdog is re-armed only when the progress count grows, so output without new progress
    // lines does not extend the limit; DataArrived still fires.
    if (m_watching && !IsStopping() && started > before) {
        ArmWatchdog();
        emit FilesStarted(started);
    }
    emit DataArrived();
}

void ExifToolProcess::ArmWatchdog()
{
    const int started = std::max(m_output.FilesStarted(), m_errors.FilesStarted());
    m_stallLimitMs = ExifToolStallLimitMs(m_command, m_progressLines, started, m_setup);
    // Clamped because QTimer takes an int number of milliseconds.
    m_watchdog.start(static_cast<int>(std::min<qint64>(m_stallLimitMs, std::numeric_limits<int>::max())));
}

void ExifToolProcess::OnStallLimit()
{
    // A timeout that lands after EndCommand, during a stop, or after the process ended does
    // nothing.
    if (!m_watching || IsStopping() || m_process.state() == QProcess::NotRunning)
        return;
    m_stalled = true;
    Terminate();
}

void ExifToolProcess::Terminate()
{
    m_process.terminate();
    // A negative grace time becomes 0, which kills at the next turn of the event loop.
    m_killTimer.start(std::max(0, m_setup.killGraceMs));
}

// The blocking form of Terminate, for when the event loop cannot be waited for.
void ExifToolProcess::TerminateAndReap()
{
    Terminate();
    // Waits up to killGraceMs after terminate(), then kills and waits the same time again.
    if (m_process.waitForFinished(m_setup.killGraceMs))
        return;
    m_process.kill();
    m_process.waitForFinished(m_setup.killGraceMs);
}

void ExifToolProcess::OnFinished(int exitCode, QProcess::ExitStatus status)
{
    // The last bytes may still wait in the pipes.
    ReadOutput();
    ReadErrors();
    m_watchdog.stop();
    m_killTimer.stop();
    if (m_ended)
        return;
    m_ended = true;
    End end = End::Exited;
    // A process this object stopped is reported by why it was stopped, not by how it exited, since
    // a terminated process can report a crash exit.
    if (m_stalled)
        end = End::Stalled;
    else if (m_stopRequested)
        end = End::Stopped;
    else if (status == QProcess::CrashExit)
        end = End::Crashed;
    emit Ended(end, exitCode);
}

void ExifToolProcess::OnError(QProcess::ProcessError error)
{
    // Every other error ends in finished(), which reports it. QProcess may say this from inside
    // start(); the owner hears it only once Start() has returned.
    if (error != QProcess::FailedToStart || m_ended)
        return;
    // Setting m_ended here keeps a later finished() from emitting Ended a second time.
    m_ended = true;
    m_watchdog.stop();
    QMetaObject::invokeMethod(
        this, [this] { emit Ended(End::FailedToStart, -1); }, Qt::QueuedConnection);
}
