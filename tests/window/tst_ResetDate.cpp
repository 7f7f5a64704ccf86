/*
 * Tests the reset-date prompt (ChangeResetDate), its dialog (DateTimeDialog) and the text form of
 * the six stored fields (ResetDateText). Each prompt test puts a ScriptedPrompt in place through a
 * ScopedPrompt, queues the answer it should give and then reads back what was asked. A single
 * "datetime" question must carry the start value and both limits. Answers inside the limits are
 * stored field by field, while a cancel or an answer outside the limits leaves the fields as they
 * were.
 */
#include "window/Prompt.h"
#include "window/ResetDate.h"

#include <QDateTimeEdit>
#include <QTest>

#include <optional>

// Lets QTest data columns hold an optional date; an empty optional is queued as the answer that
// cancels the dialog.
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

// Lists the fields in the same order Fields reads them, so comparing Values(f) with the input list
// checks every field at once.
QStringList Values(const ResetDateFields& f)
{
    return {f.SetDate_Year, f.SetDate_Month, f.SetDate_Day, f.SetDate_Hour, f.SetDate_Min, f.SetDate_Sec};
}

// The list needs six entries in year, month, day, hour, minute, second order; a shorter list would
// index past its end.
ResetDateFields Fields(const QStringList& values)
{
    ResetDateFields f;
    f.SetDate_Year = values[0];
    f.SetDate_Month = values[1];
    f.SetDate_Day = values[2];
    f.SetDate_Hour = values[3];
    f.SetDate_Min = values[4];
    f.SetDate_Sec = values[5];
    return f;
}

// Builds UTC times, which matches the trailing 'Z' of the ISO strings the prompt is expected to
// receive.
QDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The lower and upper limit as the prompt text carries them after the start value, joined by '|'.
const QString kLimits = QStringLiteral("1980-01-01T00:00:00Z|2100-12-31T23:59:59Z");

} // namespace

class tst_ResetDate : public QObject
{
    Q_OBJECT

private slots:
    void asksOnceWithTheLimits_data();
    void asksOnceWithTheLimits();
    void answers_data();
    void answers();
    void theEditorKeepsToTheLimits();
    void text_data();
    void text();
};

void tst_ResetDate::asksOnceWithTheLimits_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("initial");
    QTest::newRow("stored date") << QStringList{"1999", "7", "4", "9", "5", "42"} << "1999-07-04T09:05:42Z";
    QTest::newRow("defaults") << QStringList{"1980", "1", "1", "0", "0", "0"} << "1980-01-01T00:00:00Z";
    // Stored by hand or by an older version: the dialog opens at the first possible date.
    QTest::newRow("31 February") << QStringList{"2001", "2", "31", "0", "0", "0"} << "1980-01-01T00:00:00Z";
    // A date one day before the lower limit is not offered; the dialog starts at the lower limit
    // instead.
    QTest::newRow("before 1980") << QStringList{"1979", "12", "31", "0", "0", "0"} << "1980-01-01T00:00:00Z";
    // A fractional second such as "59.5" is not taken as a start value either.
    QTest::newRow("a fraction") << QStringList{"1980", "1", "1", "0", "0", "59.5"} << "1980-01-01T00:00:00Z";
}

void tst_ResetDate::asksOnceWithTheLimits()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, initial);
    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    // A cancelled answer, so the fields must come back unchanged, which the last check of the test
    // confirms.
    prompt.dateTimeAnswers.push_back(std::nullopt);
    ResetDateFields f = Fields(fields);
    ChangeResetDate(nullptr, f);
    QCOMPARE(prompt.asked.size(), size_t(1));
    QCOMPARE(prompt.asked[0].kind, QStringLiteral("datetime"));
    QCOMPARE(prompt.asked[0].title, QStringLiteral("Set Date and Time"));
    // For the "stored date" row this is
    // "1999-07-04T09:05:42Z|1980-01-01T00:00:00Z|2100-12-31T23:59:59Z".
    QCOMPARE(prompt.asked[0].extra, initial + QLatin1Char('|') + kLimits);
    QCOMPARE(Values(f), fields);
}

