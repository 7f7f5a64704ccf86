#include "engine/PngCleaner.h"

#include "engine/OptionRules.h"
#include "engine/Orientation.h"
#include "engine/OriginalFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace {

// How much of the original is read at a time while a chunk is copied.
constexpr qint64 kBlock = qint64(1) << 20;
// A chunk the cleaner drops is read whole to check it; larger ones are ExifTool's.
constexpr qint64 kLargestDropped = qint64(64) << 20;
// Chunk lengths are 31 bits; ExifTool stops at a larger one.
constexpr qint64 kLargestChunk = 0x7fffffff;

const char kSignature[] = "\x89PNG\r\n\x1a\n";

// The ExifTool versions whose cleaned PNGs the tests compare byte for byte with the cleaner's,
// and the form of the eXIf each writes for the orientation (the same as its JPEG APP1). Any
// other version gets ExifTool's own work.
struct ProvenVersion
{
    const char* version;
    JpegCleaner::OrientationForm form;
};
constexpr ProvenVersion kProven[] = {
    {"12.57", JpegCleaner::OrientationForm::WithResolution},
    {"13.59", JpegCleaner::OrientationForm::Plain},
};

// What ExifTool does to a chunk under "-all=".
enum class Fate
{
    Keep,    // part of the image, copied verbatim
    Drop,    // metadata, left out
    Text,    // tEXt, zTXt or iTXt: left out when it has the form ExifTool reads as text
    Profile, // iCCP: left out when it has a name and a compression method
    Exif,    // eXIf: left out; its Orientation is written back in a new one when kept
};

struct ChunkKind
{
    const char* type;
    Fate fate;
};

// Only the chunks proven to go or stay under "-all=" with every version in kProven; any other
// (APNG's frames, private chunks, chunks newer versions may write) is ExifTool's to judge.
constexpr ChunkKind kKinds[] = {
    {"IHDR", Fate::Keep}, {"PLTE", Fate::Keep}, {"IDAT", Fate::Keep}, {"IEND", Fate::Keep},
    {"tRNS", Fate::Keep}, {"bKGD", Fate::Keep}, {"sBIT", Fate::Keep}, {"cHRM", Fate::Keep},
    {"hIST", Fate::Keep}, {"sPLT", Fate::Keep}, {"oFFs", Fate::Keep}, {"sCAL", Fate::Keep},
    {"gAMA", Fate::Drop}, {"sRGB", Fate::Drop}, {"pHYs", Fate::Drop}, {"tIME", Fate::Drop},
    {"tEXt", Fate::Text}, {"zTXt", Fate::Text}, {"iTXt", Fate::Text}, {"iCCP", Fate::Profile},
    {"eXIf", Fate::Exif},
};

const ChunkKind* KindOf(const QByteArray& type)
{
    for (const ChunkKind& kind : kKinds) {
        if (type == kind.type)
            return &kind;
    }
    return nullptr;
}

