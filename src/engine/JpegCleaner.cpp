#include "engine/JpegCleaner.h"

#include "engine/Orientation.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <cstring>

namespace {

// Larger files go to ExifTool: the cleaner maps the whole original.
constexpr qint64 kLargestFile = qint64(1) << 30;

// The APP1 ExifTool writes when it puts Orientation back into a JPEG left without Exif: IFD0 in
// big-endian order with Orientation and the four tags it adds with it (72 dpi, inches,
// centred chroma), whatever the original's byte order was.
QByteArray OrientationApp1(int orientation)
{
    static const unsigned char app1[] = {
        0xff, 0xe1, 0x00, 0x62, 'E',  'x',  'i',  'f',  0x00, 0x00, 'M',  'M',  0x00, 0x2a, 0x00, 0x00, 0x00,
        0x08, 0x00, 0x05, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x1a,
        0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x4a, 0x01, 0x1b, 0x00, 0x05, 0x00, 0x00, 0x00,
        0x01, 0x00, 0x00, 0x00, 0x52, 0x01, 0x28, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00,
        0x02, 0x13, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x01};
    static_assert(sizeof(app1) == 100, "the segment is 0x62 bytes after its marker");
    QByteArray segment(reinterpret_cast<const char*>(app1), sizeof(app1));
    segment[29] = static_cast<char>(orientation);
    return segment;
}

bool StartsWith(const char* data, qint64 size, const char* prefix, qint64 length)
{
    return size >= length && std::memcmp(data, prefix, size_t(length)) == 0;
}

// What happens to a segment before SOS.
enum class Fate
{
    Keep,
    Drop,
    DropExif, // dropped, and where the Orientation APP1 may follow
    Decline,
};

Fate FateOf(int marker, const char* payload, qint64 size, const JpegCleaner::Lines& lines)
{
    switch (marker) {
    case 0xc0:
    case 0xc1:
    case 0xc2:
    case 0xc3:
    case 0xc5:
    case 0xc6:
    case 0xc7:
    case 0xc9:
    case 0xca:
    case 0xcb:
    case 0xcd:
    case 0xce:
    case 0xcf:
        // ExifTool reads the first five bytes of a SOF by its fixed size and the rest up to the
        // next 0xff, so a 0xff inside the segment would be read as a marker.
        if (size < 6 || std::memchr(payload + 5, 0xff, size_t(size - 5)))
            return Fate::Decline;
        return Fate::Keep;
    case 0xc4: // DHT
    case 0xdb: // DQT
    case 0xdd: // DRI
        return Fate::Keep;
    case 0xe0:
        return StartsWith(payload, size, "JFIF\0", 5) ? Fate::Drop : Fate::Decline;
    case 0xe1:
        // ExifTool takes a segment for Exif only with something after the header.
        if (StartsWith(payload, size, "Exif\0\0", 6))
            return size > 6 ? Fate::DropExif : Fate::Decline;
        if (StartsWith(payload, size, "http://ns.adobe.com/xap/1.0/\0", 29) ||
            StartsWith(payload, size, "http://ns.adobe.com/xmp/extension/\0", 35))
            return Fate::Drop;
        return Fate::Decline;
    case 0xe2:
        // ICC profiles go (ExifTool notes that colours may change, which is what was asked);
        // MPF goes, and the images it points to after EOI go with the trailer.
        return StartsWith(payload, size, "ICC_PROFILE\0", 12) || StartsWith(payload, size, "MPF\0", 4)
                   ? Fate::Drop
                   : Fate::Decline;
    case 0xed:
        return StartsWith(payload, size, "Photoshop 3.0\0", 14) ? Fate::Drop : Fate::Decline;
    case 0xee:
        if (!StartsWith(payload, size, "Adobe", 5))
            return Fate::Decline;
        return lines.keepAdobe ? Fate::Keep : Fate::Drop;
    case 0xfe: // COM
        return Fate::Drop;
    default:
        return Fate::Decline;
    }
}

} // namespace

