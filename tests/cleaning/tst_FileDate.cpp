/*
 * Tests setting a file's dates from cleaning options and drawing random ones. SetZone pins the
 * process's local zone, FixedDate builds options whose date comes from text fields, and Touch
 * makes a fresh writable file for each check. The fixed-date rows show the date is read as local
 * time, and the invalid rows show the file is left as it was. cleanup puts the zone back to UTC
 * after every test and data row.
 */
#include "engine/FileDate.h"

#include "support/TestSupport.h"

#include <QtTest>

#include <ctime>

namespace {

// Pins the local time zone of this process (POSIX form: "UTC-1" is one hour east of UTC).
void SetZone(const char* zone)
{
    qputenv("TZ", zone);
    // tzset makes the C library reread TZ, so later local-time conversions use the zone just set
    // rather than the one read at start-up.
    tzset();
}

CleanOptions FixedDate(const QString& y, const QString& mo, const QString& d, const QString& h,
                       const QString& mi, const QString& s)
{
    CleanOptions o;
    // Source 0 takes the date from the SetDate text fields below; source 1, used in the last test,
    // draws a random date.
    o.optDate = 0;
    o.SetDate.SetDate_Year = y;
    o.SetDate.SetDate_Month = mo;
    o.SetDate.SetDate_Day = d;
    o.SetDate.SetDate_Hour = h;
    o.SetDate.SetDate_Min = mi;
    o.SetDate.SetDate_Sec = s;
    return o;
}

} // namespace

class tst_FileDate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Touch(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        // Gives owner write access back in case an earlier row left the file read-only, so
        // WriteAll can rewrite it; on a file not yet there the call fails and WriteAll creates it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        TestSupport::WriteAll(path, "x");
        return path;
    }

private slots:
    // Without this, the zone of the last fixedDateUsesTheCurrentOffset row would stay set, and the
    // UTC comparisons in later tests would be off by hours.
    void cleanup() { SetZone("UTC"); }

    void fixedDateUsesTheCurrentOffset_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("utc");
        // POSIX signs run opposite to UTC offsets: "XXX-1" is one hour east, so local midnight on
        // 1 January 1980 is 23:00 UTC the day before, while "XXX+5" gives 05:00 UTC.
        QTest::newRow("UTC+1") << QByteArray("XXX-1")
                               << QDateTime(QDate(1979, 12, 31), QTime(23, 0), Qt::UTC);
        QTest::newRow("UTC") << QByteArray("UTC") << QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("UTC-5") << QByteArray("XXX+5") << QDateTime(QDate(1980, 1, 1), QTime(5, 0), Qt::UTC);
    }

    void fixedDateUsesTheCurrentOffset()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, utc);
        SetZone(zone.constData());
        const QString path = Touch(QStringLiteral("a.jpg"));
        QVERIFY(SetFileDate(path, FixedDate("1980", "1", "1", "0", "0", "0")));
        const QFileInfo info(path);
        QCOMPARE(info.lastModified().toUTC(), utc);
        // Both the modification time and the access time get the date.
        QCOMPARE(info.lastRead().toUTC(), utc);
    }

    void readOnlyFileGetsTheDateAndStaysReadOnly()
    {
        const QString path = Touch(QStringLiteral("ro.jpg"));
        // The file is made read-only only now. The date must still be set, and the write
        // permission must not be left on afterwards.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        QVERIFY(SetFileDate(path, FixedDate("2001", "2", "3", "4", "5", "6")));
        // cleanup left the zone at UTC, so local 04:05:06 is also 04:05:06 UTC.
        QCOMPARE(QFileInfo(path).lastModified().toUTC(),
                 QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC));
        QVERIFY(!(QFileInfo(path).permissions() & QFile::WriteOwner));
    }

    void notACalendarDateChangesNothing_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        // Each row breaks one field differently: a day the month lacks, a month past 12, an hour
        // past 23, a year that is not a number, and an empty year.
        QTest::newRow("31 February") << "2020"
                                     << "2"
                                     << "31"
                                     << "0";
        QTest::newRow("month 13") << "2020"
                                  << "13"
                                  << "1"
                                  << "0";
        QTest::newRow("hour 24") << "2020"
                                 << "1"
                                 << "1"
                                 << "24";
        QTest::newRow("letters") << "abc"
                                 << "1"
                                 << "1"
                                 << "0";
        QTest::newRow("empty") << ""
                               << "1"
                               << "1"
                               << "0";
    }

    void notACalendarDateChangesNothing()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        const QString path = Touch(QStringLiteral("b.jpg"));
        // Comparing with the earlier time shows that nothing was written, not only that false came
        // back.
        const QDateTime before = QFileInfo(path).lastModified();
        QVERIFY(!SetFileDate(path, FixedDate(year, month, day, hour, "0", "0")));
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }

    void missingFileIsFalse()
    {
        QVERIFY(!SetFileDate(m_dir.filePath(QStringLiteral("missing.jpg")),
                             FixedDate("1980", "1", "1", "0", "0", "0")));
    }

    void randomDatesStayInTheirRange()
    {
        const QDateTime first(QDate(1980, 1, 1), QTime(0, 0), Qt::LocalTime);
        const QDateTime last(QDate(2010, 12, 28), QTime(23, 59, 59), Qt::LocalTime);
        QSet<qint64> seen;
        for (int i = 0; i < 2000; ++i) {
            const QDateTime date = RandomFileDate();
            QVERIFY(date.isValid());
            QVERIFY(date >= first && date <= last);
            QVERIFY(date.date().day() <= 28);
            seen.insert(date.toSecsSinceEpoch());
        }
        // Two thousand draws over about thirty years of seconds; more than 1900 distinct values
        // show the dates are spread out, not a few values repeated.
        QVERIFY(seen.size() > 1900);
    }

    void randomSourceGivesEveryFileItsOwnDate()
    {
        CleanOptions o;
        o.optDate = 1;
        const QString a = Touch(QStringLiteral("r1.jpg"));
        const QString b = Touch(QStringLiteral("r2.jpg"));
        QVERIFY(SetFileDate(a, o));
        QVERIFY(SetFileDate(b, o));
        const QDateTime ma = QFileInfo(a).lastModified();
        QVERIFY(ma.date().year() >= 1980 && ma.date().year() <= 2010);
        // Both files get the same options but different dates, so a new date is drawn on each
        // call.
        QVERIFY(ma != QFileInfo(b).lastModified());
    }
};

QTEST_GUILESS_MAIN(tst_FileDate)
#include "tst_FileDate.moc"