quint32 BigEndian32(const QByteArray& bytes, qsizetype at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16) |
           (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// PNG's CRC-32 (the one of zlib and Ethernet), over a chunk's type and data.
class Crc
{
public:
    void Add(const char* data, qint64 length)
    {
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 n = 0; n < 256; ++n) {
                quint32 c = n;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        for (qint64 i = 0; i < length; ++i)
            m_value = table[(m_value ^ quint8(data[i])) & 0xff] ^ (m_value >> 8);
    }
    quint32 Value() const { return m_value ^ 0xffffffffu; }

private:
    quint32 m_value = 0xffffffffu;
};

// Whether ExifTool reads a text chunk's data as a tag it deletes under "-all=": its keyword
// ends in a zero byte; a compressed chunk names a method; an iTXt has its flags, language and
// translated keyword. Without these ExifTool copies the chunk untouched. Raw profiles (the Exif,
// IPTC, XMP and Photoshop blocks ImageMagick writes as hex text) are parsed for their content,
// which decides whether they go: ExifTool's to judge.
bool TextDropped(const QByteArray& type, const QByteArray& data)
{
    const qsizetype zero = data.indexOf('\0');
    if (zero < 0)
        return false;
    // ExifTool also finds a keyword whose first letter is lower case.
    if (data.left(zero).toLower().startsWith("raw profile type"))
        return false;
    const QByteArray rest = data.mid(zero + 1);
    if (type == "zTXt")
        return !rest.isEmpty();
    if (type == "iTXt")
        return rest.size() >= 4 && rest.mid(2).count('\0') >= 2;
    return true;
}

// An iCCP is dropped when its profile name ends in a zero byte and a method byte follows.
bool ProfileDropped(const QByteArray& data)
{
    const qsizetype zero = data.indexOf('\0');
    return zero >= 0 && zero + 1 < data.size();
}

// An eXIf holding a TIFF structure (or anything not taken for one) goes with Exif; one that
// starts with a zero byte is read as compressed Exif, and one with the "Exif\0\0" of a JPEG
// segment is read past it: both ExifTool's to judge.
bool ExifDropped(const QByteArray& data)
{
    return !data.startsWith('\0') && !data.startsWith(QByteArray("Exif\0\0", 6));
}

QByteArray Read(const PngCleaner::ByteSource& source, qint64 offset, qint64 length)
{
    QByteArray bytes = source(offset, length);
    return bytes.size() == length ? bytes : QByteArray();
}

// Copies the chunk at offset (length field through CRC) to write, checking its CRC. False when
// it cannot be read whole, its CRC is wrong or write fails.
template <typename Write>
bool CopyChunk(const PngCleaner::ByteSource& source, qint64 offset, qint64 length, Write write)
{
    Crc crc;
    qint64 done = 0;
    const qint64 crcAt = length - 4;
    while (done < length) {
        const qint64 wanted = std::min(kBlock, length - done);
        const QByteArray block = source(offset + done, wanted);
        if (block.size() != wanted)
            return false;
        // The CRC covers the type and the data: from the fifth byte to the CRC.
        const qint64 from = std::max<qint64>(done, 4);
        const qint64 to = std::min(done + wanted, crcAt);
        if (to > from)
            crc.Add(block.constData() + (from - done), to - from);
        if (!write(block))
            return false;
        done += wanted;
        if (done == length && BigEndian32(block, block.size() - 4) != crc.Value())
            return false;
    }
    return true;
}

// A whole chunk: length, type, data and CRC.
QByteArray ChunkWith(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    for (int i = 0; i < 4; ++i)
        chunk[i] = char(quint32(data.size()) >> (24 - 8 * i));
    chunk += QByteArray(type, 4) + data;
    Crc crc;
    crc.Add(chunk.constData() + 4, chunk.size() - 4);
    const quint32 value = crc.Value();
    for (int i = 0; i < 4; ++i)
        chunk += char(value >> (24 - 8 * i));
    return chunk;
}

PngCleaner::ByteSource BufferSource(const QByteArray& data)
{
    return [&data](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= data.size())
            return QByteArray();
        return data.mid(offset, std::min<qint64>(length, data.size() - offset));
    };
}

} // namespace

namespace PngCleaner {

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
    // "-all=" with nothing kept back: the IFD0, GeoTIFF and APP14 lines find nothing in a PNG.
    if (EverythingUnderAllRemoved(o))
        return lines;
    return std::nullopt;
}

std::optional<Plan> PlanFor(const ByteSource& source, qint64 size, const Lines& lines)
{
    if (Read(source, 0, 8) != QByteArray(kSignature, 8))
        return std::nullopt;
    Plan plan;
    qint64 pos = 8;
    bool image = false; // an IDAT was seen
    // Where the new eXIf goes: before the first IDAT.
    size_t firstImageChunk = 0;
    int orientation = Orientation::None;
    bool exifSeen = false;
    for (;;) {
        const QByteArray header = Read(source, pos, 8);
        if (header.isEmpty())
            return std::nullopt; // no IEND
        const qint64 length = BigEndian32(header, 0);
        const QByteArray type = header.mid(4, 4);
        const qint64 end = pos + 12 + length;
        if (length > kLargestChunk || end > size)
            return std::nullopt;
        const ChunkKind* kind = KindOf(type);
        if (!kind)
            return std::nullopt;
        // IHDR first and only there, IEND empty and last, image data before it.
        if ((type == "IHDR") != (pos == 8) || (type == "IHDR" && length != 13))
            return std::nullopt;
        if (type == "IEND" && (length != 0 || !image || end != size))
            return std::nullopt;
        if (type == "IDAT" && !image)
            firstImageChunk = plan.chunks.size();
        image = image || type == "IDAT";
        if (kind->fate == Fate::Keep) {
            plan.chunks.emplace_back(pos, end - pos);
        } else {
            // Read whole: the CRC must be right, or ExifTool refuses the file (or copies the
            // chunk as it is when minor errors are ignored).
            if (length > kLargestDropped)
                return std::nullopt;
            const QByteArray chunk = Read(source, pos, end - pos);
            if (chunk.isEmpty())
                return std::nullopt;
            Crc crc;
            crc.Add(chunk.constData() + 4, length + 4);
            if (crc.Value() != BigEndian32(chunk, chunk.size() - 4))
                return std::nullopt;
            const QByteArray data = chunk.mid(8, length);
            bool dropped = true;
            if (kind->fate == Fate::Text)
                dropped = TextDropped(type, data);
            else if (kind->fate == Fate::Profile)
                dropped = ProfileDropped(data);
            else if (kind->fate == Fate::Exif) {
                dropped = ExifDropped(data);
                if (lines.keepOrientation) {
                    // The orientation Pelaro's read would find, as ExifTool reads it from the
                    // one eXIf; with two, which one it takes is ExifTool's to say.
                    if (exifSeen)
                        return std::nullopt;
                    exifSeen = true;
                    orientation = Orientation::FromTiff(data);
                    if (orientation == Orientation::Unknown || !Orientation::PlainIfd0(data))
                        return std::nullopt;
                }
            }
            if (!dropped)
                return std::nullopt;
        }
        if (type == "IEND") {
            if (orientation != Orientation::None) {
                plan.chunks.insert(plan.chunks.begin() + qsizetype(firstImageChunk), {-1, 0});
                plan.exif = ChunkWith("eXIf", JpegCleaner::OrientationTiff(orientation, lines.form));
            }
            return plan;
        }
        pos = end;
    }
}