namespace JpegCleaner {

std::optional<Lines> For(const CleanOptions& o)
{
    Lines lines;
    lines.keepOrientation = o.chkKeepOrientation;
    if (o.chkCleanAll) {
        lines.keepAdobe = true;
        return lines;
    }
    if (o.chkCleanOther && o.chkCleanPhotoshop && o.chkCleanICC && o.chkCleanExif && o.chkCleanXMP) {
        lines.keepAdobe = !o.chkCleanAdobeApp14;
        return lines;
    }
    return std::nullopt;
}

std::optional<Plan> PlanFor(const QByteArray& bytes, const Lines& lines)
{
    const char* data = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 4 || !StartsWith(data, size, "\xff\xd8", 2))
        return std::nullopt;
    int orientation = Orientation::None;
    if (lines.keepOrientation) {
        orientation = Orientation::FromJpeg(bytes);
        if (orientation == Orientation::Unknown)
            return std::nullopt;
    }

    Plan plan;
    plan.pieces.emplace_back(0, 2);
    bool exifSeen = false;
    bool exifAhead = false;
    // ExifTool puts the new APP1 before the first segment after SOI that is not APP0 and has
    // no Exif APP1 still to come; the segments are first listed to know what comes.
    struct Segment
    {
        int marker;
        qint64 start;
        qint64 end;
        Fate fate;
    };
    std::vector<Segment> segments;
    qint64 pos = 2;
    for (;;) {
        // Bytes between segments, fill bytes, a segment past the end: ExifTool has its own
        // ways with each, so they are its to handle.
        if (pos + 4 > size || static_cast<quint8>(data[pos]) != 0xff)
            return std::nullopt;
        const int marker = static_cast<quint8>(data[pos + 1]);
        const qint64 length =
            (qint64(static_cast<quint8>(data[pos + 2])) << 8) | static_cast<quint8>(data[pos + 3]);
        if (length < 2 || pos + 2 + length > size)
            return std::nullopt;
        if (marker == 0xda) {
            segments.push_back({marker, pos, pos + 2 + length, Fate::Keep});
            break;
        }
        const Fate fate = FateOf(marker, data + pos + 4, length - 2, lines);
        if (fate == Fate::Decline)
            return std::nullopt;
        if (fate == Fate::DropExif) {
            // A second Exif segment continues the first or is read instead of it.
            if (exifSeen)
                return std::nullopt;
            exifSeen = true;
        }
        segments.push_back({marker, pos, pos + 2 + length, fate});
        pos += 2 + length;
    }
    // The image data runs to the first EOI after the SOS header; whatever follows is a trailer,
    // which the lines remove.
    const qint64 scan = segments.back().end;
    qint64 eoi = -1;
    for (qint64 at = scan; at + 1 < size;) {
        const void* found = std::memchr(data + at, 0xff, size_t(size - 1 - at));
        if (!found)
            break;
        at = static_cast<const char*>(found) - data;
        if (static_cast<quint8>(data[at + 1]) == 0xd9) {
            eoi = at;
            break;
        }
        ++at;
    }
    if (eoi < 0)
        return std::nullopt;

    exifAhead = exifSeen;
    bool app1Placed = orientation == Orientation::None;
    for (const Segment& segment : segments) {
        if (!app1Placed && segment.marker != 0xe0 && !exifAhead) {
            plan.pieces.emplace_back(-1, 0);
            plan.app1 = OrientationApp1(orientation);
            app1Placed = true;
        }
        if (segment.fate == Fate::DropExif)
            exifAhead = false;
        if (segment.marker == 0xda)
            break;
        if (segment.fate == Fate::Keep) {
            // Neighbouring pieces are written as one.
            if (!plan.pieces.empty() && plan.pieces.back().first >= 0 &&
                plan.pieces.back().first + plan.pieces.back().second == segment.start)
                plan.pieces.back().second += segment.end - segment.start;
            else
                plan.pieces.emplace_back(segment.start, segment.end - segment.start);
        }
    }
    const qint64 sos = segments.back().start;
    if (!plan.pieces.empty() && plan.pieces.back().first >= 0 &&
        plan.pieces.back().first + plan.pieces.back().second == sos)
        plan.pieces.back().second += eoi + 2 - sos;
    else
        plan.pieces.emplace_back(sos, eoi + 2 - sos);
    return plan;
}

std::optional<QByteArray> Clean(const QByteArray& data, const Lines& lines)
{
    const std::optional<Plan> plan = PlanFor(data, lines);
    if (!plan)
        return std::nullopt;
    QByteArray out;
    for (const auto& [offset, length] : plan->pieces)
        out += offset < 0 ? plan->app1 : data.mid(offset, length);
    return out;
}

