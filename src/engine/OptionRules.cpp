#include "engine/OptionRules.h"

#include "engine/ImageFiles.h"

#include <QCoreApplication>

namespace {

QString Line(const char* text)
{
    return QString::fromLatin1(text);
}

// Ticked as options say, with "All supported" standing for the boxes it covers.
bool Ticked(const CleanOptions& o, const CategoryRule& rule)
{
    return o.chkCleanAll ? rule.inAllSupported : o.*rule.field;
}

} // namespace

const std::vector<CategoryRule>& CategoryRules()
{
    // Columns: box, its objectName, options field, --remove name, ready-page caption, place on the
    // page, the box it lives in, under "All supported", under "-all=", then the lines that remove
    // it, keep it from "-all=", remove it from a kept container, and the ExifTool it needs.
    static const std::vector<CategoryRule> rules = [] {
        // Every line here works in ExifTool 12.38, the oldest Pelaro runs at all.
        constexpr double kOldest = 12.38;
        // GeoTIFF's keys, and the three tags that tie the picture to map coordinates, which
        // "-geotiff*=" does not name: left behind they would still tell where the image was taken.
        const QStringList geoTiff = {Line("-geotiff*="), Line("-ModelTiePoint="), Line("-PixelScale="),
                                     Line("-ModelTransform=")};
        const QStringList thumbnail = {Line("-ThumbnailImage="), Line("-PreviewImage=")};
        // clang-format off
        return std::vector<CategoryRule>{
            {kBoxExif, "chkCleanExif", &CleanOptions::chkCleanExif, "exif",
             QT_TRANSLATE_NOOP("ReadySummary", "Exif"), 0, kNoBox, true, true,
             {Line("-exif:all=")}, {Line("--exif:all")}, {}, kOldest},
            // After "--exif:all" a plain "-gps:all=" is excluded too and GPS would survive; naming
            // the GPS directory inside Exif removes it and keeps the rest of Exif.
            {kBoxGps, "chkCleanExifGPS", &CleanOptions::chkCleanExifGPS, "gps",
             QT_TRANSLATE_NOOP("ReadySummary", "Exif GPS"), 4, kBoxExif, true, true,
             {Line("-gps:all=")}, {}, {Line("-exif:gps:all=")}, kOldest},
            {kBoxThumbnail, "chkCleanThumbnail", &CleanOptions::chkCleanThumbnail, "thumbnail",
             QT_TRANSLATE_NOOP("ReadySummary", "Exif Thumb"), 8, kBoxExif, true, true,
             thumbnail, {}, thumbnail, kOldest},
            {kBoxPhotoshop, "chkCleanPhotoshop", &CleanOptions::chkCleanPhotoshop, "photoshop",
             QT_TRANSLATE_NOOP("ReadySummary", "PS Tag & Thumb"), 1, kNoBox, true, true,
             {Line("-Photoshop:all=")}, {Line("--Photoshop:all")}, {}, kOldest},
            {kBoxIptc, "chkCleanIPTC", &CleanOptions::chkCleanIPTC, "iptc",
             QT_TRANSLATE_NOOP("ReadySummary", "IPTC"), 5, kBoxPhotoshop, true, true,
             {Line("-iptc:all=")}, {Line("--iptc:all")}, {Line("-iptc:all=")}, kOldest},
            {kBoxIcc, "chkCleanICC", &CleanOptions::chkCleanICC, "icc",
             QT_TRANSLATE_NOOP("ReadySummary", "ICC Profile"), 10, kNoBox, true, true,
             {Line("-ICC_Profile:all=")}, {Line("--ICC_Profile:all")}, {}, kOldest},
            {kBoxXmp, "chkCleanXMP", &CleanOptions::chkCleanXMP, "xmp",
             QT_TRANSLATE_NOOP("ReadySummary", "XMP"), 9, kNoBox, true, true,
             {Line("-xmp:all=")}, {Line("--xmp:all")}, {}, kOldest},
            // Ticked, it turns the lines into the "-all=" form: delete everything, then keep what
            // the user keeps.
            {kBoxOther, "chkCleanOther", &CleanOptions::chkCleanOther, "other",
             QT_TRANSLATE_NOOP("ReadySummary", "All Other"), 7, kNoBox, true, true,
             {Line("-all=")}, {}, {}, kOldest},
            // The three that no "-all=" covers: common IFD0 tags, GeoTIFF and the APP14 segment.
            {kBoxTiffIfd0, "chkCleanTiffIdf0", &CleanOptions::chkCleanTiffIdf0, "ifd0",
             QT_TRANSLATE_NOOP("ReadySummary", "Tiff IFD0"), 2, kNoBox, true, false,
             {Line("-CommonIFD0=")}, {}, {}, kOldest},
            {kBoxGeoTiff, "chkCleanGeoTiff", &CleanOptions::chkCleanGeoTiff, "geotiff",
             QT_TRANSLATE_NOOP("ReadySummary", "GeoTIFF"), 6, kNoBox, true, false,
             geoTiff, {}, {}, kOldest},
            // "All supported" leaves APP14: it describes the colour transform of the image data.
            {kBoxAdobeApp14, "chkCleanAdobeApp14", &CleanOptions::chkCleanAdobeApp14, "app14",
             QT_TRANSLATE_NOOP("ReadySummary", "APP14"), 3, kNoBox, false, false,
             {Line("-Adobe:All=")}, {}, {}, kOldest},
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

bool CategoryTicked(const CleanOptions& options, CategoryBox box)
{
    return Ticked(options, CategoryRuleFor(box));
}

bool CategoryRemoved(const CleanOptions& options, CategoryBox box)
{
    for (const CategoryRule& rule : CategoryRules()) {
        if (rule.box == box)
            return Ticked(options, rule) ||
                   (rule.insideOf != kNoBox && CategoryTicked(options, rule.insideOf));
    }
    return false;
}

bool CategoryBoxEnabled(const CleanOptions& options, CategoryBox box)
{
    if (options.chkCleanAll)
        return false;
    const CategoryRule& rule = CategoryRuleFor(box);
    return rule.insideOf == kNoBox || !(options.*CategoryRuleFor(rule.insideOf).field);
}

bool AnyCategoryChosen(const CleanOptions& options)
{
    bool any = options.chkCleanAll;
    for (const CategoryRule& rule : CategoryRules())
        any = any || options.*rule.field;
    return any;
}

QStringList CategoryArguments(const CleanOptions& o, int orientation)
{
    QStringList lines;
    if (CategoryTicked(o, kBoxOther)) {
        lines << CategoryRuleFor(kBoxOther).remove;
        for (const CategoryRule& rule : CategoryRules()) {
            if (!rule.underAll && Ticked(o, rule))
                lines << rule.remove;
        }
        for (const CategoryRule& rule : CategoryRules()) {
            if (!rule.underAll || rule.box == kBoxOther)
                continue;
            if (rule.insideOf != kNoBox) {
                // Only a category whose container is kept needs lines of its own.
                if (!CategoryTicked(o, rule.insideOf))
                    lines << (Ticked(o, rule) ? rule.removeFromKept : rule.keep);
            } else if (!Ticked(o, rule)) {
                lines << rule.keep;
            }
        }
    } else {
        for (const CategoryRule& rule : CategoryRules()) {
            if (Ticked(o, rule))
                lines << rule.remove;
        }
    }
    lines << OrientationArguments(o, orientation);
    if (o.chkIgnoreMinorWarnings)
        lines << QStringLiteral("-m");
    return lines;
}

QStringList OrientationArguments(const CleanOptions& options, int orientation)
{
    // Removing Exif removes IFD0's Orientation, and viewers would show portrait photos on their
    // side; it is written back, as the value read beforehand or copied from the same file. It
    // comes after every deletion and exclusion: an exclusion after -tagsFromFile would narrow the
    // copy instead. Only IFD0's tag, the one viewers follow, so no other group (XMP) is created
    // again. A TIFF keeps it anyway: ExifTool cannot delete its IFD0.
    if (!options.chkKeepOrientation || !CategoryTicked(options, kBoxExif))
        return {};
    return Orientation::Arguments(orientation);
}

RunCheck CheckOutput(const CleanOptions& options)
{
    RunCheck check;
    switch (options.optOutputMode) {
    case 1:
        // A folder needs two characters at least (a drive and its colon); blanks do not count.
        if (options.txtOutput.trimmed().size() < 2)
            check.block = RunBlock::NoOutputFolder;
        break;
    case 2:
    case 3: {
        // Prefix and suffix are taken as typed: a single blank is a prefix. One that leads into
        // another folder would make the run write (and replace) files where nobody asked it to.
        const bool prefix = options.optOutputMode == 2;
        const QString& part = prefix ? options.txtPrefix : options.txtSuffix;
        if (part.isEmpty()) {
            check.block = prefix ? RunBlock::NoPrefix : RunBlock::NoSuffix;
            break;
        }
        check.detail = NamePartProblem(part);
        if (!check.detail.isEmpty())
            check.block = prefix ? RunBlock::BadPrefix : RunBlock::BadSuffix;
        break;
    }
    default:
        break;
    }
    return check;
}

RunCheck CheckCategories(const CleanOptions& options)
{
    RunCheck check;
    if (!AnyCategoryChosen(options))
        check.block = RunBlock::NoCategory;
    return check;
}

PlannedOutcome OutcomeOf(const PlannedFile& file, bool replace)
{
    if (!file.skipReason.isEmpty())
        return PlannedOutcome::Skip;
    if (file.duplicate)
        return PlannedOutcome::Duplicate;
    if (file.outputExists && !replace)
        return PlannedOutcome::Keep;
    return PlannedOutcome::Clean;
}

QStringList KindArguments(const CleanOptions& o, const QString& path)
{
    // "-all=" already takes every atom and all of XMP.
    if (o.chkCleanAll || !(o.chkCleanExif || o.chkCleanExifGPS) || !ImageFiles::IsVideoPath(path))
        return {};
    // GPSCoordinates is the ISO 6709 position of phones (Apple's location key, Android's ©xyz);
    // the Location tags are its accuracy, name and note, and 3GPP's location atom.
    return {QStringLiteral("-QuickTime:GPSCoordinates="), QStringLiteral("-QuickTime:Location*="),
            QStringLiteral("-XMP:GPS*=")};
}

QStringList VersionArguments(const CleanOptions& o, const QString& exifToolVersion)
{
    constexpr double kDeletesJumbf = 12.64;
    bool known = false;
    const double version = exifToolVersion.trimmed().toDouble(&known);
    if (!known || version < kDeletesJumbf || !(o.chkCleanAll || o.chkCleanOther))
        return {};
    return {QStringLiteral("-JUMBF:all=")};
}
