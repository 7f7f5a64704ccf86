#include "engine/WebpCleaner.h"

#include "engine/Orientation.h"
#include "engine/OriginalFile.h"

#include <QFile>

namespace {

// How much of the original is read at a time while a chunk is copied.
constexpr qint64 kBlock = qint64(1) << 20;
// An EXIF chunk is read whole to find its orientation; larger ones are ExifTool's.
constexpr qint64 kLargestExif = qint64(64) << 20;
// A VP8X header is 10 bytes; a longer one is read whole too.
constexpr qint64 kLargestHeader = 1024;

// VP8X flags ExifTool sets from the chunks it writes: XMP, EXIF and ICC profile.
constexpr quint32 kMetadataFlags = 0x2c;
constexpr quint32 kExifFlag = 0x08;

quint32 LittleEndian32(const QByteArray& bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) | (quint32(quint8(bytes[at + 1])) << 8) |
           (quint32(quint8(bytes[at + 2])) << 16) | (quint32(quint8(bytes[at + 3])) << 24);
}

QByteArray LittleEndianBytes(quint32 value, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += char(value >> (8 * i));
    return bytes;
}

QByteArray Read(const WebpCleaner::ByteSource& source, qint64 offset, qint64 length)
{
    QByteArray bytes = source(offset, length);
    return bytes.size() == length ? bytes : QByteArray();
}

// The TIFF structure ExifTool writes into a WebP's new EXIF chunk: the one it writes into a
// JPEG, with its "ExifMeta" mark between the header and IFD0, so every offset is 8 further on.
QByteArray ExifChunkData(int orientation, JpegCleaner::OrientationForm form)
{
    QByteArray tiff = JpegCleaner::OrientationTiff(orientation, form);
    auto get16 = [&tiff](qsizetype at) { return (quint32(quint8(tiff[at])) << 8) | quint8(tiff[at + 1]); };
    auto get32 = [&get16](qsizetype at) { return (get16(at) << 16) | get16(at + 2); };
    auto set32 = [&tiff](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            tiff[at + i] = char(value >> (24 - 8 * i));
    };
    static const int kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    const qsizetype dir = get32(4);
    const quint32 count = get16(dir);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = dir + 2 + 12 * qsizetype(i);
        const quint32 format = get16(entry + 2);
        if (format < 14 && get32(entry + 4) * quint32(kSizes[format]) > 4)
            set32(entry + 8, get32(entry + 8) + 8);
    }
    set32(4, quint32(dir) + 8);
    return tiff.left(8) + QByteArray("ExifMeta") + tiff.mid(8);
}

QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray chunk = QByteArray(type, 4) + LittleEndianBytes(quint32(data.size()), 4) + data;
    if (data.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

WebpCleaner::ByteSource BufferSource(const QByteArray& data)
{
    return [&data](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= data.size())
            return QByteArray();
        return data.mid(offset, std::min<qint64>(length, data.size() - offset));
    };
}

// Copies the original's bytes from offset to write in blocks; false when they cannot all be
// read or written.
template <typename Write>
bool CopyBytes(const WebpCleaner::ByteSource& source, qint64 offset, qint64 length, Write write)
{
    for (qint64 done = 0; done < length;) {
        const qint64 wanted = std::min(kBlock, length - done);
        const QByteArray block = source(offset + done, wanted);
        if (block.size() != wanted || !write(block))
            return false;
        done += wanted;
    }
    return true;
}

} // namespace

