#pragma once

#include "platform/FileOps.h"
#include "wizard/frmReport.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class ExifToolPool;
struct ExifToolReply;

// Shows every tag of a file in a viewer window when the user double-clicks it. ExifTool reads
// the file on a worker of its own, so the window answers at once and never waits for it; the
// viewer opens when ExifTool is done, or a message says why the file could not be read.
class MetadataViewer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MetadataViewer)

public:
    explicit MetadataViewer(QWidget* owner);
    ~MetadataViewer() override;

    void Show(const QString& path);
    // Lines shown above the metadata of a file, keyed by its absolute native path: what the
    // last run made of it. Replaces the notes of the run before.
    void SetNotes(QHash<QString, QString> notes) { m_notes = std::move(notes); }
    // The files the last run wrote as it left them, keyed as the notes are: a file that is no
    // longer that file gets a note saying so in place of what the run made of it.
    void SetWritten(QHash<QString, Platform::FileIdentity> written) { m_written = std::move(written); }

signals:
    // A viewer opened, or the message about a file that could not be read was shown.
    void Answered();

private:
    void OnReply(int id, const ExifToolReply& reply);

    QWidget* m_owner;
    std::unique_ptr<ExifToolPool> m_pool;
    QString m_program;
    QHash<int, QString> m_asked;
    QHash<QString, QString> m_notes;
    QHash<QString, Platform::FileIdentity> m_written;
};