void tst_ResetDate::answers_data()
{
    QTest::addColumn<std::optional<QDateTime>>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("text");
    // Equals the fields that answers() starts from, so the rows that must change nothing expect
    // this list and its text.
    const QStringList kept{"2005", "1", "1", "7", "0", "0"};
    QTest::newRow("first second") << std::optional<QDateTime>(At(1980, 1, 1, 0, 0, 0))
                                  << QStringList{"1980", "1", "1", "0", "0", "0"} << "1980-01-01 00:00:00";
    QTest::newRow("last second") << std::optional<QDateTime>(At(2100, 12, 31, 23, 59, 59))
                                 << QStringList{"2100", "12", "31", "23", "59", "59"}
                                 << "2100-12-31 23:59:59";
    QTest::newRow("29 February of a leap year")
        << std::optional<QDateTime>(At(2000, 2, 29, 13, 4, 5))
        << QStringList{"2000", "2", "29", "13", "4", "5"} << "2000-02-29 13:04:05";
    // One second before the lower limit is rejected, just as one second after the upper limit is
    // in the next row.
    QTest::newRow("before 1980 keeps")
        << std::optional<QDateTime>(At(1979, 12, 31, 23, 59, 59)) << kept << "2005-01-01 07:00:00";
    QTest::newRow("after 2100 keeps")
        << std::optional<QDateTime>(At(2101, 1, 1, 0, 0, 0)) << kept << "2005-01-01 07:00:00";
    QTest::newRow("cancel keeps") << std::optional<QDateTime>() << kept << "2005-01-01 07:00:00";
}

void tst_ResetDate::answers()
{
    QFETCH(std::optional<QDateTime>, answer);
    QFETCH(QStringList, stored);
    QFETCH(QString, text);
    ScriptedPrompt prompt;
    ScopedPrompt guard(&prompt);
    prompt.dateTimeAnswers.push_back(answer);
    ResetDateFields fields = Fields({"2005", "1", "1", "7", "0", "0"});
    // The returned text describes the fields after the answer, so a rejected answer gives the text
    // of the old fields.
    QCOMPARE(ChangeResetDate(nullptr, fields), text);
    QCOMPARE(Values(fields), stored);
    // Even an answer outside the limits is dropped without any message box.
    QCOMPARE(prompt.Count(QStringLiteral("message")), 0);
}

void tst_ResetDate::theEditorKeepsToTheLimits()
{
    // The real dialog: its editor takes nothing outside the limits it is given.
    DateTimeDialog dialog(nullptr, QStringLiteral("When?"), QString(), At(2000, 1, 1, 0, 0, 0),
                          At(1980, 1, 1, 0, 0, 0), At(2100, 12, 31, 23, 59, 59));
    QDateTimeEdit* editor = dialog.Editor();
    QCOMPARE(editor->dateTime(), At(2000, 1, 1, 0, 0, 0));
    QCOMPARE(editor->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(editor->calendarPopup());
    // QDateTimeEdit clamps a value outside its range to the nearest limit, which is how the dialog
    // keeps to its limits.
    editor->setDateTime(At(1979, 6, 1, 12, 0, 0));
    QCOMPARE(editor->dateTime(), At(1980, 1, 1, 0, 0, 0));
    editor->setDateTime(At(2101, 6, 1, 12, 0, 0));
    QCOMPARE(editor->dateTime(), At(2100, 12, 31, 23, 59, 59));
    // The title is the program's own and not the "When?" text passed to the constructor.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pelaro"));
}

void tst_ResetDate::text_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");

    QTest::newRow("defaults") << QStringList{"1980", "1", "1", "0", "0", "0"} << "1980-01-01 00:00:00";
    QTest::newRow("last second") << QStringList{"2100", "12", "31", "23", "59", "59"}
                                 << "2100-12-31 23:59:59";
    // Single digits are padded to two places elsewhere ("7" becomes "07"); values that are already
    // padded stay as they are.
    QTest::newRow("zero-padded already")
        << QStringList{"1999", "07", "04", "09", "05", "03"} << "1999-07-04 09:05:03";
    // Blanks are trimmed and an exponent is read, so " 2e3 " becomes the year 2000.
    QTest::newRow("blanks and exponent")
        << QStringList{" 2e3 ", "2", "3", "4", "5", "6"} << "2000-02-03 04:05:06";
    // A fractional second is shown as typed, with no rounding.
    QTest::newRow("fraction shown as typed")
        << QStringList{"1980", "1", "1", "0", "0", "59.5"} << "1980-01-01 00:00:59.5";
}

void tst_ResetDate::text()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    QCOMPARE(ResetDateText(Fields(fields)), text);
}

QTEST_MAIN(tst_ResetDate)
#include "tst_ResetDate.moc"
