#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

// Images the tests make themselves: small pictures drawn with Qt, into which ExifTool writes
// the metadata a test wants to see removed or kept.
namespace TestImages {

// Draws a small picture and saves it in format ("JPEG", "PNG", "TIFF"). padBytes adds a
// noisy area so the file reaches roughly that size.
bool MakeImage(const QString& path, const char* format = "JPEG", QSize size = QSize(64, 48));

// Writes Exif (camera tags), GPS, an IFD1 thumbnail, XMP, IPTC, Photoshop tags, an ICC
// profile, a comment and (JPEG only) an Adobe APP14 segment.
bool AddRichMetadata(const QString& path, QString* error = nullptr);

// The same for many files, all written by one ExifTool.
bool AddRichMetadata(const QStringList& paths, QString* error = nullptr);

// Writes only Exif camera tags and GPS.
bool AddExifAndGps(const QString& path, QString* error = nullptr);

// Makes a small file of a kind Qt cannot write, by its suffix: WebP, AVIF and GIF with
// ImageMagick's convert, an animated PNG (".apng", or ".png" when animated is true) and the
// video containers (MP4, MOV, M4V, 3GP, 3G2; their headers dated 2021-05-06) with ffmpeg.
bool MakeWithTools(const QString& path, QString* error = nullptr, bool animated = false);

// Writes what a phone puts into a video: its position in the Keys, ItemList and UserData atoms
// and in XMP, the device and capture date in Keys, an author, and an XMP title.
bool AddVideoMetadata(const QString& path, QString* error = nullptr);

// The ExifTool the tests run: PELARO_EXIFTOOL when it is set, otherwise exiftool on the PATH.
QString ExifToolProgram();

// The version that ExifTool reports ("12.57"); empty when it cannot be run.
QString ExifToolVersion();

// Why a test against a chosen ExifTool cannot run (PELARO_EXIFTOOL names no file: the pinned
// one could not be fetched), or empty.
QString ChosenExifToolMissing();

// Runs ExifTool with arguments; returns its standard output, or a null string on failure.
QString ExifTool(const QStringList& arguments, QString* error = nullptr);

// Runs each command as its own ExifTool run would, all of them in one ExifTool (an argument
// file with -execute between them): starting ExifTool takes far longer than what a command on
// a small test file asks of it. False, with the commands that failed in error, when any of them
// failed; every command runs either way.
bool ExifToolCommands(const QList<QStringList>& commands, QString* error = nullptr);

// "Group:Tag" names (ExifTool -G1) present in a file, e.g. "GPS:GPSLatitude", "IFD0:Make".
QStringList Tags(const QString& path);

// How many tags ExifTool lists for a file, less its own file-system and composite ones (the
// groups ExifTool, File and Composite), counted from its plain listing; -1 when it cannot read it.
int TagCountOf(const QString& path);

// Tags of many files in one ExifTool call: absolute path -> "Group:Tag" names.
QMap<QString, QStringList> TagsOfFiles(const QStringList& paths);

} // namespace TestImages
