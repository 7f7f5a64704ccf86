#pragma once

#include "engine/CleanOptions.h"
#include "engine/JpegCleaner.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// Cleans a PNG without ExifTool where ExifTool's own result is a selection of the original's
// chunks: for "All supported" (and every box ticked) ExifTool drops the text chunks (tEXt, zTXt,
// iTXt, XMP among them), eXIf, iCCP, gAMA, sRGB, pHYs and tIME wherever they are, copies the
// image's own chunks verbatim and in their order, and puts IFD0's Orientation back in one small
// eXIf chunk before the image data. The cleaner writes exactly those bytes, or
// declines whenever the file is not plainly of that shape (a chunk it does not know, a bad CRC,
// data after IEND, a text chunk ExifTool would read as a profile), and the file then goes to
// ExifTool as before.
namespace PngCleaner {

// What the options make ExifTool do to a PNG, when the cleaner can stand in for it.
struct Lines
{
    // IFD0's Orientation is written back: ExifTool then writes a new eXIf chunk holding only it
    // before the image data, in the form of the JPEG cleaner's APP1.
    bool keepOrientation = true;
    JpegCleaner::OrientationForm form = JpegCleaner::OrientationForm::WithResolution;
};

// The lines the options give with the ExifTool at hand ("12.57" as it reports its version), or
// nothing when the cleaner cannot write what they do, or was never proven byte for byte against
// that ExifTool.
std::optional<Lines> For(const CleanOptions& options, const QString& exifToolVersion);

// The ExifTool versions the cleaner writes the very bytes of.
QStringList ProvenVersions();

using ByteSource = JpegCleaner::ByteSource;

// The chunks (offset, length, each from its length field through its CRC; or the new eXIf
// chunk when offset is -1) that make the cleaned file after the signature, or nothing when the
// cleaner declines. The CRCs of the chunks kept are checked while they are copied.
struct Plan
{
    std::vector<std::pair<qint64, qint64>> chunks;
    QByteArray exif;
};

std::optional<Plan> PlanFor(const ByteSource& source, qint64 size, const Lines& lines);

// The cleaned file's bytes, or nothing when the cleaner declines.
std::optional<QByteArray> Clean(const QByteArray& data, const Lines& lines);

using Written = JpegCleaner::Written;

// Writes the cleaned copy of input as a new file at output (which must not exist yet) with
// input's modification time in whole seconds, as ExifTool's -P does. Nothing is left at output
// unless the copy is complete.
Written CleanFile(const QString& input, const QString& output, const Lines& lines);

// What ExifTool's check would read from a copy the cleaner wrote (its JSON object, without
// the composite tags), or nothing when the file at path is not plainly of the shape the cleaner
// writes: a header, the orientation's eXIf, the image data and the end, nothing else. Others
// (a palette, transparency, colour chunks: each has tags of its own) are read by ExifTool.
std::optional<QJsonObject> TagsOfCleaned(const QString& path, JpegCleaner::OrientationForm form);

} // namespace PngCleaner
