/*
 * Builds the files of one run whose files each end in a different verdict: Table() lists each name
 * with the verdict it must get, and Make() creates the files by their place in that table. Images
 * and their tags are written through TestImages (and so through ExifTool), plain files through
 * TestSupport. Make() depends on the table's order: place 0 gets Exif and GPS, 1 an XMP creator, 2
 * a TIFF with an IFD0 serial number, 3 text that is not an image, 4 is made and removed, and 5
 * gets an output that already exists.
 */
#include "support/RunOutcomes.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

namespace RunOutcomes {

const std::vector<OutcomeFile>& Table()
{
    // A function-local static, built on the first call and returned by reference, so every caller
    // sees the same rows in the same order.
    static const std::vector<OutcomeFile> table = {
        // Exif and GPS go: nothing identifying is left.
        {QStringLiteral("clean.jpg"), QStringLiteral("clean")},
        // XMP stays by choice.
        {QStringLiteral("kept.jpg"), QStringLiteral("keptByChoice")},
        // A TIFF's IFD0 is its own directory: the Exif box cannot take its serial number.
        {QStringLiteral("left.tif"), QStringLiteral("notRemoved")},
        {QStringLiteral("broken.jpg"), QStringLiteral("failed")},
        {QStringLiteral("gone.jpg"), QStringLiteral("skipped")},
        {QStringLiteral("declined.jpg"), QStringLiteral("declined")},
    };
    return table;
}

QString DeclinedOutput(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("declined_cleaned.jpg"));
}

QStringList Make(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const OutcomeFile& file : Table())
        paths << dir.filePath(file.name);
    // The indices follow the row order of Table(), so reordering its rows gives the wrong content
    // to a name. The chain of && stops at the first failure, and no later file is made.
    bool ok = TestImages::MakeImage(paths.at(0)) && TestImages::AddExifAndGps(paths.at(0));
    // ExifTool() returns a null string only when it failed, so isNull() tests success, not whether
    // it printed anything.
    ok = ok && TestImages::MakeImage(paths.at(1)) &&
         !TestImages::ExifTool(
              {QStringLiteral("-overwrite_original"), QStringLiteral("-XMP-dc:Creator=Bob"), paths.at(1)})
              .isNull();
    ok = ok && TestImages::MakeImage(paths.at(2), "TIFF") &&
         !TestImages::ExifTool(
              {QStringLiteral("-overwrite_original"), QStringLiteral("-IFD0:SerialNumber=SN9"), paths.at(2)})
              .isNull();
    ok = ok && !TestSupport::MakeFile(paths.at(3), "not an image").isEmpty();
    // QFile::remove must succeed too, or the run would find the file that is meant to be gone.
    ok = ok && TestImages::MakeImage(paths.at(4)) && QFile::remove(paths.at(4));
    ok = ok && TestImages::MakeImage(paths.at(5)) &&
         !TestSupport::MakeFile(DeclinedOutput(folder), "old").isEmpty();
    // A failed run may leave some files in folder; the caller only gets an empty list.
    return ok ? paths : QStringList();
}

} // namespace RunOutcomes
