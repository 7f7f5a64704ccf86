/*
 * Chooses a date, either at random or from six text fields in the options, and sets all three of a
 * file's times to it through Platform::SetFileTimes after shifting it to UTC with the current
 * offset.
 */
#include "engine/FileDate.h"

#include "platform/Platform.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cmath>

namespace {

// A stored date field as a whole number; nothing for text that is no number or one too large
// to be any part of a date.
std::optional<int> ParseBoundedInt(const QString& text)
{
    // Read as a double after trimming and rounded to the nearest value, so " 7.6 " gives 8. The
    // 100000 bound keeps the cast in int range.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 100000)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}

int Draw(int from, int span)
{
    // floor(span × [0,1)) gives from to from+span-1, so Draw(1980, 31) yields 1980 to 2010.
    return from + static_cast<int>(std::floor(span * QRandomGenerator::global()->generateDouble()));
}

} // namespace

QDateTime RandomFileDate()
{
    const int year = Draw(1980, 31);
    const int month = Draw(1, 12);
    // Capped at 28 so the day is valid in every month.
    const int day = Draw(1, 28);
    const int hour = Draw(0, 24);
    const int minute = Draw(0, 60);
    const int second = Draw(0, 60);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

std::optional<QDateTime> PickFileDate(const CleanOptions& options)
{
    // Any non-zero optDate picks a random date, and the fields are ignored.
    if (options.optDate != 0)
        return RandomFileDate();
    const auto year = ParseBoundedInt(options.SetDate.SetDate_Year);
    const auto month = ParseBoundedInt(options.SetDate.SetDate_Month);
    const auto day = ParseBoundedInt(options.SetDate.SetDate_Day);
    const auto hour = ParseBoundedInt(options.SetDate.SetDate_Hour);
    const auto minute = ParseBoundedInt(options.SetDate.SetDate_Min);
    const auto second = ParseBoundedInt(options.SetDate.SetDate_Sec);
    // A single unreadable field gives no date, and SetFileDate then returns false.
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // For example, month 13 or February 30 is rejected here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime LocalToUtcWithCurrentOffset(const QDate& date, const QTime& time)
{
    // This uses the offset in force now, not the one at the picked date; an offset of +3600 turns
    // 12:00 into 11:00 UTC.
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offset);
}

bool SetFileDate(const QString& path, const CleanOptions& options)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const std::optional<QDateTime> picked = PickFileDate(options);
    if (!picked)
        return false;
    const QDateTime utc = LocalToUtcWithCurrentOffset(picked->date(), picked->time());
    // The same UTC time goes to all three file times.
    return Platform::SetFileTimes(path, utc, utc, utc);
}
