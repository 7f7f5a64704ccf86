#include "engine/Orientation.h"

#include "platform/FileOps.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

using Orientation::ByteSource;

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

// The APP1 payloads ExifTool reads as Exif: "Exif\0" in any case after up to four odd bytes.
// Only the plain form, with its two zeros, is read here; the others make the answer Unknown.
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
    for (qsizetype at = 0; at <= 4 && at + 5 <= head.size(); ++at) {
        if (head.mid(at, 4).toLower() == "exif" && head.at(at + 4) == 0)
            return ExifHeader::Odd;
    }
    return ExifHeader::None;
}

// Walks a JPEG's segments up to its first SOS, as ExifTool reads them: fill bytes before a marker
// are passed over, and so is every segment that holds no IFD0 of the image's own (the image data
// tables, comments, and the APP segments of every kind but Exif and Photoshop's copy of it).
int OrientationInJpeg(const ByteSource& source)
{
    if (source(0, 2) != QByteArrayLiteral("\xff\xd8"))
        return Orientation::Unknown;
    qint64 pos = 2;
    qint64 exifAt = -1;
    qint64 exifEnd = -1;
    int photoshopSegments = 0;
    for (int segments = 0; segments < 100000; ++segments) {
        QByteArray header = source(pos, 2);
        if (header.size() < 2 || static_cast<quint8>(header[0]) != 0xff)
            return Orientation::Unknown;
        // Fill bytes: a marker may be padded with any number of 0xff.
        while (header.size() == 2 && static_cast<quint8>(header[1]) == 0xff)
            header = source(++pos, 2);
        if (header.size() < 2)
            return Orientation::Unknown;
        const int marker = static_cast<quint8>(header[1]);
        if (marker == 0xda) {
            if (exifAt < 0)
                return Orientation::None;
            // ExifTool reads the Exif segment alone: an offset past its end finds nothing.
            const ByteSource segment = [&source, exifAt, exifEnd](qint64 offset, qint64 length) {
                if (offset < 0 || length < 0 || exifAt + offset >= exifEnd)
                    return QByteArray();
                return source(exifAt + offset, std::min(length, exifEnd - exifAt - offset));
            };
            return OrientationInTiff(segment, 0);
        }
        // Markers without a length, an image that ends before it begins.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9))
            return Orientation::Unknown;
        const QByteArray lengthBytes = source(pos + 2, 2);
        if (lengthBytes.size() < 2)
            return Orientation::Unknown;
        const qint64 length = Get16(lengthBytes, 0, true);
        if (length < 2)
            return Orientation::Unknown;
        const qint64 payload = pos + 4;
        const qint64 payloadSize = length - 2;
        if (source(pos + 2 + length - 1, 1).size() != 1)
            return Orientation::Unknown; // the segment runs past the end
        if (marker == 0xe1) {
            const QByteArray head = source(payload, std::min<qint64>(payloadSize, 64));
            switch (ExifHeaderOf(head)) {
            case ExifHeader::Plain:
                // A second Exif segment may continue the first or be read instead of it.
                if (exifAt >= 0)
                    return Orientation::Unknown;
                exifAt = payload + 6;
                exifEnd = payload + payloadSize;
                break;
            case ExifHeader::Odd:
                return Orientation::Unknown;
            case ExifHeader::None:
                break; // XMP and the makers' own kinds
            }
        } else if (marker == 0xed) {
            // Photoshop's resource 0x0422 holds a copy of Exif, IFD0 included; its blocks may run
            // over several segments.
            if (++photoshopSegments > 1 ||
                source(payload, payloadSize).contains(QByteArrayLiteral("8BIM\x04\x22")))
                return Orientation::Unknown;
        }
        pos += 2 + length;
    }
    return Orientation::Unknown;
}

ByteSource BufferSource(const QByteArray& data);

// The boxes of an ISO base media file between from and to: visit(type, payload, end) for each,
// in order. False when a box is out of the ordinary (a size of 0 or past to), or visit says so.
bool ForEachBox(const ByteSource& source, qint64 from, qint64 to,
                const std::function<bool(const QByteArray&, qint64, qint64)>& visit)
{
    for (qint64 pos = from; pos < to;) {
        const QByteArray header = source(pos, 16);
        if (header.size() < 8)
            return false;
        qint64 length = Get32(header, 0, true);
        qint64 headerSize = 8;
        if (length == 1) {
            if (header.size() != 16)
                return false;
            length = (qint64(Get32(header, 8, true)) << 32) | Get32(header, 12, true);
            headerSize = 16;
        }
        if (length < headerSize || length > to - pos ||
            !visit(header.mid(4, 4), pos + headerSize, pos + length))
            return false;
        pos += length;
    }
    return true;
}

