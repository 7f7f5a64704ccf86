#include "engine/JpegCleaner.h"

#include "engine/OptionRules.h"
#include "engine/Orientation.h"
#include "engine/OriginalFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstring>

namespace {

// How much of the original is read at a time while its image data is searched and copied.
constexpr qint64 kBlock = qint64(1) << 20;

// The ExifTool versions whose cleaned JPEGs the tests compare byte for byte with the cleaner's,
// and the form of the Orientation APP1 each writes. Any other version gets ExifTool's own work.
struct ProvenVersion
{
    const char* version;
    JpegCleaner::OrientationForm form;
};
constexpr ProvenVersion kProven[] = {
    {"12.57", JpegCleaner::OrientationForm::WithResolution},
    {"13.59", JpegCleaner::OrientationForm::Plain},
};

// The APP1 ExifTool writes when it puts Orientation back into a JPEG left without Exif: IFD0 in
// big-endian order, whatever the original's byte order was.
QByteArray OrientationApp1(int orientation, JpegCleaner::OrientationForm form)
{
    // Orientation and the four tags ExifTool added with it up to 13.22 (72 dpi, inches, centred
    // chroma).
    static const unsigned char withResolution[] = {
        0xff, 0xe1, 0x00, 0x62, 'E',  'x',  'i',  'f',  0x00, 0x00, 'M',  'M',  0x00, 0x2a, 0x00, 0x00, 0x00,
        0x08, 0x00, 0x05, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x1a,
        0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x4a, 0x01, 0x1b, 0x00, 0x05, 0x00, 0x00, 0x00,
        0x01, 0x00, 0x00, 0x00, 0x52, 0x01, 0x28, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00,
        0x02, 0x13, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x01};
    static_assert(sizeof(withResolution) == 100, "the segment is 0x62 bytes after its marker");
    // From 13.23 on the resolution tags are optional and left out.
    static const unsigned char plain[] = {
        0xff, 0xe1, 0x00, 0x2e, 'E',  'x',  'i',  'f',  0x00, 0x00, 'M',  'M',  0x00, 0x2a, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x02, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x02, 0x13, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    static_assert(sizeof(plain) == 48, "the segment is 0x2e bytes after its marker");
    QByteArray segment =
        form == JpegCleaner::OrientationForm::Plain
            ? QByteArray(reinterpret_cast<const char*>(plain), sizeof(plain))
            : QByteArray(reinterpret_cast<const char*>(withResolution), sizeof(withResolution));
    segment[29] = static_cast<char>(orientation);
    return segment;
}

bool StartsWith(const QByteArray& data, const char* prefix, qsizetype length)
{
    return data.size() >= length && std::memcmp(data.constData(), prefix, size_t(length)) == 0;
}

// ExifTool's SOF markers (SOF0 to SOF15 less DHT, JPG and DAC): it reads their first seven bytes
// by their fixed size and takes the rest for bytes between segments.
bool IsSof(int marker)
{
    return (marker & 0xf0) == 0xc0 && (marker == 0xc0 || (marker & 0x03));
}

// How ExifTool's writer sees an APP1 when it decides where a new Exif segment goes: as Exif when
// the identifier (in any case, after up to four odd bytes) has something after it. Before 13.x
// the identifier ended in two zeros; later versions take any byte for the second.
struct ExifIdentifier
{
    bool exif = false;
    int oddBytes = 0; // before the identifier
    QByteArray after; // up to four bytes after it
};

ExifIdentifier ReadExifIdentifier(const QByteArray& head, JpegCleaner::OrientationForm form)
{
    // Perl's /^(.{0,4})Exif\0\0(.{1,4})/is, byte for byte.
    static const QRegularExpression strict(
        QStringLiteral("^([\\x{0}-\\x{ff}]{0,4})exif\\x{0}\\x{0}([\\x{0}-\\x{ff}]{1,4})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression loose(
        QStringLiteral("^([\\x{0}-\\x{ff}]{0,4})exif\\x{0}[\\x{0}-\\x{ff}]([\\x{0}-\\x{ff}]{1,4})"),
        QRegularExpression::CaseInsensitiveOption);
    ExifIdentifier identifier;
    const QRegularExpressionMatch match =
        (form == JpegCleaner::OrientationForm::Plain ? loose : strict).match(QString::fromLatin1(head));
    if (!match.hasMatch())
        return identifier;
    identifier.exif = true;
    identifier.oddBytes = int(match.capturedLength(1));
    identifier.after = match.captured(2).toLatin1();
    return identifier;
}

struct Segment
{
    qint64 junk = 0;    // where the bytes before the segment's marker begin
    qint64 junkEnd = 0; // and end (the 0xff of the marker, fill bytes included)
    qint64 start = 0;   // the 0xff right before the marker byte
    qint64 end = 0;     // one past the segment
    int marker = 0;
    bool keep = false;
    bool exif = false; // counts as Exif (or its continuation) for the new APP1's place
};

// Reads the segments up to and including SOS the way ExifTool's writer reads them: the bytes up
// to the next 0xff are kept where they are, fill bytes before a marker are dropped, a SOF is
// seven bytes long. Nothing when the file is not plainly of a shape the cleaner writes alike.
std::optional<std::vector<Segment>> ReadSegments(const JpegCleaner::ByteSource& source,
                                                 const JpegCleaner::Lines& lines)
{
    std::vector<Segment> segments;
    qint64 pos = 2;
    bool previousWasExif = false;
    for (int count = 0; count < 100000; ++count) {
        Segment segment;
        segment.junk = pos;
        // The bytes up to the next 0xff.
        qint64 at = pos;
        for (;;) {
            const QByteArray block = source(at, 4096);
            if (block.isEmpty())
                return std::nullopt;
            const qsizetype found = block.indexOf('\xff');
            if (found >= 0) {
                at += found;
                break;
            }
            at += block.size();
        }
        segment.junkEnd = at;
        // Fill bytes.
        qint64 markerAt = at + 1;
        int marker = -1;
        for (;;) {
            const QByteArray byte = source(markerAt, 1);
            if (byte.isEmpty())
                return std::nullopt;
            marker = static_cast<quint8>(byte[0]);
            if (marker != 0xff)
                break;
            ++markerAt;
        }
        segment.marker = marker;
        segment.start = markerAt - 1;
        QByteArray payloadHead;
        if (IsSof(marker)) {
            // Seven bytes, and a 0xff among the rest of the segment would be read as a marker.
            const QByteArray header = source(markerAt + 1, 2);
            if (header.size() != 2)
                return std::nullopt;
            const qint64 length =
                (qint64(static_cast<quint8>(header[0])) << 8) | static_cast<quint8>(header[1]);
            if (length < 7)
                return std::nullopt;
            const QByteArray rest = source(markerAt + 1, length);
            if (rest.size() != length || rest.indexOf('\xff', 7) >= 0)
                return std::nullopt;
            segment.end = markerAt + 1 + length;
            segment.keep = true;
        } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9)) {
            // Markers without a length before the image data, and an image that ends before it
            // begins: rare, and ExifTool's to handle.
            return std::nullopt;
        } else {
            const QByteArray header = source(markerAt + 1, 2);
            if (header.size() != 2)
                return std::nullopt;
            const qint64 length =
                (qint64(static_cast<quint8>(header[0])) << 8) | static_cast<quint8>(header[1]);
            if (length < 2)
                return std::nullopt;
            segment.end = markerAt + 1 + length;
            if (source(segment.end - 1, 1).size() != 1)
                return std::nullopt; // the segment runs past the end
            payloadHead = source(markerAt + 3, std::min<qint64>(length - 2, 64));
            if (marker >= 0xe0 && marker <= 0xef) {
                // Every APP segment goes, but for the Adobe APP14 when it is kept.
                segment.keep = marker == 0xee && lines.keepAdobe && StartsWith(payloadHead, "Adobe", 5);
                if (marker == 0xe1) {
                    const ExifIdentifier identifier = ReadExifIdentifier(payloadHead, lines.form);
                    segment.exif = identifier.exif;
                    // A segment right after Exif, not starting a TIFF header of its own,
                    // continues it; ExifTool insists on its exact identifier there.
                    const bool continues = identifier.exif && previousWasExif && identifier.oddBytes == 0 &&
                                           !identifier.after.startsWith(QByteArray("MM\0\x2a", 4)) &&
                                           !identifier.after.startsWith(QByteArray("II\x2a\0", 4));
                    if (continues && !StartsWith(payloadHead, "Exif\0", 5))
                        return std::nullopt;
                }
            } else if (marker == 0xfe) {
                segment.keep = false; // comments go with "-all="
            } else {
                segment.keep = true; // tables and other segments of the image itself
            }
        }
        previousWasExif = segment.exif;
        segments.push_back(segment);
        if (marker == 0xda)
            return segments;
        pos = segment.end;
    }
    return std::nullopt;
}

// The first EOI after the start of the image data, as ExifTool finds it: the first 0xff 0xd9.
qint64 FindEoi(const JpegCleaner::ByteSource& source, qint64 from)
{
    qint64 at = from;
    bool endedWithFf = false;
    for (;;) {
        const QByteArray block = source(at, 65536);
        if (block.isEmpty())
            return -1;
        if (endedWithFf && static_cast<quint8>(block[0]) == 0xd9)
            return at - 1;
        const qsizetype found = block.indexOf("\xff\xd9");
        if (found >= 0)
            return at + found;
        endedWithFf = static_cast<quint8>(block.back()) == 0xff;
        at += block.size();
    }
}

void AddPiece(JpegCleaner::Plan& plan, qint64 offset, qint64 length)
{
    if (length <= 0)
        return;
    // Neighbouring pieces are written as one.
    auto& last = plan.pieces.back();
    if (!plan.pieces.empty() && last.first >= 0 && last.first + last.second == offset)
        last.second += length;
    else
        plan.pieces.emplace_back(offset, length);
}

JpegCleaner::ByteSource BufferSource(const QByteArray& data)
{
    return [&data](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= data.size())
            return QByteArray();
        return data.mid(offset, std::min<qint64>(length, data.size() - offset));
    };
}

} // namespace

