#pragma once

// Extended attributes: name-value pairs a file system keeps beside a file's contents. Browsers
// and download tools record in them where a file came from, and they outlive any cleaning of
// the image data, so the check of cleaned files reads them.

#include <QMap>
#include <QString>

namespace Platform {

// The extended attributes of the file at path (a link is read as itself, never followed), names
// with their values as text (bytes that are not UTF-8 become U+FFFD). Empty when the file has
// none, cannot be read, or the system keeps no such attributes (everywhere but Linux).
QMap<QString, QString> ExtendedAttributes(const QString& path);

} // namespace Platform
