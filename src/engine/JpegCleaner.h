#pragma once

#include "engine/CleanOptions.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Cleans a JPEG without ExifTool where ExifTool's own result is a selection of the original's
// segments: for "All supported" (and every box ticked) ExifTool keeps DQT, DHT, SOF, DRI, SOS
// and the image data up to EOI verbatim, keeps or drops the Adobe APP14 segment, drops every
// metadata segment and any trailer, and writes IFD0's Orientation back in one small APP1 of
// fixed form. The cleaner writes exactly those bytes, or declines whenever the file is not
// plainly of that shape, and the file then goes to ExifTool as before.
namespace JpegCleaner {

// What the options make ExifTool do to a JPEG, when the cleaner can stand in for it.
struct Lines
{
    bool keepAdobe = true;       // the APP14 segment stays
    bool keepOrientation = true; // IFD0's Orientation is written back
};

// The lines the options give, or nothing when the cleaner cannot write what they do.
std::optional<Lines> For(const CleanOptions& options);

// The pieces of data (offset, length; or the APP1 when offset is -1) that make the cleaned
// file, or nothing when the cleaner declines.
struct Plan
{
    std::vector<std::pair<qint64, qint64>> pieces;
    QByteArray app1;
};
std::optional<Plan> PlanFor(const QByteArray& data, const Lines& lines);

// The cleaned file's bytes, or nothing when the cleaner declines.
std::optional<QByteArray> Clean(const QByteArray& data, const Lines& lines);

// Writes the cleaned copy of input as a new file at output (which must not exist yet) with
// input's modification time in whole seconds, as ExifTool's -P does. True when the copy is
// complete; false when the cleaner declined or anything failed, and then nothing is left at
// output.
bool CleanFile(const QString& input, const QString& output, const Lines& lines);

// The tags ExifTool's check (WhatIsLeftReadArguments) reads from a copy this cleaner wrote,
// as it names them, other than the System group's (the file's name, size and dates), which
// say nothing of what the file holds: the file type, the APP1 with the orientation and the
// APP14. Nothing when the file is not plainly such a copy.
std::optional<QJsonObject> TagsOfCleaned(const QString& path);

} // namespace JpegCleaner
