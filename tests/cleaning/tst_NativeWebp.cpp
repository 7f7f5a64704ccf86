// Pelaro's own WebP cleaner against the real ExifTool: lossy, lossless and alpha WebPs made by
// Qt, with every kind of chunk ExifTool writes (EXIF in either byte order, XMP, ICC profile),
// and chunk layouts made by hand (animation, a header without metadata, metadata without a
// header, odd lengths), each cleaned both ways with the same options, must come out byte for
// byte the same, or be declined where the cleaner is not certain. Mutated files make sure that
// whatever the cleaner takes it writes as ExifTool does. A whole run with the cleaner matches a
// run without it.
#include "engine/CleaningRun.h"
#include "engine/ConsoleRunner.h"
#include "engine/OptionRules.h"
#include "engine/Orientation.h"
#include "engine/WebpCleaner.h"
#include "engine/WhatIsLeft.h"

#include "CleaningFixture.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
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
    // N counts the literal's terminating null, so taking N - 1 bytes keeps embedded zeros that a
    // plain const char* conversion would stop at. For example, B("ab\0c") has N = 5 and gives 4
    // bytes.
    return QByteArray(text, N - 1);
}

// Puts the lowest byte first and stops after count bytes, so higher bytes are dropped without
// notice. For example, LittleEndian(36, 3) gives 0x24 0x00 0x00.
QByteArray LittleEndian(quint32 value, int count = 4)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += char(value >> (8 * i));
    return bytes;
}

