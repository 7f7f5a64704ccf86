#pragma once

#include <QString>

namespace AppInfo {

// The program's title, used for every message box that names no other.
inline QString Title()
{
    return QStringLiteral("Pelaro");
}
inline QString Version()
{
    return QStringLiteral("6.01");
}
inline QString Caption()
{
    return Title() + QLatin1Char(' ') + Version();
}

} // namespace AppInfo
