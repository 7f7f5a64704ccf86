/*
 * Looks up ExifTool, keeps one single-worker pool for it, and submits one read per requested file,
 * remembering each request id with the file's absolute native path. OnReply takes that path back
 * out of m_asked, shows a warning for a failed or non-zero run, or opens a self-deleting frmReport
 * with the run's note. Answered is emitted whenever a message or viewer is shown, including when
 * ExifTool is missing.
 */
#include "wizard/MetadataViewer.h"

#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "window/Prompt.h"
#include "wizard/frmReport.h"

#include <QDir>
#include <QFileInfo>

MetadataViewer::MetadataViewer(QWidget* owner) : m_owner(owner) {}

MetadataViewer::~MetadataViewer() = default;

void MetadataViewer::Show(const QString& path)
{
    const QString exifTool = FindExifTool();
    if (exifTool.isEmpty()) {
        Prompts().Message(m_owner,
                          tr("There was an error reading the file...\n\n%1").arg(ExifToolMissingMessage()),
                          IPrompt::Icon::Warning);
        emit Answered();
        return;
    }
    // The pool is rebuilt only when none exists yet or FindExifTool now returns a different
    // program, so OnReply is connected once per pool.
    if (!m_pool || m_program != exifTool) {
        ExifToolSetup setup;
        setup.program = exifTool;
        m_pool = std::make_unique<ExifToolPool>(setup, 1);
        m_program = exifTool;
        connect(m_pool.get(), &IExifToolRunner::Finished, this, &MetadataViewer::OnReply);
    }
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    ExifToolCommand command;
    // Absolute, so a name that starts with "-" is never read as an option.
    command.arguments << QStringLiteral("-a") << QStringLiteral("-G1") << QStringLiteral("-s") << absolute;
    command.files << absolute;
    // The path is stored under Submit's id because OnReply receives only the id and the reply.
    m_asked.insert(m_pool->Submit(command), absolute);
}

void MetadataViewer::OnReply(int id, const ExifToolReply& reply)
{
    // take removes the entry, so each id is answered at most once; an empty path means the id was
    // not asked here and nothing is shown.
    const QString path = m_asked.take(id);
    if (path.isEmpty())
        return;
    if (reply.ending != ExifToolReply::Ending::Completed || reply.status != 0) {
        QString reason = reply.errors.trimmed();
        if (reason.isEmpty())
            reason = reply.failureText;
        // Drops " - <path>" from the reason since the message already starts with the path, e.g.
        // "File not found - C:\a.jpg" becomes "File not found".
        reason.replace(QStringLiteral(" - ") + path, QString());
        Prompts().Message(m_owner,
                          tr("There was an error reading the file...\n\n%1: %2")
                              .arg(QDir::toNativeSeparators(path), reason),
                          IPrompt::Icon::Warning);
        emit Answered();
        return;
    }
    QString note = m_notes.value(path);
    // What the run said of the file it wrote says nothing about one put in its place since.
    if (const auto written = m_written.constFind(path);
        written != m_written.constEnd() && Platform::IdentityOf(path) != *written)
        note = tr("Changed since this run cleaned it: what follows is not the file the run wrote.");
    auto* viewer = new frmReport(path, reply.output, m_owner, note);
    // No pointer to the viewer is kept; it frees itself when closed.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
    emit Answered();
}
