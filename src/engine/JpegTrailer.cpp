#include "engine/JpegTrailer.h"

#include <QFile>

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

} // namespace

qint64 JpegTrailingBytes(const uchar* data, qint64 size)
{
    if (size < 4 || data[0] != kMarker || data[1] != kStartOfImage)
        return -1;
    qint64 pos = 2;
    bool inScan = false;
    while (pos < size) {
        if (inScan) {
            // Compressed data: a 0xFF in it is followed by 0x00 (a stuffed byte), a restart
            // marker or more 0xFF (fill); anything else is the next marker.
            const void* found = std::memchr(data + pos, kMarker, static_cast<size_t>(size - pos));
            if (found == nullptr)
                return -1;
            pos = static_cast<const uchar*>(found) - data;
            if (pos + 1 >= size)
                return -1;
            const uchar next = data[pos + 1];
            if (next == 0x00 || StandsAlone(next)) {
                pos += 2;
                continue;
            }
            if (next == kMarker) {
                ++pos;
                continue;
            }
            inScan = false;
        }
        if (data[pos] != kMarker)
            return -1;
        while (pos < size && data[pos] == kMarker)
            ++pos;
        if (pos >= size)
            return -1;
        const uchar marker = data[pos++];
        if (marker == kEndOfImage)
            return size - pos;
        if (StandsAlone(marker))
            continue;
        if (pos + 2 > size)
            return -1;
        const qint64 length = (qint64{data[pos]} << 8) | data[pos + 1];
        if (length < 2)
            return -1;
        pos += length;
        // A progressive image has several scans, with tables between them.
        inScan = marker == kStartOfScan;
    }
    return -1;
}

qint64 JpegTrailingBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    char start[2] = {};
    if (file.read(start, 2) != 2 || static_cast<uchar>(start[0]) != kMarker ||
        static_cast<uchar>(start[1]) != kStartOfImage)
        return -1;
    // One buffer for every file a check reads: reading into memory that is already there is
    // several times faster than mapping each file anew.
    constexpr qint64 kKeptBuffer = 64 * 1024 * 1024;
    thread_local std::vector<uchar> kept;
    std::vector<uchar> large;
    const qint64 size = file.size();
    std::vector<uchar>& buffer = size <= kKeptBuffer ? kept : large;
    buffer.resize(static_cast<size_t>(size));
    if (!file.seek(0) || file.read(reinterpret_cast<char*>(buffer.data()), size) != size)
        return -1;
    return JpegTrailingBytes(buffer.data(), size);
}
