#pragma once

#include "engine/CleanOptions.h"
#include "engine/Orientation.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Cleans a JPEG without ExifTool where ExifTool's own result is a selection of the original's
// segments: for "All supported" (and every box ticked) ExifTool keeps DQT, DHT, SOF, DRI, SOS
// and the image data up to EOI verbatim, keeps or drops the Adobe APP14 segment, drops every
// other APP segment, every comment and any trailer, and writes IFD0's Orientation back in one
// small APP1 of fixed form. The cleaner writes exactly those bytes, or declines whenever the file
// is not plainly of that shape, and the file then goes to ExifTool as before.
namespace JpegCleaner {

// The APP1 ExifTool creates to put Orientation back into a JPEG left without Exif. Its form
// depends on the ExifTool version: 13.23 stopped adding the resolution tags the Exif standard
// no longer makes mandatory.
enum class OrientationForm
{
    WithResolution, // Orientation, X/YResolution 72, ResolutionUnit inches, YCbCrPositioning
    Plain,          // Orientation and YCbCrPositioning
};

// The TIFF structure (IFD0 holding Orientation, big-endian) ExifTool writes to put Orientation
// back into a file left without Exif: the APP1's content after "Exif\0\0", and a PNG's eXIf.
QByteArray OrientationTiff(int orientation, OrientationForm form);

// The tags ExifTool's check reads from that structure (with -j -G0:1 -n), added to tags.
void AddOrientationTags(QJsonObject& tags, int orientation, OrientationForm form);

// What the options make ExifTool do to a JPEG, when the cleaner can stand in for it.
struct Lines
{
    bool keepAdobe = true;       // the APP14 segment stays
    bool keepOrientation = true; // IFD0's Orientation is written back
    OrientationForm form = OrientationForm::WithResolution;
};

// The lines the options give with the ExifTool at hand ("12.57" as it reports its version), or
// nothing when the cleaner cannot write what they do, or was never proven byte for byte against
// that ExifTool.
std::optional<Lines> For(const CleanOptions& options, const QString& exifToolVersion);

// The ExifTool versions the cleaner writes the very bytes of.
QStringList ProvenVersions();

// The pieces of data (offset, length; or the APP1 when offset is -1) that make the cleaned
// file, or nothing when the cleaner declines.
struct Plan
{
    std::vector<std::pair<qint64, qint64>> pieces;
    QByteArray app1;
    // Where the image data begins, when the last piece's length is -1: that piece then runs to
    // the first EOI from here on, found while it is copied.
    qint64 scanFrom = -1;
};

using ByteSource = Orientation::ByteSource;

std::optional<Plan> PlanFor(const QByteArray& data, const Lines& lines);
std::optional<Plan> PlanFor(const ByteSource& source, const Lines& lines);
// The same, with the image data's end left to be found while copying (findEoi false).
std::optional<Plan> PlanFor(const ByteSource& source, const Lines& lines, bool findEoi);

// The cleaned file's bytes, or nothing when the cleaner declines.
std::optional<QByteArray> Clean(const QByteArray& data, const Lines& lines);

enum class Written
{
    Cleaned,  // the copy is complete
    Declined, // not written; the file is ExifTool's to clean
    Changed,  // not written: the original changed (shrank, was rewritten) while it was read
};

// Writes the cleaned copy of input as a new file at output (which must not exist yet) with
// input's modification time in whole seconds, as ExifTool's -P does. The original is read in
// pieces, never mapped, so a file cut short meanwhile is noticed and never crashes the reader.
// Nothing is left at output unless the copy is complete.
// plainScan, when given, tells whether the image data copied held nothing but compressed data,
// restart markers and its end (no tables or segments between scans): such a copy ends at its
// EOI and hides no segment after its first SOS, so it need not be read again to know that.
Written CleanFile(const QString& input, const QString& output, const Lines& lines, bool* plainScan = nullptr);

// The tags ExifTool's check (WhatIsLeftReadArguments) reads from a copy this cleaner wrote,
// as it names them, other than the System group's (the file's name, size and dates), which
// say nothing of what the file holds: the file type, the APP1 with the orientation and the
// APP14. Nothing when the file is not plainly such a copy.
std::optional<QJsonObject> TagsOfCleaned(const QString& path, OrientationForm form);

} // namespace JpegCleaner
