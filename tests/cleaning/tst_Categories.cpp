// Proves the category arguments with the real ExifTool: every ticked category is gone from
// the output, and every clear one that no ticked category implies is still there.
#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "engine/OptionRules.h"
#include "engine/WhatIsLeft.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

// One box of the metadata page and the tag that shows its category in the fixture.
struct Category
{
    const char* name;
    CategoryBox box;
    const char* marker; // "Group:" prefix or "Group:Tag"
};

const Category kCategories[] = {
    {"Exif", kBoxExif, "ExifIFD:DateTimeOriginal"},
    {"GPS", kBoxGps, "GPS:"},
    {"Thumb", kBoxThumbnail, "IFD1:ThumbnailImage"},
    {"XMP", kBoxXmp, "XMP-dc:Title"},
    {"IPTC", kBoxIptc, "IPTC:City"},
    {"ICC", kBoxIcc, "ICC_Profile:"},
    {"Other", kBoxOther, "Comment"},
    {"Photoshop", kBoxPhotoshop, "Photoshop:URL"},
    {"APP14", kBoxAdobeApp14, "Adobe:"},
};
constexpr int kCategoryCount = static_cast<int>(sizeof(kCategories) / sizeof(kCategories[0]));

bool Has(const QStringList& tags, const char* marker)
{
    const QString m = QString::fromLatin1(marker);
    for (const QString& tag : tags) {
        if (m.endsWith(QLatin1Char(':')) ? tag.startsWith(m)
                                         : (tag == m || tag.endsWith(QLatin1Char(':') + m)))
            return true;
    }
    return false;
}

CleanOptions FromBits(int bits)
{
    CleanOptions o;
    o.chkCleanAll = false;
    o.categories.Set(kBoxTiffIfd0, false);
    o.categories.Set(kBoxGeoTiff, false);
    o.chkIgnoreMinorWarnings = false;
    for (int i = 0; i < kCategoryCount; ++i)
        o.categories.Set(kCategories[i].box, (bits & (1 << i)) != 0);
    return o;
}

QString Describe(const CleanOptions& o)
{
    if (o.chkCleanAll)
        return QStringLiteral("All supported");
    QStringList ticked;
    for (const Category& c : kCategories)
        if (o.categories.Has(c.box))
            ticked << QString::fromLatin1(c.name);
    return ticked.join(QLatin1Char(' '));
}

// Every combination of the boxes above (with at least one ticked), then "All supported".
QList<CleanOptions> EveryCombination()
{
    QList<CleanOptions> sets;
    for (int bits = 1; bits < (1 << kCategoryCount); ++bits)
        sets << FromBits(bits);
    CleanOptions all = FromBits(0);
    all.chkCleanAll = true;
    all.categories.Set(kBoxAdobeApp14, true);
    sets << all;
    return sets;
}

// "group:tag" of the findings kept by choice (or of the others).
QSet<QString> Keys(const std::vector<Finding>& findings, bool keptByChoice)
{
    QSet<QString> keys;
    for (const Finding& finding : findings) {
        if (finding.keptByChoice == keptByChoice)
            keys.insert(finding.group + QLatin1Char(':') + finding.tag);
    }
    return keys;
}

QString Join(const QSet<QString>& keys)
{
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    return sorted.join(QStringLiteral(", "));
}

// Whether a category must be gone after cleaning with o.
bool MustBeGone(const CleanOptions& o, const Category& c)
{
    if (o.chkCleanAll)
        return c.box != kBoxAdobeApp14;
    if (o.categories.Has(c.box))
        return true;
    // Exif holds GPS and the thumbnail; the Photoshop block holds IPTC.
    if (o.categories.Has(kBoxExif) && (c.box == kBoxGps || c.box == kBoxThumbnail))
        return true;
    return o.categories.Has(kBoxPhotoshop) && c.box == kBoxIptc;
}

// What a video's boxes remove: each marker of the video fixture with the boxes that take it.
// The Exif box takes GPS with it, as in a photo; "-all=" (the Other box) takes every atom but
// not XMP, which has its own box; the headers' dates stay whatever is ticked.
enum VideoBox : unsigned
{
    kExif = 1u << 0,
    kGps = 1u << 1,
    kXmp = 1u << 2,
    kOther = 1u << 3,
    kAll = 1u << 4,
};

struct VideoMarker
{
    const char* tag;
    unsigned removedBy;
};

const VideoMarker kVideoMarkers[] = {
    {"Keys:GPSCoordinates", kExif | kGps | kOther | kAll},
    {"ItemList:GPSCoordinates", kExif | kGps | kOther | kAll},
    {"UserData:GPSCoordinates", kExif | kGps | kOther | kAll},
    {"XMP-exif:GPSLatitude", kExif | kGps | kXmp | kAll},
    {"XMP-dc:Title", kXmp | kAll},
    {"Keys:Model", kOther | kAll},
    {"Keys:CreationDate", kOther | kAll},
    {"UserData:Author", kOther | kAll},
    {"QuickTime:CreateDate", 0},
    {"Track1:CompressorID", 0},
};

