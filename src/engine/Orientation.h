#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// IFD0's Orientation (the tag viewers follow to show a photo upright), read before cleaning so
// that it can be written back as a value: copying it back from the same file makes ExifTool
// read every tag of the file a second time, maker notes included.
namespace Orientation {

// What is known of a file's Orientation: 1 to 8, the tag's value; None, the file certainly has
// none in IFD0; Unknown, it could not be read for certain (another kind of file, a structure
// out of the ordinary, a value outside 1 to 8), so ExifTool copies it back itself.
inline constexpr int None = 0;
inline constexpr int Unknown = -1;

// The Orientation of the JPEG, TIFF, PNG, WebP, HEIF or movie file at path, exactly as ExifTool would copy
// it from IFD0; Unknown for any other kind of file or whenever in doubt. Reads only the file's
// segment or chunk headers and its first image directory.
int Read(const QString& path);

// Bytes of a file or of a buffer by position: fewer than asked (or none) past the end.
using ByteSource = std::function<QByteArray(qint64 offset, qint64 length)>;

// The same for a JPEG's bytes up to (at least) its first SOS segment, or a whole TIFF file.
int FromJpeg(const QByteArray& data);
int FromJpeg(const ByteSource& source);
int FromTiff(const QByteArray& data);

// The orientation of a PNG (its eXIf chunk) or a WebP (its EXIF chunk) of size bytes, as
// ExifTool reads it; None when the file has no such chunk; Unknown when it holds Exif anywhere
// else ExifTool looks (raw profiles, compressed Exif), two of them, or anything out of the
// ordinary.
int FromPng(const ByteSource& source, qint64 size);
int FromWebp(const ByteSource& source, qint64 size);

// The orientation of a file ExifTool reads as QuickTime (HEIC, AVIF, MP4, MOV and the like) of
// size bytes: a HEIF's from its Exif item; None for a movie, whose IFD0 ExifTool can neither keep
// nor make when Exif is removed; Unknown for a CR3 and whatever is out of the ordinary.
int FromQuickTime(const ByteSource& source, qint64 size);

// The orientation in the TIFF structure of an eXIf or EXIF chunk or a HEIF's Exif item, as ExifTool
// reads it there; Unknown when ExifTool would warn or read it otherwise.
int FromExifChunk(const QByteArray& data);

// Whether ExifTool reads every entry of a TIFF structure's IFD0 without a warning, so that it
// finds the Orientation FromTiff finds in an eXIf or EXIF chunk, where nothing else is checked.
bool PlainIfd0(const QByteArray& tiff);

// The ExifTool arguments that read the IFD0 Orientation of files Read left Unknown: one cheap
// read per batch instead of a copy line that reads every tag of each file a second time. The
// value is the one a copy from the file would take.
QStringList ReadArguments(const QStringList& files);
// The Orientation from ExifTool's JSON object for one file of such a read: 1 to 8, None when
// the file has none, Unknown when its value is none of those (the copy then stays).
int FromExifToolEntry(const QJsonObject& entry);

// The ExifTool lines that put IFD0's Orientation back into a file whose Exif the other lines
// remove: the value itself when it is known, nothing when the file has none, and the copy
// from the file itself when it is Unknown. They come after every deletion and exclusion.
QStringList Arguments(int orientation);

} // namespace Orientation
