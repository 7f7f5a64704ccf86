// The check of what identifying metadata is left in cleaned files: the table on hand-written
// ExifTool answers, and the whole check with the real ExifTool on files cleaned with the
// category lines of a run.
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "engine/OptionRules.h"
#include "engine/WhatIsLeft.h"
#include "platform/ExtendedAttributes.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/xattr.h>
#endif

namespace {

// The expected reason texts, compared word for word with what FindingsFor and the check produce.
// findingsFor also requires that a finding's keptByChoice flag is true exactly when its reason is
// kKept, so kKept is the only reason that marks a deliberate keep.
const QString kKept = QStringLiteral("kept by your choice");
// The reason given when a tag is still in the file although its category was ticked for removal.
// File() also uses it for every finding word other than "kept".
const QString kLeft =
    QStringLiteral("could not be removed (ExifTool left it in the file although its category was ticked)");
// The reasons given when the file format itself needs the tag. Rows below expect them even under
// "All", because no box choice can change them.
const QString kTiff = QStringLiteral("could not be removed (part of the TIFF structure)");
const QString kVideo = QStringLiteral("could not be removed (part of the video's structure)");
const QString kRaw = QStringLiteral("could not be removed (part of the RAW format)");

// Options from the words of the metadata page's boxes; everything not named is clear.
CleanOptions Boxes(const QString& words)
{
    // The defaults are overwritten here so that a row's words alone decide the categories and
    // these three flags. Any other CleanOptions field keeps its default.
    CleanOptions o;
    o.chkCleanAll = false;
    o.categories = CategoryFlags();
    o.chkIgnoreMinorWarnings = false;
    o.chkKeepOrientation = false;
    // Member pointers let one loop set whichever of the three bool flags a word names. "All" is a
    // flag here, not a category box.
    const std::pair<const char*, bool CleanOptions::*> flags[] = {
        {"All", &CleanOptions::chkCleanAll},
        {"Minor", &CleanOptions::chkIgnoreMinorWarnings},
        {"Orient", &CleanOptions::chkKeepOrientation}};
    // A word-to-category table. A word that is in neither table is rejected below.
    const std::pair<const char*, CategoryBox> boxes[] = {
        {"Exif", kBoxExif},    {"GPS", kBoxGps},         {"Thumb", kBoxThumbnail}, {"XMP", kBoxXmp},
        {"IPTC", kBoxIptc},    {"ICC", kBoxIcc},         {"Other", kBoxOther},     {"IFD0", kBoxTiffIfd0},
        {"PS", kBoxPhotoshop}, {"GeoTIFF", kBoxGeoTiff}, {"APP14", kBoxAdobeApp14}};
    // Empty parts are skipped, so an empty string ticks nothing. For example, "Exif GPS" sets
    // kBoxExif and kBoxGps and leaves everything else clear.
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool known = false;
        for (const auto& flag : flags) {
            if (word == QLatin1String(flag.first)) {
                o.*(flag.second) = true;
                known = true;
            }
        }
        for (const auto& box : boxes) {
            if (word == QLatin1String(box.first)) {
                o.categories.Set(box.second, true);
                known = true;
            }
        }
        // A misspelt word in a data row stops the whole run here. Otherwise the row would silently
        // test options with fewer boxes than intended.
        if (!known)
            qFatal("unknown box %s", qPrintable(word));
    }
    return o;
}

// "kind | Group:Tag | why" for every finding, sorted, so rows can list them in any order.
QStringList Described(const std::vector<Finding>& findings)
{
    // The value is left out of these lines, so rows compare only kind, place and reason.
    // findingsFor checks separately that each value is non-empty.
    QStringList lines;
    for (const Finding& f : findings)
        lines << QStringLiteral("%1 | %2:%3 | %4").arg(f.kind, f.group, f.tag, f.why);
    // Both sides are sorted before QCOMPARE, because the callers sort their expected list too.
    lines.sort();
    return lines;
}

QJsonObject Json(const char* text)
{
    // A parse error is not reported here: an unparsable text yields a null document, whose
    // object() is empty. Callers pass only literal JSON.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The findings of one file, each kept or not as a word.
FileFindings File(const QString& path, const QString& words)
{
    // The words describe one file. "error" sets the error text and "unread" marks the file as not
    // reached. Any other word adds one GPS latitude finding: "kept" adds it kept by choice with
    // kKept, and any other word (the summary rows use "alarm") adds it with kLeft. For example,
    // "kept alarm" gives two findings, and "" gives a file with nothing.
    FileFindings file;
    file.path = path;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("error")) {
            file.error = QStringLiteral("the file could not be opened");
            continue;
        }
        if (word == QLatin1String("unread")) {
            file.notReached = true;
            continue;
        }
        // The fields go in the order group, tag, value, kind, keptByChoice, why. The report test
        // expects this finding as "location: GPS:GPSLatitude = 48.8584 - kept by your choice".
        Finding finding{QStringLiteral("GPS"),         QStringLiteral("GPSLatitude"),
                        QStringLiteral("48.8584"),     QStringLiteral("location"),
                        word == QLatin1String("kept"), word == QLatin1String("kept") ? kKept : kLeft};
        file.findings.push_back(finding);
    }
    return file;
}

// The CRC-32 that a PNG chunk carries in its last four bytes, worked out bit by bit without a
// table. It starts from all ones and inverts at the end, so an empty input gives 0.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray BigEndian32(quint32 value)
{
    // PNG chunk lengths and JUMBF box sizes are stored most significant byte first. For example,
    // 28 (0x1C) becomes 00 00 00 1C.
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

QByteArray Box(const QByteArray& type, const QByteArray& content)
{
    // The size field counts the whole box: the 4-byte size, the 4-byte type and the content. A
    // 10-byte content therefore gives a size of 18. The type is expected to be exactly four bytes.
    return BigEndian32(static_cast<quint32>(8 + content.size())) + type + content;
}

// A C2PA manifest store as JUMBF boxes, naming a person.
QByteArray ContentCredentials()
{
    // The 16-byte type values are written out as given and are not built from parts.
    const QByteArray c2pa = QByteArray::fromHex("6332706100110010800000aa00389b71");
    const QByteArray json = QByteArray::fromHex("6a736f6e00110010800000aa00389b71");
    // The two-argument QByteArray constructors take one byte more than the literal's visible
    // characters, so the label's terminating null byte is included. For example, "c2pa.info" gives
    // 10 bytes.
    const QByteArray inner =
        Box("jumd", json + '\x03' + QByteArray("c2pa.info", 10)) + Box("json", "{\"author\":\"Alice\"}");
    // The outer jumb box holds its own description box followed by the inner jumb box. The inner
    // box holds a description and a json box with the author text, which is what the check later
    // reads as JUMBF tags.
    return Box("jumb", Box("jumd", c2pa + '\x03' + QByteArray("c2pa", 5)) + Box("jumb", inner));
}

// Puts content credentials into a PNG as a caBX chunk in front of IEND.
bool AddContentCredentials(const QString& png)
{
    QByteArray bytes = TestSupport::ReadAll(png);
    // The 4 subtracted steps back over the IEND chunk's length field, so the new chunk goes in
    // front of the whole IEND chunk and not inside it.
    const qsizetype end = bytes.lastIndexOf("IEND") - 4;
    // If IEND is missing, lastIndexOf gives -1 and end is -5. Anything before byte 8 would also
    // land inside the PNG signature, so both cases give up.
    if (end < 8)
        return false;
    const QByteArray data = ContentCredentials();
    // A PNG chunk's length counts only its data, while the CRC covers the type and the data but
    // not the length.
    const QByteArray chunk = BigEndian32(static_cast<quint32>(data.size())) + "caBX" + data +
                             BigEndian32(Crc32(QByteArray("caBX") + data));
    // insert changes bytes in place and returns it, so the grown file is written back over the
    // same path.
    return TestSupport::WriteAll(png, bytes.insert(end, chunk));
}

} // namespace

