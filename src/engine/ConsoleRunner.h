#pragma once

#include <QString>

// Where ExifTool is: in the program folder when present, otherwise on PATH. Empty when
// neither has it.
QString FindExifTool();

// The message shown when ExifTool cannot be found: where it was looked for and how to get it.
QString ExifToolMissingMessage();
