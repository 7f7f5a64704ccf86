#pragma once

#include <QString>

// How many bytes follow the end of a JPEG image (its EOI marker): data that viewers never show
// but that travels with the file, such as a second image or a camera's private block. -1 when
// the data is not a JPEG or its end cannot be found (cut off, or not a JPEG after all).
//
// ExifTool can report the same, but it walks the compressed image in Perl to find the end,
// which costs more than all the rest of reading a cleaned file.
qint64 JpegTrailingBytes(const uchar* data, qint64 size);
qint64 JpegTrailingBytes(const QString& path);
