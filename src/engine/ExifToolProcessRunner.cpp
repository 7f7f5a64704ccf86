/*
 * Queues commands and runs each one in an ExifToolProcess of its own, started as "-@" with a
 * temporary argument file that holds one argument per line. Only one process exists at a time:
 * StartNext starts it, and OnEnded lets go of it and starts the next. Every answer goes out
 * through Deliver, which posts it through the event loop and counts it off m_unanswered, the count
 * IsIdle reads.
 */
#include "engine/ExifToolProcessRunner.h"

#include <QDir>

#include <utility>

ExifToolProcessRunner::ExifToolProcessRunner(const ExifToolSetup& setup, const QString& argumentFolder,
                                             QObject* parent)
    : IExifToolRunner(parent), m_setup(setup), m_argumentFolder(argumentFolder)
{
}

ExifToolProcessRunner::~ExifToolProcessRunner()
{
    if (m_process) {
        // Disconnected first, so nothing the process emits while it is deleted reaches OnEnded.
        m_process->disconnect(this);
        // Its destructor stops and reaps ExifTool before the argument file goes.
        delete m_process;
    }
}

int ExifToolProcessRunner::Submit(const ExifToolCommand& command)
{
    // Ids start at 1, since 0 in m_currentId means no command is in flight.
    const int id = ++m_lastId;
    // Counted even for a refusal, because the queued Deliver below takes it off again.
    ++m_unanswered;
    const QString refusal = ExifToolRefusal(command);
    if (!refusal.isEmpty()) {
        ExifToolReply reply;
        reply.ending = ExifToolReply::Ending::NotSent;
        reply.failureText = refusal;
        Deliver(id, reply);
        return id;
    }
    m_queue.push_back({id, command});
    StartNext();
    return id;
}

void ExifToolProcessRunner::CancelPending()
{
    std::deque<Pending> cancelled;
    cancelled.swap(m_queue);
    for (const Pending& pending : cancelled) {
        ExifToolReply reply;
        reply.ending = ExifToolReply::Ending::NotSent;
        reply.failureText = tr("Cancelled before it was handed to ExifTool.");
        Deliver(pending.id, reply);
    }
}

bool ExifToolProcessRunner::IsIdle() const
{
    return m_unanswered == 0;
}

void ExifToolProcessRunner::Shutdown()
{
    // The queue is emptied first because StopWithin emits Ended before it returns, and OnEnded
    // then calls StartNext, which must find nothing left to start.
    CancelPending();
    if (m_process)
        m_process->StopWithin(m_setup.shutdownWaitMs);
}

qint64 ExifToolProcessRunner::ProcessId() const
{
    return m_process ? m_process->ProcessId() : 0;
}

void ExifToolProcessRunner::StartNext()
{
    // A loop rather than recursion: every command may fail at once when the folder is unusable.
    while (!m_process && !m_queue.empty()) {
        // The command leaves the queue before it is tried, so a failure below is answered and the
        // loop moves on.
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();

        // Created exclusively and readable by this user only; removed with the object.
        auto file = std::make_unique<QTemporaryFile>(
            QDir(m_argumentFolder).filePath(QStringLiteral("exiftool-args-XXXXXX.txt")));
        // For example, arguments {"-all=", "a.jpg"} become "-all=\na.jpg\n" in UTF-8.
        QByteArray lines;
        for (const QString& argument : next.command.arguments)
            lines += argument.toUtf8() + '\n';
        // An empty folder is refused before open, so no file is made in the working directory.
        if (m_argumentFolder.isEmpty() || !file->open() || file->write(lines) != lines.size() ||
            !file->flush()) {
            ExifToolReply reply;
            reply.ending = ExifToolReply::Ending::NotStarted;
            reply.failureText = tr("Could not write ExifTool's argument file in %1: %2")
                                    .arg(QDir::toNativeSeparators(m_argumentFolder), file->errorString());
            Deliver(next.id, reply);
            continue;
        }
        // Closed so that ExifTool can read it; the QTemporaryFile still keeps the file until it is
        // destroyed.
        file->close();

        m_currentId = next.id;
        m_argumentFile = std::move(file);
        // A non-null m_process ends the loop after one start.
        m_process = new ExifToolProcess(m_setup, this);
        connect(m_process, &ExifToolProcess::Ended, this, &ExifToolProcessRunner::OnEnded);
        // There are no markers, so the command is over when the process ends.
        m_process->BeginCommand(next.command, QByteArray(), QByteArray());
        m_process->Start({QStringLiteral("-@"), m_argumentFile->fileName()}, false);
    }
}

void ExifToolProcessRunner::OnEnded(ExifToolProcess::End end, int exitCode)
{
    ExifToolProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    // This is deleteLater because the process is emitting Ended right now, and its Reply and
    // FailureText are still read below.
    process->deleteLater();
    m_argumentFile.reset();

    ExifToolReply reply;
    switch (end) {
    case ExifToolProcess::End::Exited:
        reply = process->Reply(ExifToolReply::Ending::Completed);
        // Here the status is ExifTool's exit code.
        reply.status = exitCode;
        break;
    case ExifToolProcess::End::FailedToStart:
        reply = process->Reply(ExifToolReply::Ending::NotStarted);
        break;
    case ExifToolProcess::End::Stalled:
        reply = process->Reply(ExifToolReply::Ending::Stalled);
        break;
    case ExifToolProcess::End::Crashed:
    // A stop asked for by Shutdown is reported the same way as a crash.
    case ExifToolProcess::End::Stopped:
        reply = process->Reply(ExifToolReply::Ending::Crashed);
        break;
    }
    if (reply.ending != ExifToolReply::Ending::Completed)
        reply.failureText = process->FailureText(end, exitCode);
    // This resets m_currentId to 0 before StartNext may set a new one.
    Deliver(std::exchange(m_currentId, 0), reply);
    StartNext();
}

void ExifToolProcessRunner::Deliver(int id, const ExifToolReply& reply)
{
    // It is queued, so Finished never comes from inside Submit or CancelPending, and IsIdle stays
    // false until it is emitted.
    QMetaObject::invokeMethod(
        this,
        [this, id, reply] {
            --m_unanswered;
            emit Finished(id, reply);
        },
        Qt::QueuedConnection);
}
