// The category table against the rules it replaced, frozen here as they were written out by
// hand: for every combination of boxes the table gives the same ExifTool lines, the same
// verdict on what the check counts as removed, the same enabling of the page's boxes and the
// same "nothing chosen" answer.
#include "engine/CleaningRun.h"
#include "engine/OptionRules.h"

#include <QtTest>

namespace {

constexpr unsigned kBoxCount = 11;

// The lines as they were made before the table (frozen; do not change).
QStringList FrozenCategoryArguments(const CleanOptions& o)
{
    QStringList lines;
    auto addGeoTiff = [&lines] {
        lines << QStringLiteral("-geotiff*=") << QStringLiteral("-ModelTiePoint=")
              << QStringLiteral("-PixelScale=") << QStringLiteral("-ModelTransform=");
    };
    auto addExtras = [&lines, &o, &addGeoTiff] {
        if (o.chkCleanTiffIdf0)
            lines << QStringLiteral("-CommonIFD0=");
        if (o.chkCleanGeoTiff)
            addGeoTiff();
        if (o.chkCleanAdobeApp14)
            lines << QStringLiteral("-Adobe:All=");
    };
    if (o.chkCleanAll) {
        lines << QStringLiteral("-all=") << QStringLiteral("-CommonIFD0=");
        addGeoTiff();
    } else if (o.chkCleanOther && o.chkCleanPhotoshop && o.chkCleanICC && o.chkCleanExif && o.chkCleanXMP) {
        lines << QStringLiteral("-all=");
        addExtras();
    } else if (o.chkCleanOther) {
        lines << QStringLiteral("-all=");
        addExtras();
        if (!o.chkCleanExif) {
            lines << QStringLiteral("--exif:all");
            if (o.chkCleanExifGPS)
                lines << QStringLiteral("-exif:gps:all=");
            if (o.chkCleanThumbnail)
                lines << QStringLiteral("-ThumbnailImage=") << QStringLiteral("-PreviewImage=");
        }
        if (!o.chkCleanPhotoshop) {
            lines << QStringLiteral("--Photoshop:all");
            lines << (o.chkCleanIPTC ? QStringLiteral("-iptc:all=") : QStringLiteral("--iptc:all"));
        }
        if (!o.chkCleanICC)
            lines << QStringLiteral("--ICC_Profile:all");
        if (!o.chkCleanXMP)
            lines << QStringLiteral("--xmp:all");
    } else {
        if (o.chkCleanExif)
            lines << QStringLiteral("-exif:all=");
        if (o.chkCleanExifGPS)
            lines << QStringLiteral("-gps:all=");
        if (o.chkCleanThumbnail)
            lines << QStringLiteral("-ThumbnailImage=") << QStringLiteral("-PreviewImage=");
        if (o.chkCleanPhotoshop)
            lines << QStringLiteral("-Photoshop:all=");
        if (o.chkCleanIPTC)
            lines << QStringLiteral("-iptc:all=");
        if (o.chkCleanICC)
            lines << QStringLiteral("-ICC_Profile:all=");
        if (o.chkCleanXMP)
            lines << QStringLiteral("-xmp:all=");
        addExtras();
    }
    const bool removesExif =
        lines.contains(QStringLiteral("-exif:all=")) ||
        (lines.contains(QStringLiteral("-all=")) && !lines.contains(QStringLiteral("--exif:all")));
    if (o.chkKeepOrientation && removesExif)
        lines << QStringLiteral("-tagsFromFile") << QStringLiteral("@")
              << QStringLiteral("-IFD0:Orientation");
    if (o.chkIgnoreMinorWarnings)
        lines << QStringLiteral("-m");
    return lines;
}

// What the check counted as removed before the table (frozen).
bool FrozenBoxRemoves(const CleanOptions& o, unsigned box)
{
    if (o.chkCleanAll)
        return box != kBoxAdobeApp14;
    switch (box) {
    case kBoxExif:
        return o.chkCleanExif;
    case kBoxGps:
        return o.chkCleanExif || o.chkCleanExifGPS;
    case kBoxThumbnail:
        return o.chkCleanExif || o.chkCleanThumbnail;
    case kBoxXmp:
        return o.chkCleanXMP;
    case kBoxIptc:
        return o.chkCleanIPTC || o.chkCleanPhotoshop;
    case kBoxIcc:
        return o.chkCleanICC;
    case kBoxOther:
        return o.chkCleanOther;
    case kBoxTiffIfd0:
        return o.chkCleanTiffIdf0;
    case kBoxPhotoshop:
        return o.chkCleanPhotoshop;
    case kBoxGeoTiff:
        return o.chkCleanGeoTiff;
    case kBoxAdobeApp14:
        return o.chkCleanAdobeApp14;
    default:
        return false;
    }
}

// The metadata page's enabling before the table (frozen).
bool FrozenEnabled(const CleanOptions& o, unsigned box)
{
    if (o.chkCleanAll)
        return false;
    if (box == kBoxGps || box == kBoxThumbnail)
        return !o.chkCleanExif;
    if (box == kBoxIptc)
        return !o.chkCleanPhotoshop;
    return true;
}

bool FrozenAnyChosen(const CleanOptions& o)
{
    return o.chkCleanAll || o.chkCleanExif || o.chkCleanExifGPS || o.chkCleanThumbnail || o.chkCleanXMP ||
           o.chkCleanIPTC || o.chkCleanICC || o.chkCleanOther || o.chkCleanTiffIdf0 || o.chkCleanPhotoshop ||
           o.chkCleanGeoTiff || o.chkCleanAdobeApp14;
}

// The boxes by bit, with "All supported", orientation and minor warnings after them.
CleanOptions FromBits(unsigned bits)
{
    static bool CleanOptions::*const fields[kBoxCount] = {
        &CleanOptions::chkCleanExif,    &CleanOptions::chkCleanExifGPS,   &CleanOptions::chkCleanThumbnail,
        &CleanOptions::chkCleanXMP,     &CleanOptions::chkCleanIPTC,      &CleanOptions::chkCleanICC,
        &CleanOptions::chkCleanOther,   &CleanOptions::chkCleanTiffIdf0,  &CleanOptions::chkCleanPhotoshop,
        &CleanOptions::chkCleanGeoTiff, &CleanOptions::chkCleanAdobeApp14};
    CleanOptions o;
    for (unsigned i = 0; i < kBoxCount; ++i)
        o.*fields[i] = (bits >> i) & 1u;
    o.chkCleanAll = (bits >> kBoxCount) & 1u;
    o.chkKeepOrientation = (bits >> (kBoxCount + 1)) & 1u;
    o.chkIgnoreMinorWarnings = (bits >> (kBoxCount + 2)) & 1u;
    return o;
}

} // namespace

