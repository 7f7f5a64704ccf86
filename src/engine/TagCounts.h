#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>

class IExifToolRunner;
struct ExifToolReply;

// How many tags a file holds, as people compare it before and after cleaning: the tags ExifTool
// reports for the file, less its own file-system and composite ones (the groups ExifTool, File
// with its System part, and Composite). tags: ExifTool's object for the file from a read with
// WhatIsLeftReadArguments, as it comes (before anything is added to it). The same count is
// taken of the original and of the cleaned file.
int TagCount(const QJsonObject& tags);

// What TagCountRead gives for a file ExifTool reads but that holds no picture (a text file with
// an image's name): no count, which would read as an image with nothing in it.
inline constexpr int kNotAnImage = -2;

// Reads how many tags files hold (TagCount) on a runner, many files to one command, in the
// order they were asked for. Nothing blocks: the counts come by Counted as ExifTool answers.
class TagCountRead : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TagCountRead)

public:
    static constexpr int kFilesPerCommand = 64;

    // runner must outlive the read; it may run other commands too (their replies are left
    // alone).
    explicit TagCountRead(IExifToolRunner& runner, QObject* parent = nullptr);

    // Asks for the counts of files; Counted names them as given here. They are sent once kFilesPerCommand
    // have gathered, or when the event loop turns next, so files added one by one still go out in batches.
    void Add(const QStringList& files);
    // Forgets every file asked for: no count of a file asked before comes any more. The
    // runner's commands not handed out yet are withdrawn, other callers' too, so a read that is
    // cleared while it works wants a runner of its own.
    void Clear();
    // True when every file asked for has been answered (or forgotten).
    bool IsIdle() const { return m_sent.isEmpty() && m_waiting.empty(); }

signals:
    // The counts of some of the files asked for, item for item; kNotAnImage for a file that
    // holds no picture, -1 where ExifTool could not
    // read the file.
    void Counted(const QStringList& files, const QList<int>& counts);
    // Every file asked for has been answered.
    void Idle();

private:
    void SendWaiting();
    void Submit(const QStringList& files);
    void OnFinished(int id, const ExifToolReply& reply);

    IExifToolRunner& m_runner;
    std::deque<QString> m_waiting;
    QHash<int, QStringList> m_sent;
    bool m_sendQueued = false;
    // Counts clears, so a send queued before one is dropped.
    quint64 m_generation = 0;
};