namespace JpegCleaner {

QByteArray OrientationTiff(int orientation, OrientationForm form)
{
    // After the marker, the length and "Exif\0\0".
    return OrientationApp1(orientation, form).mid(10);
}

QStringList ProvenVersions()
{
    QStringList versions;
    for (const ProvenVersion& proven : kProven)
        versions << QString::fromLatin1(proven.version);
    return versions;
}

std::optional<Lines> For(const CleanOptions& o, const QString& exifToolVersion)
{
    Lines lines;
    bool proven = false;
    for (const ProvenVersion& version : kProven) {
        if (exifToolVersion.trimmed() == QLatin1String(version.version)) {
            lines.form = version.form;
            proven = true;
        }
    }
    if (!proven)
        return std::nullopt;
    lines.keepOrientation = o.chkKeepOrientation;
    if (!EverythingUnderAllRemoved(o))
        return std::nullopt;
    // Of the rows beyond "-all=", only APP14 is something a JPEG holds once the rest is gone.
    lines.keepAdobe = !CategoryTicked(o, kBoxAdobeApp14);
    return lines;
}

std::optional<Plan> PlanFor(const QByteArray& data, const Lines& lines)
{
    return PlanFor(BufferSource(data), lines);
}

std::optional<Plan> PlanFor(const ByteSource& source, const Lines& lines)
{
    return PlanFor(source, lines, true);
}

std::optional<Plan> PlanFor(const ByteSource& source, const Lines& lines, bool findEoi)
{
    // ExifTool knows a JPEG by SOI and the 0xff of a marker after it.
    if (source(0, 3) != QByteArrayLiteral("\xff\xd8\xff"))
        return std::nullopt;
    int orientation = Orientation::None;
    if (lines.keepOrientation) {
        orientation = Orientation::FromJpeg(source);
        if (orientation == Orientation::Unknown)
            return std::nullopt;
    }
    const std::optional<std::vector<Segment>> segments = ReadSegments(source, lines);
    if (!segments)
        return std::nullopt;
    // The image data runs to the first EOI after the SOS header; whatever follows is a trailer,
    // which the lines remove.
    const Segment& sos = segments->back();
    const qint64 eoi = findEoi ? FindEoi(source, sos.end) : -1;
    if (findEoi && eoi < 0)
        return std::nullopt;

    Plan plan;
    if (!findEoi)
        plan.scanFrom = sos.end;
    plan.pieces.emplace_back(0, 2);
    // ExifTool puts the new APP1 before the first segment after SOI that is not APP0 and has no
    // Exif APP1 still to come; the bytes before that segment's marker stay before it.
    qsizetype exifLeft = std::count_if(segments->begin(), segments->end(),
                                       [](const Segment& segment) { return segment.exif; });
    bool app1Placed = orientation == Orientation::None;
    for (const Segment& segment : *segments) {
        AddPiece(plan, segment.junk, segment.junkEnd - segment.junk);
        if (!app1Placed && segment.marker != 0xe0 && exifLeft == 0) {
            plan.pieces.emplace_back(-1, 0);
            plan.app1 = OrientationApp1(orientation, lines.form);
            app1Placed = true;
        }
        exifLeft -= segment.exif;
        if (segment.marker == 0xda && !findEoi)
            plan.pieces.emplace_back(segment.start, -1);
        else if (segment.marker == 0xda)
            AddPiece(plan, segment.start, eoi + 2 - segment.start);
        else if (segment.keep)
            AddPiece(plan, segment.start, segment.end - segment.start);
    }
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

Written CleanFile(const QString& input, const QString& output, const Lines& lines, bool* plainScan)
{
    // After a 0xff in compressed data: a stuffed zero, a restart marker, fill or the EOI.
    const auto inScan = [](quint8 next) {
        return next == 0x00 || (next >= 0xd0 && next <= 0xd9) || next == 0xff;
    };
    bool plain = true;
    OriginalFile original;
    if (!original.Open(input, 4))
        return Written::Declined;
    QFile& in = original.File();
    const qint64 size = original.Size();
    const ByteSource source = original.Source();
    // The segments are planned first; the image data is copied in one pass that stops at its end.
    const std::optional<Plan> plan = PlanFor(source, lines, false);
    if (original.ShortRead())
        return Written::Changed;
    if (!plan)
        return Written::Declined;

    QFile out(output);
    // A file already at output is ExifTool's to report.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Written::Declined;
    thread_local std::vector<char> buffer(static_cast<size_t>(kBlock));
    bool ok = true;
    bool ended = false;
    for (const auto& [offset, length] : plan->pieces) {
        if (offset < 0) {
            ok = out.write(plan->app1) == plan->app1.size();
        } else if (length >= 0) {
            const QByteArray bytes = source(offset, length);
            ok = bytes.size() == length && out.write(bytes) == length;
        } else {
            // From SOS to the first EOI after its header, as ExifTool finds it.
            qint64 at = offset;
            bool endedWithFf = false;
            while (ok && !ended && at < size) {
                qint64 read = -1;
                if (in.seek(at))
                    read = in.read(buffer.data(), std::min(kBlock, size - at));
                if (read <= 0) {
                    original.MarkShortRead();
                    break;
                }
                const char* data = buffer.data();
                qint64 keep = read;
                const qint64 from = std::max<qint64>(0, plan->scanFrom - at);
                if (endedWithFf && from == 0 && static_cast<quint8>(data[0]) == 0xd9) {
                    keep = 1;
                    ended = true;
                } else if (endedWithFf && from == 0 && !inScan(static_cast<quint8>(data[0]))) {
                    plain = false;
                }
                for (qint64 pos = from; !ended && pos < read;) {
                    const void* found = std::memchr(data + pos, 0xff, size_t(read - pos));
                    if (!found)
                        break;
                    const qint64 ff = static_cast<const char*>(found) - data;
                    if (ff + 1 < read && static_cast<quint8>(data[ff + 1]) == 0xd9) {
                        keep = ff + 2;
                        ended = true;
                    } else if (ff + 1 < read && !inScan(static_cast<quint8>(data[ff + 1]))) {
                        plain = false;
                    }
                    pos = ff + 1;
                }
                endedWithFf = !ended && from < read && static_cast<quint8>(data[read - 1]) == 0xff;
                ok = out.write(data, keep) == keep;
                at += read;
            }
            // No end of the image: ExifTool's to refuse.
            ok = ok && ended;
            if (plainScan)
                *plainScan = plain;
        }
        if (!ok)
            break;
    }
    return original.Finish(out, ok);
}

void AddOrientationTags(QJsonObject& tags, int orientation, OrientationForm form)
{
    tags.insert(QStringLiteral("File:ExifByteOrder"), QStringLiteral("MM"));
    tags.insert(QStringLiteral("EXIF:IFD0:Orientation"), orientation);
    if (form == OrientationForm::WithResolution) {
        tags.insert(QStringLiteral("EXIF:IFD0:XResolution"), 72);
        tags.insert(QStringLiteral("EXIF:IFD0:YResolution"), 72);
        tags.insert(QStringLiteral("EXIF:IFD0:ResolutionUnit"), 2);
    }
    tags.insert(QStringLiteral("EXIF:IFD0:YCbCrPositioning"), 1);
}

std::optional<QJsonObject> TagsOfCleaned(const QString& path, OrientationForm form)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The cleaned copy's segments before SOS are the APP1, the APP14 and the tables: a few
    // kilobytes, more only where an ICC profile was kept. What follows is the image.
    QByteArray head = file.read(16 * 1024);
    if (!head.startsWith("\xff\xd8"))
        return std::nullopt;
    QJsonObject tags;
    tags.insert(QStringLiteral("File:FileType"), QStringLiteral("JPEG"));
    tags.insert(QStringLiteral("File:FileTypeExtension"), QStringLiteral("JPG"));
    tags.insert(QStringLiteral("File:MIMEType"), QStringLiteral("image/jpeg"));
    QByteArray app1;
    qint64 pos = 2;
    for (;;) {
        // Up to the SOS header's length, which Orientation::FromJpeg reads too.
        while (pos + 4 > head.size() ||
               pos + 2 + ((quint8(head[pos + 2]) << 8) | quint8(head[pos + 3])) > head.size()) {
            const QByteArray more = file.read(std::max<qint64>(head.size(), 16 * 1024));
            if (more.isEmpty() || head.size() > (qint64(16) << 20))
                return std::nullopt;
            head += more;
        }
        if (static_cast<quint8>(head[pos]) != 0xff)
            return std::nullopt;
        const int marker = static_cast<quint8>(head[pos + 1]);
        const qint64 length =
            (qint64(static_cast<quint8>(head[pos + 2])) << 8) | static_cast<quint8>(head[pos + 3]);
        if (length < 2)
            return std::nullopt;
        const QByteArray segment = head.mid(pos, 2 + length);
        if (marker == 0xda)
            break;
        if (marker == 0xe1) {
            if (!app1.isEmpty())
                return std::nullopt;
            app1 = segment;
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
    if (!app1.isEmpty()) {
        const int orientation = Orientation::FromJpeg(head);
        if (orientation < 1 || app1 != OrientationApp1(orientation, form))
            return std::nullopt;
        AddOrientationTags(tags, orientation, form);
    }
    return tags;
}

} // namespace JpegCleaner