bool CleanFile(const QString& input, const QString& output, const Lines& lines)
{
    QFile in(input);
    if (!QFileInfo(input).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = in.size();
    if (size < 4 || size > kLargestFile)
        return false;
    const QDateTime modified = in.fileTime(QFileDevice::FileModificationTime);
    uchar* mapped = in.map(0, size);
    if (!mapped)
        return false;
    // A view of the mapping; nothing is copied.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);
    const std::optional<Plan> plan = PlanFor(data, lines);
    if (!plan)
        return false;

    QFile out(output);
    // A file already at output is ExifTool's to report.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool ok = true;
    for (const auto& [offset, length] : plan->pieces) {
        const char* from = offset < 0 ? plan->app1.constData() : data.constData() + offset;
        const qint64 count = offset < 0 ? plan->app1.size() : length;
        if (out.write(from, count) != count) {
            ok = false;
            break;
        }
    }
    ok = ok && out.flush();
    // -P: the modification time in whole seconds, as ExifTool sets it.
    if (ok && modified.isValid()) {
        const QDateTime whole = QDateTime::fromSecsSinceEpoch(modified.toSecsSinceEpoch());
        ok = out.setFileTime(whole, QFileDevice::FileModificationTime);
    }
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok)
        out.remove();
    return ok;
}

std::optional<QJsonObject> TagsOfCleaned(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The cleaned copy's segments before SOS are the APP1, the APP14 and the tables.
    const QByteArray head = file.read(256 * 1024);
    if (!head.startsWith("\xff\xd8"))
        return std::nullopt;
    QJsonObject tags;
    tags.insert(QStringLiteral("File:FileType"), QStringLiteral("JPEG"));
    tags.insert(QStringLiteral("File:FileTypeExtension"), QStringLiteral("JPG"));
    tags.insert(QStringLiteral("File:MIMEType"), QStringLiteral("image/jpeg"));
    qint64 pos = 2;
    for (;;) {
        if (pos + 4 > head.size() || static_cast<quint8>(head[pos]) != 0xff)
            return std::nullopt;
        const int marker = static_cast<quint8>(head[pos + 1]);
        const qint64 length =
            (qint64(static_cast<quint8>(head[pos + 2])) << 8) | static_cast<quint8>(head[pos + 3]);
        if (length < 2 || pos + 2 + length > head.size())
            return std::nullopt;
        const QByteArray segment = head.mid(pos, 2 + length);
        if (marker == 0xda)
            break;
        if (marker == 0xe1) {
            const int orientation = Orientation::FromJpeg(head);
            if (orientation < 1 || segment != OrientationApp1(orientation))
                return std::nullopt;
            tags.insert(QStringLiteral("File:ExifByteOrder"), QStringLiteral("MM"));
            tags.insert(QStringLiteral("EXIF:IFD0:Orientation"), orientation);
            tags.insert(QStringLiteral("EXIF:IFD0:XResolution"), 72);
            tags.insert(QStringLiteral("EXIF:IFD0:YResolution"), 72);
            tags.insert(QStringLiteral("EXIF:IFD0:ResolutionUnit"), 2);
            tags.insert(QStringLiteral("EXIF:IFD0:YCbCrPositioning"), 1);
        } else if (marker == 0xee) {
            // "Adobe", the DCT encode version, two flag words and the colour transform.
            if (length != 14 || !segment.mid(4).startsWith("Adobe"))
                return std::nullopt;
            auto word = [&segment](int at) {
                return (static_cast<quint8>(segment[at]) << 8) | static_cast<quint8>(segment[at + 1]);
            };
            tags.insert(QStringLiteral("APP14:Adobe:DCTEncodeVersion"), word(9));
            tags.insert(QStringLiteral("APP14:Adobe:APP14Flags0"), word(11));
            tags.insert(QStringLiteral("APP14:Adobe:APP14Flags1"), word(13));
            tags.insert(QStringLiteral("APP14:Adobe:ColorTransform"), static_cast<quint8>(segment[15]));
        } else if (marker >= 0xe0 || marker == 0xfe) {
            return std::nullopt;
        }
        pos += 2 + length;
    }
    return tags;
}

} // namespace JpegCleaner
