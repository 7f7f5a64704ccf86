#pragma once

#include "engine/JpegCleaner.h"
#include "engine/PngCleaner.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Cleans a WebP without ExifTool where ExifTool's own result is a selection of the original's
// chunks: for "All supported" (and every box ticked) ExifTool drops the EXIF, XMP and ICCP
// chunks, copies the image's own chunks verbatim and in their order, puts IFD0's Orientation
// back in a new EXIF chunk where the old one stood, and mends the VP8X header (its flags; left
// out when nothing needs it any more, made when the new EXIF needs it). The cleaner writes
// exactly those bytes, or declines whenever the file is not plainly of that shape (a chunk it
// does not know, sizes that do not add up, two of a metadata chunk, XMP before EXIF) and the
// file then goes to ExifTool as before.
namespace WebpCleaner {

// What the options make ExifTool do to a WebP, when the cleaner can stand in for it. It stands
// in for the same options as the PNG cleaner, with the same form of the orientation.
struct Lines
{
    bool keepOrientation = true;
    JpegCleaner::OrientationForm form = JpegCleaner::OrientationForm::WithResolution;
    // A lossless image whose header says it has alpha needs a VP8X header saying so too:
    // ExifTool 13 makes one for a file that has none; ExifTool 12 copies the file as it is.
    bool alphaNeedsHeader = false;
};

// The lines the options give with the ExifTool at hand, or nothing when the cleaner cannot
// write what they do or was never proven byte for byte against that ExifTool.
std::optional<Lines> For(const CleanOptions& options, const QString& exifToolVersion);

QStringList ProvenVersions();

using ByteSource = JpegCleaner::ByteSource;

// The cleaned file after its 12-byte RIFF header: pieces of the original (offset, length) and
// new bytes (offset -1: the bytes themselves), in order.
struct Piece
{
    qint64 offset = -1;
    qint64 length = 0;
    QByteArray bytes;
};

struct Plan
{
    QByteArray header;
    std::vector<Piece> pieces;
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
// writes: a lossy still image (VP8, with alpha or not, canvas and image of one size) and no
// metadata but the orientation's EXIF chunk. The others (lossless images, whose tags differ
// between ExifTool versions; animations) are read by ExifTool.
std::optional<QJsonObject> TagsOfCleaned(const QString& path, JpegCleaner::OrientationForm form);

} // namespace WebpCleaner
