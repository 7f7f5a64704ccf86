#pragma once

#include "engine/CleanOptions.h"

#include <QString>
#include <QStringList>

// The part after the last separator; a single trailing separator is dropped first.
QString GetFileNameFromPath(const QString& path);

// Sends a file to the trash (restorable). False when it could not; error says why.
bool RecycleFile(const QString& path, QString* error = nullptr);

// A name that does not exist yet in folder (which ends in a separator): name itself, or
// "base (2).ext", "base (3).ext" ... A name without an extension is returned unchanged.
QString GetUniqueFileName(const QString& folder, const QString& name);

// What taking failed originals out of the way did.
struct Disposal
{
    int moved = 0;
    // One line for the problem log per file that could not be moved.
    QStringList problemLines;
    // The line for lblErrorInfo; empty when nothing was moved.
    QString info;
};

// Moves each original of paths to the trash or into txtProcessingFailFolder (under a free
// name, creating one missing folder level), as the options say. A file that cannot be moved
// stays where it is, with a line in the log.
Disposal DisposeProblemFiles(const QStringList& paths, const CleanOptions& options);
