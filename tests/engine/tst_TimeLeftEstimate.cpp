#include "engine/TimeLeftEstimate.h"

#include <QtTest>

// The times here are made up and fed in; nothing is measured.
class tst_TimeLeftEstimate : public QObject
{
    Q_OBJECT

    // Feeds updates every 100 ms of a run doing perSecond files a second, from start to until (ms);
    // gives the last answer.
    static int Run(TimeLeftEstimate& estimate, qint64 start, qint64 until, double perSecond, int total,
                   int doneAtStart = 0)
    {
        int answer = -1;
        for (qint64 ms = start; ms <= until; ms += 100) {
            const int done =
                doneAtStart + static_cast<int>(perSecond * static_cast<double>(ms - start) / 1000.0);
            answer = estimate.Update(ms, done, total);
        }
        return answer;
    }

private slots:
    void noEstimateUntilItMeansSomething_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("estimate");
        QTest::newRow("too early") << qint64(1500) << 100 << 1000 << false;
        QTest::newRow("too few files") << qint64(5000) << 2 << 1000 << false;
        QTest::newRow("all done") << qint64(5000) << 1000 << 1000 << false;
        QTest::newRow("nothing to do") << qint64(5000) << 0 << 0 << false;
        QTest::newRow("meaningful") << qint64(2000) << 3 << 1000 << true;
    }

    void noEstimateUntilItMeansSomething()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(bool, estimate);
        TimeLeftEstimate estimator;
        QCOMPARE(estimator.Update(elapsedMs, done, total) >= 0, estimate);
    }

    void aSteadyRunCountsDownSteadily()
    {
        TimeLeftEstimate estimate;
        // 20 files a second, 1,000 files: after 10 s, 800 are left, 40 s.
        const int left = Run(estimate, 0, 10000, 20.0, 1000);
        QVERIFY2(left >= 38 && left <= 42, qPrintable(QString::number(left)));
        QVERIFY(estimate.Update(10500, 210, 1000) <= left);
    }

    void aBurstOfSmallFilesDoesNotMakeItJump()
    {
        TimeLeftEstimate estimate;
        const int before = Run(estimate, 0, 10000, 10.0, 2000);
        // 100 small files at once, after 10 s at 10 a second: one reading says far less time.
        const int after = estimate.Update(10100, 200, 2000);
        QVERIFY2(before > 150, qPrintable(QString::number(before)));
        QVERIFY2(after >= before * 8 / 10 && after <= before,
                 qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));
    }

    // A run that was nearly done slows to a crawl (the machine got busy): the estimate climbs
    // towards the new truth gradually, never from a few seconds to a minute at once, and still
    // gets there.
    void aSlowdownMakesItClimbGradually()
    {
        TimeLeftEstimate estimate;
        // 100 files a second for 8 s: 200 of 1,000 left, about 2 s.
        int previous = Run(estimate, 0, 8000, 100.0, 1000);
        QVERIFY2(previous >= 0 && previous <= 5, qPrintable(QString::number(previous)));
        // Then 2 files a second: 100 s left, and more.
        for (qint64 ms = 8100; ms <= 40000; ms += 100) {
            const int done = 800 + static_cast<int>(2.0 * static_cast<double>(ms - 8000) / 1000.0);
            const int answer = estimate.Update(ms, done, 1000);
            QVERIFY2(answer <= previous + 1 + previous / 10,
                     qPrintable(QStringLiteral("%1 s then %2 s at %3 ms").arg(previous).arg(answer).arg(ms)));
            previous = std::max(previous, answer);
        }
        // After 32 slow seconds, 136 files are left: 68 s at 2 a second.
        QVERIFY2(previous >= 34, qPrintable(QString::number(previous)));
    }
};

QTEST_GUILESS_MAIN(tst_TimeLeftEstimate)
#include "tst_TimeLeftEstimate.moc"
