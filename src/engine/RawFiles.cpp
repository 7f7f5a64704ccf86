#include "engine/RawFiles.h"

#include "engine/ImageFiles.h"

#include <QCoreApplication>
#include <QSet>

namespace RawFiles {

bool IsRawPath(const QString& path)
{
    // The RAW kinds of the supported list. ExifTool writes all of them but the Sigma X3F,
    // whose metadata it writes only into the embedded preview, and refuses some kinds that
    // share the ".raw" suffix; those files end as failed or unchanged with ExifTool's reason.
    static const QSet<QString> raw = {
        QStringLiteral("ARQ"), QStringLiteral("ARW"), QStringLiteral("CIFF"), QStringLiteral("CR2"),
        QStringLiteral("CR3"), QStringLiteral("CRW"), QStringLiteral("CS1"),  QStringLiteral("ERF"),
        QStringLiteral("FFF"), QStringLiteral("IIQ"), QStringLiteral("MEF"),  QStringLiteral("MOS"),
        QStringLiteral("MRW"), QStringLiteral("NEF"), QStringLiteral("NRW"),  QStringLiteral("ORF"),
        QStringLiteral("ORI"), QStringLiteral("PEF"), QStringLiteral("RAF"),  QStringLiteral("RAW"),
        QStringLiteral("RW2"), QStringLiteral("RWL"), QStringLiteral("SR2"),  QStringLiteral("SRW"),
        QStringLiteral("X3F")};
    return raw.contains(ImageFiles::Suffix(path).toUpper());
}

QString Warning(const QStringList& paths, const CleanOptions& options)
{
    if (!(options.chkCleanAll || options.chkCleanExif || options.chkCleanOther))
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
