#pragma once

#include "engine/CleanOptions.h"

#include <QString>
#include <QStringList>

// Camera RAW files, which ExifTool's documentation says not to strip of all metadata: their
// makers' RAW formats (DNG aside) keep in the maker notes what raw converters need to develop
// the picture.
namespace RawFiles {

// True for a camera maker's RAW kind, named by its suffix or by ExifTool's FileType (upper
// case); a DNG is not one of them, since it keeps what converters need in its own tags.
bool IsRawKind(const QString& kind);

// True for a camera RAW file by its suffix.
bool IsRawPath(const QString& path);

// One line for a run of paths with options, when RAW files are among them and a ticked box
// reaches their maker notes (All supported, Exif, and Other, which deletes all that is not
// excluded); empty otherwise. It warns only: the boxes remove what they always remove.
QString Warning(const QStringList& paths, const CleanOptions& options);

} // namespace RawFiles
