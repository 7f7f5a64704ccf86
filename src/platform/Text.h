#pragma once

#include <QString>

// True when text holds a line break (CR or LF). One argument of ExifTool and one value of the
// settings file each take exactly one line, so such a text can be neither.
inline bool HoldsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}
