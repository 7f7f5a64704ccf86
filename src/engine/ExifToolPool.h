#pragma once

#include "engine/ExifToolCommand.h"
#include "engine/IExifToolRunner.h"

#include <QList>

#include <deque>
#include <vector>

class ExifToolWorker;

// Runs commands on up to a given number of long-lived ExifTool workers, first come first
// served. Workers are created only as commands need them; a worker whose ExifTool crashed,
// stalled or did not start is replaced by a fresh one and the queue goes on.
class ExifToolPool : public IExifToolRunner
{
    Q_OBJECT
    Q_DISABLE_COPY(ExifToolPool)

public:
    // workers <= 0 means one per processor core (at least one).
    explicit ExifToolPool(const ExifToolSetup& setup, int workers = 0, QObject* parent = nullptr);
    // Shuts every worker down; replies still owed are dropped.
    ~ExifToolPool() override;

    int Submit(const ExifToolCommand& command) override;
    void CancelPending() override;
    bool IsIdle() const override;
    int Capacity() const override { return m_maxWorkers; }

    // Cancels what is queued and shuts every worker down (see ExifToolWorker::Shutdown); the
    // commands in flight are answered too. The pool starts new workers if given more commands.
    void Shutdown();
    // The most workers this pool runs at once.
    int MaxWorkers() const { return m_maxWorkers; }
    // The workers that exist now.
    int WorkerCount() const { return static_cast<int>(m_workers.size()); }
    // The operating system's ids of the ExifTool processes that run now.
    QList<qint64> ProcessIds() const;

private:
    struct Pending
    {
        int id = 0;
        ExifToolCommand command;
    };
    struct Slot
    {
        ExifToolWorker* worker = nullptr;
        // The command in flight on this worker; 0 when it is idle.
        int id = 0;
    };

    void Dispatch();
    void OnWorkerFinished(ExifToolWorker* worker, const ExifToolReply& reply);
    void Deliver(int id, const ExifToolReply& reply);

    ExifToolSetup m_setup;
    int m_maxWorkers = 1;
    int m_lastId = 0;
    int m_unanswered = 0;
    std::deque<Pending> m_queue;
    std::vector<Slot> m_workers;
};