// An unsigned number of size bytes (0, 4 or 8; 2 for the fixed fields) at at, big-endian.
bool GetSized(const QByteArray& data, qint64& at, int size, quint64* value)
{
    if ((size != 0 && size != 2 && size != 4 && size != 8) || at + size > data.size())
        return false;
    quint64 result = 0;
    for (int i = 0; i < size; ++i)
        result = (result << 8) | quint8(data[at + i]);
    at += size;
    *value = result;
    return true;
}

// The Orientation in a HEIF file's (HEIC, AVIF) Exif item, as ExifTool reads it: the items are
// listed in the top-level meta box (iinf), found through iloc, and an Exif item that describes
// another picture than the primary one goes to a document of its own. Anything else that may
// hold an IFD0 (Canon's uuid boxes, a movie box) or any layout out of the ordinary is Unknown.
int OrientationInHeif(const ByteSource& source, qint64 size, qint64 ftypEnd)
{
    qint64 metaAt = -1;
    qint64 metaEnd = -1;
    const bool topOk = ForEachBox(source, ftypEnd, size, [&](const QByteArray& type, qint64 at, qint64 end) {
        if (type == "meta") {
            if (metaAt >= 0)
                return false;
            metaAt = at;
            metaEnd = end;
            return true;
        }
        return type == "mdat" || type == "free" || type == "skip";
    });
    // meta is a full box: a version and flags before its boxes.
    if (!topOk || metaAt < 0 || metaEnd - metaAt > (qint64(16) << 20))
        return Orientation::Unknown;
    const QByteArray meta = source(metaAt, metaEnd - metaAt);
    if (meta.size() != metaEnd - metaAt || meta.size() < 4 || meta.at(0) != 0)
        return Orientation::Unknown;
    const ByteSource inMeta = BufferSource(meta);
    QByteArray iinf;
    QByteArray iloc;
    QByteArray iref;
    qint64 primary = -1;
    const bool metaOk =
        ForEachBox(inMeta, 4, meta.size(), [&](const QByteArray& type, qint64 at, qint64 end) {
            static const char* const kKnown[] = {"hdlr", "pitm", "iloc", "iinf", "iref",
                                                 "iprp", "idat", "dinf", "grpl"};
            if (std::none_of(std::begin(kKnown), std::end(kKnown),
                             [&type](const char* known) { return type == known; }))
                return false;
            const QByteArray body = meta.mid(at, end - at);
            QByteArray* keep = type == "iinf"   ? &iinf
                               : type == "iloc" ? &iloc
                               : type == "iref" ? &iref
                                                : nullptr;
            if (keep) {
                if (!keep->isNull())
                    return false;
                *keep = body.isNull() ? QByteArray("") : body;
            }
            if (type == "pitm") {
                qint64 pos = 4;
                quint64 id = 0;
                if (primary >= 0 || body.size() < 4 || !GetSized(body, pos, body.at(0) == 0 ? 2 : 4, &id))
                    return false;
                primary = qint64(id);
            }
            return true;
        });
    if (!metaOk)
        return Orientation::Unknown;
    if (iinf.isNull())
        return Orientation::None;

    // iinf: its entries (infe), each naming an item's type.
    qint64 pos = 4;
    quint64 entries = 0;
    if (iinf.size() < 4 || !GetSized(iinf, pos, iinf.at(0) == 0 ? 2 : 4, &entries))
        return Orientation::Unknown;
    std::vector<quint64> exifItems;
    const bool itemsOk =
        ForEachBox(BufferSource(iinf), pos, iinf.size(), [&](const QByteArray& type, qint64 at, qint64 end) {
            if (type != "infe" || end - at < 12)
                return false;
            const QByteArray infe = iinf.mid(at, end - at);
            const int version = quint8(infe.at(0));
            if (version != 2 && version != 3)
                return false;
            qint64 at2 = 4;
            quint64 id = 0;
            quint64 protection = 0;
            if (!GetSized(infe, at2, version == 2 ? 2 : 4, &id) || !GetSized(infe, at2, 2, &protection) ||
                at2 + 4 > infe.size())
                return false;
            const QByteArray itemType = infe.mid(at2, 4);
            if (itemType == "Exif") {
                if (protection != 0)
                    return false;
                exifItems.push_back(id);
            } else if (itemType == "mime") {
                // ExifTool takes a mime item's content type before its item type.
                const QList<QByteArray> strings = infe.mid(at2 + 4).split('\0');
                if (strings.size() > 1 && strings.at(1) == "Exif")
                    return false;
            }
            return true;
        });
    if (!itemsOk || exifItems.size() > 1)
        return Orientation::Unknown;
    if (exifItems.empty())
        return Orientation::None;
    const quint64 exifItem = exifItems.front();

    // iref: an Exif item about another picture than the primary one is a document of its own.
    if (!iref.isNull()) {
        if (iref.size() < 4)
            return Orientation::Unknown;
        const int idSize = iref.at(0) == 0 ? 2 : 4;
        bool refersToPrimary = false;
        bool refers = false;
        const bool refsOk =
            ForEachBox(BufferSource(iref), 4, iref.size(), [&](const QByteArray&, qint64 at, qint64 end) {
                const QByteArray reference = iref.mid(at, end - at);
                qint64 p = 0;
                quint64 from = 0;
                quint64 count = 0;
                if (!GetSized(reference, p, idSize, &from) || !GetSized(reference, p, 2, &count))
                    return false;
                for (quint64 i = 0; i < count; ++i) {
                    quint64 to = 0;
                    if (!GetSized(reference, p, idSize, &to))
                        return false;
                    if (from == exifItem) {
                        refers = true;
                        refersToPrimary = refersToPrimary || (primary >= 0 && to == quint64(primary));
                    }
                }
                return true;
            });
        if (!refsOk || (refers && primary >= 0 && !refersToPrimary))
            return Orientation::Unknown;
    }

    // iloc: where the Exif item's bytes are. Only one extent of this file, at a plain offset.
    if (iloc.size() < 8)
        return Orientation::Unknown;
    const int version = quint8(iloc.at(0));
    if (version > 2)
        return Orientation::Unknown;
    const int offsetSize = quint8(iloc.at(4)) >> 4;
    const int lengthSize = quint8(iloc.at(4)) & 0x0f;
    const int baseSize = quint8(iloc.at(5)) >> 4;
    const int indexSize = version > 0 ? quint8(iloc.at(5)) & 0x0f : 0;
    pos = 6;
    quint64 count = 0;
    if (!GetSized(iloc, pos, version < 2 ? 2 : 4, &count))
        return Orientation::Unknown;
    qint64 exifAt = -1;
    qint64 exifLength = 0;
    for (quint64 i = 0; i < count; ++i) {
        quint64 id = 0;
        quint64 method = 0;
        quint64 reference = 0;
        quint64 base = 0;
        quint64 extents = 0;
        if (!GetSized(iloc, pos, version < 2 ? 2 : 4, &id) ||
            (version > 0 && !GetSized(iloc, pos, 2, &method)) || !GetSized(iloc, pos, 2, &reference) ||
            !GetSized(iloc, pos, baseSize, &base) || !GetSized(iloc, pos, 2, &extents))
            return Orientation::Unknown;
        for (quint64 e = 0; e < extents; ++e) {
            quint64 index = 0;
            quint64 offset = 0;
            quint64 length = 0;
            if (!GetSized(iloc, pos, indexSize, &index) || !GetSized(iloc, pos, offsetSize, &offset) ||
                !GetSized(iloc, pos, lengthSize, &length))
                return Orientation::Unknown;
            if (id != exifItem)
                continue;
            if (exifAt >= 0 || extents != 1 || (method & 0x0f) != 0 || reference != 0 || length == 0 ||
                base + offset > quint64(size) || length > quint64(size) - (base + offset))
                return Orientation::Unknown;
            exifAt = qint64(base + offset);
            exifLength = qint64(length);
        }
    }
    if (exifAt < 0 || exifLength > (qint64(64) << 20))
        return Orientation::Unknown;
    const QByteArray exif = source(exifAt, exifLength);
    if (exif.size() != exifLength || exif.size() < 4)
        return Orientation::Unknown;
    // Four bytes give the length of what comes before the TIFF header: nothing, or "Exif\0\0".
    const qint64 skip = Get32(exif, 0, true);
    if (!(skip == 0 || (skip == 6 && exif.mid(4, 6) == QByteArray("Exif\0\0", 6))))
        return Orientation::Unknown;
    return Orientation::FromExifChunk(exif.mid(4 + skip));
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

int FromJpeg(const ByteSource& source)
{
    return OrientationInJpeg(source);
}

int FromTiff(const QByteArray& data)
{
    return OrientationInTiff(BufferSource(data), 0);
}

int FromQuickTime(const ByteSource& source, qint64 size)
{
    // ExifTool writes a QuickTime-based file by what its ftyp box says: 'qt  ' among the brands
    // makes it a MOV, Canon's 'crx ' a CR3, the HEIF brands first a HEIC, anything else an MP4.
    // MOV and MP4 have no place for an IFD0 it would write: deleting Exif removes the ones that
    // cameras put in their movies (Casio's, Fujifilm's), and none is made again.
    const QByteArray header = source(0, 8);
    if (header.size() != 8 || header.mid(4, 4) != "ftyp")
        return Unknown;
    const qint64 ftypSize = Get32(header, 0, true);
    if (ftypSize < 12 || ftypSize >= 100000 || ftypSize > size)
        return Unknown;
    const QByteArray brands = source(8, ftypSize - 8);
    if (brands.size() != ftypSize - 8)
        return Unknown;
    for (qint64 at = 4; at + 4 <= brands.size(); at += 4) {
        if (brands.mid(at, 4) == "qt  ")
            return None;
    }
    const QByteArray major = brands.left(4);
    static const char* const kHeif[] = {"heic", "mif1", "msf1", "heix", "hevc", "hevx", "avif"};
    if (std::any_of(std::begin(kHeif), std::end(kHeif),
                    [&major](const char* brand) { return major == brand; }))
        return OrientationInHeif(source, size, ftypSize);
    return major == "crx " ? Unknown : None;
}

int Read(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool jpeg =
        suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe");
    const bool tiff = suffix == QLatin1String("tif") || suffix == QLatin1String("tiff");
    const bool png = suffix == QLatin1String("png");
    const bool webp = suffix == QLatin1String("webp");
    static const QStringList kQuickTime = {
        QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("hif"),
        QStringLiteral("avif"), QStringLiteral("mp4"),  QStringLiteral("mov"),
        QStringLiteral("m4v"),  QStringLiteral("3gp"),  QStringLiteral("3g2")};
    const bool quickTime = kQuickTime.contains(suffix);
    if (!jpeg && !tiff && !png && !webp && !quickTime)
        return Unknown;
    QFile file;
    if (!Platform::OpenRegularFile(file, path))
        return Unknown;
    const qint64 size = file.size();
    const ByteSource source = [&file, size](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= size || !file.seek(offset))
            return QByteArray();
        return file.read(std::min(length, size - offset));
    };
    if (png)
        return FromPng(source, size);
    if (webp)
        return FromWebp(source, size);
    if (quickTime)
        return FromQuickTime(source, size);
    return jpeg ? OrientationInJpeg(source) : OrientationInTiff(source, 0);
}

