/*
 * Queues commands and runs each on an idle ExifToolWorker. Submit gives every command an id and
 * counts it as unanswered. Dispatch pairs the queue's head with an idle slot and creates workers
 * up to the limit. A worker's Finished goes through OnWorkerFinished, which frees the slot, drops
 * a worker whose ExifTool failed, delivers the reply and dispatches again. Every reply, cancelled
 * or run, leaves through Deliver on the event loop, so m_unanswered falls only as Finished is
 * emitted.
 */
#include "engine/ExifToolPool.h"

#include "engine/ExifToolWorker.h"

#include <QThread>

#include <algorithm>

// A count of 0 or less asks Qt for the core count, and std::max keeps the result at 1 or more.
ExifToolPool::ExifToolPool(const ExifToolSetup& setup, int workers, QObject* parent)
    : IExifToolRunner(parent), m_setup(setup),
      m_maxWorkers(std::max(1, workers > 0 ? workers : QThread::idealThreadCount()))
{
}

// Every worker is disconnected and told to Quit before the first is deleted, so nothing they emit
// reaches this object while it is being destroyed.
ExifToolPool::~ExifToolPool()
{
    for (const Slot& slot : m_workers) {
        slot.worker->disconnect(this);
        slot.worker->Quit();
    }
    for (const Slot& slot : m_workers)
        delete slot.worker;
}

int ExifToolPool::Submit(const ExifToolCommand& command)
{
    // Ids start at 1, so an id of 0 can mark an idle slot.
    const int id = ++m_lastId;
    ++m_unanswered;
    // An unsafe command is refused by the worker it is handed to, before ExifTool sees it.
    m_queue.push_back({id, command});
    Dispatch();
    return id;
}

void ExifToolPool::CancelPending()
{
    std::deque<Pending> cancelled;
    // Swapping empties the queue before any cancellation reply goes out.
    cancelled.swap(m_queue);
    for (const Pending& pending : cancelled) {
        ExifToolReply reply;
        reply.ending = ExifToolReply::Ending::NotSent;
        reply.failureText = tr("Cancelled before it was handed to ExifTool.");
        Deliver(pending.id, reply);
    }
}

bool ExifToolPool::IsIdle() const
{
    return m_unanswered == 0;
}

void ExifToolPool::Shutdown()
{
    CancelPending();
    // A worker's last reply arrives from inside its shutdown and may take it off the list.
    std::vector<ExifToolWorker*> workers;
    for (const Slot& slot : m_workers)
        workers.push_back(slot.worker);
    for (ExifToolWorker* worker : workers)
        worker->Quit();
    for (ExifToolWorker* worker : workers)
        worker->Shutdown();
}

QList<qint64> ExifToolPool::ProcessIds() const
{
    QList<qint64> ids;
    for (const Slot& slot : m_workers) {
        // A worker with no running ExifTool reports 0 and is left out.
        if (const qint64 pid = slot.worker->ProcessId())
            ids << pid;
    }
    return ids;
}

void ExifToolPool::Dispatch()
{
    while (!m_queue.empty()) {
        // A new worker is created only when no slot is idle and fewer than m_maxWorkers exist;
        // otherwise the rest of the queue waits for a worker to finish.
        auto idle =
            std::find_if(m_workers.begin(), m_workers.end(), [](const Slot& slot) { return slot.id == 0; });
        if (idle == m_workers.end()) {
            if (static_cast<int>(m_workers.size()) >= m_maxWorkers)
                return;
            auto* worker = new ExifToolWorker(m_setup, this);
            // Progress is passed on under the id of the worker's command in flight and dropped
            // when that worker is idle or gone.
            connect(worker, &ExifToolWorker::FilesStarted, this, [this, worker](int started) {
                const auto slot = std::find_if(m_workers.begin(), m_workers.end(),
                                               [worker](const Slot& s) { return s.worker == worker; });
                if (slot != m_workers.end() && slot->id != 0)
                    emit FilesStarted(slot->id, started);
            });
            connect(worker, &ExifToolWorker::Finished, this,
                    [this, worker](const ExifToolReply& reply) { OnWorkerFinished(worker, reply); });
            m_workers.push_back({worker, 0});
            idle = m_workers.end() - 1;
        }
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        // The slot is marked busy before Send, so a reply the worker gives at once still finds
        // this id.
        idle->id = next.id;
        idle->worker->Send(next.command);
    }
}

void ExifToolPool::OnWorkerFinished(ExifToolWorker* worker, const ExifToolReply& reply)
{
    auto slot = std::find_if(m_workers.begin(), m_workers.end(),
                             [worker](const Slot& s) { return s.worker == worker; });
    // Replies from a worker that is idle or no longer listed are ignored.
    if (slot == m_workers.end() || slot->id == 0)
        return;
    const int id = slot->id;
    slot->id = 0;
    // A NotSent reply keeps its worker, since ExifTool never saw the command.
    if (reply.ending != ExifToolReply::Ending::Completed && reply.ending != ExifToolReply::Ending::NotSent) {
        // Whatever went wrong in that ExifTool stays with it.
        m_workers.erase(slot);
        worker->disconnect(this);
        worker->deleteLater();
    }
    Deliver(id, reply);
    Dispatch();
}

void ExifToolPool::Deliver(int id, const ExifToolReply& reply)
{
    // Queued, so Finished is never emitted from inside Submit, CancelPending or a worker's call;
    // the count drops first, so IsIdle is already true in the last Finished handler.
    QMetaObject::invokeMethod(
        this,
        [this, id, reply] {
            --m_unanswered;
            emit Finished(id, reply);
        },
        Qt::QueuedConnection);
}
