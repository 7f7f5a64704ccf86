// Pelaro's own JPEG cleaner against the real ExifTool: a varied set of JPEGs (baseline and
// progressive, restart intervals, grey, odd sizes, every kind of metadata segment, trailers,
// every orientation), each cleaned both ways with the same options, must come out byte for
// byte the same, or be declined where the cleaner is not certain. Mutated files make sure that
// whatever the cleaner takes it writes as ExifTool does. A whole run with the cleaner matches a
// run without it.
#include "engine/CleaningRun.h"
#include "engine/ConsoleRunner.h"
#include "engine/JpegCleaner.h"
#include "engine/OptionRules.h"

#include "CleaningFixture.h"
#include "support/TestImages.h"

#include <QColorSpace>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty array, which callers cannot tell apart from an empty
// file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // Truncate keeps a shorter rewrite from leaving an old tail behind. The result is true only
    // when every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Runs a libjpeg tool (cjpeg, jpegtran) from input to output.
bool RunTool(const QString& program, QStringList arguments, const QString& input, const QString& output)
{
    // The libjpeg tools read standard input and write standard output, so both are tied to files.
    QProcess process;
    process.setStandardInputFile(input);
    process.setStandardOutputFile(output);
    process.start(program, arguments);
    // The tool counts as failed if it does not finish within sixty seconds, if it crashes, or if
    // it exits with a non-zero code.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QByteArray Segment(int marker, const QByteArray& payload)
{
    // The length field counts its own two bytes but not the marker: a six-byte payload gives FF,
    // marker, 00, 08.
    const int length = int(payload.size()) + 2;
    const char header[4] = {char(0xff), char(marker), char(length >> 8), char(length & 0xff)};
    return QByteArray(header, 4) + payload;
}

// A minimal MPF segment naming two images, the second after the first one's EOI.
QByteArray MpfSegment()
{
    QByteArray mp = QByteArrayLiteral("MPF\0MM\0\x2a\0\0\0\x08");
    mp += QByteArray("\0\x03", 2);
    mp += QByteArray("\xb0\x00\0\x07\0\0\0\x04"
                     "0100",
                     12);
    mp += QByteArray("\xb0\x01\0\x04\0\0\0\x01\0\0\0\x02", 12);
    mp += QByteArray("\xb0\x02\0\x07\0\0\0\x20\0\0\0\x32", 12);
    mp += QByteArray("\0\0\0\0", 4);
    mp += QByteArray(32, '\0');
    return Segment(0xe2, mp);
}

// The name is the data row's title; the options go to both ExifTool and the cleaner.
struct Options
{
    const char* name;
    CleanOptions options;
};

std::vector<Options> OptionSets()
{
    // upright relies on the defaults. plain differs from it only in clearing chkKeepOrientation,
    // and strict starts as a copy of everyBox.
    CleanOptions upright;
    CleanOptions plain;
    plain.chkKeepOrientation = false;
    CleanOptions everyBox;
    everyBox.chkCleanAll = false;
    everyBox.categories.Set(kBoxAdobeApp14, true);
    CleanOptions strict = everyBox;
    strict.categories.Set(kBoxAdobeApp14, false);
    strict.categories.Set(kBoxTiffIfd0, false);
    strict.chkIgnoreMinorWarnings = false;
    // A set's position in this list is its data row's value and part of ExifTool's output folder
    // name, so the order must stay fixed.
    return {{"all supported, upright", upright},
            {"all supported", plain},
            {"every box and APP14", everyBox},
            {"every box, warnings count", strict}};
}

} // namespace

