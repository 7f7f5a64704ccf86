/*
 * Keeps a reset date as six text fields and changes it through a date-time prompt. ChangeResetDate
 * seeds the editor from FieldsDateTime, or from the earliest limit, writes the answer back as
 * plain numbers and returns ResetDateText, which pads each field through Padded. IsNumberInRange
 * separately checks typed numeric text.
 */
#include "window/ResetDate.h"

#include "window/Prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// The limits of a fixed file date: older dates are not possible to use on every file system.
const QDateTime kEarliest(QDate(1980, 1, 1), QTime(0, 0, 0), Qt::UTC);
const QDateTime kLatest(QDate(2100, 12, 31), QTime(23, 59, 59), Qt::UTC);

// Zero-pads a whole number to width digits ("7" at width 2 gives "07"); fractions, text or
// magnitudes over 1e9 come back trimmed and unpadded.
QString Padded(const QString& text, int width)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 1e9)
        return text.trimmed();
    return QStringLiteral("%1").arg(static_cast<qlonglong>(value), width, 10, QLatin1Char('0'));
}

// The fields as a date and time; invalid when they are no date of the calendar within the
// limits (a stored "31" for February, a fraction, text).
QDateTime FieldsDateTime(const ResetDateFields& fields)
{
    // Read in the argument order of QDate and QTime: year, month, day, hour, minute, second.
    const QString* parts[] = {&fields.SetDate_Year, &fields.SetDate_Month, &fields.SetDate_Day,
                              &fields.SetDate_Hour, &fields.SetDate_Min,   &fields.SetDate_Sec};
    int values[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = parts[i]->trimmed().toInt(&ok);
        // One field that is not an integer, such as "7.5", invalidates the whole date.
        if (!ok)
            return QDateTime();
    }
    // 2023-02-31 gives an invalid QDate, which makes the whole result invalid.
    const QDateTime when(QDate(values[0], values[1], values[2]), QTime(values[3], values[4], values[5]),
                         Qt::UTC);
    return when.isValid() && when >= kEarliest && when <= kLatest ? when : QDateTime();
}

} // namespace

// " -1.5e2 " passes the pattern and parses to -150, which lies inside [-200, 0]; both bounds are
// inclusive.
bool IsNumberInRange(const QString& text, double low, double high)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && value >= low && value <= high;
}

QString ChangeResetDate(QWidget* parent, ResetDateFields& fields)
{
    // Fields that do not parse open the editor at 1980-01-01 00:00:00.
    QDateTime initial = FieldsDateTime(fields);
    if (!initial.isValid())
        initial = kEarliest;
    const std::optional<QDateTime> answer = Prompts().DateTime(
        parent,
        QCoreApplication::translate("ResetDate", "The date and time the cleaned files get (1980 to 2100):"),
        QCoreApplication::translate("ResetDate", "Set Date and Time"), initial, kEarliest, kLatest);
    // Cancel keeps the date; so does one outside the limits, which the dialog does not give.
    if (!answer || !answer->isValid() || *answer < kEarliest || *answer > kLatest)
        return ResetDateText(fields);
    const QDate date = answer->date();
    const QTime time = answer->time();
    // Stored unpadded (March as "3"); only ResetDateText pads.
    fields.SetDate_Year = QString::number(date.year());
    fields.SetDate_Month = QString::number(date.month());
    fields.SetDate_Day = QString::number(date.day());
    fields.SetDate_Hour = QString::number(time.hour());
    fields.SetDate_Min = QString::number(time.minute());
    fields.SetDate_Sec = QString::number(time.second());
    return ResetDateText(fields);
}

QString ResetDateText(const ResetDateFields& fields)
{
    // Each field is padded on its own: year "abc" with 1, 1, 0, 0, 0 for the others gives
    // "abc-01-01 00:00:00".
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(Padded(fields.SetDate_Year, 4), Padded(fields.SetDate_Month, 2), Padded(fields.SetDate_Day, 2),
             Padded(fields.SetDate_Hour, 2), Padded(fields.SetDate_Min, 2), Padded(fields.SetDate_Sec, 2));
}
