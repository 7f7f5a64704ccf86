#include "engine/ExifToolWorker.h"

ExifToolWorker::ExifToolWorker(const ExifToolSetup& setup, QObject* parent) : QObject(parent), m_setup(setup)
{
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &ExifToolWorker::Retire);
}

ExifToolWorker::~ExifToolWorker()
{
    blockSignals(true);
    Shutdown();
}

bool ExifToolWorker::Send(const ExifToolCommand& command)
{
    if (m_busy)
        return false;
    m_busy = true;
    m_idle.stop();
    const QString refusal = ExifToolRefusal(command);
    if (!refusal.isEmpty()) {
        ExifToolReply reply;
        reply.ending = ExifToolReply::Ending::NotSent;
        reply.failureText = refusal;
        QMetaObject::invokeMethod(
            this,
            [this, reply] {
                m_busy = false;
                emit Finished(reply);
            },
            Qt::QueuedConnection);
        return true;
    }

    if (m_process && m_quitSent) {
        // Retiring, it exits by itself; the command goes to a fresh ExifTool.
        ExifToolProcess* leaving = m_process;
        leaving->disconnect(this);
        connect(leaving, &ExifToolProcess::Ended, leaving, &QObject::deleteLater);
        m_process = nullptr;
        m_quitSent = false;
    }
    if (!m_process) {
        m_process = new ExifToolProcess(m_setup, this);
        connect(m_process, &ExifToolProcess::FilesStarted, this, [this](int started) {
            if (m_busy)
                emit FilesStarted(started);
        });
        connect(m_process, &ExifToolProcess::DataArrived, this, &ExifToolWorker::OnData);
        connect(m_process, &ExifToolProcess::Ended, this, &ExifToolWorker::OnEnded);
        m_process->Start({QStringLiteral("-stay_open"), QStringLiteral("True"), QStringLiteral("-@"),
                          QStringLiteral("-")});
    }

    // Numbered markers, so that what is left of an earlier command can never end this one.
    const QByteArray number = QByteArray::number(++m_executeNumber);
    m_process->BeginCommand(command, "{ready" + number + "}", "{done" + number + ":");
    // ExifTool keeps the options of its own command line for the first command only, so the
    // setup's options go with every command.
    QByteArray lines;
    const QStringList* const parts[] = {&m_setup.everyCommand, &command.arguments};
    for (const QStringList* part : parts) {
        for (const QString& argument : *part)
            lines += argument.toUtf8() + '\n';
    }
    // An empty echo on each stream puts a line end in front of the markers, so they stand on
    // lines of their own even after output that does not end with one ("#[CSTR]" is how an
    // argument file spells an empty argument). The status marker follows the command's own
    // error output on its error stream; ExifTool prints the ready marker after it.
    lines +=
        "-echo3\n#[CSTR]\n-echo4\n#[CSTR]\n-echo4\n{done" + number + ":${status}}\n-execute" + number + '\n';
    m_process->Write(lines);
    return true;
}

void ExifToolWorker::Quit()
{
    if (!m_process || m_quitSent)
        return;
    m_quitSent = true;
    m_process->Write("-stay_open\nFalse\n");
}

void ExifToolWorker::Shutdown()
{
    if (!m_process)
        return;
    Quit();
    // Ended arrives from inside this wait and lets go of the process.
    m_process->StopWithin(m_setup.shutdownWaitMs);
    if (m_process) {
        // It never started; its failure is still on its way through the event loop.
        ExifToolProcess* process = m_process;
        DropProcess();
        if (m_busy) {
            ExifToolReply reply = process->Reply(ExifToolReply::Ending::NotStarted);
            reply.failureText = process->FailureText(ExifToolProcess::End::FailedToStart, -1);
            m_busy = false;
            emit Finished(reply);
        }
    }
}

qint64 ExifToolWorker::ProcessId() const
{
    return m_process ? m_process->ProcessId() : 0;
}

void ExifToolWorker::OnData()
{
    // Once the stall limit ran out the command is over whatever still arrives.
    if (!m_busy || !m_process || m_process->IsStopping())
        return;
    if (!m_process->Output().MarkerSeen() || !m_process->Errors().MarkerSeen())
        return;
    ExifToolReply reply = m_process->Reply(ExifToolReply::Ending::Completed);
    reply.status = m_process->Errors().MarkerValue();
    m_process->EndCommand();
    m_busy = false;
    if (m_setup.idleRetireMs > 0)
        m_idle.start(m_setup.idleRetireMs);
    emit Finished(reply);
}

void ExifToolWorker::Retire()
{
    if (!m_busy)
        Quit();
}

void ExifToolWorker::OnEnded(ExifToolProcess::End end, int exitCode)
{
    ExifToolProcess* process = m_process;
    DropProcess();
    if (!m_busy || !process)
        return;
    ExifToolReply::Ending ending = ExifToolReply::Ending::Crashed;
    if (end == ExifToolProcess::End::FailedToStart)
        ending = ExifToolReply::Ending::NotStarted;
    else if (end == ExifToolProcess::End::Stalled)
        ending = ExifToolReply::Ending::Stalled;
    ExifToolReply reply = process->Reply(ending);
    reply.failureText = process->FailureText(end, exitCode);
    m_busy = false;
    emit Finished(reply);
}

void ExifToolWorker::DropProcess()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    m_quitSent = false;
}