// A chunk as a RIFF file holds it: type, length, data, a pad byte after an odd length.
QByteArray Chunk(const char* type, const QByteArray& data)
{
    // The length field counts only the data, never the pad. A 3-byte payload therefore gives 4 + 4
    // + 3 + 1 = 12 bytes, with a length field of 3.
    return QByteArray(type, 4) + LittleEndian(quint32(data.size())) + data +
           (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray Riff(const QByteArray& chunks)
{
    // The RIFF size counts everything after the size field: the 4 bytes of "WEBP" plus the chunks.
    // One 12-byte chunk gives a size of 16 in a 24-byte file.
    return "RIFF" + LittleEndian(quint32(chunks.size() + 4)) + "WEBP" + chunks;
}

// The chunks of a WebP after its RIFF header.
QByteArray ChunksOf(const QByteArray& webp)
{
    // The 12 bytes skipped are "RIFF", the 4-byte size and "WEBP".
    return webp.mid(12);
}

// The first chunk of the given type, whole, or nothing.
QByteArray ChunkOf(const QByteArray& webp, const char* type)
{
    // Walks the top level only, so chunks nested inside an ANMF frame are never found.
    qsizetype pos = 12;
    // Stops once fewer than 8 bytes remain for a chunk header. A length that runs past the end
    // moves pos beyond the size, which ends the loop, and mid then returns a shortened chunk.
    while (pos + 8 <= webp.size()) {
        const qsizetype length =
            qsizetype(quint32(quint8(webp[pos + 4])) | quint32(quint8(webp[pos + 5])) << 8 |
                      quint32(quint8(webp[pos + 6])) << 16 | quint32(quint8(webp[pos + 7])) << 24);
        // The same pad rule as Chunk: an odd length of 5 moves pos by 8 + 5 + 1 = 14.
        const qsizetype end = pos + 8 + length + (length % 2);
        // The type must be exactly four characters, as in "VP8 " with its trailing space.
        if (webp.mid(pos, 4) == type)
            return webp.mid(pos, end - pos);
        pos = end;
    }
    return QByteArray();
}

// The 10-byte payload is 4 flag bytes, then width - 1 and height - 1 in 3 bytes each. For 37 x 23
// those are 36 and 22.
QByteArray Vp8x(quint32 flags, int width, int height)
{
    return Chunk("VP8X", LittleEndian(flags) + LittleEndian(quint32(width - 1), 3) +
                             LittleEndian(quint32(height - 1), 3));
}

// Pairs a data-row name with the options run under it.
struct Options
{
    const char* name;
    CleanOptions options;
};

// The order matters: writesExifToolsBytes uses the index into this vector as its "set" column and
// in folder names. Every set starts from default CleanOptions.
std::vector<Options> OptionSets()
{
    CleanOptions upright;
    CleanOptions plain;
    plain.chkKeepOrientation = false;
    CleanOptions everyBox;
    everyBox.chkCleanAll = false;
    everyBox.categories.Set(kBoxAdobeApp14, true);
    // Copied after everyBox has changed, so strict also has chkCleanAll off and then clears three
    // categories on top of that.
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

class tst_NativeWebp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set in initTestCase to a "corpus" folder inside m_dir; Path depends on it.
    QString m_corpus;
    // Values are stored as int in m_expected. TakenWithoutOrientation counts as taken only when
    // the cleaner's lines do not keep the orientation.
    enum Taken
    {
        Declined,
        Taken,
        // Declined where the orientation is kept: what ExifTool reads there is not certain.
        TakenWithoutOrientation,
    };
    // Variant name -> whether the cleaner is to take it.
    QMap<QString, int> m_expected;

    // Names in m_expected are stored without the extension; this adds the folder and ".webp".
    QString Path(const QString& name) const
    {
        return m_corpus + QLatin1Char('/') + name + QStringLiteral(".webp");
    }

    // Takes the list by value, so the prepend and append do not reach the caller's list. The file
    // is edited in place, and a null result is reported with its error and turned into false.
    bool ExifTool(QStringList arguments, const QString& path)
    {
        QString error;
        arguments.prepend(QStringLiteral("-overwrite_original"));
        arguments << path;
        if (TestImages::ExifTool(arguments, &error).isNull()) {
            qWarning("%s: %s", qPrintable(path), qPrintable(error));
            return false;
        }
        return true;
    }

    // The expectation is recorded even if the write fails; the caller stops on false.
    bool Add(const QString& name, const QByteArray& data, int taken)
    {
        m_expected.insert(name, taken);
        return WriteAll(Path(name), data);
    }

    // Returns an empty array when the writer fails, and MakeCorpus catches that with its "RIFF"
    // check.
    static QByteArray Encoded(const QImage& image, int quality)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "webp");
        writer.setQuality(quality);
        return writer.write(image) ? buffer.data() : QByteArray();
    }

    // The originals: encoded by Qt, tags written by ExifTool, layouts ExifTool does not write
    // put together by hand.
    bool MakeCorpus()
    {
        // The channel formulas stay within 0 to 255 at this size: x * 7 at most 252, y * 11 at
        // most 242, and the masked x * y.
        QImage colour(QSize(37, 23), QImage::Format_RGB32);
        for (int y = 0; y < colour.height(); ++y) {
            for (int x = 0; x < colour.width(); ++x)
                colour.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) & 0xff));
        }
        QImage alpha = colour.convertToFormat(QImage::Format_ARGB32);
        // A single partly transparent pixel gives the image real alpha for the encoder to keep.
        alpha.setPixel(3, 4, qRgba(1, 2, 3, 40));
        // Lossy (VP8), lossless (VP8L), and lossy with an alpha channel (VP8X, ALPH, VP8).
        const struct
        {
            const char* name;
            QByteArray data;
        } bases[] = {{"lossy", Encoded(colour, 80)},
                     {"lossless", Encoded(colour, 100)},
                     {"alpha", Encoded(alpha, 80)},
                     {"alpha-lossless", Encoded(alpha, 100)},
                     {"one", Encoded(colour.copy(0, 0, 1, 1), 80)}};

        // The sRGB profile is written to a file because ExifTool's "<=" syntax reads a tag value
        // from a file.
        const QString icc = m_dir.filePath(QStringLiteral("profile.icc"));
        if (!WriteAll(icc, QColorSpace(QColorSpace::SRgb).iccProfile()))
            return false;
        const QStringList exif = {
            QStringLiteral("-IFD0:Make=PelaroCam"), QStringLiteral("-IFD0:Model=Tester 1"),
            QStringLiteral("-ExifIFD:DateTimeOriginal=2019:05:04 10:11:12"),
            QStringLiteral("-GPSLatitude=48.8584"), QStringLiteral("-GPSLatitudeRef=N")};
        // The description is over 70000 characters, so the XMP chunk is far larger than the other
        // metadata.
        const QStringList xmp = {QStringLiteral("-XMP-dc:Title=Secret place"),
                                 QStringLiteral("-XMP-dc:Description=") + QString(70001, QLatin1Char('x'))};
        // Each of the five bases is added as Qt wrote it, then six copies are edited by ExifTool.
        // That makes 35 files before the hand-made ones.
        for (const auto& base : bases) {
            // Also rejects an empty encode.
            if (!base.data.startsWith("RIFF"))
                return false;
            const QString name = QString::fromLatin1(base.name);
            if (!Add(name, base.data, Taken))
                return false;
            const struct
            {
                const char* suffix;
                QStringList arguments;
            } kinds[] = {
                {"-exif", exif},
                {"-exif-o6", QStringList(exif) << QStringLiteral("-IFD0:Orientation#=6")},
                {"-exif-ii-o8", QStringList(exif) << QStringLiteral("-ExifByteOrder=II")
                                                  << QStringLiteral("-IFD0:Orientation#=8")},
                {"-xmp", xmp},
                {"-icc", {QStringLiteral("-ICC_Profile<=") + icc}},
                {"-all-kinds", QStringList(exif) << xmp << QStringLiteral("-ICC_Profile<=") + icc
                                                 << QStringLiteral("-IFD0:Orientation#=3")},
            };
            for (const auto& kind : kinds) {
                const QString variant = name + QString::fromLatin1(kind.suffix);
                // The plain base bytes are written first, then ExifTool rewrites that copy in
                // place; the || skips ExifTool if the write failed.
                if (!Add(variant, base.data, Taken) || !ExifTool(kind.arguments, Path(variant)))
                    return false;
            }
        }
        return AddHandMade();
    }

    // Layouts ExifTool reads but does not write, and the shapes the cleaner leaves to ExifTool.
    bool AddHandMade()
    {
        // Reads back files MakeCorpus has just written, so this must run after the bases are
        // added.
        const QByteArray lossy = ReadAll(Path(QStringLiteral("lossy")));
        const QByteArray lossless = ReadAll(Path(QStringLiteral("lossless")));
        const QByteArray image = ChunksOf(lossy);     // one VP8 chunk
        const QByteArray imageL = ChunksOf(lossless); // one VP8L chunk
        const QByteArray alpha = ReadAll(Path(QStringLiteral("alpha")));
        const QByteArray alph = ChunkOf(alpha, "ALPH"); // with its VP8 after it
        const QByteArray alphaImage = ChunkOf(alpha, "VP8 ");
        // IFD0 with Orientation 6, little- and big-endian, and one with Make too (an odd length).
        const QByteArray ii6 = B("II\x2a\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0");
        const QByteArray mm5 = B("MM\0\x2a\0\0\0\x08\0\x02\x01\x12\0\x03\0\0\0\x01\0\x05\0\0"
                                 "\x01\x0f\0\x02\0\0\0\x05\0\0\0\x26\0\0\0\0Cam!\0");
        const QByteArray noOrientation = B("II\x2a\0\x08\0\0\0\x01\0\x0f\x01\x02\0\x04\0\0\0abc\0\0\0\0\0");
        const QByteArray xmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'></x:xmpmeta>";
        // The frame payload is 16 zero bytes followed by the whole VP8 chunk as frame data.
        const QByteArray frame = Chunk("ANMF", QByteArray(16, '\0') + image);
        // Matches the size of the colour image, so the hand-made VP8X dimensions agree with the
        // image chunks.
        const int w = 37, h = 23;
        // Each row gives a name, the full file bytes and whether the cleaner must take it. The
        // Declined rows must come back from Clean as nullopt.
        const struct
        {
            const char* name;
            QByteArray data;
            int taken;
        } made[] = {
            {"header-only", Riff(Vp8x(0, w, h) + image), Taken},
            {"header-flags-wrong", Riff(Vp8x(0x2c, w, h) + image), Taken},
            {"exif-without-header", Riff(image + Chunk("EXIF", ii6)), Taken},
            {"exif-lossless-without-header", Riff(imageL + Chunk("EXIF", mm5)), Taken},
            {"exif-before-image", Riff(Vp8x(0x08, w, h) + Chunk("EXIF", ii6) + image), Taken},
            {"exif-odd", Riff(Vp8x(0x08, w, h) + image + Chunk("EXIF", mm5)), Taken},
            {"exif-no-orientation", Riff(Vp8x(0x08, w, h) + image + Chunk("EXIF", noOrientation)), Taken},
            {"exif-then-xmp", Riff(Vp8x(0x0c, w, h) + image + Chunk("EXIF", mm5) + Chunk("XMP ", xmp)),
             Taken},
            {"xmp-only-odd", Riff(Vp8x(0x04, w, h) + image + Chunk("XMP ", xmp + "x")), Taken},
            {"alpha-without-header", Riff(alph + alphaImage + Chunk("EXIF", ii6)), Taken},
            {"alpha-icc-exif",
             Riff(Vp8x(0x38, w, h) + Chunk("ICCP", QColorSpace(QColorSpace::SRgb).iccProfile()) + alph +
                  alphaImage + Chunk("EXIF", ii6)),
             Taken},
            {"animated",
             Riff(Vp8x(0x0a, w, h) + Chunk("ANIM", QByteArray(6, '\0')) + frame + frame + Chunk("EXIF", ii6)),
             Taken},
            {"animated-plain", Riff(Vp8x(0x02, w, h) + Chunk("ANIM", QByteArray(6, '\0')) + frame), Taken},
            {"exif-not-tiff", Riff(Vp8x(0x08, w, h) + image + Chunk("EXIF", "garbage")),
             TakenWithoutOrientation},
            // What the cleaner leaves to ExifTool.
            {"exif-jpeg-header", Riff(Vp8x(0x08, w, h) + image + Chunk("EXIF", B("Exif\0\0") + ii6)),
             Declined},
            {"two-exif", Riff(Vp8x(0x08, w, h) + image + Chunk("EXIF", ii6) + Chunk("EXIF", mm5)), Declined},
            {"xmp-then-exif", Riff(Vp8x(0x0c, w, h) + image + Chunk("XMP ", xmp) + Chunk("EXIF", ii6)),
             Declined},
            {"two-xmp", Riff(Vp8x(0x04, w, h) + image + Chunk("XMP ", xmp) + Chunk("XMP ", xmp)), Declined},
            {"unknown-chunk", Riff(Vp8x(0, w, h) + image + Chunk("ABCD", "1234")), Declined},
            {"misnamed-xmp", Riff(Vp8x(0x04, w, h) + image + Chunk(B("XMP\0").constData(), xmp)), Declined},
            {"empty-chunk", Riff(image + Chunk("ALPH", QByteArray())), Declined},
            {"header-late", Riff(image + Vp8x(0, w, h)), Declined},
            {"size-too-small", lossy.left(4) + LittleEndian(quint32(lossy.size() - 10)) + lossy.mid(8),
             Declined},
            {"trailer", lossy + "trailing", Declined},
            {"cut-short", lossy.left(lossy.size() - 3), Declined},
            {"not-webp", "RIFF" + LittleEndian(quint32(image.size() + 4)) + "AVI " + image, Declined},
        };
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
        // Clearing first matters because copies are later found by existence alone; a stale copy
        // from an earlier call would count as ExifTool's output.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Files are grouped by the orientation read before cleaning, because the arguments depend
        // on it. A path missing from the map falls into the Orientation::Unknown group.
        const QMap<QString, int> orientations = Orientations(paths);
        QMap<int, QStringList> byOrientation;
        for (const QString& path : paths)
            byOrientation[orientations.value(path, Orientation::Unknown)] << path;
        for (auto it = byOrientation.cbegin(); it != byOrientation.cend(); ++it) {
            // One ExifTool run per orientation group, with arguments built from the options, that
            // group's orientation and the ExifTool version.
            QStringList arguments = CategoryArguments(options, it.key()) +
                                    VersionArguments(options, TestImages::ExifToolVersion());
            // -o with "%f.%e" writes each copy into the folder under its own name and extension,
            // leaving the originals alone. -P keeps the file modification date.
            arguments << QStringLiteral("-P") << QStringLiteral("-o") << folder + QStringLiteral("/%f.%e")
                      << it.value();
            QProcess process;
            process.start(TestImages::ExifToolProgram(), arguments);
            // The exit status is not checked; a file ExifTool did not write simply has no entry in
            // the result.
            process.waitForFinished(600000);
        }
        // Keyed by file name with extension, which is what callers look up.
        QMap<QString, QByteArray> copies;
        for (const QString& path : paths) {
            const QString copy = folder + QLatin1Char('/') + QFileInfo(path).fileName();
            if (QFileInfo::exists(copy))
                copies.insert(QFileInfo(path).fileName(), ReadAll(copy));
        }
        return copies;
    }