class tst_OptionRules : public QObject
{
    Q_OBJECT

private slots:
    void tableMatchesTheRulesItReplaced()
    {
        for (unsigned bits = 0; bits < (1u << (kBoxCount + 3)); ++bits) {
            const CleanOptions o = FromBits(bits);
            QCOMPARE(CategoryArguments(o), FrozenCategoryArguments(o));
            QCOMPARE(AnyCategoryChosen(o), FrozenAnyChosen(o));
            QCOMPARE(CheckCategories(o).block == RunBlock::NoCategory, !FrozenAnyChosen(o));
            for (unsigned box = 1; box < (1u << kBoxCount); box <<= 1) {
                QCOMPARE(CategoryRemoved(o, static_cast<CategoryBox>(box)), FrozenBoxRemoves(o, box));
                QCOMPARE(CategoryBoxEnabled(o, static_cast<CategoryBox>(box)), FrozenEnabled(o, box));
            }
        }
    }

    void everyBoxHasOneRow()
    {
        // Each bit once, each field, name and cli name once, and page places 0..10 once each.
        unsigned boxes = 0;
        QSet<QString> names, cliNames;
        QSet<int> places;
        for (const CategoryRule& rule : CategoryRules()) {
            QVERIFY((boxes & rule.box) == 0);
            boxes |= rule.box;
            names.insert(QString::fromLatin1(rule.objectName));
            cliNames.insert(QString::fromLatin1(rule.cliName));
            places.insert(rule.pageOrder);
            // The run asks only for the oldest ExifTool it accepts at all; a row that needs a
            // newer one needs that question too.
            QVERIFY2(rule.sinceExifTool <= kOldestSafeExifTool, rule.objectName);
            CleanOptions none = FromBits(0);
            none.*rule.field = true;
            QVERIFY(CategoryTicked(none, rule.box));
        }
        QCOMPARE(boxes, (1u << kBoxCount) - 1);
        QCOMPARE(names.size(), static_cast<int>(kBoxCount));
        QCOMPARE(cliNames.size(), static_cast<int>(kBoxCount));
        QCOMPARE(places.size(), static_cast<int>(kBoxCount));
    }
};

QTEST_GUILESS_MAIN(tst_OptionRules)
#include "tst_OptionRules.moc"
