#include "engine/CleaningCommands.h"

#include <QDir>

namespace {

const QString kStagingPrefix = QStringLiteral(".pelaro-");

bool HoldsPercent(const QString& text)
{
    return text.contains(QLatin1Char('%'));
}

} // namespace

QStringList CategoryArguments(const CleanOptions& o, int orientation)
{
    QStringList lines;
    // GeoTIFF's keys, and the three tags that tie the picture to map coordinates, which
    // "-geotiff*=" does not name: left behind they would still tell where the image was taken.
    auto addGeoTiff = [&lines] {
        lines << QStringLiteral("-geotiff*=") << QStringLiteral("-ModelTiePoint=")
              << QStringLiteral("-PixelScale=") << QStringLiteral("-ModelTransform=");
    };
    // The three that no "-all=" covers: common IFD0 tags, GeoTIFF and the APP14 segment.
    auto addExtras = [&lines, &o, &addGeoTiff] {
        if (o.chkCleanTiffIdf0)
            lines << QStringLiteral("-CommonIFD0=");
        if (o.chkCleanGeoTiff)
            addGeoTiff();
        if (o.chkCleanAdobeApp14)
            lines << QStringLiteral("-Adobe:All=");
    };
    if (o.chkCleanAll) {
        // APP14 stays in this case: it describes the colour transform of the image data.
        lines << QStringLiteral("-all=") << QStringLiteral("-CommonIFD0=");
        addGeoTiff();
    } else if (o.chkCleanOther && o.chkCleanPhotoshop && o.chkCleanICC && o.chkCleanExif && o.chkCleanXMP) {
        lines << QStringLiteral("-all=");
        addExtras();
    } else if (o.chkCleanOther) {
        // Delete everything, then exclude what the user keeps.
        lines << QStringLiteral("-all=");
        addExtras();
        if (!o.chkCleanExif) {
            lines << QStringLiteral("--exif:all");
            // After "--exif:all" a plain "-gps:all=" is excluded too and GPS would survive;
            // naming the GPS directory inside Exif removes it and keeps the rest of Exif.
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
    // Removing Exif removes IFD0's Orientation, and viewers would show portrait photos on their
    // side; the tag is copied back from the same file. It comes after every deletion and
    // exclusion: an exclusion after -tagsFromFile would narrow the copy instead. Only IFD0's tag,
    // the one viewers follow, so no other group (XMP) is created again. A TIFF keeps it anyway:
    // ExifTool cannot delete its IFD0.
    const bool removesExif =
        lines.contains(QStringLiteral("-exif:all=")) ||
        (lines.contains(QStringLiteral("-all=")) && !lines.contains(QStringLiteral("--exif:all")));
    if (o.chkKeepOrientation && removesExif)
        lines << Orientation::Arguments(orientation);
    if (o.chkIgnoreMinorWarnings)
        lines << QStringLiteral("-m");
    return lines;
}

StagingNames::StagingNames(QString tag, QString workFolder)
    : m_tag(std::move(tag)), m_workFolder(std::move(workFolder))
{
}

QString StagingNames::Pattern(const CleanOptions& options, const PlannedFile& file) const
{
    // %d is the source file's folder (with its separator), %f its name without the extension
    // and %e the extension; ExifTool puts them in literally, "%" and all.
    const QString name = kStagingPrefix + m_tag + QStringLiteral("-%f.%e");
    switch (options.optOutputMode) {
    case 1:
        // Every output of the run goes to this one folder.
        return SplitPath(file.output).folder + name;
    case 2:
    case 3:
        return QStringLiteral("%d") + name;
    default:
        return QString();
    }
}

QString StagingNames::BatchName(const CleanOptions& options, const PlannedFile& file) const
{
    if (options.optOutputMode == 0)
        return QString();
    const PathParts input = SplitPath(file.input);
    const PathParts output = SplitPath(file.output);
    // ExifTool writes "name." for a name without an extension, which is not the name planned.
    if (input.extension.size() < 2)
        return QString();
    // ExifTool reads "%c" and its kin in what the pattern gave as a copy number, so a "%" in the
    // input's folder or name would change the name.
    if (HoldsPercent(input.folder) || HoldsPercent(input.baseName) || HoldsPercent(input.extension))
        return QString();
    // The pattern derives the name from the input's; an output renamed to avoid a clash has a
    // name of its own.
    if (!file.warning.isEmpty())
        return QString();
    // A folder typed into the pattern must not hold ExifTool's "%" codes.
    if (options.optOutputMode == 1 && HoldsPercent(output.folder))
        return QString();
    return output.folder + kStagingPrefix + m_tag + QLatin1Char('-') + input.baseName + input.extension;
}

QString StagingNames::SingleName(const PlannedFile& file, int serial) const
{
    if (file.output.isEmpty())
        return QString();
    const PathParts output = SplitPath(file.output);
    // The name is handed to ExifTool as its -o pattern, so it must hold no "%"; the extension
    // stays, since ExifTool picks the type it writes from it.
    QString extension = output.extension;
    extension.replace(QLatin1Char('%'), QLatin1Char('_'));
    const QString name = kStagingPrefix + m_tag + QLatin1Char('-') + QString::number(serial) + extension;
    if (!HoldsPercent(output.folder))
        return output.folder + name;
    if (m_workFolder.isEmpty() || HoldsPercent(m_workFolder))
        return QString();
    return QDir::toNativeSeparators(m_workFolder + QLatin1Char('/') + name.mid(1));
}

ExifToolCommand MakeCleaningCommand(const QStringList& categories, bool overwrite,
                                    const QString& outputArgument, const QStringList& inputs,
                                    const std::vector<qint64>& bytes, const QString& errorsFile,
                                    const QString& unchangedFile)
{
    ExifToolCommand command;
    command.arguments = categories;
    // -P keeps the modification date; -progress names each file as ExifTool starts it, so a
    // crash or a stall can be pinned on the file in hand; the two lists name the files that
    // failed and the ones ExifTool left unchanged.
    command.arguments << QStringLiteral("-P") << QStringLiteral("-progress") << QStringLiteral("-efile!")
                      << errorsFile << QStringLiteral("-efile2!") << unchangedFile;
    if (overwrite)
        command.arguments << QStringLiteral("-overwrite_original");
    else
        command.arguments << QStringLiteral("-o") << outputArgument;
    command.arguments << inputs;
    command.files = inputs;
    command.fileBytes = bytes;
    return command;
}