CleanOptions VideoOptions(unsigned boxes)
{
    CleanOptions o;
    o.chkCleanAll = (boxes & kAll) != 0;
    o.categories = CategoryFlags();
    o.categories.Set(kBoxExif, (boxes & kExif) != 0);
    o.categories.Set(kBoxGps, (boxes & kGps) != 0);
    o.categories.Set(kBoxXmp, (boxes & kXmp) != 0);
    o.categories.Set(kBoxOther, (boxes & kOther) != 0);
    o.chkIgnoreMinorWarnings = false;
    return o;
}

} // namespace

class tst_Categories : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ExifToolPool> m_pool;

    // Cleans fixture once per option set, on the engine's workers; returns the outputs, named
    // after stem.
    QStringList CleanEach(const QString& fixture, const QList<CleanOptions>& sets, const QString& stem)
    {
        QStringList outputs;
        const QString extension = QFileInfo(fixture).suffix();
        int unanswered = 0;
        QObject::connect(m_pool.get(), &IExifToolRunner::Finished, this,
                         [&unanswered](int, const ExifToolReply&) { --unanswered; });
        for (int i = 0; i < sets.size(); ++i) {
            const QString output =
                m_dir.filePath(QStringLiteral("out/%1_%2.%3").arg(stem).arg(i).arg(extension));
            outputs << output;
            ExifToolCommand command;
            // The output named by a pattern, as a cleaning run names its batches: ExifTool 12.57
            // refuses an exact ".webp" output name.
            command.arguments = CategoryArguments(sets.at(i)) + KindArguments(sets.at(i), fixture);
            command.arguments << QStringLiteral("-o")
                              << output.chopped(extension.size()) + QStringLiteral("%e") << fixture;
            m_pool->Submit(command);
            ++unanswered;
        }
        const bool done = QTest::qWaitFor([&unanswered] { return unanswered == 0; }, 600000);
        m_pool->disconnect(this);
        return done ? outputs : QStringList();
    }

    // ExifTool's objects for the files, read the way the check reads them, by path.
    QHash<QString, QJsonObject> ReadForTheCheck(const QStringList& files)
    {
        ExifToolCommand command;
        command.arguments = WhatIsLeftReadArguments(files) + files;
        ExifToolReply reply;
        const int asked = m_pool->Submit(command);
        QObject::connect(m_pool.get(), &IExifToolRunner::Finished, this,
                         [&reply, asked](int id, const ExifToolReply& answer) {
                             if (id == asked)
                                 reply = answer;
                         });
        if (!QTest::qWaitFor([&reply] { return reply.ending != ExifToolReply::Ending::NotSent; }, 600000))
            return {};
        m_pool->disconnect(this);
        QHash<QString, QJsonObject> byPath;
        for (const QJsonValue& entry : QJsonDocument::fromJson(reply.output.toUtf8()).array()) {
            const QJsonObject tags = entry.toObject();
            const QString path = tags.value(QStringLiteral("SourceFile")).toString();
            byPath.insert(path, WithJpegTrailer(tags, path));
        }
        return byPath;
    }

    // Every ticked category is gone from the outputs, and every clear one that no ticked one
    // implies is still there.
    void Check(const QString& fixture, const QList<CleanOptions>& sets, QStringList outputs = {})
    {
        const QStringList before = TestImages::Tags(fixture);
        if (outputs.isEmpty())
            outputs = CleanEach(fixture, sets, QFileInfo(fixture).suffix());
        QCOMPARE(outputs.size(), sets.size());
        const QMap<QString, QStringList> byPath = TestImages::TagsOfFiles(outputs);
        QList<QStringList> after;
        for (const QString& output : outputs)
            after << byPath.value(output);
        for (int i = 0; i < sets.size(); ++i) {
            QVERIFY2(!after.at(i).isEmpty(),
                     qPrintable(QStringLiteral("no output for ") + Describe(sets.at(i))));
            for (const Category& c : kCategories) {
                if (!Has(before, c.marker))
                    continue;
                const bool gone = MustBeGone(sets.at(i), c);
                QVERIFY2(Has(after.at(i), c.marker) != gone,
                         qPrintable(QStringLiteral("%1 with [%2]: %3 should be %4")
                                        .arg(QFileInfo(fixture).fileName(), Describe(sets.at(i)),
                                             QString::fromLatin1(c.name), gone ? "gone" : "kept")));
            }
        }
    }

    // What the check of what is left counts as kept by choice is exactly what ExifTool left.
    void CheckAgreesWithWhatIsLeft(const QString& fixture, const QList<CleanOptions>& sets,
                                   const QStringList& outputs)
    {
        QCOMPARE(outputs.size(), sets.size());
        const QHash<QString, QJsonObject> tags = ReadForTheCheck(QStringList{fixture} + outputs);
        QCOMPARE(tags.size(), outputs.size() + 1);
        // Each box alone removes something the check sees in the fixture.
        for (CategoryBox box :
             {kBoxExif, kBoxGps, kBoxThumbnail, kBoxXmp, kBoxIptc, kBoxOther, kBoxPhotoshop}) {
            CleanOptions one = FromBits(0);
            one.categories.Set(box, true);
            QVERIFY2(!Keys(FindingsFor(tags.value(fixture), {}, one), false).isEmpty(),
                     CategoryRuleFor(box).objectName);
        }
        for (int i = 0; i < sets.size(); ++i) {
            const CleanOptions& options = sets.at(i);
            const std::vector<Finding> before = FindingsFor(tags.value(fixture), {}, options);
            const std::vector<Finding> left = FindingsFor(tags.value(outputs.at(i)), {}, options);
            const QString what = Describe(options);
            // Nothing the check counts as removed by the boxes stayed...
            QVERIFY2(
                Keys(left, false).isEmpty(),
                qPrintable(what + QStringLiteral(": left although removed: ") + Join(Keys(left, false))));
            // ...and everything it counts as kept by choice did.
            const QSet<QString> kept = Keys(before, true);
            const QSet<QString> leftKeys = Keys(left, true);
            QVERIFY2(leftKeys.contains(kept),
                     qPrintable(what + QStringLiteral(": gone although kept: ") + Join(kept - leftKeys)));
            QVERIFY2(!leftKeys.intersects(Keys(before, false)), qPrintable(what));
        }
    }