// initTestCase builds the corpus of originals once. Each test cleans every file both with ExifTool
// and with the cleaner, then compares the bytes, the verdicts or a whole run.
class tst_NativeJpeg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_corpus;
    // Variant name -> whether the cleaner is to take it.
    enum Taken
    {
        // Add takes an int, and many calls pass true, which converts to 1, the value of Taken.
        Declined,
        Taken,
        // Declined where the orientation is kept and cannot be read for certain.
        TakenWithoutOrientation,
    };
    // A QMap iterates in name order, so the file order given to ExifTool and the cleaner is the
    // same on every run.
    QMap<QString, int> m_expected;

    QString Path(const QString& name) const
    {
        return m_corpus + QLatin1Char('/') + name + QStringLiteral(".jpg");
    }

    // The file is changed in place with no backup copy. The path goes last, so files placed
    // earlier in arguments are written by the same call.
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

    // A name added twice keeps the last verdict. The file is written untouched here, and ExifTool
    // often edits it afterwards.
    bool Add(const QString& name, const QByteArray& data, int taken)
    {
        m_expected.insert(name, taken);
        return WriteAll(Path(name), data);
    }

    // The originals: made with Qt and the libjpeg tools, tags written by ExifTool.
    bool MakeCorpus()
    {
        const QString qt = m_dir.filePath(QStringLiteral("qt.jpg"));
        const QString ppm = m_dir.filePath(QStringLiteral("picture.ppm"));
        // The sizes are not multiples of the JPEG block size, so partial blocks are covered too.
        QImage picture(QSize(61, 35), QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 7, (x * y) & 0xff));
        }
        // cjpeg reads PPM, so the same picture is saved as both JPEG and PPM.
        if (!picture.save(qt, "JPEG", 85) || !picture.save(ppm, "PPM"))
            return false;
        const QString progressive = m_dir.filePath(QStringLiteral("progressive.jpg"));
        const QString restart = m_dir.filePath(QStringLiteral("restart.jpg"));
        const QString optimized = m_dir.filePath(QStringLiteral("optimized.jpg"));
        const QString grey = m_dir.filePath(QStringLiteral("grey.jpg"));
        const QString one = m_dir.filePath(QStringLiteral("one.jpg"));
        // The bases are progressive from Qt's JPEG, a restart interval of one, optimized tables
        // with every marker segment dropped, progressive greyscale, and a single pixel.
        if (!RunTool(QStringLiteral("jpegtran"), {QStringLiteral("-progressive")}, qt, progressive) ||
            !RunTool(QStringLiteral("cjpeg"), {QStringLiteral("-restart"), QStringLiteral("1")}, ppm,
                     restart) ||
            !RunTool(QStringLiteral("jpegtran"),
                     {QStringLiteral("-optimize"), QStringLiteral("-copy"), QStringLiteral("none")}, qt,
                     optimized) ||
            !RunTool(QStringLiteral("cjpeg"), {QStringLiteral("-grayscale"), QStringLiteral("-progressive")},
                     ppm, grey) ||
            !picture.copy(0, 0, 1, 1).save(one, "JPEG"))
            return false;

        const QString thumb = m_dir.filePath(QStringLiteral("thumb.jpg"));
        const QString app14 = m_dir.filePath(QStringLiteral("app14.bin"));
        if (!picture.scaled(16, 9).save(thumb, "JPEG") ||
            !WriteAll(app14, QByteArray("Adobe\x00\x64\x00\x00\x00\x00\x01", 12)))
            return false;
        // The thumbnail puts a small JPEG inside Exif, with its own SOS and EOI, so later searches
        // for the main image's markers look from the end.
        const QStringList exif = {QStringLiteral("-IFD0:Make=PelaroCam"),
                                  QStringLiteral("-IFD0:Model=Tester 1"),
                                  QStringLiteral("-ExifIFD:DateTimeOriginal=2019:05:04 10:11:12"),
                                  QStringLiteral("-GPSLatitude=48.8584"),
                                  QStringLiteral("-GPSLatitudeRef=N"),
                                  QStringLiteral("-ThumbnailImage<=") + thumb};
        const QStringList others = {
            QStringLiteral("-XMP-dc:Title=Secret place"), QStringLiteral("-IPTC:City=Paris"),
            QStringLiteral("-Comment=taken at home"), QStringLiteral("-Adobe<=") + app14};
        // At seventy thousand characters, the description cannot fit in one segment, whose 16-bit
        // length caps it below 65536 bytes.
        const QString longText(70000, QLatin1Char('x'));

        struct Base
        {
            const char* name;
            QString path;
        };
        const Base bases[] = {{"qt", qt},           {"progressive", progressive},
                              {"restart", restart}, {"optimized", optimized},
                              {"grey", grey},       {"one", one}};
        // Exif and every other kind the cleaner drops, each orientation: one ExifTool for the
        // tags, one for each orientation.
        QStringList tagged;
        // Index 0 holds files whose Orientation is removed; indexes 1 to 8 hold files with that
        // value.
        QStringList byOrientation[9];
        for (const Base& base : bases) {
            const QByteArray original = ReadAll(base.path);
            const QString name = QString::fromLatin1(base.name);
            if (!Add(name, original, true))
                return false;
            for (int orientation = 0; orientation <= 8; ++orientation) {
                const QString variant = name + QStringLiteral("-exif-o%1").arg(orientation);
                if (!Add(variant, original, true))
                    return false;
                tagged << Path(variant);
                byOrientation[orientation] << Path(variant);
            }
        }
        // A single call tags all 54 variants (six bases times nine orientations): every tagged
        // path but the last goes in as an extra argument, and the last as the file.
        if (!ExifTool(QStringList(exif) << others << tagged.mid(0, tagged.size() - 1), tagged.last()))
            return false;
        for (int orientation = 0; orientation <= 8; ++orientation) {
            const QStringList& files = byOrientation[orientation];
            // An empty value deletes the tag, and "#=" writes the number as it stands.
            if (!ExifTool(QStringList{orientation ? QStringLiteral("-IFD0:Orientation#=%1").arg(orientation)
                                                  : QStringLiteral("-IFD0:Orientation=")}
                              << files.mid(0, files.size() - 1),
                          files.last()))
                return false;
        }
        for (const Base& base : bases) {
            const QByteArray original = ReadAll(base.path);
            const QString name = QString::fromLatin1(base.name);
            // Little-endian Exif, written after the other segments.
            const QString ii = name + QStringLiteral("-ii");
            if (!Add(ii, original, true) || !ExifTool(others, Path(ii)) ||
                !ExifTool({QStringLiteral("-ExifByteOrder=II"), QStringLiteral("-IFD0:Orientation#=8"),
                           QStringLiteral("-IFD0:Make=Cam")},
                          Path(ii)))
                return false;
        }
        const QByteArray qtBytes = ReadAll(qt);
        // The Qt base with Exif and Orientation 6 is the starting point for most of the variants
        // below.
        const QByteArray exif6 = ReadAll(Path(QStringLiteral("qt-exif-o6")));
        // Extended XMP: ExifTool splits a large XMP packet over several segments.
        if (!Add(QStringLiteral("xmp-extended"), exif6, true) ||
            !ExifTool({QStringLiteral("-XMP-dc:Description=") + longText},
                      Path(QStringLiteral("xmp-extended"))))
            return false;
        // Orientation alone, Exif created from nothing, without JFIF.
        const QByteArray optimizedBytes = ReadAll(optimized);
        // The optimized base has no metadata segments left, so ExifTool has to create Exif holding
        // only Orientation.
        if (!Add(QStringLiteral("orientation-only"), optimizedBytes, true) ||
            !ExifTool({QStringLiteral("-IFD0:Orientation#=3")}, Path(QStringLiteral("orientation-only"))))
            return false;
        // Exif after the tables, JFIF later on.
        const QByteArray app1 = exif6.mid(exif6.indexOf("\xff\xe1"));
        // The segment is the big-endian length after the marker plus the two marker bytes: length
        // bytes 01 00 give 258 bytes in all.
        const qsizetype app1Length = ((uchar(app1[2]) << 8) | uchar(app1[3])) + 2;
        const QByteArray app1Segment = app1.left(app1Length);
        const qsizetype dqt = optimizedBytes.indexOf("\xff\xdb");
        const qsizetype sof = optimizedBytes.indexOf("\xff\xc0");
        // The Exif segment goes right before SOF0. The 18 bytes after the SOI of Qt's file, which
        // the comment above calls JFIF, go right before the first DQT.
        if (!Add(QStringLiteral("exif-after-tables"),
                 optimizedBytes.left(sof) + app1Segment + optimizedBytes.mid(sof), true) ||
            !Add(QStringLiteral("jfif-late"),
                 optimizedBytes.left(dqt) + qtBytes.mid(2, 18) + optimizedBytes.mid(dqt), true))
            return false;
        // Segments between the scans of a progressive image, which neither ExifTool nor the
        // cleaner touches, and which the check must still find in the cleaned copy.
        const QByteArray progressiveBytes = ReadAll(progressive);
        // The search starts two bytes past the first SOS so that it finds the next one. It gives
        // -1 for a single-scan file, which the condition below rejects.
        const qsizetype secondScan =
            progressiveBytes.indexOf("\xff\xda", progressiveBytes.indexOf("\xff\xda") + 2);
        if (secondScan < 0 || !Add(QStringLiteral("exif-between-scans"),
                                   progressiveBytes.left(secondScan) + app1Segment +
                                       Segment(0xfe, "between the scans") + progressiveBytes.mid(secondScan),
                                   true))
            return false;
        // Trailers: plain bytes, and an MPF image after EOI.
        if (!Add(QStringLiteral("trailer"), exif6 + QByteArrayLiteral("some trailing data"), true) ||
            !Add(QStringLiteral("mpf"), exif6.left(2) + MpfSegment() + exif6.mid(2) + qtBytes, true))
            return false;
        // Every kind at once, an ICC profile and Photoshop's IRB among them; and a profile too
        // large for one segment.
        const QString rich = QStringLiteral("rich");
        const QString bigIcc = QStringLiteral("icc-several-segments");
        // The sRGB profile is padded with 140000 zero bytes. The loop writes the padded total,
        // big-endian, into the first four bytes, where an ICC profile keeps its size.
        QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile() + QByteArray(140000, '\0');
        const quint32 profileSize = quint32(profile.size());
        for (int i = 0; i < 4; ++i)
            profile[i] = char(profileSize >> (24 - 8 * i));
        const QString profileFile = m_dir.filePath(QStringLiteral("big.icc"));
        // The chain stops at the first step that fails, and MakeCorpus then returns false.
        if (!Add(rich, exif6, true) || !TestImages::AddRichMetadata(Path(rich)) ||
            !WriteAll(profileFile, profile) || !Add(bigIcc, exif6, true) ||
            !ExifTool({QStringLiteral("-ICC_Profile<=") + profileFile}, Path(bigIcc)))
            return false;
        // What cameras and programs put into their files besides the common kinds: the
        // cleaner drops them as ExifTool does under "-all=".
        // The main image's SOS: the thumbnail inside Exif has one of its own.
        const qsizetype sos = exif6.lastIndexOf("\xff\xda");
        // The main image's EOI is the last one, since exif6 has no trailer; the thumbnail's EOI
        // comes earlier.
        const qsizetype eoi = exif6.lastIndexOf("\xff\xd9");
        const QByteArray soi = exif6.left(2);
        const QByteArray rest = exif6.mid(2);
        const struct
        {
            const char* name;
            QByteArray segment;
        } kinds[] = {
            {"ducky", Segment(0xec, QByteArray("Ducky\0\x01\0\x04\0\0\0\x3c\0\0", 15))},
            {"olympus-opti", Segment(0xec, QByteArray("OLYMPUS OPTICAL CO.,LTD.\0\x01\x02", 27))},
            {"kodak-meta", Segment(0xe3, QByteArray("Meta\0\0MM\0\x2a\0\0\0\x08\0\0\0\0\0\0", 20))},
            {"app0-not-jfif", Segment(0xe0, QByteArray("II\x1a\0\0\0HEAPJPGS\0\x01", 16))},
            {"jfxx", Segment(0xe0, QByteArray("JFXX\0\x10\xff\xd8\xff\xd9", 10))},
            {"qvci", Segment(0xe1, QByteArray("QVCI\0\0\0\0 casio", 14))},
            {"flir", Segment(0xe1, QByteArray("FLIR\0\x01\x01\x01"
                                              "FFF\0",
                                              13))},
            {"fpxr", Segment(0xe2, QByteArray("FPXR\0\0\x01\0\x01", 9))},
            {"infiray", Segment(0xe2, QByteArray("\x01\x02IJPEG\0 thermal", 14))},
            {"rmeta", Segment(0xe5, QByteArray("RMETA\0II\x2a\0\x08\0\0\0", 14))},
            {"gopro", Segment(0xe6, QByteArray("GoPro\0DEVC\0\0\0\0", 14))},
            {"spiff",
             Segment(0xe8,
                     QByteArray("SPIFF\0\x01\0\x01\0\0\0\0\x10\0\0\0\x10\x01\x08\x05\x01\0\0\0\x01\0\0\0\x01",
                                30))},
            {"seal", Segment(0xe8, QByteArray("SEAL\0<seal seal=1/>", 19))},
            {"arot", Segment(0xea, QByteArray("AROT\0\0\0\0\0\x01\0\0", 12))},
            {"jumbf", Segment(0xeb, QByteArray("JP\0\x01\0\0\0\x01\0\0\0\x10jumb", 16))},
            {"app15", Segment(0xef, QByteArray("Q 80", 4))},
            {"dac", Segment(0xcc, QByteArray("\x00\x11", 2))},
            {"jpg-extension", Segment(0xf3, QByteArray("ext", 3))},
        };
        // Each kind gives two variants: the segment right after SOI, and the segment just before
        // the main image's SOS.
        for (const auto& kind : kinds) {
            if (!Add(QString::fromLatin1(kind.name), soi + kind.segment + rest, Taken) ||
                !Add(QString::fromLatin1(kind.name) + QStringLiteral("-late"),
                     exif6.left(sos) + kind.segment + exif6.mid(sos), Taken))
                return false;
        }
        // Bytes between segments stay where they were (the orientation is not read past them);
        // fill bytes before a marker go; a second Exif segment goes with the first, and so does
        // one that continues it.
        const QByteArray continuation = Segment(0xe1, QByteArray("Exif\0\0more of it", 16));
        // This differs from the continuation above only in the case of the identifier, and that
        // flips the verdict to Declined.
        const QByteArray lowerContinuation = Segment(0xe1, QByteArray("exif\0\0more of it", 16));
        // In order: junk before the main SOS, two fill bytes before it, a second copy of the Exif
        // segment, and Exif identifiers with nothing after them. Then come the declined files: one
        // cut before its last EOI, one ending three bytes into the SOS segment, a restart marker
        // before the scan, EOI right after SOI, and two stray bytes after SOI.
        return Add(QStringLiteral("bytes-between-segments"), exif6.left(sos) + "junk" + exif6.mid(sos),
                   TakenWithoutOrientation) &&
               Add(QStringLiteral("fill-bytes"), exif6.left(sos) + "\xff\xff" + exif6.mid(sos), Taken) &&
               Add(QStringLiteral("two-exif"), soi + app1Segment + rest, TakenWithoutOrientation) &&
               Add(QStringLiteral("exif-continued"), soi + app1Segment + continuation + qtBytes.mid(2),
                   TakenWithoutOrientation) &&
               Add(QStringLiteral("exif-continued-lowercase"),
                   soi + app1Segment + lowerContinuation + qtBytes.mid(2), Declined) &&
               Add(QStringLiteral("empty-exif"), soi + Segment(0xe1, QByteArray("Exif\0\0", 6)) + rest,
                   TakenWithoutOrientation) &&
               // What the cleaner leaves to ExifTool.
               Add(QStringLiteral("no-eoi"), exif6.left(eoi), Declined) &&
               Add(QStringLiteral("segment-past-end"), exif6.left(sos + 3), Declined) &&
               Add(QStringLiteral("restart-marker-before-scan"),
                   exif6.left(sos) + "\xff\xd0" + exif6.mid(sos), Declined) &&
               Add(QStringLiteral("end-before-scan"), soi + "\xff\xd9" + rest, Declined) &&
               // ExifTool takes a file for a JPEG only when a marker follows SOI.
               Add(QStringLiteral("two-bytes-after-soi"), soi + "\x01\x02" + rest, Declined);
    }

    // ExifTool's cleaned copy of every file in names, with the options' lines, by file name.
    QMap<QString, QByteArray> ExifToolCopies(const QStringList& paths, const CleanOptions& options,
                                             const QString& folder)
    {
        // Emptying the folder first keeps copies from an earlier call from being read as this
        // call's output.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The lines a run gives this ExifTool.
        QStringList arguments =
            CategoryArguments(options) + VersionArguments(options, TestImages::ExifToolVersion());
        // -P keeps each file's modification time, and "%f.%e" names each copy after its original,
        // so the copies can be matched by file name.
        arguments << QStringLiteral("-P") << QStringLiteral("-o") << folder + QStringLiteral("/%f.%e")
                  << paths;
        QProcess process;
        process.start(TestImages::ExifToolProgram(), arguments);
        // The exit status is not checked: a file ExifTool could not clean is simply missing from
        // the map, and callers check for that.
        process.waitForFinished(600000);
        QMap<QString, QByteArray> copies;
        for (const QString& path : paths) {
            const QString copy = folder + QLatin1Char('/') + QFileInfo(path).fileName();
            if (QFileInfo::exists(copy))
                copies.insert(QFileInfo(path).fileName(), ReadAll(copy));
        }
        return copies;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        // A missing chosen version or a version the cleaner was not proven on skips the tests, but
        // missing libjpeg tools fail them.
        if (!TestImages::ChosenExifToolMissing().isEmpty())
            QSKIP(qPrintable(TestImages::ChosenExifToolMissing()));
        // The cleaner stands in only for the versions it was proven on: these tests prove it.
        if (!JpegCleaner::ProvenVersions().contains(TestImages::ExifToolVersion()))
            QSKIP(qPrintable(QStringLiteral("The cleaner is not meant for ExifTool %1")
                                 .arg(TestImages::ExifToolVersion())));
        if (QStandardPaths::findExecutable(QStringLiteral("cjpeg")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("jpegtran")).isEmpty())
            QFAIL("cjpeg and jpegtran are needed (Debian: libjpeg-turbo-progs)");
        QVERIFY(m_dir.isValid());
        m_corpus = m_dir.filePath(QStringLiteral("corpus"));
        QVERIFY(QDir().mkpath(m_corpus));
        // The corpus is made once here and shared by every test below, none of which changes it.
        QVERIFY(MakeCorpus());
    }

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
        // OptionSets builds the same list on each call, so the index fetched from the row picks
        // the same set as in the data function.
        const CleanOptions options = OptionSets()[size_t(set)].options;
        // For gives no lines when the cleaner has none for these options and this version; every
        // set here must have them.
        const std::optional<JpegCleaner::Lines> lines =
            JpegCleaner::For(options, TestImages::ExifToolVersion());
        QVERIFY(lines);
        QStringList paths;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
            paths << Path(it.key());
        const QMap<QString, QByteArray> expected =
            ExifToolCopies(paths, options, m_dir.filePath(QStringLiteral("exiftool-%1").arg(set)));
        int taken = 0;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it) {
            const QString name = it.key() + QStringLiteral(".jpg");
            const std::optional<QByteArray> native = JpegCleaner::Clean(ReadAll(Path(it.key())), *lines);
            // Files marked TakenWithoutOrientation must be declined when lines keep the
            // orientation and taken when they do not: "two-exif" is declined under "all supported,
            // upright" and taken under "all supported".
            const bool toTake =
                it.value() == Taken || (it.value() == TakenWithoutOrientation && !lines->keepOrientation);
            // A declined file is only checked against its verdict; its ExifTool copy is not
            // compared.
            if (!native) {
                // Declined files are ExifTool's: make sure it can still clean them (or fails on
                // them, as it did before).
                QVERIFY2(!toTake, qPrintable(name + QStringLiteral(" was declined")));
                continue;
            }
            ++taken;
            QVERIFY2(toTake, qPrintable(name + QStringLiteral(" was taken")));
            QVERIFY2(expected.contains(name), qPrintable(name + QStringLiteral(": ExifTool wrote nothing")));
            QVERIFY2(*native == expected.value(name),
                     qPrintable(name + QStringLiteral(" differs from ExifTool's")));
        }
        // Without this floor, a cleaner that declined nearly everything would still pass.
        QVERIFY(taken > 60);
    }

    // Mutated headers: whatever the cleaner takes, it writes as ExifTool does.
    void mutatedFilesAreWrittenAlikeOrDeclined()
    {
        // The default options, which keep the orientation.
        const CleanOptions options;
        const JpegCleaner::Lines lines = *JpegCleaner::For(options, TestImages::ExifToolVersion());
        const QString folder = m_dir.filePath(QStringLiteral("mutants"));
        QVERIFY(QDir().mkpath(folder));
        // A fixed seed gives the same mutants on every run, so a failing file name can be found
        // again.
        QRandomGenerator random(2718);
        const QStringList seeds = {QStringLiteral("qt-exif-o6"), QStringLiteral("progressive-ii"),
                                   QStringLiteral("mpf"), QStringLiteral("grey-exif-o0")};
        QStringList paths;
        for (int i = 0; i < 400; ++i) {
            QByteArray data = ReadAll(Path(seeds[i % seeds.size()]));
            const qsizetype sos = data.indexOf("\xff\xda");
            // Each mutant gets one to three changes.
            const int changes = 1 + random.bounded(3);
            for (int c = 0; c < changes; ++c) {
                // A change lands at or before 40 bytes past the first SOS marker found in the
                // unmutated file, or anywhere in the file if that is shorter.
                const qsizetype at = random.bounded(int(std::min<qsizetype>(data.size(), sos + 40)));
                // The four changes are a random byte, an 0xFF that can look like a marker start,
                // removing one to eight bytes, and cutting the file to no fewer than two bytes.
                switch (random.bounded(4)) {
                case 0:
                    data[at] = char(random.bounded(256));
                    break;
                case 1:
                    data[at] = char(0xff);
                    break;
                case 2:
                    data.remove(at, 1 + random.bounded(8));
                    break;
                default:
                    data.truncate(std::max<qsizetype>(2, data.size() - random.bounded(int(data.size()))));
                    break;
                }
            }
            // Only mutants the cleaner takes are written and later compared; declined ones are
            // left to ExifTool.
            if (!JpegCleaner::Clean(data, lines))
                continue;
            const QString path = folder + QStringLiteral("/m%1.jpg").arg(i);
            QVERIFY(WriteAll(path, data));
            paths << path;
        }
        // If no mutant were taken, the comparison below would prove nothing.
        QVERIFY(!paths.isEmpty());
        const QMap<QString, QByteArray> expected =
            ExifToolCopies(paths, options, m_dir.filePath(QStringLiteral("mutants-out")));
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).fileName();
            QVERIFY2(expected.contains(name),
                     qPrintable(name + QStringLiteral(": taken, but ExifTool wrote nothing")));
            // The written file is cleaned again, so the comparison uses exactly the bytes ExifTool
            // was given.
            QVERIFY2(*JpegCleaner::Clean(ReadAll(path), lines) == expected.value(name),
                     qPrintable(name + QStringLiteral(" differs from ExifTool's")));
        }
    }

    // A whole run, in Pelaro and through ExifTool alone: the same outputs, outcomes and dates,
    // beside the originals and over them.
    void runMatchesTheExifToolRun_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("with a suffix") << 3;
        QTest::newRow("over the originals") << 0;
    }

    void runMatchesTheExifToolRun()
    {
        QFETCH(int, mode);
        QStringList names;
        for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
            names << it.key();
        // Index 0 holds the run through ExifTool alone, and index 1 the run with the native
        // cleaner.
        QMap<QString, QByteArray> outputs[2];
        QMap<QString, qint64> dates[2];
        QMap<QString, int> outcomes[2];
        // What the check found, file by file: kind, group, tag and value of every finding.
        QMap<QString, QStringList> findings[2];
        for (int native = 0; native < 2; ++native) {
            // Each run gets its own folder and fresh copies, because the over-the-originals mode
            // overwrites the copies.
            const QString folder = m_dir.filePath(QStringLiteral("run-%1-%2").arg(mode).arg(native));
            QVERIFY(QDir().mkpath(folder));
            QStringList copies;
            for (const QString& name : names) {
                const QString copy = folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
                QVERIFY(QFile::copy(Path(name), copy));
                QFile file(copy);
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Every copy gets the same modification time, with non-zero milliseconds, so the
                // dates compared at the end show that both runs carry it over alike.
                QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(1500000000987),
                                         QFileDevice::FileModificationTime));
                file.close();
                copies << copy;
            }
            CleanEnvironment environment{FindExifTool(), m_dir.path(), folder};
            environment.nativeJpeg = native == 1;
            // Two workers run the files in parallel in both runs, so the comparison covers
            // concurrent cleaning.
            environment.workers = 2;
            RecordingView view;
            CleanOptions options;
            options.optOutputMode = mode;
            options.txtSuffix = QStringLiteral("_cleaned");
            const CleanResult result = CleanImages(ListOf(copies), options, environment, view);
            QVERIFY2(!result.internalError, qPrintable(result.errorMessage));
            QVERIFY(result.processed > 60);
            // Every processed file must have exactly one entry of findings.
            QCOMPARE(WhatIsLeftOf(result).size(), size_t(result.processed));
            for (const FileFindings& file : WhatIsLeftOf(result)) {
                QStringList found;
                for (const Finding& finding : file.findings)
                    found << finding.kind + QLatin1Char('|') + finding.group + QLatin1Char(':') +
                                 finding.tag + QLatin1Char('=') + finding.value + QLatin1Char('|') +
                                 finding.why;
                if (!file.error.isEmpty())
                    found << QStringLiteral("error: ") + file.error;
                // The entries are keyed by file name, since the two runs use different folders.
                findings[native].insert(QFileInfo(file.path).fileName(), found);
            }
            for (const FileResult& file : result.files) {
                const QString name = QFileInfo(file.output).fileName();
                outcomes[native].insert(name, int(file.outcome));
                // Only cleaned files have outputs whose bytes and dates can be compared; the
                // outcome of every file is already recorded.
                if (file.outcome != FileOutcome::Cleaned)
                    continue;
                outputs[native].insert(name, ReadAll(file.output));
                dates[native].insert(name, QFileInfo(file.output).lastModified().toMSecsSinceEpoch());
            }
        }
        // The damaged files fail either way; every other file is cleaned either way.
        QCOMPARE(outcomes[1], outcomes[0]);
        QCOMPARE(findings[1], findings[0]);
        // Both runs must clean the same set of files before their bytes and dates are compared one
        // by one.
        QCOMPARE(outputs[1].keys(), outputs[0].keys());
        for (const QString& name : outputs[0].keys()) {
            QVERIFY2(outputs[1].value(name) == outputs[0].value(name), qPrintable(name));
            QCOMPARE(dates[1].value(name), dates[0].value(name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_NativeJpeg)
#include "tst_NativeJpeg.moc"
