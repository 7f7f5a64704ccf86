// Pelaro's own PNG cleaner against the real ExifTool: a varied set of PNGs (colour, alpha, grey,
// palette, 16 bits, split image data), with every kind of chunk ExifTool writes and the ones it
// only copies, before and after the image data, each cleaned both ways with the same options,
// must come out byte for byte the same, or be declined where the cleaner is not certain.
// Mutated files (their CRCs made right again, so the damage reaches the parser) make sure that
// whatever the cleaner takes it writes as ExifTool does. A whole run with the cleaner matches a
// run without it.
#include "engine/CleaningRun.h"
#include "engine/ConsoleRunner.h"
#include "engine/OptionRules.h"
#include "engine/Orientation.h"
#include "engine/PngCleaner.h"
#include "engine/WhatIsLeft.h"

#include "CleaningFixture.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QColorSpace>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

namespace {

using TestSupport::ReadAll;
using TestSupport::WriteAll;

// A literal's bytes, zero bytes and all.
template <qsizetype N> QByteArray B(const char (&text)[N])
{
    // N counts the zero that ends every string literal, so N - 1 bytes are taken, and because the
    // size is given explicitly, zeros inside the text are kept: B("\0\x01") is two bytes, where a
    // C-string constructor would give none.
    return QByteArray(text, N - 1);
}

// CRC-32 as PNG chunks carry it: the reflected polynomial 0xedb88320, processed bit by bit,
// starting from all ones and inverted at the end. Callers pass the chunk type followed by its
// data, never the length.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        // Each of the byte's eight bits is shifted out in turn, and the polynomial is xored in
        // whenever the bit shifted out was set.
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xffffffffu;
}

// PNG stores lengths and CRCs most significant byte first. For example, 26 becomes 00 00 00 1A.
QByteArray BigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// A chunk as a PNG holds it: length, type, data, CRC (spoilt when asked).
QByteArray Chunk(const char* type, const QByteArray& data, bool badCrc = false)
{
    // The CRC covers the type and the data but not the length, so the body is built once and used
    // for both.
    const QByteArray body = QByteArray(type, 4) + data;
    // A bad CRC differs from the right one in its lowest bit only, so only the check fails and the
    // chunk otherwise stays well formed.
    return BigEndian(quint32(data.size())) + body + BigEndian(Crc32(body) ^ (badCrc ? 1u : 0u));
}

// zlib data, as zTXt, compressed iTXt and iCCP hold it.
QByteArray Deflated(const QByteArray& data)
{
    // qCompress puts a four-byte big-endian uncompressed size ahead of its zlib stream. Dropping
    // those four bytes leaves the zlib header, deflate data and checksum that these chunks hold.
    return qCompress(data).mid(4);
}

// Byte offsets of chunk starts, where -1 means the chunk was not met.
struct Chunks
{
    qsizetype firstIdat = -1;
    qsizetype iend = -1;
};

// Where the first IDAT and IEND begin.
Chunks Find(const QByteArray& png)
{
    Chunks found;
    // The walk starts after the eight-byte signature and needs eight bytes for each chunk's length
    // and type. CRCs are not checked here.
    qsizetype pos = 8;
    while (pos + 8 <= png.size()) {
        const qsizetype length =
            qsizetype(quint32(quint8(png[pos])) << 24 | quint32(quint8(png[pos + 1])) << 16 |
                      quint32(quint8(png[pos + 2])) << 8 | quint32(quint8(png[pos + 3])));
        const QByteArray type = png.mid(pos + 4, 4);
        // Only the first IDAT is recorded, so in a file with split image data every later IDAT
        // counts as part of the image data.
        if (type == "IDAT" && found.firstIdat < 0)
            found.firstIdat = pos;
        // The walk stops at IEND, so anything after it is never looked at.
        if (type == "IEND") {
            found.iend = pos;
            break;
        }
        // Twelve covers the length, type and CRC fields around the data. The length is read
        // unsigned, so a huge value moves pos past the end and the loop ends.
        pos += 12 + length;
    }
    return found;
}

// The PNG with chunks put before its first IDAT and before its IEND.
QByteArray With(const QByteArray& png, const QByteArray& before, const QByteArray& after = QByteArray())
{
    // Both chunks must have been found. Every caller passes a well-formed Qt-written PNG.
    const Chunks at = Find(png);
    // The result is signature and header chunks, then before, then everything from the first IDAT
    // up to IEND, then after, then IEND and whatever follows it. For example, sig+IHDR+IDAT+IEND
    // becomes sig+IHDR+before+IDAT+after+IEND.
    return png.left(at.firstIdat) + before + png.mid(at.firstIdat, at.iend - at.firstIdat) + after +
           png.mid(at.iend);
}

