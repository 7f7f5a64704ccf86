#include "engine/Orientation.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// Bytes of a file or of a buffer by position; fewer than asked (or none) past the end.
using ByteSource = std::function<QByteArray(qint64 offset, qint64 length)>;

quint16 Get16(const QByteArray& data, qint64 at, bool bigEndian)
{
    const auto b0 = static_cast<quint8>(data[at]);
    const auto b1 = static_cast<quint8>(data[at + 1]);
    return bigEndian ? quint16((b0 << 8) | b1) : quint16((b1 << 8) | b0);
}

quint32 Get32(const QByteArray& data, qint64 at, bool bigEndian)
{
    const quint32 high = Get16(data, bigEndian ? at : at + 2, bigEndian);
    const quint32 low = Get16(data, bigEndian ? at + 2 : at, bigEndian);
    return (high << 16) | low;
}

// IFD0's Orientation in a TIFF structure that starts at base in source. Only a directory that
// is plainly whole and holds the tag once, as a single SHORT of 1 to 8, gives a value.
int OrientationInTiff(const ByteSource& source, qint64 base)
{
    const QByteArray header = source(base, 8);
    if (header.size() != 8)
        return Orientation::Unknown;
    bool bigEndian = false;
    if (header.startsWith(QByteArrayLiteral("MM\x00\x2a")))
        bigEndian = true;
    else if (!header.startsWith(QByteArrayLiteral("II\x2a\x00")))
        return Orientation::Unknown; // BigTIFF and anything else
    const qint64 offset = Get32(header, 4, bigEndian);
    if (offset < 8)
        return Orientation::Unknown;
    const QByteArray countBytes = source(base + offset, 2);
    if (countBytes.size() != 2)
        return Orientation::Unknown;
    const int count = Get16(countBytes, 0, bigEndian);
    if (count == 0)
        return Orientation::Unknown;
    const QByteArray entries = source(base + offset + 2, qint64(count) * 12);
    if (entries.size() != count * 12)
        return Orientation::Unknown;
    int found = Orientation::None;
    bool seen = false;
    for (int i = 0; i < count; ++i) {
        const qint64 at = qint64(i) * 12;
        if (Get16(entries, at, bigEndian) != 0x0112)
            continue;
        if (seen)
            return Orientation::Unknown;
        seen = true;
        const int type = Get16(entries, at + 2, bigEndian);
        const quint32 values = Get32(entries, at + 4, bigEndian);
        const int value = Get16(entries, at + 8, bigEndian);
        if (type != 3 || values != 1 || value < 1 || value > 8)
            return Orientation::Unknown;
        found = value;
    }
    return found;
}

bool StartsWith(const QByteArray& data, const char* prefix, qsizetype length)
{
    return data.size() >= length && std::equal(prefix, prefix + length, data.constData());
}

// The APP1 payloads that read as Exif: ExifTool takes "Exif\0\0" in any case and after up to
// four bytes of junk; only the plain form is read here, the others make the answer Unknown.
enum class ExifHeader
{
    None,
    Plain,
    Odd
};

ExifHeader ExifHeaderOf(const QByteArray& head)
{
    if (StartsWith(head, "Exif\0\0", 6))
        return ExifHeader::Plain;
    for (qsizetype at = 0; at <= 4 && at + 6 <= head.size(); ++at) {
        if (head.mid(at, 4).toLower() == "exif" && head.at(at + 4) == 0 && head.at(at + 5) == 0)
            return ExifHeader::Odd;
    }
    return ExifHeader::None;
}