// Each test that uses the real ExifTool builds a picture in m_dir, cleans it into m_dir and runs
// WhatIsLeftCheck on the result. m_serial keeps every generated name unique across those calls.
class tst_WhatIsLeft : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // This pool is created in initTestCase and released in cleanupTestCase. Check() and
    // anEmptyListFinishesToo share it, while aFewFilesAreSharedOutOverTheWorkers builds its own.
    std::unique_ptr<ExifToolPool> m_pool;
    // The path of the ExifTool config that initTestCase writes. Picture passes it with every
    // write.
    QString m_config;
    QString m_version; // of the ExifTool the tests run
    int m_serial = 0;

    // A new picture of the extension's format, with ExifTool's writes applied.
    QString Picture(const QString& extension, const QStringList& writes)
    {
        // The serial is incremented before use, so a row that makes a picture and then a cleaned
        // copy gets two different names, for example in3.jpg and out4.jpg.
        const QString path = m_dir.filePath(QStringLiteral("in%1.%2").arg(++m_serial).arg(extension));
        // PNG, TIFF and JPEG are drawn directly. Any other extension (mp4, mov and 3gp below) is
        // made with external tools, the only path that fills in error.
        const char* format = extension == QLatin1String("png")   ? "PNG"
                             : extension == QLatin1String("tif") ? "TIFF"
                             : extension == QLatin1String("jpg") ? "JPEG"
                                                                 : nullptr;
        QString error;
        if (format ? !TestImages::MakeImage(path, format) : !TestImages::MakeWithTools(path, &error)) {
            qWarning("making %s failed: %s", qPrintable(path), qPrintable(error));
            return QString();
        }
        // With nothing to write, the bare picture is returned without running ExifTool.
        if (writes.isEmpty())
            return path;
        // -config goes first, because ExifTool reads a config file only from the start of its
        // command line. -overwrite_original stops ExifTool from leaving an _original copy beside
        // the picture.
        const QStringList arguments =
            QStringList{QStringLiteral("-config"), m_config, QStringLiteral("-overwrite_original")} << writes
                                                                                                    << path;
        // A null result stands for a failed ExifTool run. The caller's QVERIFY on the empty path
        // then fails the row.
        if (TestImages::ExifTool(arguments, &error).isNull()) {
            qWarning("writing failed: %s", qPrintable(error));
            return QString();
        }
        return path;
    }

    // Cleans input with the category lines of options, as a run would.
    QString Clean(const QString& input, const CleanOptions& options)
    {
        // The output keeps the input's suffix, because the check and the expected reasons depend
        // on the file type.
        const QString output =
            m_dir.filePath(QStringLiteral("out%1.%2").arg(++m_serial).arg(QFileInfo(input).suffix()));
        QString error;
        // A pattern for the output, as a run gives its batches (ExifTool 12.57 refuses an exact
        // ".webp" name).
        const QStringList arguments =
            CategoryArguments(options) + KindArguments(options, input) + VersionArguments(options, m_version)
            << QStringLiteral("-o")
            << output.chopped(QFileInfo(output).suffix().size()) + QStringLiteral("%e") << input;
        // The file's existence is tested as well as the exit status, so a run that reported
        // nothing wrong but wrote no output still fails.
        if (TestImages::ExifTool(arguments, &error).isNull() || !QFile::exists(output)) {
            qWarning("cleaning failed: %s", qPrintable(error));
            return QString();
        }
        return output;
    }

    std::vector<FileFindings> Check(const QStringList& files, const CleanOptions& options)
    {
        // A fresh check is made on every call. The spy is attached before Start, so a Finished
        // signal emitted at any point after Start is caught.
        WhatIsLeftCheck check(*m_pool);
        QSignalSpy finished(&check, &WhatIsLeftCheck::Finished);
        // The version is set before Start, so the version-dependent reasons (content credentials)
        // name the ExifTool that actually cleaned the file.
        check.SetExifToolVersion(m_version);
        check.Start(files, options);
        // The wait is up to 240 s. On a timeout, or if the check still reports running, an empty
        // vector comes back, and callers' size comparisons then fail instead of reading partial
        // results.
        if (!finished.wait(240000) || check.IsRunning())
            return {};
        return check.Results();
    }

