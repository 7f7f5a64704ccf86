#pragma once

#include <QString>

// Where ExifTool is: in the program folder when present, then the program PELARO_EXIFTOOL
// names, otherwise on PATH. Empty when none has it.
QString FindExifTool();

// The program PELARO_EXIFTOOL names (a path, relative to the current folder, or a name on the
// PATH), native separators; empty when the variable is unset or names no program that can run.
QString ExifToolNamedByEnvironment();

// The message shown when ExifTool cannot be found: where it was looked for and how to get it.
QString ExifToolMissingMessage();
