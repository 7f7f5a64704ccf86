#pragma once

#include <QString>

// The fixed date that file dates are reset to, held as the user typed it: each field keeps
// the text exactly as entered once it passed the range check, nothing trimmed or converted.
// The names are the settings keys the fields are stored under.
struct ResetDateFields
{
    QString SetDate_Year = QStringLiteral("1980");
    QString SetDate_Month = QStringLiteral("1");
    QString SetDate_Day = QStringLiteral("1");
    QString SetDate_Hour = QStringLiteral("0");
    QString SetDate_Min = QStringLiteral("0");
    QString SetDate_Sec = QStringLiteral("0");
};
