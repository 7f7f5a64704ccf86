#pragma once

#include "engine/ExifToolCommand.h"

#include <QString>

class IExifToolRunner;

// The ExifTool pelaro-cli runs: PELARO_EXIFTOOL when it is set (a path, or a name looked up on
// the PATH), otherwise the window's choice (beside the program, then on the PATH). Empty when
// there is none; problem then says why.
QString ChosenExifTool(QString* problem);

// Runs one command on runner and waits for its reply, turning the event loop meanwhile.
ExifToolReply RunAndWait(IExifToolRunner& runner, const ExifToolCommand& command);

// ExifTool's version as "-ver" prints it, asked on runner; empty when it could not be run (error
// says why).
QString AskExifToolVersion(IExifToolRunner& runner, const QString& program, QString* error);

// Why the ExifTool program that runner runs must not read files for pelaro-cli: it cannot be
// run, or it is older than the oldest version that reads crafted files safely. Empty when it may.
QString ReadingProblem(IExifToolRunner& runner, const QString& program);
