#pragma once

#include <QString>

// The problem log of the last run, in the given work folder.
QString ProblemLogPath(const QString& workFolder);

// Writes sText and one CR LF into FileFullPath, replacing the file when Overwrite is true or
// appending otherwise, in UTF-8. Never writes through a symbolic link, into a FIFO or into a
// file that belongs to somebody else. True when everything was written.
bool SaveTextToFile(const QString& FileFullPath, const QString& sText, bool Overwrite);