namespace WebpCleaner {

std::optional<Lines> For(const CleanOptions& options, const QString& exifToolVersion)
{
    const std::optional<PngCleaner::Lines> png = PngCleaner::For(options, exifToolVersion);
    if (!png)
        return std::nullopt;
    Lines lines;
    lines.keepOrientation = png->keepOrientation;
    lines.form = png->form;
    lines.alphaNeedsHeader = exifToolVersion.trimmed().section(QLatin1Char('.'), 0, 0).toInt() >= 13;
    return lines;
}

QStringList ProvenVersions()
{
    return PngCleaner::ProvenVersions();
}

std::optional<Plan> PlanFor(const ByteSource& source, qint64 size, const Lines& lines)
{
    const QByteArray header = Read(source, 0, 12);
    // ExifTool reads chunks to the end of the file whatever the RIFF size says; a file whose
    // size says otherwise is its to judge.
    if (header.isEmpty() || !header.startsWith("RIFF") || header.mid(8, 4) != "WEBP" ||
        qint64(LittleEndian32(header, 4)) + 8 != size)
        return std::nullopt;

    Plan plan;
    std::optional<size_t> vp8x; // the piece of the VP8X chunk, mended at the end
    QByteArray vp8xChunk;
    std::optional<size_t> exifAt; // where the new EXIF chunk goes
    int orientation = Orientation::None;
    bool exifSeen = false, xmpSeen = false, iccSeen = false;
    bool dropped = false;
    bool alpha = false, animation = false;
    // The canvas, as the VP8X header or else the first image chunk that tells it says.
    bool sized = false;
    qint64 width = -1, height = -1;
    for (qint64 pos = 12; pos < size;) {
        const QByteArray chunkHeader = Read(source, pos, 8);
        if (chunkHeader.isEmpty())
            return std::nullopt;
        const QByteArray type = chunkHeader.left(4);
        const qint64 length = LittleEndian32(chunkHeader, 4);
        const qint64 end = pos + 8 + length + (length % 2);
        // ExifTool copies an empty chunk without taking note of it, and gives up on a file cut
        // short.
        if (length == 0 || end > size)
            return std::nullopt;
        if (type == "VP8X") {
            if (pos != 12 || length < 10 || length > kLargestHeader)
                return std::nullopt;
            vp8xChunk = Read(source, pos, end - pos);
            if (vp8xChunk.isEmpty())
                return std::nullopt;
            vp8x = plan.pieces.size();
            sized = true;
            plan.pieces.push_back(Piece());
        } else if (type == "VP8 " || type == "VP8L" || type == "ALPH" || type == "ANIM" || type == "ANMF") {
            alpha = alpha || type == "ALPH";
            animation = animation || type == "ANIM";
            // ExifTool looks at a chunk's padded length here.
            const qint64 padded = end - pos - 8;
            if (!sized && type == "VP8 " && padded >= 16) {
                const QByteArray start = Read(source, pos + 8, 10);
                if (start.size() == 10 && start.mid(3, 3) == QByteArray("\x9d\x01\x2a", 3)) {
                    sized = true;
                    width = (quint8(start[6]) | (quint8(start[7]) << 8)) & 0x3fff;
                    height = (quint8(start[8]) | (quint8(start[9]) << 8)) & 0x3fff;
                }
            } else if (!sized && type == "VP8L" && padded >= 6) {
                const QByteArray start = Read(source, pos + 8, 6);
                if (start.size() == 6 && start[0] == '\x2f') {
                    sized = true;
                    const quint32 word = LittleEndian32(start, 2);
                    width = ((quint8(start[1]) | (quint8(start[2]) << 8)) & 0x3fff) + 1;
                    height = ((word >> 6) & 0x3fff) + 1;
                    alpha = alpha || (lines.alphaNeedsHeader && (word & 0x100000) != 0);
                }
            }
            plan.pieces.push_back(Piece{pos, end - pos, QByteArray()});
        } else if (type == "EXIF") {
            // ExifTool rewrites the first and warns of a second; a first XMP would take the new
            // EXIF in its place and the old one write it again.
            if (exifSeen || xmpSeen || length > kLargestExif)
                return std::nullopt;
            exifSeen = true;
            const QByteArray data = Read(source, pos + 8, length);
            // A JPEG's "Exif\0\0" before the TIFF header is kept or dropped by version.
            if (data.isEmpty() || data.startsWith(QByteArray("Exif\0\0", 6)))
                return std::nullopt;
            if (lines.keepOrientation) {
                orientation = Orientation::FromTiff(data);
                if (orientation == Orientation::Unknown || !Orientation::PlainIfd0(data))
                    return std::nullopt;
                exifAt = plan.pieces.size();
            }
            dropped = true;
        } else if (type == "XMP ") {
            if (xmpSeen)
                return std::nullopt;
            xmpSeen = true;
            dropped = true;
        } else if (type == "ICCP") {
            if (iccSeen)
                return std::nullopt;
            iccSeen = true;
            dropped = true;
        } else {
            // Newer versions drop some chunks of their own (C2PA, SEAL, a misnamed XMP).
            return std::nullopt;
        }
        pos = end;
    }

    const bool exif = orientation != Orientation::None;
    if (exif) {
        const QByteArray data = ExifChunkData(orientation, lines.form);
        plan.pieces.insert(plan.pieces.begin() + qsizetype(*exifAt), Piece{-1, 0, Chunk("EXIF", data)});
        if (vp8x && *vp8x >= *exifAt)
            ++*vp8x;
    }
    const bool needsHeader = animation || exif || alpha;
    if (vp8x) {
        Piece& piece = plan.pieces[*vp8x];
        if (!needsHeader && dropped) {
            plan.pieces.erase(plan.pieces.begin() + qsizetype(*vp8x));
        } else {
            const quint32 flags = (LittleEndian32(vp8xChunk, 8) & ~kMetadataFlags) | (exif ? kExifFlag : 0);
            piece.bytes = vp8xChunk.left(8) + LittleEndianBytes(flags, 4) + vp8xChunk.mid(12);
        }
    } else if (needsHeader) {
        if (width <= 0 || height <= 0)
            return std::nullopt;
        const quint32 low = quint32(width - 1) | (quint32((height - 1) & 0xff) << 24);
        const quint32 high = quint32(height - 1) >> 8;
        // The flags ExifTool sets when it makes the header: animation, EXIF, alpha.
        const quint32 flags = (animation ? 0x02 : 0) | (exif ? kExifFlag : 0) | (alpha ? 0x10 : 0);
        const QByteArray data =
            LittleEndianBytes(flags, 4) + LittleEndianBytes(low, 4) + LittleEndianBytes(high, 2);
        plan.pieces.insert(plan.pieces.begin(), Piece{-1, 0, Chunk("VP8X", data)});
    }

    qint64 total = 12;
    for (const Piece& piece : plan.pieces)
        total += piece.offset < 0 ? piece.bytes.size() : piece.length;
    plan.header = header.left(4) + LittleEndianBytes(quint32(total - 8), 4) + header.mid(8, 4);
    return plan;
}

std::optional<QByteArray> Clean(const QByteArray& data, const Lines& lines)
{
    const ByteSource source = BufferSource(data);
    const std::optional<Plan> plan = WebpCleaner::PlanFor(source, data.size(), lines);
    if (!plan)
        return std::nullopt;
    QByteArray out = plan->header;
    for (const Piece& piece : plan->pieces) {
        if (piece.offset < 0) {
            out += piece.bytes;
            continue;
        }
        if (!CopyBytes(source, piece.offset, piece.length, [&out](const QByteArray& block) {
                out += block;
                return true;
            }))
            return std::nullopt;
    }
    return out;
}

Written CleanFile(const QString& input, const QString& output, const Lines& lines)
{
    OriginalFile original;
    if (!original.Open(input, 12))
        return Written::Declined;
    const ByteSource source = original.Source();
    const std::optional<Plan> plan = WebpCleaner::PlanFor(source, original.Size(), lines);
    if (original.ShortRead())
        return Written::Changed;
    if (!plan)
        return Written::Declined;

    QFile out(output);
    // A file already at output is ExifTool's to report.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Written::Declined;
    bool ok = out.write(plan->header) == plan->header.size();
    for (const Piece& piece : plan->pieces) {
        if (piece.offset < 0)
            ok = ok && out.write(piece.bytes) == piece.bytes.size();
        else
            ok = ok && CopyBytes(source, piece.offset, piece.length, [&out](const QByteArray& block) {
                     return out.write(block) == block.size();
                 });
        if (!ok)
            break;
    }
    return original.Finish(out, ok);
}

std::optional<QJsonObject> TagsOfCleaned(const QString& path, JpegCleaner::OrientationForm form)
{
    QFile file(path);
    // Small by construction: the image data of a still picture, a header, an orientation.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestExif)
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (data.size() < 20 || !data.startsWith("RIFF") || data.mid(8, 4) != "WEBP" ||
        qint64(LittleEndian32(data, 4)) + 8 != data.size())
        return std::nullopt;
    QJsonObject tags;
    auto word16 = [&data](qsizetype at) { return int(quint8(data[at]) | (quint8(data[at + 1]) << 8)); };
    qint64 canvasWidth = -1, canvasHeight = -1, width = -1, height = -1;
    bool extended = false, image = false;
    for (qsizetype pos = 12; pos < data.size();) {
        if (pos + 8 > data.size())
            return std::nullopt;
        const QByteArray type = data.mid(pos, 4);
        const qsizetype length = qsizetype(LittleEndian32(data, pos + 4));
        const qsizetype at = pos + 8;
        const qsizetype end = at + length + (length % 2);
        if (length == 0 || end > data.size())
            return std::nullopt;
        if (type == "VP8X" && pos == 12 && length == 10) {
            extended = true;
            tags.insert(QStringLiteral("RIFF:WebP_Flags"), qint64(LittleEndian32(data, at)));
            canvasWidth = qint64(LittleEndian32(data, at + 4) & 0xffffff) + 1;
            canvasHeight = qint64(LittleEndian32(data, at + 6) >> 8) + 1;
        } else if (type == "VP8 " && !image && length >= 10 &&
                   data.mid(at + 3, 3) == QByteArray("\x9d\x01\x2a", 3)) {
            image = true;
            tags.insert(QStringLiteral("RIFF:VP8Version"), (quint8(data[at]) & 0x0e) >> 1);
            width = word16(at + 6) & 0x3fff;
            height = word16(at + 8) & 0x3fff;
            tags.insert(QStringLiteral("RIFF:HorizontalScale"), word16(at + 6) >> 14);
            tags.insert(QStringLiteral("RIFF:VerticalScale"), word16(at + 8) >> 14);
        } else if (type == "ALPH" && !image && extended) {
            // ExifTool reads all three from the header's two lowest bits.
            const int bits = quint8(data[at]) & 0x03;
            tags.insert(QStringLiteral("RIFF:AlphaPreprocessing"), bits);
            tags.insert(QStringLiteral("RIFF:AlphaFiltering"), bits);
            tags.insert(QStringLiteral("RIFF:AlphaCompression"), bits);
        } else if (type == "EXIF") {
            const QByteArray exif = data.mid(at, length);
            const int orientation = Orientation::FromTiff(exif);
            if (orientation < 1 || exif != ExifChunkData(orientation, form))
                return std::nullopt;
            JpegCleaner::AddOrientationTags(tags, orientation, form);
        } else {
            return std::nullopt;
        }
        pos = end;
    }
    // ExifTool names the canvas and the image alike; two sizes would leave which one it
    // reports to it.
    if (!image || (extended && (canvasWidth != width || canvasHeight != height)))
        return std::nullopt;
    tags.insert(QStringLiteral("RIFF:ImageWidth"), width);
    tags.insert(QStringLiteral("RIFF:ImageHeight"), height);
    tags.insert(QStringLiteral("File:FileType"),
                extended ? QStringLiteral("Extended WEBP") : QStringLiteral("WEBP"));
    tags.insert(QStringLiteral("File:FileTypeExtension"), QStringLiteral("WEBP"));
    tags.insert(QStringLiteral("File:MIMEType"), QStringLiteral("image/webp"));
    return tags;
}

} // namespace WebpCleaner