std::optional<QByteArray> Clean(const QByteArray& data, const Lines& lines)
{
    const ByteSource source = BufferSource(data);
    const std::optional<Plan> plan = PlanFor(source, data.size(), lines);
    if (!plan)
        return std::nullopt;
    QByteArray out(kSignature, 8);
    for (const auto& [offset, length] : plan->chunks) {
        if (offset < 0) {
            out += plan->exif;
            continue;
        }
        if (!CopyChunk(source, offset, length, [&out](const QByteArray& block) {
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
    if (!original.Open(input, 8))
        return Written::Declined;
    const ByteSource source = original.Source();
    const std::optional<Plan> plan = PlanFor(source, original.Size(), lines);
    if (original.ShortRead())
        return Written::Changed;
    if (!plan)
        return Written::Declined;

    QFile out(output);
    // A file already at output is ExifTool's to report.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Written::Declined;
    bool ok = out.write(kSignature, 8) == 8;
    for (const auto& [offset, length] : plan->chunks) {
        if (offset < 0)
            ok = ok && out.write(plan->exif) == plan->exif.size();
        else
            ok = ok && CopyChunk(source, offset, length, [&out](const QByteArray& block) {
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
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != QByteArray(kSignature, 8))
        return std::nullopt;
    const qint64 size = file.size();
    QJsonObject tags;
    bool image = false;
    for (qint64 pos = 8;;) {
        if (!file.seek(pos))
            return std::nullopt;
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return std::nullopt;
        const qint64 length = BigEndian32(header, 0);
        const QByteArray type = header.mid(4, 4);
        const qint64 end = pos + 12 + length;
        if (length > kLargestChunk || end > size)
            return std::nullopt;
        if (type == "IHDR" && pos == 8 && length == 13) {
            const QByteArray data = file.read(13);
            if (data.size() != 13)
                return std::nullopt;
            tags.insert(QStringLiteral("PNG:ImageWidth"), qint64(BigEndian32(data, 0)));
            tags.insert(QStringLiteral("PNG:ImageHeight"), qint64(BigEndian32(data, 4)));
            tags.insert(QStringLiteral("PNG:BitDepth"), quint8(data[8]));
            tags.insert(QStringLiteral("PNG:ColorType"), quint8(data[9]));
            tags.insert(QStringLiteral("PNG:Compression"), quint8(data[10]));
            tags.insert(QStringLiteral("PNG:Filter"), quint8(data[11]));
            tags.insert(QStringLiteral("PNG:Interlace"), quint8(data[12]));
        } else if (type == "eXIf" && pos > 8 && !image &&
                   !tags.contains(QStringLiteral("File:ExifByteOrder"))) {
            const QByteArray data = file.read(length);
            const int orientation = Orientation::FromTiff(data);
            if (orientation < 1 || data != JpegCleaner::OrientationTiff(orientation, form))
                return std::nullopt;
            JpegCleaner::AddOrientationTags(tags, orientation, form);
        } else if (type == "IDAT" && pos > 8) {
            image = true;
        } else if (type == "IEND" && image && length == 0 && end == size) {
            break;
        } else {
            return std::nullopt;
        }
        pos = end;
    }
    tags.insert(QStringLiteral("File:FileType"), QStringLiteral("PNG"));
    tags.insert(QStringLiteral("File:FileTypeExtension"), QStringLiteral("PNG"));
    tags.insert(QStringLiteral("File:MIMEType"), QStringLiteral("image/png"));
    return tags;
}

} // namespace PngCleaner