private slots:
    // The order matters: ExifTool must be found, the test skips for a version the cleaner was not
    // proven on, and the corpus is built once for every test below.
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        if (!TestImages::ChosenExifToolMissing().isEmpty())
            QSKIP(qPrintable(TestImages::ChosenExifToolMissing()));
        // The cleaner stands in only for the versions it was proven on: these tests prove it.
        if (!WebpCleaner::ProvenVersions().contains(TestImages::ExifToolVersion()))
            QSKIP(qPrintable(QStringLiteral("The cleaner is not meant for ExifTool %1")
                                 .arg(TestImages::ExifToolVersion())));
        QVERIFY2(QImageWriter::supportedImageFormats().contains("webp"), "Qt writes no WebP here");
        QVERIFY(m_dir.isValid());
        m_corpus = m_dir.filePath(QStringLiteral("corpus"));
        QVERIFY(QDir().mkpath(m_corpus));
        QVERIFY(MakeCorpus());
    }

    // One row per option set, carrying only its index so each test rebuilds the options itself.
    void writesExifToolsBytes_data()
    {
        QTest::addColumn<int>("set");
        const std::vector<Options> sets = OptionSets();
        for (int i = 0; i < int(sets.size()); ++i)
            QTest::newRow(sets[size_t(i)].name) << i;
    }

    void writesExifToolsBytes()
    {
        QFETCH(int, set);
        const CleanOptions options = OptionSets()[size_t(set)].options;
        // For returns nullopt for options or versions it cannot handle; every set here must be
        // supported.
        const std::optional<WebpCleaner::Lines> lines =
            WebpCleaner::For(options, TestImages::ExifToolVersion());
        QVERIFY(lines);
        QStringList paths;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
            paths << Path(it.key());
        // Each set writes its ExifTool copies to its own folder, so sets never read each other's
        // output.
        const QMap<QString, QByteArray> expected =
            ExifToolCopies(paths, options, m_dir.filePath(QStringLiteral("exiftool-%1").arg(set)));
        QStringList outputs;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it) {
            const QString name = it.key() + QStringLiteral(".webp");
            const QByteArray original = ReadAll(Path(it.key()));
            const std::optional<QByteArray> native = WebpCleaner::Clean(original, *lines);
            // Taken always expects a result and Declined never does. TakenWithoutOrientation
            // expects one only when the lines do not keep the orientation.
            const bool toTake =
                it.value() == Taken || (it.value() == TakenWithoutOrientation && !lines->keepOrientation);
            // The message says what the cleaner did, which is the opposite of what was expected.
            QVERIFY2(bool(native) == toTake, qPrintable(name + (native ? QStringLiteral(" was taken")
                                                                       : QStringLiteral(" was declined"))));
            if (!native)
                continue;
            // Every file the cleaner takes must also have been cleaned by ExifTool.
            QVERIFY2(expected.contains(name), qPrintable(name + QStringLiteral(": ExifTool wrote nothing")));
            QVERIFY2(*native == expected.value(name),
                     qPrintable(name + QStringLiteral(" differs from ExifTool's")));
            // The file on disk, through the cleaner's own reads and writes: the same bytes, the
            // date in whole seconds; an output already there is left alone.
            const QString output = m_dir.filePath(QStringLiteral("native-%1-").arg(set)) + name;
            // The first call writes the output; the second finds it already there and must return
            // Declined without touching its bytes.
            QCOMPARE(WebpCleaner::CleanFile(Path(it.key()), output, *lines), WebpCleaner::Written::Cleaned);
            QVERIFY(ReadAll(output) == *native);
            // Dates are compared in whole seconds, and the millisecond check shows the cleaner
            // drops the fraction.
            QCOMPARE(QFileInfo(output).lastModified().toSecsSinceEpoch(),
                     QFileInfo(Path(it.key())).lastModified().toSecsSinceEpoch());
            QCOMPARE(QFileInfo(output).lastModified().time().msec(), 0);
            QCOMPARE(WebpCleaner::CleanFile(Path(it.key()), output, *lines), WebpCleaner::Written::Declined);
            QVERIFY(ReadAll(output) == *native);
            outputs << output;
        }
        // What the run's check finds in such a copy without ExifTool is what ExifTool reads.
        const QMap<QString, QJsonObject> read = ExifToolReads(outputs);
        for (const QString& output : outputs) {
            // TagsOfCleaned may return nullopt, meaning the run would ask ExifTool instead.
            const std::optional<QJsonObject> tags = WebpCleaner::TagsOfCleaned(output, lines->form);
            const QString name = QFileInfo(output).fileName();
            // Animations and lossless pictures are read by ExifTool.
            const bool lossy = ChunkOf(ReadAll(output), "VP8L").isEmpty();
            // Lossy, non-animated outputs must be read without ExifTool; animated or lossless ones
            // may be declined.
            QVERIFY2(tags || name.contains(QLatin1String("animated")) || !lossy, qPrintable(name));
            if (tags)
                QVERIFY2(*tags == read.value(output),
                         qPrintable(name + QStringLiteral(": ") +
                                    QJsonDocument(*tags).toJson(QJsonDocument::Compact) +
                                    QStringLiteral(" against ") +
                                    QJsonDocument(read.value(output)).toJson(QJsonDocument::Compact)));
        }
    }

    // The orientation a run reads itself is the one ExifTool reads, for every file made and for
    // damaged ones; the files of the usual shapes are all read without ExifTool.
    void orientationIsReadAsExifToolReadsIt()
    {
        // Corpus paths come first and mutants are appended after them; the prefix test at 430
        // tells them apart.
        QStringList paths;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
            paths << Path(it.key());
        const QString folder = m_dir.filePath(QStringLiteral("orientation-mutants"));
        QVERIFY(QDir().mkpath(folder));
        // A fixed seed makes the mutants the same on every run.
        QRandomGenerator random(1618);
        const QStringList seeds = m_expected.keys();
        // 400 mutants, cycling through the corpus names in key order.
        for (int i = 0; i < 400; ++i) {
            QByteArray data = ReadAll(Path(seeds[i % seeds.size()]));
            // The damage falls within the first 600 bytes, where the headers and metadata of these
            // small files lie.
            const qsizetype at = random.bounded(int(std::min<qsizetype>(data.size(), 600)));
            // Either one byte is overwritten, or 1 to 8 bytes are removed (remove stops at the
            // end).
            if (random.bounded(2) == 0)
                data[at] = char(random.bounded(256));
            else
                data.remove(at, 1 + random.bounded(8));
            // Three in four mutants get their RIFF size set again to the file size minus 8; the
            // rest keep the stale size. Files under 12 bytes are left as they are.
            if (random.bounded(4) != 0 && data.size() >= 12)
                data.replace(4, 4, LittleEndian(quint32(data.size() - 8)));
            const QString path = folder + QStringLiteral("/m%1.webp").arg(i);
            QVERIFY(WriteAll(path, data));
            paths << path;
        }
        // ExifTool's reading of every path, corpus and mutants, in one call.
        const QMap<QString, int> exifTool = Orientations(paths);
        int known = 0;
        for (const QString& path : paths) {
            const int read = Orientation::Read(path);
            // Only unmutated corpus files expected as Taken must be read without ExifTool;
            // completeBaseName strips ".webp" to match the keys.
            const bool made = !path.startsWith(folder);
            if (made && m_expected.value(QFileInfo(path).completeBaseName()) == Taken)
                QVERIFY2(read != Orientation::Unknown, qPrintable(path));
            // An unknown result leaves the file to ExifTool, so only known readings are compared.
            if (read == Orientation::Unknown)
                continue;
            ++known;
            QVERIFY2(read == exifTool.value(path, Orientation::Unknown),
                     qPrintable(QStringLiteral("%1: %2 against ExifTool's %3")
                                    .arg(path)
                                    .arg(read)
                                    .arg(exifTool.value(path, Orientation::Unknown))));
        }
        // Makes sure the comparison was not empty.
        QVERIFY(known > 0);
    }

    // Mutated files: whatever the cleaner takes, it writes as ExifTool does, with the
    // orientation written back (read from the mutated EXIF) and without.
    void mutatedFilesAreWrittenAlikeOrDeclined_data()
    {
        QTest::addColumn<bool>("upright");
        QTest::newRow("upright") << true;
        QTest::newRow("orientation not kept") << false;
    }

    void mutatedFilesAreWrittenAlikeOrDeclined()
    {
        QFETCH(bool, upright);
        CleanOptions options;
        options.chkKeepOrientation = upright;
        // Dereferenced without a check; these options are the same as sets 0 and 1, which
        // writesExifToolsBytes requires For to support.
        const WebpCleaner::Lines lines = *WebpCleaner::For(options, TestImages::ExifToolVersion());
        const QString folder = m_dir.filePath(QStringLiteral("mutants-%1").arg(upright));
        QVERIFY(QDir().mkpath(folder));
        // A different fixed seed per row, so the two rows damage files differently but repeatably.
        QRandomGenerator random(upright ? 2718 : 3141);
        // The seeds cover several layouts: with and without VP8X, lossless, alpha with ICC,
        // animation, odd lengths and XMP only.
        const QStringList seeds = {
            QStringLiteral("alpha-all-kinds"),     QStringLiteral("lossless-exif-ii-o8"),
            QStringLiteral("exif-without-header"), QStringLiteral("animated"),
            QStringLiteral("alpha-icc-exif"),      QStringLiteral("exif-odd"),
            QStringLiteral("header-only"),         QStringLiteral("lossy-xmp")};
        QStringList paths;
        for (int i = 0; i < 600; ++i) {
            QByteArray data = ReadAll(Path(seeds[i % seeds.size()]));
            // Mostly the chunk headers and the metadata: the image data matters to neither
            // program beyond its first bytes.
            const int changes = 1 + random.bounded(3);
            for (int c = 0; c < changes; ++c) {
                const qsizetype at = random.bounded(int(std::min<qsizetype>(data.size(), 400)));
                // Two in five overwrite a byte, one flips a single bit, one removes 1 to 8 bytes,
                // and one truncates.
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
                    // Keeps between 12 bytes and the whole file. For a 1000-byte file where
                    // bounded gives 995, 5 is raised to 12.
                    data.truncate(std::max<qsizetype>(12, data.size() - random.bounded(int(data.size()))));
                    break;
                }
            }
            // Most with their RIFF size made right again, so the damage reaches the chunks.
            if (random.bounded(4) != 0 && data.size() >= 12)
                data.replace(4, 4, LittleEndian(quint32(data.size() - 8)));
            // Only files the cleaner takes are kept; declined mutants need no comparison.
            if (!WebpCleaner::Clean(data, lines))
                continue;
            const QString path = folder + QStringLiteral("/m%1.webp").arg(i);
            QVERIFY(WriteAll(path, data));
            paths << path;
        }
        // At least one mutant must have been taken, or the test would prove nothing.
        QVERIFY(!paths.isEmpty());
        const QMap<QString, QByteArray> expected =
            ExifToolCopies(paths, options, m_dir.filePath(QStringLiteral("mutants-out-%1").arg(upright)));
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).fileName();
            QVERIFY2(expected.contains(name),
                     qPrintable(name + QStringLiteral(": taken, but ExifTool wrote nothing")));
            // Re-reads the file from disk and cleans it again, so the comparison uses the bytes
            // ExifTool was given.
            QVERIFY2(*WebpCleaner::Clean(ReadAll(path), lines) == expected.value(name),
                     qPrintable(name + QStringLiteral(" differs from ExifTool's")));
        }
    }

    // A whole run, with the cleaner and through ExifTool alone: the same outputs, outcomes, dates
    // and findings, beside the originals and over them.
    void runMatchesTheExifToolRun_data()
    {
        // The value is passed straight into optOutputMode; the row names say where outputs go.
        QTest::addColumn<int>("mode");
        QTest::newRow("with a suffix") << 3;
        QTest::newRow("over the originals") << 0;
    }

    void runMatchesTheExifToolRun()
    {
        QFETCH(int, mode);
        // Index 0 holds the run through ExifTool alone, index 1 the run with the cleaner.
        QMap<QString, QByteArray> outputs[2];
        QMap<QString, qint64> dates[2];
        QMap<QString, int> outcomes[2];
        QMap<QString, QStringList> findings[2];
        QMap<QString, int> tagsAfter[2];
        for (int native = 0; native < 2; ++native) {
            // A separate folder per mode and per run, so neither run sees the other's outputs.
            const QString folder = m_dir.filePath(QStringLiteral("run-%1-%2").arg(mode).arg(native));
            QVERIFY(QDir().mkpath(folder));
            QStringList copies;
            for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it) {
                const QString copy = folder + QLatin1Char('/') + it.key() + QStringLiteral(".webp");
                QVERIFY(QFile::copy(Path(it.key()), copy));
                QFile file(copy);
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Both runs get the same original date, whose millisecond part is 987, so the
                // output dates from each run can be compared to the millisecond.
                QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(1500000000987),
                                         QFileDevice::FileModificationTime));
                file.close();
                copies << copy;
            }
            CleanEnvironment environment{FindExifTool(), m_dir.path(), folder};
            // The only difference between the two runs is nativeWebp.
            environment.nativeWebp = native == 1;
            environment.workers = 2;
            RecordingView view;
            CleanOptions options;
            options.optOutputMode = mode;
            // The suffix is set in both rows; it only matters where outputs are written beside the
            // originals.
            options.txtSuffix = QStringLiteral("_cleaned");
            const CleanResult result = CleanImages(ListOf(copies), options, environment, view);
            QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
            // Each finding is flattened into one string, so whole per-file lists can be compared
            // with QCOMPARE.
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
            // Outcomes and tag counts are kept for every file; bytes and dates only for cleaned
            // ones.
            for (const FileResult& file : result.files) {
                // Keyed by output name, which carries the suffix in one mode and matches the
                // original in the other.
                const QString name = QFileInfo(file.output).fileName();
                outcomes[native].insert(name, int(file.outcome));
                tagsAfter[native].insert(name, file.tagsAfter);
                if (file.outcome != FileOutcome::Cleaned)
                    continue;
                outputs[native].insert(name, ReadAll(file.output));
                dates[native].insert(name, QFileInfo(file.output).lastModified().toMSecsSinceEpoch());
            }
        }
        QCOMPARE(outcomes[1], outcomes[0]);
        QCOMPARE(findings[1], findings[0]);
        QCOMPARE(tagsAfter[1], tagsAfter[0]);
        // The same files must be cleaned in both runs, with identical bytes and dates for each.
        QCOMPARE(outputs[1].keys(), outputs[0].keys());
        for (const QString& name : outputs[0].keys()) {
            QVERIFY2(outputs[1].value(name) == outputs[0].value(name), qPrintable(name));
            QCOMPARE(dates[1].value(name), dates[0].value(name));
        }
    }
};

// Creates a QCoreApplication only; QImage and QImageWriter need no GUI. The moc include is
// required because Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_NativeWebp)
#include "tst_NativeWebp.moc"
