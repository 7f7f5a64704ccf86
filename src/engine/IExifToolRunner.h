#pragma once

#include "engine/ExifToolCommand.h"

#include <QObject>

// Runs ExifTool commands without blocking the thread it lives on: commands are queued and each
// one's reply comes back through Finished, exactly once per submitted id, in any order, always
// from the event loop (never from inside a call to the runner).
class IExifToolRunner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IExifToolRunner() override = default;

    // Queues a command and returns its id (ids count up from 1).
    virtual int Submit(const ExifToolCommand& command) = 0;
    // Commands not yet sent come back as NotSent; commands in flight finish normally (ExifTool is
    // never stopped in the middle of writing a file).
    virtual void CancelPending() = 0;
    // True when every submitted command has been answered.
    virtual bool IsIdle() const = 0;
    // How many commands it runs side by side at the most.
    virtual int Capacity() const { return 1; }

signals:
    // ExifTool began file number started (from 1) of command id's files, so the ones before it
    // are done with. Only for commands that ask for progress lines, never after their Finished;
    // a runner may leave it out.
    void FilesStarted(int id, int started);
    void Finished(int id, const ExifToolReply& reply);
};
