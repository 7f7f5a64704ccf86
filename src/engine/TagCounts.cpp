/*
 * Counts the tags in files by handing them to an ExifTool runner in batches and reading its JSON
 * replies. Add queues the files and sends every full batch at once; the rest goes out on the next
 * turn of the event loop. Submit files each command's id in m_sent against the files as they were
 * given. OnFinished matches replies to that map, retries a crashed batch one file at a time, and
 * emits Counted, then Idle once nothing waits or is out. Clear bumps m_generation so that a send
 * already queued does nothing.
 */
#include "engine/TagCounts.h"

#include "engine/ExifToolCommand.h"
#include "engine/IExifToolRunner.h"
#include "engine/WhatIsLeft.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {

QString AbsoluteNative(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

int TagCount(const QJsonObject& tags)
{
    int count = 0;
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        // "Family0:Family1:Tag", or "Group:Tag" where the two are the same; "SourceFile" has none.
        const QString& key = it.key();
        const qsizetype colon = key.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QStringView group0 = QStringView(key).left(colon);
        if (group0 == QLatin1String("ExifTool") || group0 == QLatin1String("File") ||
            group0 == QLatin1String("Composite"))
            continue;
        ++count;
    }
    return count;
}

TagCountRead::TagCountRead(IExifToolRunner& runner, QObject* parent) : QObject(parent), m_runner(runner)
{
    connect(&m_runner, &IExifToolRunner::Finished, this, &TagCountRead::OnFinished);
}

void TagCountRead::Add(const QStringList& files)
{
    for (const QString& file : files)
        m_waiting.push_back(file);
    // With 150 files added, two commands of 64 go out here and the remaining 22 wait for the
    // queued send.
    while (m_waiting.size() >= static_cast<size_t>(kFilesPerCommand))
        SendWaiting();
    // m_sendQueued keeps a single timer pending, however many calls to Add come in one turn.
    if (!m_waiting.empty() && !m_sendQueued) {
        m_sendQueued = true;
        const quint64 generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            // A Clear since this send was queued has already emptied m_waiting and reset
            // m_sendQueued, so the stale send stops here.
            if (generation != m_generation)
                return;
            m_sendQueued = false;
            while (!m_waiting.empty())
                SendWaiting();
        });
    }
}

void TagCountRead::SendWaiting()
{
    QStringList files;
    while (!m_waiting.empty() && files.size() < kFilesPerCommand) {
        files << m_waiting.front();
        m_waiting.pop_front();
    }
    Submit(files);
}

void TagCountRead::Submit(const QStringList& files)
{
    ExifToolCommand command;
    for (const QString& file : files) {
        // Absolute: a name that starts with "-" is never read as an option.
        command.files << AbsoluteNative(file);
        command.fileBytes.push_back(QFileInfo(file).size());
    }
    // The check's own read, so a count before and after cleaning is taken the same way.
    command.arguments = WhatIsLeftReadArguments(command.files) + command.files;
    // Keyed by the runner's id, so OnFinished can tell this read's replies from other callers'.
    m_sent.insert(m_runner.Submit(command), files);
}

void TagCountRead::Clear()
{
    ++m_generation;
    m_sendQueued = false;
    m_waiting.clear();
    m_sent.clear();
    m_runner.CancelPending();
}

void TagCountRead::OnFinished(int id, const ExifToolReply& reply)
{
    const auto found = m_sent.find(id);
    // These are replies to other callers' commands, or to commands forgotten by Clear.
    if (found == m_sent.end())
        return;
    const QStringList files = found.value();
    m_sent.erase(found);

    using Ending = ExifToolReply::Ending;
    // One file can bring ExifTool down; the others of its command get a try of their own.
    if ((reply.ending == Ending::Crashed || reply.ending == Ending::Stalled) && files.size() > 1) {
        for (const QString& file : files)
            Submit({file});
        return;
    }
    // -1 stays for each file whose reply did not complete, has no entry, or reports an error.
    QList<int> counts(files.size(), -1);
    if (reply.ending == Ending::Completed) {
        // These names are built as in Submit, so they match the paths ExifTool was given.
        QStringList named;
        for (const QString& file : files)
            named << AbsoluteNative(file);
        const std::vector<std::optional<QJsonObject>> entries =
            EntriesOfFiles(QJsonDocument::fromJson(reply.output.toUtf8()).array(), named);
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i] || entries[i]->contains(QStringLiteral("ExifTool:Error")))
                continue;
            // ExifTool reads text and documents too; such a file is no image to clean.
            const QString mime = entries[i]->value(QStringLiteral("File:MIMEType")).toString();
            counts[static_cast<qsizetype>(i)] =
                mime.startsWith(QLatin1String("text/")) ? kNotAnImage : TagCount(*entries[i]);
        }
    }
    emit Counted(files, counts);
    // The check runs after Counted, so Idle does not fire while other batches are still out or
    // waiting.
    if (IsIdle())
        emit Idle();
}
