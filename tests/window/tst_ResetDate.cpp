#include "window/Prompt.h"
#include "window/ResetDate.h"

#include <QTest>

#include <optional>

using Answers = QList<std::optional<QString>>;

namespace {

const std::optional<QString> kCancel = std::nullopt;

QStringList Values(const ResetDateFields& f)
{
    return {f.SetDate_Year, f.SetDate_Month, f.SetDate_Day, f.SetDate_Hour, f.SetDate_Min, f.SetDate_Sec};
}

// Six answers: the given one for field index, cancel for the others.
Answers OneAnswer(int index, const QString& answer)
{
    Answers answers(6, kCancel);
    answers[index] = answer;
    return answers;
}

} // namespace

class tst_ResetDate : public QObject
{
    Q_OBJECT

private slots:
    void asksSixQuestions();
    void answers_data();
    void answers();
    void cancelEverywhereKeepsFields();
    void invalidYearThenValidMonth();
    void dayTheMonthDoesNotHaveIsAskedAgain_data();
    void dayTheMonthDoesNotHaveIsAskedAgain();
    void text_data();
    void text();
};

void tst_ResetDate::asksSixQuestions()
{
    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    for (int i = 0; i < 6; ++i)
        prompt.inputAnswers.push_back(kCancel);
    ResetDateFields fields;
    fields.SetDate_Year = QStringLiteral("1999");
    fields.SetDate_Sec = QStringLiteral("42");
    ChangeResetDate(nullptr, fields);

    QCOMPARE(prompt.Count(QStringLiteral("input")), 6);
    const struct
    {
        const char* title;
        const char* prompt;
        const char* defaultText;
    } expected[] = {
        {"Set date",
         "Please enter a year. Default is 1980 (earlier is not possible to use). Format must be: YYYY",
         "1999"},
        {"Set date", "Please enter a month. Default is 1. (1-12 is valid).", "1"},
        {"Set date", "Please enter a day. Default is 1 (1-31 is valid).", "1"},
        {"Set time", "Please enter an hour. Default is 0 (24H time only - 0-23 is valid).", "0"},
        {"Set time", "Please enter a minute. Default is 0 (0-59 is valid).", "0"},
        {"Set time", "Please enter a second. Default is 0 (0-59 is valid).", "42"},
    };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(prompt.asked[i].title, QString::fromUtf8(expected[i].title));
        QCOMPARE(prompt.asked[i].text, QString::fromUtf8(expected[i].prompt));
        QCOMPARE(prompt.asked[i].extra, QString::fromUtf8(expected[i].defaultText));
    }
}

void tst_ResetDate::answers_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("message");

    QTest::newRow("year 1979") << 0 << "1979" << false << "Not a valid year...";
    QTest::newRow("year 1980") << 0 << "1980" << true << "";
    QTest::newRow("year 2100") << 0 << "2100" << true << "";
    QTest::newRow("year 2101") << 0 << "2101" << false << "Not a valid year...";
    QTest::newRow("year with blanks, kept as typed") << 0 << " 2001 " << true << "";
    QTest::newRow("year as 2e3") << 0 << "2e3" << true << "";
    QTest::newRow("year letters") << 0 << "abcd" << false << "Not a valid year...";
    QTest::newRow("month 0") << 1 << "0" << false << "Not a valid month...";
    QTest::newRow("month 12") << 1 << "12" << true << "";
    QTest::newRow("month 13") << 1 << "13" << false << "Not a valid month...";
    QTest::newRow("month letters") << 1 << "May" << false << "Not a valid month...";
    QTest::newRow("day 31") << 2 << "31" << true << "";
    QTest::newRow("day 32") << 2 << "32" << false << "Not a valid day...";
    QTest::newRow("day letters") << 2 << "x" << false << "Not a valid day...";
    QTest::newRow("hour 23") << 3 << "23" << true << "";
    QTest::newRow("hour 24") << 3 << "24" << false << "Not a valid hour...";
    QTest::newRow("hour -1") << 3 << "-1" << false << "Not a valid hour...";
    QTest::newRow("hour letters") << 3 << "noon" << false << "Not a valid hour...";
    QTest::newRow("minute 59") << 4 << "59" << true << "";
    QTest::newRow("minute 60") << 4 << "60" << false << "Not a valid minute...";
    QTest::newRow("minute letters") << 4 << "ten" << false << "Not a valid minute...";
    QTest::newRow("second 0") << 5 << "0" << true << "";
    QTest::newRow("second 30.5") << 5 << "30.5" << true << "";
    QTest::newRow("second 59.5") << 5 << "59.5" << false << "Not a valid second...";
    QTest::newRow("second 60") << 5 << "60" << false << "Not a valid second...";
    QTest::newRow("second letters") << 5 << "1a" << false << "Not a valid second...";
    QTest::newRow("empty keeps") << 0 << "" << false << "";
}

