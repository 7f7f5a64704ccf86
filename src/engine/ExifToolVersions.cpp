/*
 * Formats a table version as text and checks a reported version against it.
 */
#include "engine/ExifToolVersions.h"

QString ExifToolSinceText(ExifToolFact fact)
{
    for (const ExifToolSinceRow& row : kExifToolSince) {
        if (row.fact == fact)
            return QStringLiteral("%1.%2").arg(row.since / 100).arg(row.since % 100, 2, 10, QLatin1Char('0'));
    }
    // Empty for a fact that is not in the table.
    return QString();
}

bool ExifToolHas(ExifToolFact fact, const QString& version)
{
    bool known = false;
    // "12.57" parses as 12.57, which is at least 12.38.
    const double number = version.trimmed().toDouble(&known);
    return known && number >= ExifToolSince(fact);
}