// Walks a JPEG's segments up to its first SOS. Only segments whose kind is known to hold no
// IFD0 of their own are passed over; one Exif APP1 is read.
int OrientationInJpeg(const ByteSource& source)
{
    if (source(0, 2) != QByteArrayLiteral("\xff\xd8"))
        return Orientation::Unknown;
    qint64 pos = 2;
    qint64 exifAt = -1;
    for (int segments = 0; segments < 100000; ++segments) {
        const QByteArray header = source(pos, 4);
        if (header.size() < 2 || static_cast<quint8>(header[0]) != 0xff)
            return Orientation::Unknown;
        const int marker = static_cast<quint8>(header[1]);
        if (marker == 0xda)
            return exifAt < 0 ? Orientation::None : OrientationInTiff(source, exifAt);
        const bool known = (marker >= 0xc0 && marker <= 0xcf && marker != 0xc8) || marker == 0xdb ||
                           marker == 0xdd || marker == 0xfe || (marker >= 0xe0 && marker <= 0xef);
        if (!known || header.size() < 4)
            return Orientation::Unknown;
        const qint64 length = Get16(header, 2, true);
        if (length < 2)
            return Orientation::Unknown;
        const qint64 payload = pos + 4;
        const qint64 payloadSize = length - 2;
        if (source(pos + 2 + length - 1, 1).size() != 1)
            return Orientation::Unknown; // the segment runs past the end
        if (marker >= 0xe0 && marker <= 0xef) {
            const QByteArray head = source(payload, std::min<qint64>(payloadSize, 64));
            bool plain = false;
            switch (marker) {
            case 0xe0:
                plain = StartsWith(head, "JFIF\0", 5) || StartsWith(head, "JFXX\0", 5);
                break;
            case 0xe1:
                switch (ExifHeaderOf(head)) {
                case ExifHeader::Plain:
                    // A second Exif segment may continue the first or be read instead of it.
                    if (exifAt >= 0)
                        return Orientation::Unknown;
                    exifAt = payload + 6;
                    plain = true;
                    break;
                case ExifHeader::Odd:
                    return Orientation::Unknown;
                case ExifHeader::None:
                    plain = StartsWith(head, "http://ns.adobe.com/xap/1.0/\0", 29) ||
                            StartsWith(head, "http://ns.adobe.com/xmp/extension/\0", 35);
                    break;
                }
                break;
            case 0xe2:
                plain = StartsWith(head, "ICC_PROFILE\0", 12) || StartsWith(head, "MPF\0", 4);
                break;
            case 0xed:
                // Photoshop's resource 0x0422 holds a copy of Exif, IFD0 included.
                plain = StartsWith(head, "Photoshop 3.0\0", 14) &&
                        !source(payload, payloadSize).contains(QByteArrayLiteral("8BIM\x04\x22"));
                break;
            case 0xee:
                plain = StartsWith(head, "Adobe", 5);
                break;
            default:
                break;
            }
            if (!plain)
                return Orientation::Unknown;
        }
        pos += 2 + length;
    }
    return Orientation::Unknown;
}

ByteSource BufferSource(const QByteArray& data)
{
    return [&data](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= data.size())
            return QByteArray();
        return data.mid(offset, std::min<qint64>(length, data.size() - offset));
    };
}

} // namespace

namespace Orientation {

int FromJpeg(const QByteArray& data)
{
    return OrientationInJpeg(BufferSource(data));
}

int FromTiff(const QByteArray& data)
{
    return OrientationInTiff(BufferSource(data), 0);
}

int Read(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool jpeg =
        suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe");
    const bool tiff = suffix == QLatin1String("tif") || suffix == QLatin1String("tiff");
    if (!jpeg && !tiff)
        return Unknown;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unknown;
    const qint64 size = file.size();
    const ByteSource source = [&file, size](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= size || !file.seek(offset))
            return QByteArray();
        return file.read(std::min(length, size - offset));
    };
    return jpeg ? OrientationInJpeg(source) : OrientationInTiff(source, 0);
}

QStringList Arguments(int orientation)
{
    if (orientation == None)
        return {};
    if (orientation >= 1 && orientation <= 8)
        return {QStringLiteral("-IFD0:Orientation#=") + QString::number(orientation)};
    return {QStringLiteral("-tagsFromFile"), QStringLiteral("@"), QStringLiteral("-IFD0:Orientation")};
}

} // namespace Orientation
