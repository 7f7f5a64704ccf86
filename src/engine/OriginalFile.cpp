#include "engine/OriginalFile.h"

#include "platform/FileOps.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Larger files go to ExifTool.
constexpr qint64 kLargestFile = qint64(1) << 30;
constexpr qint64 kHead = 64 * 1024;

} // namespace

bool OriginalFile::Open(const QString& path, qint64 smallest)
{
    m_path = path;
    // Opened once, never through a link: in a folder others may write in, a name can be swapped
    // for a link to a file they cannot read between a look at it and its read.
    if (!Platform::OpenRegularFile(m_file, path, QIODevice::Unbuffered))
        return false;
    m_size = m_file.size();
    if (m_size < smallest || m_size > kLargestFile)
        return false;
    m_modified = m_file.fileTime(QFileDevice::FileModificationTime);
    return true;
}

JpegCleaner::ByteSource OriginalFile::Source()
{
    return [this](qint64 offset, qint64 length) {
        if (offset < 0 || length <= 0 || offset >= m_size)
            return QByteArray();
        const qint64 wanted = std::min(length, m_size - offset);
        // A plan reads many small headers, most of them near the start: those come from one
        // read of the first block rather than a seek and a read each.
        if (offset + wanted <= kHead) {
            if (m_head.isNull()) {
                const qint64 head = std::min(kHead, m_size);
                m_head = m_file.seek(0) ? m_file.read(head) : QByteArray("");
                if (m_head.size() != head)
                    m_shortRead = true;
            }
            if (offset + wanted > m_head.size())
                m_shortRead = true;
            return m_head.mid(offset, wanted);
        }
        if (!m_file.seek(offset))
            return QByteArray();
        QByteArray bytes = m_file.read(wanted);
        if (bytes.size() != wanted)
            m_shortRead = true;
        return bytes;
    };
}

JpegCleaner::Written OriginalFile::Finish(QFile& out, bool ok)
{
    using Written = JpegCleaner::Written;
    ok = ok && out.flush();
    // A file rewritten in place while it was read is not what was planned either.
    const bool changed = m_shortRead || QFileInfo(m_path).size() != m_size ||
                         m_file.fileTime(QFileDevice::FileModificationTime) != m_modified;
    if (ok && !changed && m_modified.isValid()) {
        const QDateTime whole = QDateTime::fromSecsSinceEpoch(m_modified.toSecsSinceEpoch());
        ok = out.setFileTime(whole, QFileDevice::FileModificationTime);
    }
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok || changed)
        out.remove();
    if (changed)
        return Written::Changed;
    return ok ? Written::Cleaned : Written::Declined;
}