private slots:
    void initTestCase()
    {
        if (const QString missing = TestImages::ChosenExifToolMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY2(!TestImages::ExifTool({QStringLiteral("-ver")}).isEmpty(),
                 qPrintable(ExifToolMissingMessage()));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
        ExifToolSetup setup;
        setup.program = TestImages::ExifToolProgram();
        m_pool = std::make_unique<ExifToolPool>(setup);
    }

    void everyCombinationOnARichJpeg()
    {
        // A fixture with tags in every category, identifying ones among them.
        const QString fixture = m_dir.filePath(QStringLiteral("rich.jpg"));
        const QString thumb = m_dir.filePath(QStringLiteral("thumb.jpg"));
        QVERIFY(TestImages::MakeImage(fixture) && TestImages::MakeImage(thumb, "JPEG", QSize(16, 12)));
        QString error;
        QVERIFY2(TestImages::AddRichMetadata(fixture, &error), qPrintable(error));
        QVERIFY2(
            !TestImages::ExifTool(
                 {QStringLiteral("-overwrite_original"), QStringLiteral("-IFD0:Artist=Jane"),
                  QStringLiteral("-ExifIFD:BodySerialNumber=12345"), QStringLiteral("-XMP-dc:Creator=Jane"),
                  QStringLiteral("-XMP-exif:GPSLatitude=48.8584"), QStringLiteral("-IPTC:By-line=Jane"),
                  QStringLiteral("-PhotoshopThumbnail<=") + thumb, fixture},
                 &error)
                 .isNull(),
            qPrintable(error));
        const QStringList tags = TestImages::Tags(fixture);
        for (const Category& c : kCategories)
            QVERIFY2(Has(tags, c.marker), c.name);

        const QList<CleanOptions> sets = EveryCombination();
        const QStringList outputs = CleanEach(fixture, sets, QStringLiteral("jpg"));
        Check(fixture, sets, outputs);
        CheckAgreesWithWhatIsLeft(fixture, sets, outputs);
    }

    void sixCasesOnOtherFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("PNG") << "png";
        QTest::newRow("TIFF") << "tif";
        QTest::newRow("WebP") << "webp";
        QTest::newRow("AVIF") << "avif";
        QTest::newRow("GIF") << "gif";
        QTest::newRow("APNG") << "apng";
    }

    void sixCasesOnOtherFormats()
    {
        QFETCH(QString, format);
        const QString fixture = m_dir.filePath(QStringLiteral("rich.") + format);
        QString error;
        if (format == QLatin1String("png") || format == QLatin1String("tif"))
            QVERIFY(TestImages::MakeImage(fixture, format == QLatin1String("png") ? "PNG" : "TIFF"));
        else
            QVERIFY2(TestImages::MakeWithTools(fixture, &error), qPrintable(error));
        // Some of the categories cannot be written into some formats; the check looks only at
        // those the fixture holds, and it must hold some.
        QVERIFY2(TestImages::AddRichMetadata(fixture, &error), qPrintable(error));
        QVERIFY(Has(TestImages::Tags(fixture), "XMP-dc:Title"));
        auto bitsOf = [](std::initializer_list<const char*> names) {
            int bits = 0;
            for (const char* name : names)
                for (int i = 0; i < kCategoryCount; ++i)
                    if (qstrcmp(kCategories[i].name, name) == 0)
                        bits |= 1 << i;
            return bits;
        };
        CleanOptions all = FromBits(0);
        all.chkCleanAll = true;
        Check(fixture,
              {all, FromBits(bitsOf({"Other", "Photoshop", "ICC", "Exif", "XMP"})),
               FromBits(bitsOf({"Other", "GPS", "IPTC"})), FromBits(bitsOf({"Other", "Exif", "Photoshop"})),
               FromBits(bitsOf({"GPS", "XMP"})), FromBits(bitsOf({"IPTC", "ICC"}))});
    }

    void everyCombinationOnAVideo_data()
    {
        QTest::addColumn<QString>("format");
        for (const char* format : {"mp4", "mov", "m4v", "3gp", "3g2"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }

    void everyCombinationOnAVideo()
    {
        QFETCH(QString, format);
        const QString fixture = m_dir.filePath(QStringLiteral("phone.") + format);
        QString error;
        QVERIFY2(TestImages::MakeWithTools(fixture, &error), qPrintable(error));
        QVERIFY2(TestImages::AddVideoMetadata(fixture, &error), qPrintable(error));
        const QStringList before = TestImages::Tags(fixture);
        for (const VideoMarker& marker : kVideoMarkers)
            QVERIFY2(Has(before, marker.tag), marker.tag);

        QList<CleanOptions> sets;
        QList<unsigned> boxes;
        for (unsigned bits = 1; bits < kAll; ++bits)
            boxes << bits;
        boxes << kAll;
        for (unsigned bits : boxes) {
            sets << VideoOptions(bits);
            // Keeping photos upright copies a tag back after the deletions; it must not undo
            // them in a video.
            sets.last().chkKeepOrientation = true;
        }
        const QStringList outputs = CleanEach(fixture, sets, format);
        QCOMPARE(outputs.size(), sets.size());
        const QMap<QString, QStringList> byPath = TestImages::TagsOfFiles(outputs);
        QList<QStringList> after;
        for (const QString& output : outputs)
            after << byPath.value(output);
        for (int i = 0; i < sets.size(); ++i) {
            for (const VideoMarker& marker : kVideoMarkers) {
                const bool gone = (marker.removedBy & boxes.at(i)) != 0;
                QVERIFY2(Has(after.at(i), marker.tag) != gone,
                         qPrintable(QStringLiteral("%1 with [%2]: %3 should be %4")
                                        .arg(format, Describe(sets.at(i)), QString::fromLatin1(marker.tag),
                                             gone ? "gone" : "kept")));
            }
        }
    }

    void geoTiffTiesToTheMapGoWithTheirBox_data()
    {
        QTest::addColumn<bool>("geoTiff");
        QTest::newRow("GeoTIFF ticked") << true;
        QTest::newRow("GeoTIFF clear") << false;
    }

    void geoTiffTiesToTheMapGoWithTheirBox()
    {
        // The tags that place a TIFF on a map are location data: the GeoTIFF box removes them
        // along with GeoTIFF's keys, and keeps them when it is clear.
        QFETCH(bool, geoTiff);
        const QString fixture = m_dir.filePath(QStringLiteral("map.tif"));
        QVERIFY(TestImages::MakeImage(fixture, "TIFF"));
        QString error;
        QVERIFY2(!TestImages::ExifTool({QStringLiteral("-overwrite_original"),
                                        QStringLiteral("-ModelTiePoint=0 0 0 10.5 47.3 0"),
                                        QStringLiteral("-PixelScale=0.001 0.001 0"),
                                        QStringLiteral("-GeoTiffAsciiParams=WGS 84|"), fixture},
                                       &error)
                      .isNull(),
                 qPrintable(error));
        CleanOptions options = FromBits(0);
        options.categories.Set(kBoxGeoTiff, geoTiff);
        const QString output = m_dir.filePath(QStringLiteral("map_out.tif"));
        QFile::remove(output);
        QStringList arguments = CategoryArguments(options);
        arguments << QStringLiteral("-o") << output << fixture;
        QVERIFY2(!TestImages::ExifTool(arguments, &error).isNull(), qPrintable(error));
        const QStringList tags = TestImages::Tags(output);
        for (const char* tag : {"IFD0:ModelTiePoint", "IFD0:PixelScale", "IFD0:GeoTiffAsciiParams"})
            QCOMPARE(tags.contains(QString::fromLatin1(tag)), !geoTiff);
    }
};

QTEST_GUILESS_MAIN(tst_Categories)
#include "tst_Categories.moc"
