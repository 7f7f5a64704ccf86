#pragma once

#include <QString>

#include <utility>
#include <vector>

// How many bytes follow the end of a JPEG image (its EOI marker): data that viewers never show
// but that travels with the file, such as a second image or a camera's private block. -1 when
// the data is not a JPEG or its end cannot be found (cut off, or not a JPEG after all).
//
// ExifTool can report the same, but it walks the compressed image in Perl to find the end,
// which costs more than all the rest of reading a cleaned file.
qint64 JpegTrailingBytes(const uchar* data, qint64 size);
qint64 JpegTrailingBytes(const QString& path);

// What a JPEG holds where readers of metadata do not look: the bytes after its end, and the APP
// and comment segments between the scans of a progressive image (after the first SOS), which
// ExifTool neither reads by default nor removes.
struct JpegHiddenParts
{
    qint64 trailingBytes = -1; // as JpegTrailingBytes
    // Each such segment's marker (0xe0 to 0xef, 0xfe) and size in bytes, in file order.
    std::vector<std::pair<int, qint64>> lateSegments;
};
JpegHiddenParts JpegHiddenPartsOf(const QString& path);