void tst_ResetDate::answers()
{
    QFETCH(int, field);
    QFETCH(QString, answer);
    QFETCH(bool, stored);
    QFETCH(QString, message);

    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    for (const auto& a : OneAnswer(field, answer))
        prompt.inputAnswers.push_back(a);
    ResetDateFields fields;
    QStringList expected = Values(fields);
    if (stored)
        expected[field] = answer;

    ChangeResetDate(nullptr, fields);

    QCOMPARE(Values(fields), expected);
    QCOMPARE(prompt.Count(QStringLiteral("input")), 6); // the dialog goes on after a bad answer
    if (message.isEmpty()) {
        QCOMPARE(prompt.Count(QStringLiteral("message")), 0);
    } else {
        QCOMPARE(prompt.Count(QStringLiteral("message")), 1);
        const ScriptedPrompt::Asked* box = prompt.Last(QStringLiteral("message"));
        QCOMPARE(box->text, message);
        QCOMPARE(box->title, QStringLiteral("Pelaro"));
        QCOMPARE(box->icon, IPrompt::Icon::None);
    }
}

void tst_ResetDate::cancelEverywhereKeepsFields()
{
    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    for (int i = 0; i < 6; ++i)
        prompt.inputAnswers.push_back(kCancel);
    ResetDateFields fields;
    fields.SetDate_Year = QStringLiteral("2005");
    fields.SetDate_Hour = QStringLiteral("7");
    const QStringList before = Values(fields);

    QCOMPARE(ChangeResetDate(nullptr, fields), QStringLiteral("2005-01-01 07:00:00"));
    QCOMPARE(Values(fields), before);
}

void tst_ResetDate::invalidYearThenValidMonth()
{
    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    for (const auto& a :
         Answers{QStringLiteral("1970"), QStringLiteral("6"), kCancel, kCancel, kCancel, kCancel})
        prompt.inputAnswers.push_back(a);
    ResetDateFields fields;
    QCOMPARE(ChangeResetDate(nullptr, fields), QStringLiteral("1980-06-01 00:00:00"));
    QCOMPARE(fields.SetDate_Year, QStringLiteral("1980"));
    QCOMPARE(fields.SetDate_Month, QStringLiteral("6"));
}

void tst_ResetDate::dayTheMonthDoesNotHaveIsAskedAgain_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("days"); // the answers to the day question, in order
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("31 February, then 28") << "2001"
                                          << "2" << QStringList{"31", "28"} << "28"
                                          << QStringList{"Not a valid day... February 2001 has no day 31."};
    QTest::newRow("29 February of a common year, then cancelled")
        << "2001"
        << "2" << QStringList{"29", ""} << "1"
        << QStringList{"Not a valid day... February 2001 has no day 29."};
    QTest::newRow("29 February of a leap year") << "2000"
                                                << "2" << QStringList{"29"} << "29" << QStringList{};
    QTest::newRow("31 April, then 30") << "1980"
                                       << "4" << QStringList{"31", "30"} << "30"
                                       << QStringList{"Not a valid day... April 1980 has no day 31."};
}

void tst_ResetDate::dayTheMonthDoesNotHaveIsAskedAgain()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QStringList, days);
    QFETCH(QString, stored);
    QFETCH(QStringList, messages);
    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    prompt.inputAnswers.push_back(year);
    prompt.inputAnswers.push_back(month);
    for (const QString& day : days)
        prompt.inputAnswers.push_back(day.isEmpty() ? kCancel : std::optional<QString>(day));
    for (int i = 0; i < 3; ++i)
        prompt.inputAnswers.push_back(kCancel);
    ResetDateFields fields;
    ChangeResetDate(nullptr, fields);
    QCOMPARE(fields.SetDate_Day, stored);
    QStringList shown;
    for (const ScriptedPrompt::Asked& asked : prompt.asked)
        if (asked.kind == QLatin1String("message"))
            shown << asked.text;
    QCOMPARE(shown, messages);
    // The day question was asked once more for every day the month does not have.
    QCOMPARE(prompt.Count(QStringLiteral("input")), 5 + days.size());
}

void tst_ResetDate::text_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");

    QTest::newRow("defaults") << QStringList{"1980", "1", "1", "0", "0", "0"} << "1980-01-01 00:00:00";
    QTest::newRow("last second") << QStringList{"2100", "12", "31", "23", "59", "59"}
                                 << "2100-12-31 23:59:59";
    QTest::newRow("zero-padded already")
        << QStringList{"1999", "07", "04", "09", "05", "03"} << "1999-07-04 09:05:03";
    QTest::newRow("blanks and exponent")
        << QStringList{" 2e3 ", "2", "3", "4", "5", "6"} << "2000-02-03 04:05:06";
    QTest::newRow("fraction shown as typed")
        << QStringList{"1980", "1", "1", "0", "0", "59.5"} << "1980-01-01 00:00:59.5";
}

void tst_ResetDate::text()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    ResetDateFields f;
    f.SetDate_Year = fields[0];
    f.SetDate_Month = fields[1];
    f.SetDate_Day = fields[2];
    f.SetDate_Hour = fields[3];
    f.SetDate_Min = fields[4];
    f.SetDate_Sec = fields[5];
    QCOMPARE(ResetDateText(f), text);
}

QTEST_GUILESS_MAIN(tst_ResetDate)
#include "tst_ResetDate.moc"
