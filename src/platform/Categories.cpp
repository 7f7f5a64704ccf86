#include "platform/Categories.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Line(const char* text)
{
    return QString::fromLatin1(text);
}

std::vector<const CategoryRule*> RulesBy(int CategoryRule::*order)
{
    std::vector<const CategoryRule*> rows;
    for (const CategoryRule& rule : CategoryRules())
        rows.push_back(&rule);
    std::stable_sort(rows.begin(), rows.end(),
                     [order](const CategoryRule* a, const CategoryRule* b) { return a->*order < b->*order; });
    return rows;
}

} // namespace

const std::vector<CategoryRule>& CategoryRules()
{
    // Columns: box, its objectName (and settings key), ticked on a first run, place among the
    // settings keys, --remove name, caption on the page, caption on the ready page, place on the
    // page, its information icon, the box it lives in, under "All supported", under "-all=", then
    // the lines that remove it, keep it from "-all=" and remove it from a kept container. Every
    // line works in the oldest ExifTool Pelaro runs at all.
    static const std::vector<CategoryRule> rules = [] {
        // GeoTIFF's keys, and the three tags that tie the picture to map coordinates, which
        // "-geotiff*=" does not name: left behind they would still tell where the image was taken.
        const QStringList geoTiff = {Line("-geotiff*="), Line("-ModelTiePoint="), Line("-PixelScale="),
                                     Line("-ModelTransform=")};
        const QStringList thumbnail = {Line("-ThumbnailImage="), Line("-PreviewImage=")};
        // clang-format off
        return std::vector<CategoryRule>{
            {kBoxExif, "chkCleanExif", true, 0, "exif",
             QT_TRANSLATE_NOOP("MetadataPage", "&Exif"), QT_TRANSLATE_NOOP("ReadySummary", "Exif"), 0, 0,
             kNoBox, true, true,
             {Line("-exif:all=")}, {Line("--exif:all")}, {}},
            // After "--exif:all" a plain "-gps:all=" is excluded too and GPS would survive; naming
            // the GPS directory inside Exif removes it and keeps the rest of Exif.
            {kBoxGps, "chkCleanExifGPS", true, 1, "gps",
             QT_TRANSLATE_NOOP("MetadataPage", "Exif &GPS"), QT_TRANSLATE_NOOP("ReadySummary", "Exif GPS"), 4, 1,
             kBoxExif, true, true,
             {Line("-gps:all=")}, {}, {Line("-exif:gps:all=")}},
            {kBoxThumbnail, "chkCleanThumbnail", true, 4, "thumbnail",
             QT_TRANSLATE_NOOP("MetadataPage", "Exif &Thumb"), QT_TRANSLATE_NOOP("ReadySummary", "Exif Thumb"), 8, 2,
             kBoxExif, true, true,
             thumbnail, {}, thumbnail},
            // "&&" shows one ampersand: the box reads "PS Tag & Thumb".
            {kBoxPhotoshop, "chkCleanPhotoshop", true, 8, "photoshop",
             QT_TRANSLATE_NOOP("MetadataPage", "P&S Tag && Thumb"), QT_TRANSLATE_NOOP("ReadySummary", "PS Tag & Thumb"),
             1, 9,
             kNoBox, true, true,
             {Line("-Photoshop:all=")}, {Line("--Photoshop:all")}, {}},
            {kBoxIptc, "chkCleanIPTC", true, 3, "iptc",
             QT_TRANSLATE_NOOP("MetadataPage", "&IPTC"), QT_TRANSLATE_NOOP("ReadySummary", "IPTC"), 5, 5,
             kBoxPhotoshop, true, true,
             {Line("-iptc:all=")}, {Line("--iptc:all")}, {Line("-iptc:all=")}},
            {kBoxIcc, "chkCleanICC", true, 5, "icc",
             QT_TRANSLATE_NOOP("MetadataPage", "ICC &Profile"), QT_TRANSLATE_NOOP("ReadySummary", "ICC Profile"), 10, 3,
             kNoBox, true, true,
             {Line("-ICC_Profile:all=")}, {Line("--ICC_Profile:all")}, {}},
            {kBoxXmp, "chkCleanXMP", true, 2, "xmp",
             QT_TRANSLATE_NOOP("MetadataPage", "&XMP"), QT_TRANSLATE_NOOP("ReadySummary", "XMP"), 9, 4,
             kNoBox, true, true,
             {Line("-xmp:all=")}, {Line("--xmp:all")}, {}},
            // Ticked, it turns the lines into the "-all=" form: delete everything, then keep what
            // the user keeps.
            {kBoxOther, "chkCleanOther", true, 6, "other",
             QT_TRANSLATE_NOOP("MetadataPage", "All Ot&her"), QT_TRANSLATE_NOOP("ReadySummary", "All Other"), 7, 6,
             kNoBox, true, true,
             {Line("-all=")}, {}, {}},
            // The three that no "-all=" covers: common IFD0 tags, GeoTIFF and the APP14 segment.
            {kBoxTiffIfd0, "chkCleanTiffIdf0", true, 7, "ifd0",
             QT_TRANSLATE_NOOP("MetadataPage", "Tiff IFD&0"), QT_TRANSLATE_NOOP("ReadySummary", "Tiff IFD0"), 2, 11,
             kNoBox, true, false,
             {Line("-CommonIFD0=")}, {}, {}},
            {kBoxGeoTiff, "chkCleanGeoTiff", true, 9, "geotiff",
             QT_TRANSLATE_NOOP("MetadataPage", "Ge&oTIFF"), QT_TRANSLATE_NOOP("ReadySummary", "GeoTIFF"), 6, 15,
             kNoBox, true, false,
             geoTiff, {}, {}},
            // "All supported" leaves APP14, and so does a first run: it describes the colour
            // transform of the image data.
            {kBoxAdobeApp14, "chkCleanAdobeApp14", false, 10, "app14",
             QT_TRANSLATE_NOOP("MetadataPage", "APP1&4"), QT_TRANSLATE_NOOP("ReadySummary", "APP14"), 3, 16,
             kNoBox, false, false,
             {Line("-Adobe:All=")}, {}, {}},
        };
        // clang-format on
    }();
    return rules;
}

const CategoryRule& CategoryRuleFor(CategoryBox box)
{
    for (const CategoryRule& rule : CategoryRules()) {
        if (rule.box == box)
            return rule;
    }
    Q_ASSERT_X(false, "CategoryRuleFor", "a box without a row");
    return CategoryRules().front();
}

std::vector<const CategoryRule*> CategoryRulesInSettingsOrder()
{
    return RulesBy(&CategoryRule::settingsOrder);
}

std::vector<const CategoryRule*> CategoryRulesInPageOrder()
{
    return RulesBy(&CategoryRule::pageOrder);
}

CategoryFlags CategoryFlags::Defaults()
{
    CategoryFlags flags;
    for (const CategoryRule& rule : CategoryRules())
        flags.Set(rule.box, rule.byDefault);
    return flags;
}
