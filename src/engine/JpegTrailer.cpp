#include "engine/JpegTrailer.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uchar kMarker = 0xFF;
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kStartOfScan = 0xDA;

// Markers that stand alone, without a length: TEM and the restart markers RST0 to RST7.
bool StandsAlone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Bytes held in memory.
class MemorySource
{
public:
    MemorySource(const uchar* data, qint64 size) : m_data(data), m_size(size) {}
    qint64 Size() const { return m_size; }
    // The byte at pos (below Size()), or -1 when it cannot be read.
    int At(qint64 pos) { return m_data[pos]; }
    // The first 0xFF at or after pos, or -1 when there is none.
    qint64 FindMarker(qint64 pos)
    {
        const void* found = std::memchr(m_data + pos, kMarker, static_cast<size_t>(m_size - pos));
        return found ? static_cast<const uchar*>(found) - m_data : -1;
    }

private:
    const uchar* m_data;
    qint64 m_size;
};

// A file read through one window of fixed size, so a file of any size costs the same memory;
// segments are skipped by moving the window, never by reading them.
class FileSource
{
public:
    explicit FileSource(QFile& file) : m_file(file), m_size(file.size())
    {
        // One buffer for every file a check reads: memory that is already there is faster to
        // read into than memory taken anew for each file.
        thread_local std::vector<uchar> buffer(kWindow);
        m_buffer = buffer.data();
    }
    qint64 Size() const { return m_size; }
    int At(qint64 pos) { return Holds(pos) || Fill(pos) ? m_buffer[pos - m_begin] : -1; }
    qint64 FindMarker(qint64 pos)
    {
        while (pos < m_size) {
            if (!Holds(pos) && !Fill(pos))
                return -1;
            const qint64 offset = pos - m_begin;
            const void* found =
                std::memchr(m_buffer + offset, kMarker, static_cast<size_t>(m_length - offset));
            if (found)
                return m_begin + (static_cast<const uchar*>(found) - m_buffer);
            pos = m_begin + m_length;
        }
        return -1;
    }

private:
    static constexpr qint64 kWindow = 4 * 1024 * 1024;

    bool Holds(qint64 pos) const { return pos >= m_begin && pos < m_begin + m_length; }
    bool Fill(qint64 pos)
    {
        m_begin = pos;
        m_length = 0;
        if (!m_file.seek(pos))
            return false;
        const qint64 n = m_file.read(reinterpret_cast<char*>(m_buffer), std::min(kWindow, m_size - pos));
        if (n <= 0)
            return false;
        m_length = n;
        return true;
    }

    QFile& m_file;
    qint64 m_size;
    uchar* m_buffer = nullptr;
    qint64 m_begin = 0;
    qint64 m_length = 0;
};

template <typename Source>
qint64 TrailingBytes(Source& data, std::vector<std::pair<int, qint64>>* late = nullptr)
{
    const qint64 size = data.Size();
    if (size < 4 || data.At(0) != kMarker || data.At(1) != kStartOfImage)
        return -1;
    qint64 pos = 2;
    bool inScan = false;
    bool scanSeen = false;
    while (pos < size) {
        if (inScan) {
            // Compressed data: a 0xFF in it is followed by 0x00 (a stuffed byte), a restart
            // marker or more 0xFF (fill); anything else is the next marker.
            pos = data.FindMarker(pos);
            if (pos < 0 || pos + 1 >= size)
                return -1;
            const int next = data.At(pos + 1);
            if (next < 0)
                return -1;
            if (next == 0x00 || StandsAlone(uchar(next))) {
                pos += 2;
                continue;
            }
            if (next == kMarker) {
                ++pos;
                continue;
            }
            inScan = false;
        }
        if (data.At(pos) != kMarker)
            return -1;
        while (pos < size && data.At(pos) == kMarker)
            ++pos;
        if (pos >= size)
            return -1;
        const int marker = data.At(pos++);
        if (marker < 0)
            return -1;
        if (marker == kEndOfImage)
            return size - pos;
        if (StandsAlone(uchar(marker)))
            continue;
        if (pos + 2 > size)
            return -1;
        const int high = data.At(pos);
        const int low = data.At(pos + 1);
        if (high < 0 || low < 0)
            return -1;
        const qint64 length = (qint64{high} << 8) | low;
        if (length < 2)
            return -1;
        if (late && scanSeen && ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE))
            late->emplace_back(marker, length + 2);
        pos += length;
        // A progressive image has several scans, with tables between them.
        inScan = marker == kStartOfScan;
        scanSeen = scanSeen || inScan;
    }
    return -1;
}

} // namespace

qint64 JpegTrailingBytes(const uchar* data, qint64 size)
{
    MemorySource source(data, size);
    return TrailingBytes(source);
}

qint64 JpegTrailingBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    FileSource source(file);
    return TrailingBytes(source);
}

JpegHiddenParts JpegHiddenPartsOf(const QString& path)
{
    JpegHiddenParts parts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return parts;
    FileSource source(file);
    parts.trailingBytes = TrailingBytes(source, &parts.lateSegments);
    return parts;
}