// Makes every chunk's CRC right again, as far as the (mutated) lengths let them be found.
void FixCrcs(QByteArray& png)
{
    // Unlike Find, this walk does not stop at IEND. It carries on through any trailing bytes that
    // happen to parse as chunks.
    qsizetype pos = 8;
    while (pos + 12 <= png.size()) {
        // The length is widened to 64 bits so that pos + 12 + length cannot wrap, even when a
        // mutation leaves a length near 2^32.
        const qint64 length = qint64(quint32(quint8(png[pos])) << 24 | quint32(quint8(png[pos + 1])) << 16 |
                                     quint32(quint8(png[pos + 2])) << 8 | quint32(quint8(png[pos + 3])));
        // The first chunk whose stated length runs past the end stops the walk, and that chunk and
        // everything after it keep their bytes as they are.
        if (pos + 12 + length > png.size())
            return;
        // The new CRC is computed over type and data and written over the four bytes that follow
        // the data.
        png.replace(pos + 8 + length, 4, BigEndian(Crc32(png.mid(pos + 4, 4 + length))));
        pos += 12 + length;
    }
}

// One data row: the row label and the options the cleaner and ExifTool both get.
struct Options
{
    const char* name;
    CleanOptions options;
};

// The rows are identified by their position in this list, and writesExifToolsBytes calls this
// function again and indexes the result, so the order must stay the same from one call to the
// next.
std::vector<Options> OptionSets()
{
    // The default options, unchanged.
    CleanOptions upright;
    CleanOptions plain;
    // The same as the defaults except that orientation is not kept.
    plain.chkKeepOrientation = false;
    CleanOptions everyBox;
    // Categories are chosen one by one instead of cleaning everything, with APP14 added on top of
    // the default category set.
    everyBox.chkCleanAll = false;
    everyBox.categories.Set(kBoxAdobeApp14, true);
    // This starts as a copy of everyBox, then turns three boxes off, counts minor warnings and
    // drops orientation. It therefore differs from the defaults in several ways at once.
    CleanOptions strict = everyBox;
    strict.categories.Set(kBoxAdobeApp14, false);
    strict.categories.Set(kBoxTiffIfd0, false);
    strict.categories.Set(kBoxGeoTiff, false);
    strict.chkIgnoreMinorWarnings = false;
    strict.chkKeepOrientation = false;
    return {{"all supported, upright", upright},
            {"all supported", plain},
            {"every box and APP14, upright", everyBox},
            {"every box, warnings count", strict}};
}

} // namespace