private slots:
    void initTestCase()
    {
        // A missing ExifTool skips every test in the class rather than failing each one.
        if (const QString missing = TestImages::ChosenExifToolMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        // The version string feeds both Clean's version arguments and Check.
        // contentCredentialsInAPng also compares it as a number.
        m_version = TestImages::ExifTool({QStringLiteral("-ver")}).trimmed();
        QVERIFY2(!m_version.isEmpty(), qPrintable(ExifToolMissingMessage()));
        qInfo("ExifTool %s (%s)", qPrintable(m_version), qPrintable(TestImages::ExifToolProgram()));
        QVERIFY(m_dir.isValid());
        ExifToolSetup setup;
        // The full path is used when it can be found on PATH. Otherwise the bare program name is
        // passed on unchanged.
        setup.program = QStandardPaths::findExecutable(TestImages::ExifToolProgram());
        if (setup.program.isEmpty())
            setup.program = TestImages::ExifToolProgram();
        // Two workers, shared by all the tests that call Check.
        m_pool = std::make_unique<ExifToolPool>(setup, 2);
        // ExifTool writes only the PNG text keywords it knows; these two come from image
        // generators.
        m_config = TestSupport::MakeFile(
            m_dir.filePath(QStringLiteral("generators.config")),
            "%Image::ExifTool::UserDefined = (\n"
            "    'Image::ExifTool::PNG::TextualData' => { parameters => { }, prompt => { } },\n"
            ");\n1;\n");
    }

    // Releasing the pool here ends the ExifTool workers when the test case ends, before the member
    // destructors run.
    void cleanupTestCase() { m_pool.reset(); }

    // ---- The table, on ExifTool's JSON written by hand --------------------------------------

    void findingsFor_data()
    {
        // The json column mimics ExifTool's output with family 0 and 1 groups, such as
        // "EXIF:GPS:GPSLatitude". The expected findings name only the last group and the tag, such
        // as "GPS:GPSLatitude".
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("attributes"); // name=value
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("expected");

        // Composite tags are derived from the others, and no row expects a finding for them, as
        // GPSPosition shows here.
        const QByteArray gps = R"j({"EXIF:GPS:GPSLatitude": 48.8584, "EXIF:GPS:GPSLatitudeRef": "N",
                                   "Composite:GPSPosition": "48.8584 2.2945"})j";
        QTest::newRow("Exif GPS kept when Exif and GPS are clear")
            << gps << QStringList() << "Other XMP"
            << QStringList{"location | GPS:GPSLatitude | " + kKept,
                           "location | GPS:GPSLatitudeRef | " + kKept};
        QTest::newRow("Exif GPS left although GPS is ticked")
            << gps << QStringList() << "GPS"
            << QStringList{"location | GPS:GPSLatitude | " + kLeft,
                           "location | GPS:GPSLatitudeRef | " + kLeft};
        // Ticking Exif alone counts the Exif GPS tags as its own, so they are reported as left
        // even with GPS clear.
        QTest::newRow("Exif removes its GPS too") << gps << QStringList() << "Exif"
                                                  << QStringList{"location | GPS:GPSLatitude | " + kLeft,
                                                                 "location | GPS:GPSLatitudeRef | " + kLeft};
        // With only XMP ticked, the XMP position is left. The maker-note and QuickTime positions
        // fall under boxes that are not ticked, so they are kept by choice.
        QTest::newRow("GPS in XMP, maker notes and video follows their own boxes")
            << QByteArray(R"j({"XMP:XMP-exif:GPSLatitude": 1.5, "MakerNotes:Apple:GPSHPositioningError": 5,
                             "QuickTime:Keys:GPSCoordinates": "1 2 3"})j")
            << QStringList() << "XMP"
            << QStringList{"location | XMP-exif:GPSLatitude | " + kLeft,
                           "location | Apple:GPSHPositioningError | " + kKept,
                           "location | Keys:GPSCoordinates | " + kKept};
        // Only IPTC is ticked, so only the IPTC tags are reported as left. The Creator array, with
        // two names, still gives one finding, and camera make and model are of kind device.
        QTest::newRow("people, owners and places")
            << QByteArray(R"j({"EXIF:IFD0:Artist": "Bob", "EXIF:IFD0:Copyright": "(c) Fred",
                             "EXIF:ExifIFD:OwnerName": "Dan", "EXIF:ExifIFD:CameraOwnerName": "Dan",
                             "IPTC:By-line": "Gina", "IPTC:City": "Paris", "XMP:XMP-dc:Creator": ["Carol", "Ann"],
                             "XMP:XMP-dc:Rights": "Carol", "PNG:Author": "Eve", "MakerNotes:Canon:OwnerName": "Bob",
                             "EXIF:IFD0:Make": "PelaroCam", "EXIF:IFD0:Model": "Tester 1"})j")
            << QStringList() << "IPTC"
            << QStringList{
                   "person | IFD0:Artist | " + kKept,       "person | IFD0:Copyright | " + kKept,
                   "person | ExifIFD:OwnerName | " + kKept, "person | ExifIFD:CameraOwnerName | " + kKept,
                   "person | IPTC:By-line | " + kLeft,      "location | IPTC:City | " + kLeft,
                   "person | XMP-dc:Creator | " + kKept,    "person | XMP-dc:Rights | " + kKept,
                   "person | PNG:Author | " + kKept,        "person | Canon:OwnerName | " + kKept,
                   "device | IFD0:Make | " + kKept,         "device | IFD0:Model | " + kKept};
        // Each region name is its own person finding. Area, type and rectangle tags from both
        // region schemas merge into the single "XMP:Regions" finding.
        QTest::newRow("names in face regions each, the rest of the regions once")
            << QByteArray(R"j({"XMP:XMP-mwg-rs:RegionName": "Alice", "XMP:XMP-mwg-rs:RegionAreaX": 0.5,
                             "XMP:XMP-mwg-rs:RegionType": "Face", "XMP:XMP-MP:RegionPersonDisplayName": "Bob",
                             "XMP:XMP-MP:RegionRectangle": "0.1 0.1 0.2 0.2"})j")
            << QStringList() << "Exif"
            << QStringList{"person | XMP-mwg-rs:RegionName | " + kKept,
                           "person | XMP-MP:RegionPersonDisplayName | " + kKept,
                           "person | XMP:Regions | " + kKept};
        // Comments that are empty or only spaces give no finding. File:Comment is not an Exif tag,
        // so it stays kept by choice with only Exif ticked.
        QTest::newRow("comments only with text")
            << QByteArray(R"j({"EXIF:ExifIFD:UserComment": "hi", "EXIF:IFD0:XPComment": "   ",
                             "File:Comment": "taken at home", "XMP:XMP-exif:UserComment": ""})j")
            << QStringList() << "Exif"
            << QStringList{"comment | ExifIFD:UserComment | " + kLeft, "comment | File:Comment | " + kKept};
        // Each serial number is listed on its own. The remaining maker-note tags (firmware, custom
        // setting, number format) merge into one "MakerNotes:All" finding.
        QTest::newRow("serial numbers each, maker notes as a whole")
            << QByteArray(R"j({"EXIF:ExifIFD:SerialNumber": "X1", "EXIF:ExifIFD:LensSerialNumber": "L1",
                             "EXIF:ExifIFD:BodySerialNumber": "B1", "MakerNotes:Canon:InternalSerialNumber": "I1",
                             "MakerNotes:Canon:FirmwareVersion": "1.0", "MakerNotes:CanonCustom:Setting": 3,
                             "MakerNotes:Canon:SerialNumberFormat": 1, "XMP:XMP-aux:SerialNumber": "S1"})j")
            << QStringList() << "All" << QStringList{"device | ExifIFD:SerialNumber | " + kLeft,
                                                     "device | ExifIFD:LensSerialNumber | " + kLeft,
                                                     "device | ExifIFD:BodySerialNumber | " + kLeft,
                                                     "device | Canon:InternalSerialNumber | " + kLeft,
                                                     "device | MakerNotes:All | " + kLeft,
                                                     "device | XMP-aux:SerialNumber | " + kLeft};
        // Only capture dates and their sub-second and offset parts are reported. ModifyDate and
        // the composite date give nothing.
        QTest::newRow("dates of capture, not derived ones")
            << QByteArray(
                   R"j({"EXIF:ExifIFD:DateTimeOriginal": "2019:05:04 10:11:12", "EXIF:ExifIFD:CreateDate":
                             "2019:05:04 10:11:12", "EXIF:ExifIFD:SubSecTimeOriginal": 12,
                             "EXIF:ExifIFD:OffsetTimeOriginal": "+02:00", "EXIF:IFD0:ModifyDate": "2020:01:01 00:00:00",
                             "Composite:SubSecDateTimeOriginal": "2019:05:04 10:11:12.12+02:00",
                             "XMP:XMP-photoshop:DateCreated": "2019:05:04"})j")
            << QStringList() << "XMP"
            << QStringList{"date | ExifIFD:DateTimeOriginal | " + kKept,
                           "date | ExifIFD:CreateDate | " + kKept,
                           "date | ExifIFD:SubSecTimeOriginal | " + kKept,
                           "date | ExifIFD:OffsetTimeOriginal | " + kKept,
                           "date | XMP-photoshop:DateCreated | " + kLeft};
        // The individual history tags merge into one "XMP:History" finding, while each document id
        // stays separate.
        QTest::newRow("document ids and edit history")
            << QByteArray(
                   R"j({"XMP:XMP-xmpMM:DocumentID": "xmp.did:1", "XMP:XMP-xmpMM:InstanceID": "xmp.iid:2",
                             "XMP:XMP-xmpMM:OriginalDocumentID": "xmp.did:0", "EXIF:ExifIFD:ImageUniqueID": "abc",
                             "XMP:XMP-xmpMM:HistoryAction": "saved", "XMP:XMP-xmpMM:HistoryWhen": "2020:01:01"})j")
            << QStringList() << "Exif XMP"
            << QStringList{"identifier | XMP-xmpMM:DocumentID | " + kLeft,
                           "identifier | XMP-xmpMM:InstanceID | " + kLeft,
                           "identifier | XMP-xmpMM:OriginalDocumentID | " + kLeft,
                           "identifier | ExifIFD:ImageUniqueID | " + kLeft,
                           "edit history | XMP:History | " + kLeft};
        // Only Thumb is ticked, so the thumbnail is left while the trailer, the second MPF image,
        // the credentials and the minor "Unknown trailer" warning are kept by choice. The length
        // and count tags give no finding.
        QTest::newRow("embedded images, data after the image, content credentials")
            << QByteArray(
                   R"j({"EXIF:IFD1:ThumbnailImage": "(Binary data 1101 bytes, use -b option to extract)",
                             "EXIF:IFD1:ThumbnailLength": 1101, "Trailer:File:Trailer": "(Binary data 42 bytes)",
                             "MPF:MPImage:MPImage2": "(Binary data 9000 bytes)", "MPF:MPF0:NumberOfImages": 2,
                             "JUMBF:JUMDLabel": "c2pa", "JUMBF:JSON:Author": "Alice",
                             "ExifTool:Warning": "[minor] Unknown trailer"})j")
            << QStringList() << "Thumb"
            << QStringList{"embedded image | IFD1:ThumbnailImage | " + kLeft,
                           "trailing data | Trailer:All | " + kKept,
                           "trailing data | MPImage:MPImage2 | " + kKept,
                           "content credentials | JUMBF:All | " + kKept,
                           "trailing data | ExifTool:Warning | " + kKept};
        // With All ticked and no file type given, the credentials get the reason for a kind of
        // file ExifTool cannot clean, not kLeft.
        QTest::newRow("content credentials that stayed")
            << QByteArray(R"j({"JUMBF:JUMDLabel": "c2pa", "JUMBF:JSON:Author": "Alice"})j") << QStringList()
            << "All"
            << QStringList{
                   "content credentials | JUMBF:All | could not be removed (ExifTool cannot remove it "
                   "from this kind of file)"};
        // ImageWidth is not identifying and never appears among the expected findings.
        const QByteArray generator = R"j({"PNG:Parameters": "a cat, Steps: 20", "PNG:Prompt": "{}",
                                         "PNG:Software": "Stable Diffusion", "PNG:ImageWidth": 64})j";
        QTest::newRow("generator text kept when Other is clear")
            << generator << QStringList() << "Exif XMP"
            << QStringList{"generator text | PNG:Parameters | " + kKept,
                           "generator text | PNG:Prompt | " + kKept,
                           "generator text | PNG:Software | " + kKept};
        QTest::newRow("generator text left although Other is ticked")
            << generator << QStringList() << "Other"
            << QStringList{"generator text | PNG:Parameters | " + kLeft,
                           "generator text | PNG:Prompt | " + kLeft,
                           "generator text | PNG:Software | " + kLeft};
        const QByteArray tiff = R"j({"File:FileType": "TIFF", "EXIF:IFD0:Artist": "Bob",
                                    "EXIF:IFD0:CameraSerialNumber": "SN9", "EXIF:IFD0:ModelTiePoint": "0 0 0 2.29 48.85 0",
                                    "EXIF:ExifIFD:SerialNumber": "X1"})j";
        // In a TIFF, IFD0 is the main image directory. Artist needs the IFD0 box and the tie point
        // the GeoTIFF box, and neither is ticked here. The camera serial is structural whatever is
        // ticked, while the ExifIFD serial follows Exif.
        QTest::newRow("a TIFF's IFD0 is beyond the Exif box")
            << tiff << QStringList() << "Other PS ICC Exif XMP"
            << QStringList{"person | IFD0:Artist | " + kKept, "device | IFD0:CameraSerialNumber | " + kTiff,
                           "location | IFD0:ModelTiePoint | " + kKept,
                           "device | ExifIFD:SerialNumber | " + kLeft};
        QTest::newRow("a TIFF's IFD0 with its boxes ticked")
            << tiff << QStringList() << "All"
            << QStringList{"person | IFD0:Artist | " + kLeft, "device | IFD0:CameraSerialNumber | " + kTiff,
                           "location | IFD0:ModelTiePoint | " + kLeft,
                           "device | ExifIFD:SerialNumber | " + kLeft};
        // The same boxes as the TIFF row: in a JPEG, IFD0 belongs to the Exif block, so Artist is
        // left.
        QTest::newRow("a JPEG's IFD0 goes with Exif")
            << QByteArray(R"j({"File:FileType": "JPEG", "EXIF:IFD0:Artist": "Bob"})j") << QStringList()
            << "Other PS ICC Exif XMP" << QStringList{"person | IFD0:Artist | " + kLeft};
        // A CR2 keeps its maker notes, Exif dates and previews, so even under All they are
        // reported as part of the RAW format.
        QTest::newRow("what a RAW format keeps")
            << QByteArray(R"j({"File:FileType": "CR2", "MakerNotes:Canon:OwnerName": "Bob",
                             "EXIF:ExifIFD:DateTimeOriginal": "2005:08:03 18:59:18",
                             "EXIF:IFD0:PreviewImage": "(Binary data 26 bytes)"})j")
            << QStringList() << "All"
            << QStringList{"person | Canon:OwnerName | " + kRaw, "date | ExifIFD:DateTimeOriginal | " + kRaw,
                           "embedded image | IFD0:PreviewImage | " + kRaw};
        // IPTC and GPS are not among what a NEF needs, so under All they are ordinary leftovers.
        QTest::newRow("what a RAW format does not keep")
            << QByteArray(R"j({"File:FileType": "NEF", "IPTC:City": "Paris", "EXIF:GPS:GPSLatitude": 1.5})j")
            << QStringList() << "All"
            << QStringList{"location | IPTC:City | " + kLeft, "location | GPS:GPSLatitude | " + kLeft};
        // The attributes take the form name=value, as findingsFor splits them. The origin and
        // referrer URLs are the only ones reported; the MIME type is not identifying.
        const QStringList origin = {"user.xdg.origin.url=https://example.invalid/photo.jpg",
                                    "user.xdg.referrer.url=https://example.invalid/",
                                    "user.mime_type=image/jpeg"};
        const QString attribute = QStringLiteral(
            "could not be removed (an attribute the file system keeps beside the file, not image metadata)");
        // The JSON is empty and no box is ticked: the attributes are reported with their own
        // reason whatever the options say.
        QTest::newRow("where a download came from, whatever is ticked")
            << QByteArray("{}") << origin << ""
            << QStringList{"download origin | xattr:user.xdg.origin.url | " + attribute,
                           "download origin | xattr:user.xdg.referrer.url | " + attribute};
        // All the movie and track header dates merge into one "QuickTime:Dates" finding that the
        // video format needs.
        QTest::newRow("a video's header dates stay, whatever is ticked")
            << QByteArray(R"j({"File:FileType": "MP4", "QuickTime:CreateDate": "2021:05:06 07:08:09",
                             "QuickTime:ModifyDate": "2021:05:06 07:08:09",
                             "QuickTime:Track1:TrackCreateDate": "2021:05:06 07:08:09",
                             "QuickTime:Track1:MediaCreateDate": "0000:00:00 00:00:00"})j")
            << QStringList() << "All" << QStringList{"date | QuickTime:Dates | " + kVideo};
        // Header dates that are all zero mean no date was set, and they give no finding.
        QTest::newRow("a video's headers without dates say nothing")
            << QByteArray(R"j({"File:FileType": "MOV", "QuickTime:CreateDate": "0000:00:00 00:00:00",
                             "QuickTime:Track1:TrackCreateDate": "0000:00:00 00:00:00"})j")
            << QStringList() << "All" << QStringList();
        const QByteArray video =
            R"j({"File:FileType": "MP4", "QuickTime:Keys:GPSCoordinates": "48.8584 2.2945 35",
                                     "QuickTime:UserData:GPSCoordinates": "48.8584 2.2945",
                                     "QuickTime:Keys:LocationAccuracyHorizontal": 5,
                                     "XMP:XMP-exif:GPSLatitude": 48.8584,
                                     "QuickTime:Keys:CreationDate": "2021:05:06 09:08:09+02:00",
                                     "QuickTime:Keys:Make": "PelaroPhone"})j";
        // In a video, the GPS box takes the position from the Keys and UserData atoms and from XMP
        // alike. The date and make belong to other boxes and stay kept.
        QTest::newRow("a video's position goes with the GPS box, in the atoms and in XMP")
            << video << QStringList() << "GPS"
            << QStringList{"location | Keys:GPSCoordinates | " + kLeft,
                           "location | UserData:GPSCoordinates | " + kLeft,
                           "location | Keys:LocationAccuracyHorizontal | " + kLeft,
                           "location | XMP-exif:GPSLatitude | " + kLeft,
                           "date | Keys:CreationDate | " + kKept,
                           "device | Keys:Make | " + kKept};
        // With XMP ticked alone, the QuickTime atoms stay kept, because they follow Other, while
        // the XMP position is left.
        QTest::newRow("a video's atoms go with Other, its XMP with XMP")
            << video << QStringList() << "XMP"
            << QStringList{"location | Keys:GPSCoordinates | " + kKept,
                           "location | UserData:GPSCoordinates | " + kKept,
                           "location | Keys:LocationAccuracyHorizontal | " + kKept,
                           "location | XMP-exif:GPSLatitude | " + kLeft,
                           "date | Keys:CreationDate | " + kKept,
                           "device | Keys:Make | " + kKept};
        // In a photo, the XMP position follows the XMP box, not the GPS box, so with only GPS
        // ticked it is kept by choice.
        QTest::newRow("a photo's XMP position stays with the GPS box")
            << QByteArray(R"j({"File:FileType": "JPEG", "XMP:XMP-exif:GPSLatitude": 48.8584})j")
            << QStringList() << "GPS" << QStringList{"location | XMP-exif:GPSLatitude | " + kKept};
        // Orientation tags are never findings, in any group, even with everything ticked.
        QTest::newRow("orientation never")
            << QByteArray(R"j({"EXIF:IFD0:Orientation": 6, "XMP:XMP-tiff:Orientation": 6,
                             "MakerNotes:Canon:Orientation": 6})j")
            << QStringList() << "All" << QStringList();
        // SourceFile, file type, resolution, colour transform, ICC profile name and editing
        // software give no finding, and neither does the MIME type attribute alone.
        QTest::newRow("nothing identifying")
            << QByteArray(R"j({"SourceFile": "/x/a.jpg", "File:FileType": "JPEG", "JFIF:XResolution": 96,
                             "Adobe:ColorTransform": 1, "ICC_Profile:ProfileDescription": "sRGB",
                             "EXIF:IFD0:Software": "GIMP"})j")
            << QStringList{"user.mime_type=image/jpeg"} << "" << QStringList();
        // The names of camera, lens and program, wherever a format keeps them.
        QTest::newRow("device names in Exif follow Exif, in IFD0 the IFD0 box too")
            << QByteArray(
                   R"j({"File:FileType": "JPEG", "EXIF:IFD0:Make": "PelaroCam", "EXIF:IFD0:Model": "T1",
                             "EXIF:ExifIFD:LensModel": "50mm", "EXIF:ExifIFD:LensInfo": "50 50 1.8 1.8",
                             "XMP:XMP-aux:Lens": "50mm"})j")
            << QStringList() << "IFD0 XMP"
            << QStringList{"device | IFD0:Make | " + kLeft, "device | IFD0:Model | " + kLeft,
                           "device | ExifIFD:LensModel | " + kKept, "device | ExifIFD:LensInfo | " + kKept,
                           "device | XMP-aux:Lens | " + kLeft};
        // In a DNG, the camera names, raw id, TIFF thumbnail and SubIFD preview all belong to the
        // TIFF structure, so under All they get kTiff.
        QTest::newRow("a DNG's camera names and raw ids are part of its IFD0")
            << QByteArray(R"j({"File:FileType": "DNG", "EXIF:IFD0:UniqueCameraModel": "Canon EOS 350D",
                             "EXIF:IFD0:LocalizedCameraModel": "Canon EOS 350D Digital",
                             "EXIF:IFD0:RawDataUniqueID": "0358DB4E", "EXIF:IFD0:ThumbnailTIFF": "(Binary data)",
                             "EXIF:SubIFD1:PreviewImage": "(Binary data 26 bytes)"})j")
            << QStringList() << "All"
            << QStringList{"device | IFD0:UniqueCameraModel | " + kTiff,
                           "device | IFD0:LocalizedCameraModel | " + kTiff,
                           "identifier | IFD0:RawDataUniqueID | " + kTiff,
                           "embedded image | IFD0:ThumbnailTIFF | " + kTiff,
                           "embedded image | SubIFD1:PreviewImage | " + kTiff};
        QTest::newRow("an X3F's header names its camera")
            << QByteArray(
                   R"j({"File:FileType": "X3F", "SigmaRaw:Make": "SIGMA", "SigmaRaw:Model": "SIGMA SD10",
                             "SigmaRaw:LensType": 1003})j")
            << QStringList() << "All"
            << QStringList{"device | SigmaRaw:Make | " + kRaw, "device | SigmaRaw:Model | " + kRaw,
                           "device | SigmaRaw:LensType | " + kRaw};
        QTest::newRow("a PSD's writer name is part of the file")
            << QByteArray(R"j({"File:FileType": "PSD", "Photoshop:WriterName": "Adobe Photoshop",
                             "Photoshop:ReaderName": "Adobe Photoshop CS"})j")
            << QStringList() << "All"
            << QStringList{"device | Photoshop:WriterName | could not be removed (part of the Photoshop "
                           "file's structure)",
                           "device | Photoshop:ReaderName | could not be removed (part of the Photoshop "
                           "file's structure)"};
        // A CR3 uses QuickTime headers like a video, but its dates get the RAW reason instead of
        // the video one.
        QTest::newRow("a CR3's header dates stay")
            << QByteArray(R"j({"File:FileType": "CR3", "QuickTime:CreateDate": "2018:02:21 12:08:56"})j")
            << QStringList() << "All" << QStringList{"date | QuickTime:Dates | " + kRaw};
        // Only a compressor name that names an encoder is a device finding; a plain codec
        // description gives none.
        QTest::newRow("a video encoder's name stays, a codec's name is none")
            << QByteArray(R"j({"File:FileType": "MP4", "QuickTime:Track1:CompressorName": "GoPro AVC encoder",
                             "QuickTime:Track2:CompressorName": "AVC Coding"})j")
            << QStringList() << "All" << QStringList{"device | Track1:CompressorName | " + kVideo};
        // ImageData:APP1 stands for a metadata segment found inside the compressed data, which
        // gets its own reason.
        QTest::newRow("an Exif block between the scans of the image")
            << QByteArray(R"j({"File:FileType": "JPEG", "ImageData:ImageData:APP1": "(4000 bytes)"})j")
            << QStringList() << "All"
            << QStringList{"metadata inside the image data | ImageData:APP1 | could not be removed (ExifTool "
                           "cannot remove a segment inside the image data)"};
    }

    void findingsFor()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, attributes);
        QFETCH(QString, boxes);
        QFETCH(QStringList, expected);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QVERIFY2(document.isObject(), qPrintable(error.errorString()));
        QMap<QString, QString> attributeMap;
        // section(…, 1) with no end takes everything after the first '=', so a value that itself
        // contains '=' stays whole.
        for (const QString& attribute : attributes)
            attributeMap.insert(attribute.section(QLatin1Char('='), 0, 0),
                                attribute.section(QLatin1Char('='), 1));
        // FindingsFor's other parameters take their defaults here, and the results are compared as
        // for cleaned files.
        const std::vector<Finding> findings = FindingsFor(document.object(), attributeMap, Boxes(boxes));
        expected.sort();
        QCOMPARE(Described(findings), expected);
        for (const Finding& finding : findings) {
            // Every finding must agree with itself: kept by choice exactly when its reason is
            // kKept, and always carrying some value to show.
            QCOMPARE(finding.keptByChoice, finding.why == kKept);
            QVERIFY(!finding.value.isEmpty());
        }
    }

    // Files taken as they are (pelaro-cli check): what cleaning with these options would remove is
    // said so, and "could not be removed" only of what ExifTool keeps in that kind of file.
    void originalsAreToldWhatCleaningDoes_data()
    {
        // For files read as they are, no cleaning has happened yet. A tag that cleaning with these
        // options would remove is described as "cleaning removes it", and only what the format
        // keeps gets a "could not be removed" reason.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        const QString removes = QStringLiteral("cleaning removes it");
        QTest::newRow("a NEF keeps its Exif and maker notes, not its IPTC")
            << QByteArray(R"j({"File:FileType": "NEF", "IPTC:City": "Kingston", "EXIF:IFD0:Make": "NIKON",
                             "MakerNotes:Nikon:SerialNumber": "123"})j")
            << QStringList{"location | IPTC:City | " + removes, "device | IFD0:Make | " + kRaw,
                           "device | Nikon:SerialNumber | " + kRaw};
        QTest::newRow("a DNG's IFD0 keeps what no box names")
            << QByteArray(R"j({"File:FileType": "DNG", "EXIF:IFD0:Artist": "Bob",
                             "EXIF:IFD0:UniqueCameraModel": "Canon EOS 350D",
                             "EXIF:ExifIFD:DateTimeOriginal": "2005:08:03 18:59:18"})j")
            << QStringList{"person | IFD0:Artist | " + removes, "device | IFD0:UniqueCameraModel | " + kTiff,
                           "date | ExifIFD:DateTimeOriginal | " + removes};
    }

    void originalsAreToldWhatCleaningDoes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        // Boxes("All") is passed with CheckedFiles::AsTheyAre, so the reasons follow what cleaning
        // with everything ticked would leave.
        const std::vector<Finding> findings =
            FindingsFor(QJsonDocument::fromJson(json).object(), {}, Boxes(QStringLiteral("All")),
                        CheckedFiles::AsTheyAre);
        expected.sort();
        QCOMPARE(Described(findings), expected);
    }

    // A FIFO named for a check is said to be one; reading it would wait for a writer forever.
    void aFifoIsNoImage()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("pipe.jpg"));
        // mkfifo must be on PATH; QProcess::execute returns its exit code, and 0 means the FIFO
        // was made.
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
        // The check must return an error for the FIFO rather than a finding list, and must return
        // at all within Check's timeout.
        const std::vector<FileFindings> results = Check({fifo}, Boxes(QStringLiteral("All")));
        QCOMPARE(results.size(), size_t(1));
        QVERIFY2(results[0].error.contains(QLatin1String("not a regular file")),
                 qPrintable(results[0].error));
    }

    void contentCredentialsByVersion_data()
    {
        // Each row pairs a file type and an ExifTool version with the reason expected under All.
        // For PNG the threshold is 12.68, for WebP and DNG it is 12.70, a GIF has none, and an
        // empty version leaves out the "this is" part.
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("why");
        // A version at or above the threshold can remove the credentials, so finding them anyway
        // is an ordinary leftover.
        const QString left = kLeft;
        QTest::newRow("PNG, too old")
            << "PNG"
            << "12.57"
            << "could not be removed (ExifTool 12.68 or newer removes it; this is 12.57)";
        QTest::newRow("PNG, new enough") << "PNG"
                                         << "12.68" << left;
        QTest::newRow("WebP, too old for it")
            << "WEBP"
            << "12.69"
            << "could not be removed (ExifTool 12.70 or newer removes it; this "
               "is 12.69)";
        QTest::newRow("DNG, too old")
            << "DNG"
            << "12.57"
            << "could not be removed (ExifTool 12.70 or newer removes it; this is 12.57)";
        QTest::newRow("MP4, new enough") << "MP4"
                                         << "13.59" << left;
        QTest::newRow("PNG, version unknown") << "PNG"
                                              << ""
                                              << "could not be removed (ExifTool 12.68 or newer removes it)";
        QTest::newRow("GIF, no version removes it")
            << "GIF"
            << "13.59"
            << "could not be removed (ExifTool cannot remove it from this kind of file)";
    }

    void contentCredentialsByVersion()
    {
        QFETCH(QString, fileType);
        QFETCH(QString, version);
        QFETCH(QString, why);
        // The file type is added per row, so one JSON text serves every version case.
        QJsonObject tags = Json(R"j({"JUMBF:JUMDLabel": "c2pa", "JUMBF:JSON:Author": "Alice"})j");
        tags.insert(QStringLiteral("File:FileType"), fileType);
        const std::vector<Finding> findings =
            FindingsFor(tags, {}, Boxes(QStringLiteral("All")), CheckedFiles::CleanedWithOptions, version);
        QCOMPARE(Described(findings), QStringList{"content credentials | JUMBF:All | " + why});
        // Kept by choice, whatever the version, when neither Other nor All supported is ticked.
        const std::vector<Finding> kept =
            FindingsFor(tags, {}, Boxes(QStringLiteral("Exif")), CheckedFiles::CleanedWithOptions, version);
        QCOMPARE(Described(kept), QStringList{"content credentials | JUMBF:All | " + kKept});
    }

    void blockValueCountsItsTags()
    {
        // The three maker-note tags collapse into one finding. Its value counts the tags and names
        // each group once, in order of appearance: three tags over the Canon and CanonCustom
        // groups give "3 tags in Canon, CanonCustom".
        const std::vector<Finding> findings = FindingsFor(
            Json(R"j({"MakerNotes:Canon:FirmwareVersion": "1.0", "MakerNotes:CanonCustom:Setting": 3,
                                 "MakerNotes:Canon:ModelID": 1})j"),
            {}, Boxes(QStringLiteral("All")));
        QCOMPARE(findings.size(), size_t(1));
        QCOMPARE(findings[0].value, QStringLiteral("3 tags in Canon, CanonCustom"));
        // A block with a single tag shows that tag's own value instead of a count.
        const std::vector<Finding> one =
            FindingsFor(Json(R"j({"Trailer:File:Trailer": "(Binary data 42 bytes)"})j"), {},
                        Boxes(QStringLiteral("All")));
        QCOMPARE(one.size(), size_t(1));
        QCOMPARE(one[0].value, QStringLiteral("(Binary data 42 bytes)"));
    }

    // ---- Summary and report -------------------------------------------------------------------

    void summary_data()
    {
        // Each entry is passed to File(), so "kept" adds a finding kept by choice and "alarm" a
        // leftover. Sentences count files, not findings: in the row "kept", "kept alarm", "" the
        // middle file counts once in each sentence.
        QTest::addColumn<QStringList>("files"); // per file: "kept", "alarm", "error" or "unread" words
        QTest::addColumn<bool>("asTheyAre");
        QTest::addColumn<QString>("summary");
        QTest::newRow("nothing checked")
            << QStringList() << false << "All cleaned files are free of identifying metadata.";
        QTest::newRow("nothing left")
            << QStringList{"", ""} << false << "All cleaned files are free of identifying metadata.";
        // Files that hold only what was kept by choice are not counted as free, so nothing-left
        // wording is not used for them.
        QTest::newRow("what was kept by choice is not called free")
            << QStringList{"", "kept kept", "kept"} << false << "2 files keep data you chose to keep.";
        QTest::newRow("one file with both kinds")
            << QStringList{"kept", "kept alarm", ""} << false
            << "2 files keep data you chose to keep. 1 file holds data that could not be removed.";
        QTest::newRow("two files") << QStringList{"alarm", "kept", "alarm alarm"} << false
                                   << "1 file keeps data you chose to keep. 2 files hold data that could not "
                                      "be removed.";
        // When some files failed, the first sentence speaks only of the files that could be
        // checked.
        QTest::newRow("a file that could not be checked")
            << QStringList{"", "error"} << false
            << "No file that could be checked holds identifying metadata. 1 file could "
               "not be checked.";
        QTest::newRow("alarms and files that could not be checked")
            << QStringList{"alarm", "error", "error"} << false
            << "1 file holds data that could not be removed. 2 files could not be checked.";
        // Files marked unread are counted once in a closing sentence and are not treated as
        // errors.
        QTest::newRow("a stopped check says once what it did not reach")
            << QStringList{"", "unread", "unread"} << false
            << "No file that could be checked holds identifying metadata. The check was stopped before 2 "
               "files were read.";
        QTest::newRow("a check stopped before any file")
            << QStringList{"unread"} << false << "The check was stopped before 1 file was read.";
        // As they are, only findings that are not kept by choice count: two of the three files
        // hold one.
        QTest::newRow("files as they are: what they hold")
            << QStringList{"kept", "alarm", "kept alarm"} << true
            << "2 files still hold identifying metadata.";
        // A file whose only finding is kept by choice is no alarm in this mode, so the wording is
        // the same as for clean files.
        QTest::newRow("files as they are: what no box removes is no alarm")
            << QStringList{"kept", ""} << true << "All cleaned files are free of identifying metadata.";
    }

    void summary()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, asTheyAre);
        QFETCH(QString, summary);
        std::vector<FileFindings> results;
        // The same path serves every file, because the summary only counts.
        for (const QString& words : files)
            results.push_back(File(QStringLiteral("/p/f.jpg"), words));
        QCOMPARE(WhatIsLeftSummary(results,
                                   asTheyAre ? CheckedFiles::AsTheyAre : CheckedFiles::CleanedWithOptions),
                 summary);
    }

    void reportNamesAStoppedCheckOnce()
    {
        // Two files never reached and one that was read with nothing in it.
        const std::vector<FileFindings> files = {File(QStringLiteral("/p/a.jpg"), QStringLiteral("unread")),
                                                 File(QStringLiteral("/p/b.jpg"), QStringLiteral("unread")),
                                                 File(QStringLiteral("/p/c.jpg"), QString())};
        const QString report = WhatIsLeftReport(files);
        QVERIFY2(
            report.startsWith(QStringLiteral("No file that could be checked holds identifying metadata. The "
                                             "check was stopped before 2 files were read.\n")),
            qPrintable(report));
        // Unread files are not listed by name; they appear only in the count of the first line.
        QVERIFY2(!report.contains(QStringLiteral("a.jpg")) && !report.contains(QStringLiteral("b.jpg")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("1 file holds nothing identifying.")), qPrintable(report));
    }

    void reportNamesFileFindingAndReason()
    {
        std::vector<FileFindings> files = {File(QStringLiteral("/p/a.jpg"), QStringLiteral("kept")),
                                           File(QStringLiteral("/p/b.jpg"), QString()),
                                           File(QStringLiteral("/p/c.jpg"), QStringLiteral("error")),
                                           File(QStringLiteral("/p/d.png"), QString())};
        // The value has a newline and runs long, to test how the report flattens and shortens a
        // value.
        files[3].findings.push_back(
            {QStringLiteral("PNG"), QStringLiteral("Parameters"),
             QStringLiteral("a cat\nsitting on a mat, Steps: 20, Sampler: Euler a, CFG scale: "
                            "7, Seed: 42, Size: 512x512, Model: sd"),
             QStringLiteral("generator text"), false, kLeft});
        const QStringList lines = WhatIsLeftReport(files).split(QLatin1Char('\n'));
        // The first line is the summary. a.jpg, the error file and d.png account for its three
        // sentences, while b.jpg falls under "nothing identifying".
        QCOMPARE(lines.value(0),
                 QStringLiteral("1 file keeps data you chose to keep. 1 file holds data that could "
                                "not be removed. 1 file could not be checked."));
        // A file with findings is named on its own line, with the platform's separators, and its
        // findings follow, indented, as "kind: Group:Tag = value - reason".
        QVERIFY(lines.contains(QDir::toNativeSeparators(QStringLiteral("/p/a.jpg"))));
        QVERIFY(
            lines.contains(QStringLiteral("    location: GPS:GPSLatitude = 48.8584 - kept by your choice")));
        QVERIFY(lines.contains(QStringLiteral("    could not be checked: the file could not be opened")));
        // A file with nothing identifying is only counted, not named.
        QVERIFY(!lines.contains(QDir::toNativeSeparators(QStringLiteral("/p/b.jpg"))));
        QVERIFY(lines.contains(QStringLiteral("1 file holds nothing identifying.")));
        // A long value is cut, on one line.
        const QString prefix = QStringLiteral("    generator text: PNG:Parameters = a cat sitting on a mat");
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&prefix](const QString& l) { return l.startsWith(prefix); });
        QVERIFY(line != lines.end());
        // The value is cut and marked with "...", and the reason still follows; the tail of the
        // long value is gone.
        QVERIFY2(line->contains(QStringLiteral("... - could not be removed")), qPrintable(*line));
        QVERIFY2(!line->contains(QStringLiteral("Model: sd")), qPrintable(*line));
    }

    // ---- The whole check, with the real ExifTool ---------------------------------------------

    void cleanedFiles_data()
    {
        // Each row writes tags into a new picture with ExifTool, cleans it with the row's boxes
        // and compares the check's findings. Orient and Minor are ticked in every row, so
        // orientation and minor warnings take no part.
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("expected");

        // "#=" writes the numeric value. With Orient ticked, the orientation stays, and it is
        // never reported anyway.
        const QStringList artist = {"-IFD0:Artist=Bob", "-Orientation#=6"};
        QTest::newRow("TIFF Artist stays when the IFD0 box is clear")
            << "tif" << artist << "Other PS ICC Exif XMP GeoTIFF Orient Minor"
            << QStringList{"person | IFD0:Artist | " + kKept};
        QTest::newRow("TIFF Artist goes with the IFD0 box")
            << "tif" << artist << "Other PS ICC Exif XMP IFD0 GeoTIFF Orient Minor" << QStringList();

        const QStringList gps = {"-GPSLatitude=48.8584", "-GPSLatitudeRef=N", "-GPSLongitude=2.2945",
                                 "-GPSLongitudeRef=E", "-ExifIFD:DateTimeOriginal=2019:05:04 10:11:12"};
        // The expected list includes GPSVersionID, which the writes did not name, so ExifTool
        // added it when writing the GPS tags.
        QTest::newRow("JPEG GPS stays when GPS and Exif are clear")
            << "jpg" << gps << "Other XMP IPTC ICC PS Orient Minor"
            << QStringList{
                   "location | GPS:GPSVersionID | " + kKept, "location | GPS:GPSLatitudeRef | " + kKept,
                   "location | GPS:GPSLatitude | " + kKept,  "location | GPS:GPSLongitudeRef | " + kKept,
                   "location | GPS:GPSLongitude | " + kKept, "date | ExifIFD:DateTimeOriginal | " + kKept};
        // Ticking GPS removes the GPS directory while the Exif date stays, because Exif itself is
        // clear.
        QTest::newRow("JPEG GPS goes with the GPS box, the rest of Exif stays")
            << "jpg" << gps << "Other XMP IPTC ICC PS GPS Orient Minor"
            << QStringList{"date | ExifIFD:DateTimeOriginal | " + kKept};

        // ExifTool removes every PNG text chunk with the PNG group, whatever its keyword.
        const QStringList generator = {"-PNG:parameters=a cat, Steps: 20, Seed: 42",
                                       "-PNG:prompt={\"3\": {}}", "-PNG:Software=Stable Diffusion"};
        QTest::newRow("PNG generator text goes with All supported")
            << "png" << generator << "All Orient Minor" << QStringList();
        QTest::newRow("PNG generator text stays when Other is clear")
            << "png" << generator << "Exif XMP Orient Minor"
            << QStringList{"generator text | PNG:Parameters | " + kKept,
                           "generator text | PNG:Prompt | " + kKept,
                           "generator text | PNG:Software | " + kKept};

        // Only IPTC is ticked: Artist stays, kept by choice, while neither written orientation
        // appears among the findings.
        QTest::newRow("upright photo with Exif kept lists no orientation")
            << "jpg" << QStringList{"-Orientation#=6", "-XMP-tiff:Orientation#=6", "-IFD0:Artist=Bob"}
            << "IPTC Orient Minor" << QStringList{"person | IFD0:Artist | " + kKept};

        const QStringList phone = {"-Keys:GPSCoordinates#=48.8584 2.2945 35",
                                   "-UserData:GPSCoordinates#=48.8584 2.2945",
                                   "-XMP-exif:GPSLatitude=48.8584",
                                   "-Keys:Model=Tester 1",
                                   "-Keys:CreationDate=2021:05:06 09:08:09+02:00",
                                   "-UserData:Author=Jane Doe"};
        // The GPS box removes all three positions, including the XMP one. The headers' dates are
        // reported once with the video reason; creation date, author and model stay by choice.
        QTest::newRow("video: the GPS box takes the position, the headers keep their dates")
            << "mp4" << phone << "GPS Orient Minor"
            << QStringList{"date | QuickTime:Dates | " + kVideo, "date | Keys:CreationDate | " + kKept,
                           "person | UserData:Author | " + kKept, "device | Keys:Model | " + kKept};
        // Other removes the Keys and UserData atoms, positions included. The XMP position stays,
        // because XMP is clear.
        QTest::newRow("video: Other takes the atoms, XMP stays")
            << "mov" << phone << "Other Orient Minor"
            << QStringList{"date | QuickTime:Dates | " + kVideo,
                           "location | XMP-exif:GPSLatitude | " + kKept};
        QTest::newRow("video: All supported leaves only the headers' dates")
            << "3gp" << phone << "All Orient Minor" << QStringList{"date | QuickTime:Dates | " + kVideo};

        // The thumbnail is read as the picture it is, not only as its offset and length.
        const QString thumb = m_dir.filePath(QStringLiteral("thumb.jpg"));
        // A small JPEG made here to be embedded. The "<=" write reads the thumbnail's bytes from
        // this file.
        QVERIFY(TestImages::MakeImage(thumb, "JPEG", QSize(16, 12)));
        // Only GPS goes, so the thumbnail is kept by choice and is reported as one ThumbnailImage
        // finding.
        QTest::newRow("JPEG thumbnail kept by choice when only GPS goes")
            << "jpg" << QStringList{"-GPSLatitude=48.8584", "-GPSLatitudeRef=N", "-ThumbnailImage<=" + thumb}
            << "GPS Orient Minor" << QStringList{"embedded image | IFD1:ThumbnailImage | " + kKept};

        // Even with everything ticked, these IFD0 tags remain and get the TIFF-structure reason.
        QTest::newRow("TIFF IFD0 tags that no box names stay")
            << "tif"
            << QStringList{"-IFD0:CameraSerialNumber=SN9", "-IFD0:DateTimeOriginal=2019:05:04 10:11:12"}
            << "All Orient Minor"
            << QStringList{"device | IFD0:CameraSerialNumber | " + kTiff,
                           "date | IFD0:DateTimeOriginal | " + kTiff};
    }

    void cleanedFiles()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, writes);
        QFETCH(QString, boxes);
        QFETCH(QStringList, expected);
        // The same options drive both the cleaning and the check, as in a run, so "kept by choice"
        // and "left" are judged against the boxes the file was cleaned with.
        const CleanOptions options = Boxes(boxes);
        const QString input = Picture(extension, writes);
        QVERIFY(!input.isEmpty());
        const QString output = Clean(input, options);
        QVERIFY(!output.isEmpty());

        const std::vector<FileFindings> results = Check({output}, options);
        QCOMPARE(results.size(), size_t(1));
        // The path must be the cleaned output, exactly as passed to Check, and the file must have
        // been read without error.
        QCOMPARE(results[0].path, output);
        QCOMPARE(results[0].error, QString());
        expected.sort();
        QCOMPARE(Described(results[0].findings), expected);
    }

    // An Exif segment between the scans of a progressive JPEG stays where ExifTool cannot reach it;
    // the check looks there too, not only where ExifTool stops reading.
    void exifBetweenTheScansIsReported()
    {
        // The GPS write gives this picture an APP1 Exif segment to copy. The plain picture is the
        // one turned progressive, so its only metadata will be the copied segment.
        const QString exif = Picture(QStringLiteral("jpg"), {"-GPSLatitude=48.8584", "-GPSLatitudeRef=N"});
        const QString plain = Picture(QStringLiteral("jpg"), {});
        QVERIFY(!exif.isEmpty() && !plain.isEmpty());
        const QString progressive = m_dir.filePath(QStringLiteral("progressive.jpg"));
        QProcess jpegtran;
        jpegtran.setStandardInputFile(plain);
        jpegtran.setStandardOutputFile(progressive);
        // jpegtran must be on PATH. It reads the plain picture from standard input and writes the
        // progressive copy to standard output.
        jpegtran.start(QStringLiteral("jpegtran"), {QStringLiteral("-progressive")});
        QVERIFY(jpegtran.waitForFinished(60000) && jpegtran.exitCode() == 0);
        const QByteArray withExif = TestSupport::ReadAll(exif);
        // The first APP1 marker. It cannot be at offset 0, because a JPEG starts with its SOI
        // marker.
        const qsizetype app1 = withExif.indexOf("\xff\xe1");
        QVERIFY(app1 > 0);
        // The two bytes after the marker hold the big-endian segment length, which counts those
        // two bytes but not the marker, hence the added 2. A length of 0x0100 copies 258 bytes.
        const QByteArray segment =
            withExif.mid(app1, 2 + ((uchar(withExif[app1 + 2]) << 8) | uchar(withExif[app1 + 3])));
        QByteArray data = TestSupport::ReadAll(progressive);
        // The search for a start-of-scan marker begins past the first one, and the segment is
        // inserted before the second, so it sits between two scans.
        const qsizetype secondScan = data.indexOf("\xff\xda", data.indexOf("\xff\xda") + 2);
        QVERIFY(secondScan > 0);
        data.insert(secondScan, segment);
        const QString input = m_dir.filePath(QStringLiteral("exif-between-scans.jpg"));
        QVERIFY(TestSupport::WriteAll(input, data));

        const CleanOptions options = Boxes(QStringLiteral("All Orient Minor"));
        const QString output = Clean(input, options);
        QVERIFY(!output.isEmpty());
        const std::vector<FileFindings> results = Check({output}, options);
        QCOMPARE(results.size(), size_t(1));
        QCOMPARE(
            Described(results[0].findings),
            QStringList{"metadata inside the image data | ImageData:APP1 | could not be removed (ExifTool "
                        "cannot remove a segment inside the image data)"});
    }

    void everyCategoryLeavesNothing_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("JPEG") << "jpg";
        QTest::newRow("PNG") << "png";
        QTest::newRow("TIFF") << "tif";
    }

    void everyCategoryLeavesNothing()
    {
        QFETCH(QString, extension);
        // The orientation is written first, so ticking Orient has something to keep while
        // everything else is removed.
        const QString input = Picture(extension, {QStringLiteral("-Orientation#=6")});
        QVERIFY(!input.isEmpty());
        QString error;
        QVERIFY2(TestImages::AddRichMetadata(input, &error), qPrintable(error));
        // The rich metadata must really be present, or an empty result after cleaning would prove
        // nothing.
        QVERIFY(TestImages::Tags(input).contains(QStringLiteral("GPS:GPSLatitude")));
        const CleanOptions options = Boxes(QStringLiteral("All APP14 Orient Minor"));
        const QString output = Clean(input, options);
        QVERIFY(!output.isEmpty());

        // Before cleaning the same check finds plenty; after, nothing.
        const std::vector<FileFindings> results = Check({input, output}, options);
        QCOMPARE(results.size(), size_t(2));
        QVERIFY(HasAlarms(results[0]));
        QCOMPARE(Described(results[1].findings), QStringList());
        QCOMPARE(results[1].error, QString());
        // The summary is built for the cleaned file alone.
        QCOMPARE(WhatIsLeftSummary({results[1]}),
                 QStringLiteral("All cleaned files are free of identifying metadata."));
    }

    void dataAfterTheImage_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("stays when Other is clear")
            << "Exif XMP IPTC ICC PS Orient Minor" << QStringList{"trailing data | Trailer:All | " + kKept};
        QTest::newRow("goes with All supported") << "All Orient Minor" << QStringList();
    }

    void dataAfterTheImage()
    {
        QFETCH(QString, boxes);
        QFETCH(QStringList, expected);
        const QString input = Picture(QStringLiteral("jpg"), {});
        QVERIFY(!input.isEmpty());
        // The bytes appended after the JPEG's end form a trailer, which the check reports as
        // trailing data.
        QFile file(input);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write("camera's private block") > 0);
        file.close();
        const CleanOptions options = Boxes(boxes);
        const QString output = Clean(input, options);
        QVERIFY(!output.isEmpty());

        const std::vector<FileFindings> results = Check({output}, options);
        QCOMPARE(results.size(), size_t(1));
        QCOMPARE(results[0].error, QString());
        QCOMPARE(Described(results[0].findings), expected);
    }

    void contentCredentialsInAPng_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::newRow("All supported") << "All Orient Minor";
        QTest::newRow("Other") << "Other Exif Orient Minor";
    }

    void contentCredentialsInAPng()
    {
        // ExifTool deletes them from a PNG from 12.68 on: an older one leaves them, and the
        // check says which version would not.
        QFETCH(QString, boxes);
        // A picture with no writes, so the only metadata to find is the caBX chunk added next.
        const QString input = Picture(QStringLiteral("png"), {});
        QVERIFY(!input.isEmpty());
        QVERIFY(AddContentCredentials(input));
        // ExifTool must read the added chunk as JUMBF, or the rest of the test would check
        // nothing.
        QVERIFY(TestImages::Tags(input).contains(QStringLiteral("JUMBF:JUMDLabel")));
        const CleanOptions options = Boxes(boxes);
        const QString output = Clean(input, options);
        QVERIFY(!output.isEmpty());

        const std::vector<FileFindings> results = Check({output}, options);
        QCOMPARE(results.size(), size_t(1));
        // The version string is compared as a number, so an ExifTool older than the PNG threshold
        // takes the first branch and a newer one the second.
        if (m_version.toDouble() < 12.68) {
            QCOMPARE(Described(results[0].findings),
                     QStringList{"content credentials | JUMBF:All | could not be removed (ExifTool 12.68 or "
                                 "newer removes it; this is " +
                                 m_version + ")"});
            QCOMPARE(WhatIsLeftSummary(results),
                     QStringLiteral("1 file holds data that could not be removed."));
        } else {
            QCOMPARE(Described(results[0].findings), QStringList());
            // With a new enough ExifTool, the tag must be gone from the file itself, not only from
            // the findings.
            QVERIFY(!TestImages::Tags(output).contains(QStringLiteral("JUMBF:JUMDLabel")));
        }
    }

    void downloadOriginIsReported()
    {
#ifdef Q_OS_LINUX
        // Attributes are set on the cleaned output, so they stand for what a download leaves on a
        // file.
        const CleanOptions options = Boxes(QStringLiteral("All Orient Minor"));
        const QString output = Clean(Picture(QStringLiteral("jpg"), {}), options);
        QVERIFY(!output.isEmpty());
        // The cleaned file starts with no attributes, so everything read later comes from the
        // setxattr calls below.
        QCOMPARE(Platform::ExtendedAttributes(output), (QMap<QString, QString>()));
        const QByteArray name = QFile::encodeName(output);
        const QByteArray url = "https://example.invalid/photo.jpg";
        if (setxattr(name.constData(), "user.xdg.origin.url", url.constData(),
                     static_cast<size_t>(url.size()), 0) != 0) {
            // A file system without user attributes skips the test. Any other failure fails it
            // with the system's message.
            if (errno == ENOTSUP)
                QSKIP("this file system keeps no user attributes");
            QFAIL(qPrintable(QString::fromLocal8Bit(strerror(errno))));
        }
        // The MIME type is added so that the check is shown to report the origin URL alone.
        const QByteArray type = "image/jpeg";
        QCOMPARE(setxattr(name.constData(), "user.mime_type", type.constData(),
                          static_cast<size_t>(type.size()), 0),
                 0);
        const QMap<QString, QString> attributes = Platform::ExtendedAttributes(output);
        QCOMPARE(attributes.value(QStringLiteral("user.xdg.origin.url")), QString::fromLatin1(url));
        QCOMPARE(attributes.value(QStringLiteral("user.mime_type")), QStringLiteral("image/jpeg"));

        const std::vector<FileFindings> results = Check({output}, options);
        QCOMPARE(results.size(), size_t(1));
        QCOMPARE(results[0].findings.size(), size_t(1));
        const Finding& finding = results[0].findings[0];
        QCOMPARE(finding.group, QStringLiteral("xattr"));
        QCOMPARE(finding.tag, QStringLiteral("user.xdg.origin.url"));
        QCOMPARE(finding.value, QString::fromLatin1(url));
        QCOMPARE(finding.kind, QStringLiteral("download origin"));
        // The finding is not kept by choice, although All is ticked.
        QVERIFY(!finding.keptByChoice);
#else
        QSKIP("extended attributes are read on Linux only");
#endif
    }

    void manyFilesKeepTheirOrderAndErrors()
    {
        const QString picture = Picture(QStringLiteral("jpg"), {QStringLiteral("-GPSLatitude=48.8584")});
        QVERIFY(!picture.isEmpty());
        // More than one command's worth, with a missing and an empty file among them.
        const int count = WhatIsLeftCheck::kFilesPerCommand + 6;
        const int missing = 5;
        const int empty = WhatIsLeftCheck::kFilesPerCommand + 2;
        QStringList files;
        for (int i = 0; i < count; ++i) {
            // Names are zero-padded to three digits (005.jpg), so the list order matches the name
            // order.
            const QString file =
                m_dir.filePath(QStringLiteral("many/%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
            files << file;
            // The missing file is listed but never created.
            if (i == missing)
                continue;
            if (i == empty)
                TestSupport::MakeFile(file, QByteArray());
            else
                TestSupport::MakeFile(file, TestSupport::ReadAll(picture));
        }
        const std::vector<FileFindings> results = Check(files, Boxes(QStringLiteral("All Minor")));
        QCOMPARE(results.size(), size_t(count));
        for (int i = 0; i < count; ++i) {
            const FileFindings& result = results[size_t(i)];
            // Results must come back in the order the files were given, even when they were split
            // over several commands and workers.
            QCOMPARE(result.path, files.at(i));
            if (i == missing || i == empty) {
                QVERIFY2(!result.error.isEmpty(), qPrintable(result.path));
                QVERIFY(result.findings.empty());
            } else {
                QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
                QVERIFY(HasAlarms(result));
            }
        }
        QVERIFY2(results[size_t(missing)].error.contains(QStringLiteral("could not be opened")),
                 qPrintable(results[size_t(missing)].error));
        QVERIFY2(results[size_t(empty)].error.contains(QStringLiteral("File is empty")),
                 qPrintable(results[size_t(empty)].error));
        // Every file except the two that failed still holds the GPS latitude after no cleaning, so
        // the count is count - 2.
        QCOMPARE(WhatIsLeftSummary(results),
                 QStringLiteral("%1 files hold data that could not be removed. 2 files could not be checked.")
                     .arg(count - 2));
    }

    void aFewFilesAreSharedOutOverTheWorkers()
    {
        const QString picture = Picture(QStringLiteral("jpg"), {QStringLiteral("-GPSLatitude=48.8584")});
        QVERIFY(!picture.isEmpty());
        QStringList files;
        for (int i = 0; i < 8; ++i)
            files << TestSupport::MakeFile(m_dir.filePath(QStringLiteral("shared/%1.jpg").arg(i)),
                                           TestSupport::ReadAll(picture));
        ExifToolSetup setup;
        // This pool gets its own four workers, so the worker count is not shared with m_pool.
        setup.program = FindExifTool();
        ExifToolPool pool(setup, 4);
        WhatIsLeftCheck check(pool);
        QSignalSpy finished(&check, &WhatIsLeftCheck::Finished);
        check.Start(files, Boxes(QStringLiteral("All Minor")));
        // Workers start as commands need them: four commands of two files each.
        QCOMPARE(pool.WorkerCount(), 4);
        QVERIFY(finished.wait(240000));
        QCOMPARE(check.Results().size(), size_t(8));
        // Every file is a copy of the same GPS picture, so each must come back with no error and
        // with leftovers.
        for (const FileFindings& result : check.Results())
            QVERIFY2(result.error.isEmpty() && HasAlarms(result), qPrintable(result.path));
    }

    void anEmptyListFinishesToo()
    {
        WhatIsLeftCheck check(*m_pool);
        QSignalSpy finished(&check, &WhatIsLeftCheck::Finished);
        // With no files at all, the check still counts as running right after Start.
        check.Start({}, CleanOptions());
        QVERIFY(check.IsRunning());
        // The Finished signal arrives later, from the event loop, so a spy attached after Start
        // still catches it, and it comes exactly once.
        QVERIFY(finished.wait());
        QCOMPARE(finished.count(), 1);
        QVERIFY(check.Results().empty());
    }
};

// A console application without a GUI still runs the event loop that the spies' waits depend on.
QTEST_GUILESS_MAIN(tst_WhatIsLeft)
#include "tst_WhatIsLeft.moc"