QStringList ReadArguments(const QStringList& files)
{
    return QStringList{QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-G1"),
                       QStringLiteral("-IFD0:Orientation")} +
           files;
}

int FromExifToolEntry(const QJsonObject& entry)
{
    const QJsonValue value = entry.value(QStringLiteral("IFD0:Orientation"));
    if (value.isUndefined())
        return None;
    const int number = value.isDouble() ? value.toInt(-1) : -1;
    return number >= 1 && number <= 8 && value.toDouble() == number ? number : Unknown;
}

// A run learns the orientation of a PNG or WebP from ExifTool's read, which gives up on a directory whose
// first entry has no known format, or that ends too close to the end of the data, or after too many warnings;
// a directory of known formats whose values all lie within the data gives none of these.
bool PlainIfd0(const QByteArray& tiff)
{
    if (tiff.size() < 8)
        return false;
    const bool bigEndian = tiff.startsWith("MM");
    auto get16 = [&tiff, bigEndian](qint64 at) {
        const quint32 a = quint8(tiff[at]);
        const quint32 b = quint8(tiff[at + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    auto get32 = [&get16, bigEndian](qint64 at) {
        return bigEndian ? (get16(at) << 16) | get16(at + 2) : (get16(at + 2) << 16) | get16(at);
    };
    const qint64 dir = get32(4);
    if (dir < 8 || dir + 2 > tiff.size())
        return false;
    const qint64 count = get16(dir);
    const qint64 end = dir + 2 + 12 * count;
    // Room for the next directory's offset.
    if (count == 0 || count > 1000 || end + 4 > tiff.size())
        return false;
    // Bytes per value of each format, 1 (BYTE) to 13 (IFD).
    static const int kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    for (qint64 entry = dir + 2; entry < end; entry += 12) {
        const quint32 format = get16(entry + 2);
        if (format < 1 || format > 13)
            return false;
        const qint64 size = qint64(get32(entry + 4)) * kSizes[format];
        if (size > 4 && (qint64(get32(entry + 8)) < 8 || get32(entry + 8) + size > tiff.size()))
            return false;
    }
    return true;
}

// The orientation in one eXIf or EXIF chunk's data, as ExifTool reads it there.
int FromExifChunk(const QByteArray& data)
{
    // A zero byte first marks compressed Exif; a JPEG's "Exif\0\0" is read past with a warning.
    if (data.startsWith('\0') || data.startsWith(QByteArray("Exif\0\0", 6)) || !PlainIfd0(data))
        return Unknown;
    return FromTiff(data);
}

int FromPng(const ByteSource& source, qint64 size)
{
    if (source(0, 8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return Unknown;
    int found = None;
    bool exifSeen = false;
    for (qint64 pos = 8;;) {
        const QByteArray header = source(pos, 8);
        if (header.size() != 8)
            return Unknown;
        const qint64 length = Get32(header, 0, true);
        const QByteArray type = header.mid(4, 4);
        const qint64 end = pos + 12 + length;
        if (length > 0x7fffffff || end > size)
            return Unknown;
        // ExifTool finds Exif in other chunks too (compressed, under older or misspelt names,
        // in Apple's altered PNGs): only the chunks of the standard are taken. Text chunks are
        // looked at for their keyword: ImageMagick writes Exif as a raw profile in text.
        static const char* const kStandard[] = {
            "IHDR", "PLTE", "IDAT", "IEND", "tRNS", "cHRM", "gAMA", "iCCP", "sBIT", "sRGB", "cICP",
            "mDCv", "cLLi", "tEXt", "zTXt", "iTXt", "bKGD", "hIST", "pHYs", "sPLT", "eXIf", "tIME",
            "acTL", "fcTL", "fdAT", "oFFs", "pCAL", "sCAL", "gIFg", "gIFx", "sTER"};
        if (std::none_of(std::begin(kStandard), std::end(kStandard),
                         [&type](const char* standard) { return type == standard; }))
            return Unknown;
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            // Only the profiles that cannot hold an IFD0 (Photoshop's can, in its Exif block).
            QByteArray keyword = source(pos + 8, std::min<qint64>(length, 80)).toLower();
            keyword.truncate(std::max<qsizetype>(keyword.indexOf('\0'), 0));
            static const char* const kHarmless[] = {"raw profile type iptc", "raw profile type xmp",
                                                    "raw profile type icc", "raw profile type icm"};
            if (keyword.startsWith("raw profile type") &&
                std::none_of(std::begin(kHarmless), std::end(kHarmless),
                             [&keyword](const char* harmless) { return keyword == harmless; }))
                return Unknown;
        }
        if (type == "eXIf") {
            if (exifSeen || length > (qint64(64) << 20))
                return Unknown;
            exifSeen = true;
            const QByteArray chunk = source(pos + 4, length + 8);
            if (chunk.size() != length + 8)
                return Unknown;
            // A damaged chunk is ExifTool's to judge.
            quint32 crc = 0xffffffffu;
            for (qsizetype i = 0; i < length + 4; ++i) {
                crc ^= quint8(chunk[i]);
                for (int k = 0; k < 8; ++k)
                    crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
            }
            if ((crc ^ 0xffffffffu) != Get32(chunk, length + 4, true))
                return Unknown;
            found = FromExifChunk(chunk.mid(4, length));
            if (found == Unknown)
                return Unknown;
        }
        if (type == "IEND")
            return end == size ? found : Unknown;
        pos = end;
    }
}

int FromWebp(const ByteSource& source, qint64 size)
{
    const QByteArray header = source(0, 12);
    if (header.size() != 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WEBP" ||
        qint64(Get32(header, 4, false)) + 8 != size)
        return Unknown;
    int found = None;
    bool exifSeen = false;
    for (qint64 pos = 12; pos < size;) {
        const QByteArray chunk = source(pos, 8);
        if (chunk.size() != 8)
            return Unknown;
        const QByteArray type = chunk.left(4);
        const qint64 length = Get32(chunk, 4, false);
        const qint64 end = pos + 8 + length + (length % 2);
        if (length == 0 || end > size)
            return Unknown;
        static const char* const kKnown[] = {"VP8X", "VP8 ", "VP8L", "ALPH", "ANIM", "ANMF", "ICCP", "XMP "};
        if (type == "EXIF") {
            if (exifSeen || length > (qint64(64) << 20))
                return Unknown;
            exifSeen = true;
            const QByteArray data = source(pos + 8, length);
            found = data.size() == length ? FromExifChunk(data) : Unknown;
            if (found == Unknown)
                return Unknown;
        } else if (std::none_of(std::begin(kKnown), std::end(kKnown),
                                [&type](const char* known) { return type == known; })) {
            return Unknown;
        }
        pos = end;
    }
    return found;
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
