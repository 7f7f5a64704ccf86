/*
 * Tests RunConsoleCommand, which runs a program with a list of arguments and returns its exit
 * status and its standard output and error as separate texts. It uses the real ExifTool, and a
 * helper program, chatter, that writes a given number of bytes to each stream and exits with a
 * given code. It covers large output on both streams, a program that does not exist, arguments
 * passed without a shell, a chosen working folder, and a timeout that kills the program while an
 * idle callback keeps being called.
 */
#include "engine/ConsoleRunner.h"

#include "support/TestSupport.h"

#include <QtTest>

class tst_ConsoleRunner : public QObject
{
    Q_OBJECT

    QString Chatter() const { return TestSupport::BinDir() + QStringLiteral("/pelaro_test_chatter"); }

private slots:
    void realExifToolReportsItsVersion()
    {
        const QString exiftool = FindExifTool();
        QVERIFY2(!exiftool.isEmpty(), qPrintable(ExifToolMissingMessage()));
        const ConsoleResult result = RunConsoleCommand(exiftool, {QStringLiteral("-ver")});
        QCOMPARE(result.status, 0);
        // The whole output must be one version number of the form digits, dot, digits, followed
        // only by white space.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\s*$")).match(result.sConsoleOutput).hasMatch(),
            qPrintable(result.sConsoleOutput));
        QVERIFY(result.sConsoleErrors.isEmpty());
    }

    void keepsBothStreamsApartAndComplete_data()
    {
        QTest::addColumn<int>("outBytes");
        QTest::addColumn<int>("errBytes");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("nothing") << 0 << 0 << 0;
        // Megabytes on each stream, enough to fill a pipe buffer on either side if the runner
        // drained only one of them at a time.
        QTest::newRow("megabytes on both streams") << 6 * 1024 * 1024 << 5 * 1024 * 1024 << 0;
        QTest::newRow("only errors, failing") << 0 << 70000 << 3;
        QTest::newRow("output and failing exit code") << 100 << 10 << 1;
    }

    void keepsBothStreamsApartAndComplete()
    {
        QFETCH(int, outBytes);
        QFETCH(int, errBytes);
        QFETCH(int, exitCode);
        const ConsoleResult result = RunConsoleCommand(
            Chatter(), {QString::number(outBytes), QString::number(errBytes), QString::number(exitCode)});
        QCOMPARE(result.status, exitCode);
        // Exact sizes: nothing lost and nothing doubled on either stream.
        QCOMPARE(result.sConsoleOutput.size(), outBytes);
        QCOMPARE(result.sConsoleErrors.size(), errBytes);
        // The output must hold no 'e' and the errors no 'o'; a character from the other stream
        // would show the two were mixed.
        QVERIFY(!result.sConsoleOutput.contains(QLatin1Char('e')));
        QVERIFY(!result.sConsoleErrors.contains(QLatin1Char('o')));
    }

    void missingProgramIsAFailureText()
    {
        const ConsoleResult result =
            RunConsoleCommand(QStringLiteral("/nonexistent/pelaro-no-such-program"), {QStringLiteral("x")});
        // A program that cannot start comes back as a non-zero status, with the reason, naming the
        // program, in the error text.
        QVERIFY(result.status != 0);
        QVERIFY(result.sConsoleOutput.isEmpty());
        QVERIFY(result.sConsoleErrors.contains(QStringLiteral("pelaro-no-such-program")));
    }

    void argumentsReachTheProgramUnchanged()
    {
        // Quotes, blanks and shell characters are plain text to the program.
        const QString exiftool = FindExifTool();
        QVERIFY(!exiftool.isEmpty());
        QTemporaryDir dir;
        // If this name passed through a shell, the quotes would be taken apart and $(touch x)
        // would create the file x.
        const QString odd = dir.filePath(QStringLiteral("a \"b\"; $(touch x) 'c'.txt"));
        QVERIFY(TestSupport::WriteAll(odd, "hello"));
        const ConsoleResult result =
            RunConsoleCommand(exiftool, {QStringLiteral("-s3"), QStringLiteral("-FileName"), odd});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.sConsoleOutput.trimmed(), QFileInfo(odd).fileName());
        // No file x: nothing in the argument was run.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x"))));
    }

    void runsInTheGivenFolder()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::WriteAll(dir.filePath(QStringLiteral("here.txt")), "x"));
        ConsoleOptions options;
        // The file is named relatively below, so ExifTool finds it only if it runs in this folder;
        // -FileSize# prints the raw byte count, 1 for the single "x".
        options.workingFolder = dir.path();
        const ConsoleResult result = RunConsoleCommand(
            FindExifTool(), {QStringLiteral("-s3"), QStringLiteral("-FileSize#"), QStringLiteral("here.txt")},
            options);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.sConsoleOutput.trimmed(), QStringLiteral("1"));
    }

    void timeoutKillsAndReports()
    {
        ConsoleOptions options;
        // 200 ms against a 30 s sleep, so only the timeout can end the program.
        options.timeoutMs = 200;
        int idleCalls = 0;
        // The idle callback must be called while the runner waits, so a caller can keep its own
        // events turning.
        options.idle = [&idleCalls] { ++idleCalls; };
        const ConsoleResult result = RunConsoleCommand(
            QStringLiteral("perl"), {QStringLiteral("-e"), QStringLiteral("sleep 30")}, options);
        QVERIFY(result.status != 0);
        QVERIFY(result.sConsoleOutput.isEmpty());
        // The timeout is reported as text on the error side, while the output stays empty.
        QVERIFY(!result.sConsoleErrors.isEmpty());
        QVERIFY(idleCalls > 0);
    }
};

QTEST_GUILESS_MAIN(tst_ConsoleRunner)
#include "tst_ConsoleRunner.moc"
