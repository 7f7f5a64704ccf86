#pragma once

#include "engine/JpegCleaner.h"

#include <QDateTime>
#include <QFile>
#include <QString>

// An original that a native cleaner copies pieces of: opened once, never through a link, read
// by position, with what it takes to notice that it changed while it was read, and the end of
// the copy as ExifTool's -P leaves it.
class OriginalFile
{
public:
    // False when path is no regular file, or holds fewer than smallest bytes or more than a
    // native cleaner takes.
    bool Open(const QString& path, qint64 smallest);
    qint64 Size() const { return m_size; }
    // Unbuffered: the image data is read once, in large blocks.
    QFile& File() { return m_file; }
    // Reads stop short at the end of the file; a file that shrank meanwhile reads as one cut
    // short, which marks it as changed.
    JpegCleaner::ByteSource Source();
    bool ShortRead() const { return m_shortRead; }
    void MarkShortRead() { m_shortRead = true; }
    // Ends the copy at out (ok: everything was written): the original's modification time in
    // whole seconds, as -P sets it; nothing left at out unless the copy is complete and the
    // original did not change while it was read.
    JpegCleaner::Written Finish(QFile& out, bool ok);

private:
    QString m_path;
    QFile m_file;
    qint64 m_size = 0;
    QDateTime m_modified;
    // The file's first bytes, once Source() was asked for some of them.
    QByteArray m_head;
    bool m_shortRead = false;
};
