#include "engine/RawFiles.h"

#include "engine/ImageFiles.h"

#include <QCoreApplication>
#include <QSet>

namespace RawFiles {

bool IsRawKind(const QString& kind)
{
    // The RAW kinds of the supported list and ExifTool's FileTypes for RAW. ExifTool writes all
    // of them but the Sigma X3F, whose metadata it writes only into the embedded preview, and
    // refuses some kinds that share the ".raw" suffix; those files end as failed or unchanged
    // with ExifTool's reason.
    static const QSet<QString> raw = {
        QStringLiteral("3FR"), QStringLiteral("ARQ"), QStringLiteral("ARW"), QStringLiteral("CIFF"),
        QStringLiteral("CR2"), QStringLiteral("CR3"), QStringLiteral("CRW"), QStringLiteral("CS1"),
        QStringLiteral("DCR"), QStringLiteral("ERF"), QStringLiteral("FFF"), QStringLiteral("IIQ"),
        QStringLiteral("K25"), QStringLiteral("KDC"), QStringLiteral("MEF"), QStringLiteral("MOS"),
        QStringLiteral("MRW"), QStringLiteral("NEF"), QStringLiteral("NRW"), QStringLiteral("ORF"),
        QStringLiteral("ORI"), QStringLiteral("PEF"), QStringLiteral("RAF"), QStringLiteral("RAW"),
        QStringLiteral("RW2"), QStringLiteral("RWL"), QStringLiteral("SR2"), QStringLiteral("SRF"),
        QStringLiteral("SRW"), QStringLiteral("X3F")};
    return raw.contains(kind);
}

bool IsRawPath(const QString& path)
{
    return IsRawKind(ImageFiles::Suffix(path).toUpper());
}

QString Warning(const QStringList& paths, const CleanOptions& options)
{
    if (!(options.chkCleanAll || options.categories.Has(kBoxExif) || options.categories.Has(kBoxOther)))
        return QString();
    qsizetype count = 0;
    for (const QString& path : paths)
        count += IsRawPath(path) ? 1 : 0;
    if (count == 0)
        return QString();
    return (count == 1
                ? QCoreApplication::translate("RawFiles", "1 file is a camera RAW file")
                : QCoreApplication::translate("RawFiles", "%1 files are camera RAW files").arg(count)) +
           QCoreApplication::translate(
               "RawFiles", ": removing all metadata or Exif (with the maker notes) can leave RAW files "
                           "other than DNG unreadable by raw converters, as ExifTool's documentation "
                           "warns. Clean copies and keep the originals.");
}

} // namespace RawFiles
