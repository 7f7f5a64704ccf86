#include "window/ResetDate.h"

#include "window/Prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

struct Question
{
    QString ResetDateFields::*field;
    const char* title;
    const char* prompt;
    double low;
    double high;
    const char* invalid;
};

// The year's upper bound holds although its prompt does not name one; day and month are
// checked apart, so day 31 passes with any month.
const Question kQuestions[] = {
    {&ResetDateFields::SetDate_Year, QT_TRANSLATE_NOOP("ResetDate", "Set date"),
     QT_TRANSLATE_NOOP(
         "ResetDate",
         "Please enter a year. Default is 1980 (earlier is not possible to use). Format must be: YYYY"),
     1980, 2100, QT_TRANSLATE_NOOP("ResetDate", "Not a valid year...")},
    {&ResetDateFields::SetDate_Month, QT_TRANSLATE_NOOP("ResetDate", "Set date"),
     QT_TRANSLATE_NOOP("ResetDate", "Please enter a month. Default is 1. (1-12 is valid)."), 1, 12,
     QT_TRANSLATE_NOOP("ResetDate", "Not a valid month...")},
    {&ResetDateFields::SetDate_Day, QT_TRANSLATE_NOOP("ResetDate", "Set date"),
     QT_TRANSLATE_NOOP("ResetDate", "Please enter a day. Default is 1 (1-31 is valid)."), 1, 31,
     QT_TRANSLATE_NOOP("ResetDate", "Not a valid day...")},
    {&ResetDateFields::SetDate_Hour, QT_TRANSLATE_NOOP("ResetDate", "Set time"),
     QT_TRANSLATE_NOOP("ResetDate", "Please enter an hour. Default is 0 (24H time only - 0-23 is valid)."), 0,
     23, QT_TRANSLATE_NOOP("ResetDate", "Not a valid hour...")},
    {&ResetDateFields::SetDate_Min, QT_TRANSLATE_NOOP("ResetDate", "Set time"),
     QT_TRANSLATE_NOOP("ResetDate", "Please enter a minute. Default is 0 (0-59 is valid)."), 0, 59,
     QT_TRANSLATE_NOOP("ResetDate", "Not a valid minute...")},
    {&ResetDateFields::SetDate_Sec, QT_TRANSLATE_NOOP("ResetDate", "Set time"),
     QT_TRANSLATE_NOOP("ResetDate", "Please enter a second. Default is 0 (0-59 is valid)."), 0, 59,
     QT_TRANSLATE_NOOP("ResetDate", "Not a valid second...")},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("ResetDate", text);
}

// The month names in the language of the window, not of the system's locale.
const char* const kMonths[] = {
    QT_TRANSLATE_NOOP("ResetDate", "January"),   QT_TRANSLATE_NOOP("ResetDate", "February"),
    QT_TRANSLATE_NOOP("ResetDate", "March"),     QT_TRANSLATE_NOOP("ResetDate", "April"),
    QT_TRANSLATE_NOOP("ResetDate", "May"),       QT_TRANSLATE_NOOP("ResetDate", "June"),
    QT_TRANSLATE_NOOP("ResetDate", "July"),      QT_TRANSLATE_NOOP("ResetDate", "August"),
    QT_TRANSLATE_NOOP("ResetDate", "September"), QT_TRANSLATE_NOOP("ResetDate", "October"),
    QT_TRANSLATE_NOOP("ResetDate", "November"),  QT_TRANSLATE_NOOP("ResetDate", "December"),
};

QString Padded(const QString& text, int width)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 1e9)
        return text.trimmed();
    return QStringLiteral("%1").arg(static_cast<qlonglong>(value), width, 10, QLatin1Char('0'));
}

int Rounded(const QString& text)
{
    return static_cast<int>(std::nearbyint(QLocale::c().toDouble(text.trimmed())));
}

// The month and year (as "February 2001") when they have no such day; empty when the day
// exists or year and month are no numbers to judge by.
QString MonthWithoutDay(const QString& year, const QString& month, const QString& day)
{
    if (!IsNumberInRange(year, 1980, 2100) || !IsNumberInRange(month, 1, 12))
        return QString();
    const QDate date(Rounded(year), Rounded(month), Rounded(day));
    if (date.isValid())
        return QString();
    return QCoreApplication::translate("ResetDate", "%1 %2")
        .arg(Translated(kMonths[Rounded(month) - 1]))
        .arg(Rounded(year));
}

} // namespace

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
    for (const Question& q : kQuestions) {
        QString& field = fields.*(q.field);
        for (;;) {
            const std::optional<QString> answer =
                Prompts().Input(parent, Translated(q.prompt), Translated(q.title), field);
            if (!answer || answer->isEmpty())
                break;
            if (!IsNumberInRange(*answer, q.low, q.high)) {
                Prompts().Message(parent, Translated(q.invalid), IPrompt::Icon::None,
                                  QStringLiteral("Pelaro"));
                break;
            }
            // A day the month does not have (31 April, 29 February of a common year) would
            // leave every file with today's date; the day is asked again.
            const QString month = MonthWithoutDay(fields.SetDate_Year, fields.SetDate_Month, *answer);
            if (q.field == &ResetDateFields::SetDate_Day && !month.isEmpty()) {
                Prompts().Message(
                    parent,
                    QCoreApplication::translate("ResetDate", "Not a valid day... %1 has no day %2.")
                        .arg(month, answer->trimmed()),
                    IPrompt::Icon::None, QStringLiteral("Pelaro"));
                continue;
            }
            field = *answer;
            break;
        }
    }
    return ResetDateText(fields);
}

QString ResetDateText(const ResetDateFields& fields)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(Padded(fields.SetDate_Year, 4), Padded(fields.SetDate_Month, 2), Padded(fields.SetDate_Day, 2),
             Padded(fields.SetDate_Hour, 2), Padded(fields.SetDate_Min, 2), Padded(fields.SetDate_Sec, 2));
}
