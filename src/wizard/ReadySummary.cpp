#include "wizard/ReadySummary.h"

#include <QDir>
#include <QStringList>

namespace {

// The categories by the captions of their boxes, in the order the page shows them.
QString RemovedCategories(const SettingsRecord& s)
{
    if (s.chkCleanAll)
        return QStringLiteral("all metadata ExifTool supports");
    const std::pair<bool, const char*> boxes[] = {
        {s.chkCleanExif, "Exif"},
        {s.chkCleanPhotoshop, "PS Tag & Thumb"},
        {s.chkCleanTiffIdf0, "Tiff IDF0"},
        {s.chkCleanAdobeApp14, "APP14"},
        {s.chkCleanExifGPS, "Exif GPS"},
        {s.chkCleanIPTC, "IPTC"},
        {s.chkCleanGeoTiff, "GeoTIFF"},
        {s.chkCleanOther, "All Other"},
        {s.chkCleanThumbnail, "Exif Thumb"},
        {s.chkCleanXMP, "XMP"},
        {s.chkCleanICC, "ICC Profile"},
    };
    QStringList ticked;
    for (const auto& [on, caption] : boxes) {
        if (on)
            ticked << QString::fromLatin1(caption);
    }
    return ticked.join(QStringLiteral(", "));
}

} // namespace

QString ReadySummary(int files, const SettingsRecord& s)
{
    QStringList lines;
    lines << (files == 1 ? QStringLiteral("1 image will be cleaned.")
                         : QStringLiteral("%1 images will be cleaned.").arg(files));
    switch (s.optOutputMode) {
    case 0:
        lines << QStringLiteral(
            "The originals will be replaced by their cleaned versions; the metadata removed "
            "from them cannot be brought back.");
        break;
    case 1:
        lines << QStringLiteral("The cleaned copies go to the folder %1; the originals stay as they are.")
                     .arg(QDir::toNativeSeparators(s.txtOutput.trimmed()));
        break;
    case 2:
        lines << QStringLiteral(
                     "The cleaned copies are saved beside the originals with the prefix \"%1\"; the "
                     "originals stay as they are.")
                     .arg(s.txtPrefix);
        break;
    default:
        lines << QStringLiteral(
                     "The cleaned copies are saved beside the originals with the suffix \"%1\"; the "
                     "originals stay as they are.")
                     .arg(s.txtSuffix);
        break;
    }
    lines << QStringLiteral("Removed: %1.").arg(RemovedCategories(s));
    if (s.chkResetFileDates)
        lines << (s.SetDate_Mode == 0 ? QStringLiteral("The cleaned files get the file date you set.")
                                      : QStringLiteral("The cleaned files get random file dates."));
    if (s.chkDeleteFileOnFail)
        lines << (s.optProcessingFail == 0
                      ? QStringLiteral("Originals that cannot be cleaned are moved to the recycle bin.")
                      : QStringLiteral("Originals that cannot be cleaned are moved to %1.")
                            .arg(QDir::toNativeSeparators(s.txtProcessingFailFolder)));
    return lines.join(QLatin1Char('\n'));
}