// Every slot shares the corpus that initTestCase builds once in the temporary directory.
// m_expected is the list of corpus names that each slot walks, in key order.
class tst_NativePng : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The folder inside m_dir that holds every corpus PNG, set in initTestCase.
    QString m_corpus;
    // Stored in m_expected as plain ints, next to each variant name.
    enum Taken
    {
        Declined,
        Taken,
        // Declined where the orientation is kept: what ExifTool reads there is not certain.
        TakenWithoutOrientation,
    };
    // Variant name -> whether the cleaner is to take it.
    QMap<QString, int> m_expected;

    // Every corpus file is its name plus ".png". ExifTool's copies, written as %f.%e, keep that
    // file name, and the slots match copies on it.
    QString Path(const QString& name) const
    {
        return m_corpus + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    bool ExifTool(QStringList arguments, const QString& path)
    {
        QString error;
        // ExifTool edits the file in place, and -overwrite_original keeps it from leaving a backup
        // copy beside the file, so the corpus folder holds only the variants.
        arguments.prepend(QStringLiteral("-overwrite_original"));
        arguments << path;
        // A null result from the helper counts as failure. The error is logged with the path and
        // the whole corpus build stops.
        if (TestImages::ExifTool(arguments, &error).isNull()) {
            qWarning("%s: %s", qPrintable(path), qPrintable(error));
            return false;
        }
        return true;
    }

    bool Add(const QString& name, const QByteArray& data, int taken)
    {
        // The expectation is recorded even if the write then fails. In that case MakeCorpus
        // returns false and initTestCase fails anyway. Adding a name a second time overwrites its
        // expectation.
        m_expected.insert(name, taken);
        return WriteAll(Path(name), data);
    }

    // The originals: made with Qt, tags written by ExifTool, chunks ExifTool does not write
    // put in by hand.
    bool MakeCorpus()
    {
        // The colours stay in range without masking: x * 7 is at most 36 * 7 = 252 and y * 11 is
        // at most 22 * 11 = 242. Only the product needs & 0xff.
        QImage colour(QSize(37, 23), QImage::Format_RGB32);
        for (int y = 0; y < colour.height(); ++y) {
            for (int x = 0; x < colour.width(); ++x)
                colour.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) & 0xff));
        }
        QImage alpha = colour.convertToFormat(QImage::Format_ARGB32);
        // One pixel gets alpha 40, so the alpha channel is not all opaque.
        alpha.setPixel(3, 4, qRgba(1, 2, 3, 40));
        // The palette, 16-bit and grey bases come from the same pixels, so the variants differ in
        // pixel format rather than content.
        QImage palette = colour.convertToFormat(QImage::Format_Indexed8);
        QImage deep = alpha.convertToFormat(QImage::Format_RGBA64);
        QImage grey16 = colour.convertToFormat(QImage::Format_Grayscale16);
        // Qt's own text chunks (tEXt, zTXt for long text, iTXt beyond Latin-1) and pHYs.
        QImage texts = colour;
        texts.setText(QStringLiteral("Title"), QStringLiteral("A title"));
        texts.setText(QStringLiteral("Description"), QString(3000, QLatin1Char('d')));
        texts.setText(QStringLiteral("Author"), QStringLiteral("\u5c71\u7530"));
        texts.setDotsPerMeterX(5000);
        texts.setDotsPerMeterY(5000);
        // Each base is saved under its own name and then gets every ExifTool variant below, so the
        // corpus holds eight bases times eight kinds, plus the hand-made files.
        const struct
        {
            const char* name;
            QImage image;
        } bases[] = {{"colour", colour},
                     {"alpha", alpha},
                     {"grey", colour.convertToFormat(QImage::Format_Grayscale8)},
                     {"palette", palette},
                     {"deep", deep},
                     {"grey16", grey16},
                     {"one", colour.copy(0, 0, 1, 1)},
                     {"texts", texts}};

        // The profile file lives in m_dir, outside the corpus folder, and is only ever read
        // through the -ICC_Profile<= argument.
        const QString icc = m_dir.filePath(QStringLiteral("profile.icc"));
        if (!WriteAll(icc, QColorSpace(QColorSpace::SRgb).iccProfile()))
            return false;
        const QStringList exif = {
            QStringLiteral("-IFD0:Make=PelaroCam"), QStringLiteral("-IFD0:Model=Tester 1"),
            QStringLiteral("-ExifIFD:DateTimeOriginal=2019:05:04 10:11:12"),
            QStringLiteral("-GPSLatitude=48.8584"), QStringLiteral("-GPSLatitudeRef=N")};
        const QStringList png = {QStringLiteral("-PNG:Comment=taken at home"),
                                 QStringLiteral("-PNG:Author=Someone"),
                                 QStringLiteral("-PNG:CreationTime=2019:05:04 10:11:12"),
                                 QStringLiteral("-PNG:ModifyDate=2020:01:02 03:04:05"),
                                 QStringLiteral("-PNG:Gamma=2.2"),
                                 QStringLiteral("-PNG:SRGBRendering=Perceptual"),
                                 QStringLiteral("-PNG-pHYs:PixelsPerUnitX=2835"),
                                 QStringLiteral("-PNG-pHYs:PixelsPerUnitY=2835"),
                                 QStringLiteral("-PNG-pHYs:PixelUnits=meters")};
        // The description is 70000 characters long, which makes the XMP block large.
        const QStringList xmp = {QStringLiteral("-XMP-dc:Title=Secret place"),
                                 QStringLiteral("-XMP-dc:Description=") + QString(70000, QLatin1Char('x'))};
        for (const auto& base : bases) {
            const QString name = QString::fromLatin1(base.name);
            const QString original = Path(name);
            // The untouched Qt file is itself one of the files the cleaner must take.
            m_expected.insert(name, Taken);
            if (!base.image.save(original, "PNG"))
                return false;
            // The Qt bytes are read once. Every variant starts as a copy of them, and ExifTool
            // then edits that copy in place.
            const QByteArray bytes = ReadAll(original);
            // Each kind ExifTool writes, then all of them at once.
            const struct
            {
                const char* suffix;
                QStringList arguments;
                int taken;
            } kinds[] = {
                {"-exif", exif, Taken},
                {"-exif-o6", QStringList(exif) << QStringLiteral("-IFD0:Orientation#=6"), Taken},
                {"-exif-ii-o8",
                 QStringList(exif) << QStringLiteral("-ExifByteOrder=II")
                                   << QStringLiteral("-IFD0:Orientation#=8"),
                 Taken},
                {"-png", png, Taken},
                {"-xmp", xmp, Taken},
                {"-icc", {QStringLiteral("-ICC_Profile<=") + icc}, Taken},
                {"-all-kinds",
                 QStringList(exif) << png << xmp << QStringLiteral("-ICC_Profile<=") + icc
                                   << QStringLiteral("-IFD0:Orientation#=3"),
                 Taken},
                // IPTC and Photoshop go into raw profiles, read by their content.
                {"-iptc", {QStringLiteral("-IPTC:City=Paris")}, Declined},
            };
            // Variant names are the base name plus the suffix, such as "alpha-exif-ii-o8". The
            // first write or ExifTool failure aborts the whole corpus.
            for (const auto& kind : kinds) {
                const QString variant = name + QString::fromLatin1(kind.suffix);
                if (!Add(variant, bytes, kind.taken) || !ExifTool(kind.arguments, Path(variant)))
                    return false;
            }
        }
        // The hand-made files need the "colour" and "palette" files, so they can only be added
        // after the bases loop.
        return AddHandMade();
    }

    // Chunks ExifTool copies or drops but does not write, and the shapes the cleaner leaves to
    // ExifTool.
    bool AddHandMade()
    {
        // Both files are read back as ExifTool never touched them, since only the suffixed
        // variants were edited.
        const QByteArray colour = ReadAll(Path(QStringLiteral("colour")));
        const QByteArray palette = ReadAll(Path(QStringLiteral("palette")));
        // IFD0 with Orientation 6, big-endian.
        const QByteArray exifBlock = B("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0");
        // The layout is iTXt's: keyword, zero, compression flag 0, method 0, an empty language and
        // an empty translated keyword (each ended by a zero), then the XMP text.
        const QByteArray xmp = B("XML:com.adobe.xmp\0\0\0\0\0<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                                 "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'/></x:xmpmeta>");
        // These chunks describe the image rather than carry metadata. All of them are placed
        // before the image data, as With's before argument.
        const QByteArray image = Chunk("cHRM", QByteArray(32, '\x01')) + Chunk("bKGD", B("\0\x01")) +
                                 Chunk("sBIT", B("\x08\x08\x08")) +
                                 Chunk("oFFs", B("\0\0\0\x01\0\0\0\x02\0")) +
                                 Chunk("sCAL", B("\x01"
                                                 "1\0"
                                                 "2")) +
                                 Chunk("sPLT", B("pal\0\x08\x01\x02\x03\x04\0\x05"));
        // One chunk of each metadata kind, including a plain iTXt and an XMP iTXt, so a single
        // file carries all of them at once.
        const QByteArray metadata =
            Chunk("tIME", B("\x07\xe4\x01\x02\x03\x04\x05")) + Chunk("gAMA", BigEndian(45455)) +
            Chunk("sRGB", QByteArray(1, '\0')) + Chunk("pHYs", B("\0\0\x0b\x13\0\0\x0b\x13\x01")) +
            Chunk("iCCP", B("name\0\0") + Deflated(QColorSpace(QColorSpace::SRgb).iccProfile())) +
            Chunk("tEXt", B("Comment\0hello")) + Chunk("zTXt", B("Title\0\0") + Deflated("zipped")) +
            Chunk("iTXt", B("Author\0\0\0en\0Autor\0me")) + Chunk("iTXt", xmp);
        const Chunks at = Find(colour);
        // The bytes from the first IDAT up to IEND are treated as one IDAT chunk's framing in the
        // next lines.
        const QByteArray idat = colour.mid(at.firstIdat, at.iend - at.firstIdat);
        // Minus the four-byte length, the four-byte type and the four-byte CRC.
        const qsizetype idatLength = idat.size() - 12;
        const QByteArray idatData = idat.mid(8, idatLength);
        // Three IDATs of 5 bytes, 10 bytes and the rest. Joined together they give back the same
        // zlib stream, so the picture is unchanged and only the chunk boundaries differ.
        const QByteArray splitIdat = Chunk("IDAT", idatData.left(5)) + Chunk("IDAT", idatData.mid(5, 10)) +
                                     Chunk("IDAT", idatData.mid(15));
        // head is the signature through the last chunk before the image data. iend is the IEND
        // chunk and anything after it.
        const QByteArray head = colour.left(at.firstIdat);
        const QByteArray iend = colour.mid(at.iend);
        // One eXIf chunk is reused before, after and twice in the entries below.
        const QByteArray exif = Chunk("eXIf", exifBlock);
        // Each entry is a whole file and its expected outcome. The entries from "private-chunk" on
        // must all be declined, while "two-exif" and "exif-not-tiff" are taken only when
        // orientation is not kept.
        const struct
        {
            const char* name;
            QByteArray data;
            int taken;
        } made[] = {
            {"image-chunks", With(palette, image + Chunk("hIST", QByteArray(8, '\x01'))), Taken},
            {"metadata-before", With(colour, metadata + image), Taken},
            {"metadata-after", With(colour, image, metadata + Chunk("tIME", QByteArray(7, '\x01'))), Taken},
            {"split-image-data", head + splitIdat + iend, Taken},
            {"text-between-image-data",
             head + Chunk("IDAT", idatData.left(5)) + Chunk("tEXt", B("Comment\0x")) +
                 Chunk("IDAT", idatData.mid(5)) + iend,
             Taken},
            {"exif-before", With(colour, exif), Taken},
            {"exif-after", With(colour, QByteArray(), exif), Taken},
            {"exif-after-split-image-data", head + splitIdat + exif + iend, Taken},
            {"two-exif", With(colour, exif, exif), TakenWithoutOrientation},
            {"exif-not-tiff", With(colour, Chunk("eXIf", "garbage")), TakenWithoutOrientation},
            {"empty-text", With(colour, Chunk("tEXt", B("\0")) + Chunk("tEXt", B("k\0"))), Taken},
            {"latin-text", With(colour, Chunk("tEXt", B("Comm\xe9nt\0\xe9t\xe9"))), Taken},
            {"bad-deflate",
             With(colour, Chunk("zTXt", B("Title\0\0not zlib")) +
                              Chunk("zTXt", B("Title\0\x01") + Deflated("odd method")) +
                              Chunk("iTXt", B("XML:com.adobe.xmp\0\x01\0\0\0not zlib")) +
                              Chunk("iCCP", B("name\0\0not zlib"))),
             Taken},
            {"xmp-in-text", With(colour, Chunk("tEXt", xmp.left(18) + xmp.mid(22))), Taken},
            // What the cleaner leaves to ExifTool.
            {"private-chunk", With(colour, Chunk("prVt", "private")), Declined},
            {"private-after", With(colour, QByteArray(), Chunk("prVt", "private")), Declined},
            {"animated",
             head + Chunk("acTL", B("\0\0\0\x01\0\0\0\0")) + Chunk("fcTL", QByteArray(26, '\0')) + idat +
                 Chunk("fdAT", B("\0\0\0\x01") + idatData) + iend,
             Declined},
            {"bad-crc-text", With(colour, Chunk("tEXt", B("Comment\0x"), true)), Declined},
            {"bad-crc-image", head + Chunk("IDAT", idatData, true) + iend, Declined},
            {"bad-crc-end", head + idat + iend.left(8) + QByteArray(4, '\0'), Declined},
            {"trailer", colour + "trailing data", Declined},
            {"end-with-data", head + idat + Chunk("IEND", "x"), Declined},
            {"no-end", head + idat, Declined},
            {"cut-short", colour.left(colour.size() - 3), Declined},
            {"no-image-data", head + iend, Declined},
            {"apple", colour.left(8) + Chunk("CgBI", B("\x50\0\x20\x06")) + colour.mid(8), Declined},
            {"header-late", colour.left(8) + Chunk("gAMA", BigEndian(45455)) + colour.mid(8), Declined},
            {"text-without-zero", With(colour, Chunk("tEXt", "Comment")), Declined},
            {"zipped-text-without-method", With(colour, Chunk("zTXt", B("Title\0"))), Declined},
            {"international-text-cut", With(colour, Chunk("iTXt", B("Title\0\0\0en\0x"))), Declined},
            {"profile-without-zero", With(colour, Chunk("iCCP", "name")), Declined},
            {"raw-profile",
             With(colour, Chunk("tEXt", B("Raw profile type exif\0\nexif\n   26\n") + exifBlock.toHex())),
             Declined},
            {"raw-profile-lower-case", With(colour, Chunk("tEXt", B("raw profile type exif\0garbage"))),
             Declined},
            {"compressed-exif", With(colour, Chunk("eXIf", B("\0\0\0\0\x1a") + Deflated(exifBlock))),
             Declined},
            {"exif-with-jpeg-header", With(colour, Chunk("eXIf", B("Exif\0\0") + exifBlock)), Declined},
            {"exif-lower-case", With(colour, Chunk("exif", exifBlock)), Declined},
            {"zipped-exif", With(colour, Chunk("zxIf", B("\0\0\0\0\x1a") + Deflated(exifBlock))), Declined},
        };
        // Names are taken as they stand, so they must not clash with a base or variant name, or
        // Add would overwrite that file and its expectation.
        for (const auto& file : made) {
            if (!Add(QString::fromLatin1(file.name), file.data, file.taken))
                return false;
        }
        return true;
    }

    // ExifTool's cleaned copy of every file in paths, by file name, with the lines a run gives
    // this ExifTool: the orientation read first, then written back as a value.
    QMap<QString, QByteArray> ExifToolCopies(const QStringList& paths, const CleanOptions& options,
                                             const QString& folder)
    {
        // The folder is emptied first, so any copy found in it afterwards was written by this
        // call. A copy that is missing means ExifTool wrote nothing for that file.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Paths ExifTool gives no orientation for are grouped under Orientation::Unknown.
        const QMap<QString, int> orientations = Orientations(paths);
        // CategoryArguments depend on the orientation, so each distinct value gets one ExifTool
        // process over all the files that share it.
        QMap<int, QStringList> byOrientation;
        for (const QString& path : paths)
            byOrientation[orientations.value(path, Orientation::Unknown)] << path;
        for (auto it = byOrientation.cbegin(); it != byOrientation.cend(); ++it) {
            QStringList arguments = CategoryArguments(options, it.key()) +
                                    VersionArguments(options, TestImages::ExifToolVersion());
            // -P keeps each file's modification date, and -o with %f.%e writes a copy under the
            // same name into the folder, leaving the inputs untouched.
            arguments << QStringLiteral("-P") << QStringLiteral("-o") << folder + QStringLiteral("/%f.%e")
                      << it.value();
            QProcess process;
            process.start(TestImages::ExifToolProgram(), arguments);
            // The wait is at most 600000 ms. The exit status is not looked at, because a failure
            // shows up as missing copies.
            process.waitForFinished(600000);
        }
        QMap<QString, QByteArray> copies;
        for (const QString& path : paths) {
            // Copies are keyed by file name alone, so the paths passed in must all have different
            // names.
            const QString copy = folder + QLatin1Char('/') + QFileInfo(path).fileName();
            if (QFileInfo::exists(copy))
                copies.insert(QFileInfo(path).fileName(), ReadAll(copy));
        }
        return copies;
    }

private slots:
    void initTestCase()
    {
        // A missing ExifTool fails the test, while a specifically chosen ExifTool that is missing
        // only skips it.
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        if (!TestImages::ChosenExifToolMissing().isEmpty())
            QSKIP(qPrintable(TestImages::ChosenExifToolMissing()));
        // The cleaner stands in only for the versions it was proven on: these tests prove it.
        if (!PngCleaner::ProvenVersions().contains(TestImages::ExifToolVersion()))
            QSKIP(qPrintable(QStringLiteral("The cleaner is not meant for ExifTool %1")
                                 .arg(TestImages::ExifToolVersion())));
        QVERIFY(m_dir.isValid());
        m_corpus = m_dir.filePath(QStringLiteral("corpus"));
        QVERIFY(QDir().mkpath(m_corpus));
        // The corpus is built once for all slots. A failure here fails every test.
        QVERIFY(MakeCorpus());
    }

    void writesExifToolsBytes_data()
    {
        QTest::addColumn<int>("set");
        const std::vector<Options> sets = OptionSets();
        // Only the index travels in the row, and the slot rebuilds the set from OptionSets.
        for (int i = 0; i < int(sets.size()); ++i)
            QTest::newRow(sets[size_t(i)].name) << i;
    }

    void writesExifToolsBytes()
    {
        QFETCH(int, set);
        const CleanOptions options = OptionSets()[size_t(set)].options;
        const std::optional<PngCleaner::Lines> lines =
            PngCleaner::For(options, TestImages::ExifToolVersion());
        // Every option set in OptionSets must yield cleaner lines for the ExifTool in use.
        QVERIFY(lines);
        QStringList paths;
        // Declined files go to ExifTool too. Only the files the cleaner takes have their bytes
        // compared.
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
            paths << Path(it.key());
        const QMap<QString, QByteArray> expected =
            ExifToolCopies(paths, options, m_dir.filePath(QStringLiteral("exiftool-%1").arg(set)));
        QStringList outputs;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it) {
            const QString name = it.key() + QStringLiteral(".png");
            const QByteArray original = ReadAll(Path(it.key()));
            const std::optional<QByteArray> native = PngCleaner::Clean(original, *lines);
            // For example, "two-exif" must be taken under "all supported" but declined under "all
            // supported, upright", where lines->keepOrientation holds.
            const bool toTake =
                it.value() == Taken || (it.value() == TakenWithoutOrientation && !lines->keepOrientation);
            // The check fails both when an expected file is declined and when a file expected to
            // be declined is taken. The message says which happened.
            QVERIFY2(bool(native) == toTake, qPrintable(name + (native ? QStringLiteral(" was taken")
                                                                       : QStringLiteral(" was declined"))));
            if (!native)
                continue;
            QVERIFY2(expected.contains(name), qPrintable(name + QStringLiteral(": ExifTool wrote nothing")));
            // The bytes must match exactly, not just the tags.
            QVERIFY2(*native == expected.value(name),
                     qPrintable(name + QStringLiteral(" differs from ExifTool's")));
            // The file on disk, through the cleaner's own reads and writes: the same bytes, the
            // date in whole seconds; an output already there is left alone.
            const QString output = m_dir.filePath(QStringLiteral("native-%1-").arg(set)) + name;
            QCOMPARE(PngCleaner::CleanFile(Path(it.key()), output, *lines), PngCleaner::Written::Cleaned);
            QVERIFY(ReadAll(output) == *native);
            // The date matches the input only to the second, and the next check requires the
            // milliseconds to be zero.
            QCOMPARE(QFileInfo(output).lastModified().toSecsSinceEpoch(),
                     QFileInfo(Path(it.key())).lastModified().toSecsSinceEpoch());
            QCOMPARE(QFileInfo(output).lastModified().time().msec(), 0);
            // The second call finds the output already there and must report Declined without
            // touching its bytes.
            QCOMPARE(PngCleaner::CleanFile(Path(it.key()), output, *lines), PngCleaner::Written::Declined);
            QVERIFY(ReadAll(output) == *native);
            outputs << output;
        }
        // What the run's check finds in such a copy without ExifTool is what ExifTool reads;
        // the plain pictures (no palette, no colour chunks) are all read that way.
        const QMap<QString, QJsonObject> read = ExifToolReads(outputs);
        int known = 0;
        for (const QString& output : outputs) {
            // TagsOfCleaned returns nothing when it cannot tell what ExifTool would read, and that
            // is allowed only for the files that are not plain.
            const std::optional<QJsonObject> tags = PngCleaner::TagsOfCleaned(output, lines->form);
            const QString name = QFileInfo(output).fileName();
            // The substring "image" also matches "split-image-data", "text-between-image-data" and
            // "exif-after-split-image-data". So, for example, "colour-exif.png" must be read,
            // while "palette-exif.png" need not be.
            const bool plain =
                !name.contains(QLatin1String("palette")) && !name.contains(QLatin1String("image")) &&
                !name.contains(QLatin1String("metadata")) && !name.contains(QLatin1String("texts"));
            QVERIFY2(tags || !plain, qPrintable(name));
            if (!tags)
                continue;
            ++known;
            QVERIFY2(*tags == read.value(output),
                     qPrintable(name + QStringLiteral(": ") +
                                QJsonDocument(*tags).toJson(QJsonDocument::Compact) +
                                QStringLiteral(" against ") +
                                QJsonDocument(read.value(output)).toJson(QJsonDocument::Compact)));
        }
        // At least one output must have been compared, so the tag check cannot pass by reading
        // nothing.
        QVERIFY(known > 0);
    }

    // The orientation a run reads itself is the one ExifTool reads, for every file made and for
    // damaged ones; the files of the usual shapes are all read without ExifTool.
    void orientationIsReadAsExifToolReadsIt()
    {
        QStringList paths;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
            paths << Path(it.key());
        const QString folder = m_dir.filePath(QStringLiteral("orientation-mutants"));
        QVERIFY(QDir().mkpath(folder));
        // The fixed seed gives the same 400 mutants on every run.
        QRandomGenerator random(1618);
        const QStringList seeds = m_expected.keys();
        for (int i = 0; i < 400; ++i) {
            // The seeds cycle through the corpus names in key order.
            QByteArray data = ReadAll(Path(seeds[i % seeds.size()]));
            // The position falls within the first 600 bytes, or within the whole file if it is
            // shorter, which is where the signature, header chunks and small chunks lie.
            const qsizetype at = random.bounded(int(std::min<qsizetype>(data.size(), 600)));
            // Half the mutants get one byte replaced, and the other half lose 1 to 8 bytes.
            if (random.bounded(2) == 0)
                data[at] = char(random.bounded(256));
            else
                data.remove(at, 1 + random.bounded(8));
            // Three in four get their CRCs made right, so the damage reaches the parsers instead
            // of stopping at a CRC check.
            if (random.bounded(4) != 0)
                FixCrcs(data);
            const QString path = folder + QStringLiteral("/m%1.png").arg(i);
            QVERIFY(WriteAll(path, data));
            paths << path;
        }
        // ExifTool reads the corpus files and the mutants in one call.
        const QMap<QString, int> exifTool = Orientations(paths);
        int known = 0;
        for (const QString& path : paths) {
            const int read = Orientation::Read(path);
            // Mutants are told apart from corpus files by their folder.
            const bool made = !path.startsWith(folder);
            // Only the files expected as Taken must be read. Declined and TakenWithoutOrientation
            // files, like mutants, may give Unknown.
            if (made && m_expected.value(QFileInfo(path).completeBaseName()) == Taken)
                QVERIFY2(read != Orientation::Unknown, qPrintable(path));
            // Unknown means the run would ask ExifTool, so there is nothing of its own to compare.
            if (read == Orientation::Unknown)
                continue;
            ++known;
            // A path ExifTool gives no value for counts as Unknown, which then cannot match any
            // known reading.
            QVERIFY2(read == exifTool.value(path, Orientation::Unknown),
                     qPrintable(QStringLiteral("%1: %2 against ExifTool's %3")
                                    .arg(path)
                                    .arg(read)
                                    .arg(exifTool.value(path, Orientation::Unknown))));
        }
        // At least one file must have been read without ExifTool.
        QVERIFY(known > 0);
    }

    // Mutated files: whatever the cleaner takes, it writes as ExifTool does, with the
    // orientation written back (read from the mutated eXIf) and without.
    void mutatedFilesAreWrittenAlikeOrDeclined_data()
    {
        // The flag becomes chkKeepOrientation for the row.
        QTest::addColumn<bool>("upright");
        QTest::newRow("upright") << true;
        QTest::newRow("orientation not kept") << false;
    }

    void mutatedFilesAreWrittenAlikeOrDeclined()
    {
        QFETCH(bool, upright);
        CleanOptions options;
        options.chkKeepOrientation = upright;
        // For must return lines for the default options with orientation either kept or not. The
        // result is dereferenced without a check.
        const PngCleaner::Lines lines = *PngCleaner::For(options, TestImages::ExifToolVersion());
        const QString folder = m_dir.filePath(QStringLiteral("mutants-%1").arg(upright));
        QVERIFY(QDir().mkpath(folder));
        // Each row has its own fixed seed, so each row's 600 mutants are the same from run to run.
        QRandomGenerator random(upright ? 2718 : 3141);
        // All of these are corpus files the cleaner takes under every option set, so each mutant
        // starts from a file it would accept.
        const QStringList seeds = {
            QStringLiteral("colour-all-kinds"),        QStringLiteral("metadata-before"),
            QStringLiteral("metadata-after"),          QStringLiteral("image-chunks"),
            QStringLiteral("text-between-image-data"), QStringLiteral("texts-xmp"),
            QStringLiteral("alpha-exif-ii-o8"),        QStringLiteral("exif-after")};
        QStringList paths;
        for (int i = 0; i < 600; ++i) {
            QByteArray data = ReadAll(Path(seeds[i % seeds.size()]));
            // Mostly the chunk headers and the small chunks: the metadata lies before and after
            // the image data, whose bytes matter to neither program.
            const int changes = 1 + random.bounded(3);
            for (int c = 0; c < changes; ++c) {
                const qsizetype at = random.bounded(int(data.size()));
                // The five cases weight the changes: a random byte in two of five, one flipped
                // bit, a removal of 1 to 8 bytes, and a truncation.
                switch (random.bounded(5)) {
                case 0:
                case 1:
                    data[at] = char(random.bounded(256));
                    break;
                case 2:
                    data[at] = char(data[at] ^ (1 << random.bounded(8)));
                    break;
                case 3:
                    data.remove(at, 1 + random.bounded(8));
                    break;
                default:
                    // bounded(size) removes between 0 and size - 1 bytes, and the floor of 8 keeps
                    // at least the signature's length.
                    data.truncate(std::max<qsizetype>(8, data.size() - random.bounded(int(data.size()))));
                    break;
                }
            }
            // Most with their CRCs made right, so the damage reaches the parser.
            if (random.bounded(4) != 0)
                FixCrcs(data);
            // Mutants the cleaner declines are neither written nor compared. Only the taken ones
            // must then match ExifTool.
            if (!PngCleaner::Clean(data, lines))
                continue;
            const QString path = folder + QStringLiteral("/m%1.png").arg(i);
            QVERIFY(WriteAll(path, data));
            paths << path;
        }
        // At least one mutant must have been taken, or the comparison below would prove nothing.
        QVERIFY(!paths.isEmpty());
        const QMap<QString, QByteArray> expected =
            ExifToolCopies(paths, options, m_dir.filePath(QStringLiteral("mutants-out-%1").arg(upright)));
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).fileName();
            QVERIFY2(expected.contains(name),
                     qPrintable(name + QStringLiteral(": taken, but ExifTool wrote nothing")));
            // The file is cleaned again from its bytes on disk, so Clean must give the same result
            // each time for the same input.
            QVERIFY2(*PngCleaner::Clean(ReadAll(path), lines) == expected.value(name),
                     qPrintable(name + QStringLiteral(" differs from ExifTool's")));
        }
    }

    // A whole run, with the cleaner and through ExifTool alone: the same outputs, outcomes, dates
    // and findings, beside the originals and over them.
    void runMatchesTheExifToolRun_data()
    {
        // The mode goes straight into optOutputMode, with 3 and 0 as the two row names describe
        // them.
        QTest::addColumn<int>("mode");
        QTest::newRow("with a suffix") << 3;
        QTest::newRow("over the originals") << 0;
    }

    void runMatchesTheExifToolRun()
    {
        QFETCH(int, mode);
        // Index 0 holds the run through ExifTool alone, and index 1 the run with the cleaner.
        QMap<QString, QByteArray> outputs[2];
        QMap<QString, qint64> dates[2];
        QMap<QString, int> outcomes[2];
        QMap<QString, QStringList> findings[2];
        QMap<QString, int> tagsAfter[2];
        for (int native = 0; native < 2; ++native) {
            // Each mode and each pass has its own folder of fresh copies, so neither run sees the
            // other's outputs.
            const QString folder = m_dir.filePath(QStringLiteral("run-%1-%2").arg(mode).arg(native));
            QVERIFY(QDir().mkpath(folder));
            QStringList copies;
            for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it) {
                const QString copy = folder + QLatin1Char('/') + it.key() + QStringLiteral(".png");
                QVERIFY(QFile::copy(Path(it.key()), copy));
                QFile file(copy);
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Both runs start from the same modification time, 987 ms past a whole second.
                // This shows whether both carry the sub-second part the same way.
                QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(1500000000987),
                                         QFileDevice::FileModificationTime));
                file.close();
                copies << copy;
            }
            CleanEnvironment environment{FindExifTool(), m_dir.path(), folder};
            // Only the second pass lets the cleaner stand in for ExifTool.
            environment.nativePng = native == 1;
            environment.workers = 2;
            RecordingView view;
            CleanOptions options;
            options.optOutputMode = mode;
            // The suffix only shapes output names in the suffix mode. In the other mode outputs
            // replace the copies.
            options.txtSuffix = QStringLiteral("_cleaned");
            const CleanResult result = CleanImages(ListOf(copies), options, environment, view);
            QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
            // Each finding is flattened to one string of kind, group, tag, value and reason, so
            // comparing the lists covers every field, in order.
            for (const FileFindings& file : WhatIsLeftOf(result)) {
                QStringList found;
                for (const Finding& finding : file.findings)
                    found << finding.kind + QLatin1Char('|') + finding.group + QLatin1Char(':') +
                                 finding.tag + QLatin1Char('=') + finding.value + QLatin1Char('|') +
                                 finding.why;
                if (!file.error.isEmpty())
                    found << QStringLiteral("error: ") + file.error;
                findings[native].insert(QFileInfo(file.path).fileName(), found);
            }
            for (const FileResult& file : result.files) {
                // Results are keyed by output file name, which the two runs share because their
                // folders hold the same names.
                const QString name = QFileInfo(file.output).fileName();
                outcomes[native].insert(name, int(file.outcome));
                tagsAfter[native].insert(name, file.tagsAfter);
                // Outcomes and tag counts are kept for every file, but bytes and dates only for
                // cleaned ones.
                if (file.outcome != FileOutcome::Cleaned)
                    continue;
                outputs[native].insert(name, ReadAll(file.output));
                dates[native].insert(name, QFileInfo(file.output).lastModified().toMSecsSinceEpoch());
            }
        }
        // Outcomes, findings and remaining tags must match for every file before any bytes are
        // compared.
        QCOMPARE(outcomes[1], outcomes[0]);
        QCOMPARE(findings[1], findings[0]);
        QCOMPARE(tagsAfter[1], tagsAfter[0]);
        QCOMPARE(outputs[1].keys(), outputs[0].keys());
        for (const QString& name : outputs[0].keys()) {
            QVERIFY2(outputs[1].value(name) == outputs[0].value(name), qPrintable(name));
            // Dates are compared to the millisecond here, unlike the whole seconds checked in
            // writesExifToolsBytes.
            QCOMPARE(dates[1].value(name), dates[0].value(name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_NativePng)
#include "tst_NativePng.moc"
