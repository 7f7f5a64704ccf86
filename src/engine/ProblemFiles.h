#pragma once

#include "engine/CleanOptions.h"

#include <QString>
#include <QStringList>

// The paths named by ExifTool's error lines ("Error: message - path", any letter case, split
// into exactly two parts at " - "), in native form. Warnings never name a file here.
QStringList ProblemFilePaths(const QString& problemText);

// The part after the last separator; a single trailing separator is dropped first.
QString GetFileNameFromPath(const QString& path);

// Sends a file to the trash (restorable). False when it could not.
bool RecycleFile(const QString& path);

// A name that does not exist yet in folder (which ends in a separator): name itself, or
// "base (2).ext", "base (3).ext" ... A name without an extension is returned unchanged.
QString GetUniqueFileName(const QString& folder, const QString& name);

// Moves every file named by an error line of problemText to the trash or to
// txtProcessingFailFolder, as the options say, and returns the line for lblErrorInfo.
QString DisposeProblemFiles(const QString& problemText, const CleanOptions& options);
