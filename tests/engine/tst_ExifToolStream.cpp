/*
 * Tests the stream that separates a command's output from its end marker, the count of files
 * started from progress lines, the stall limit and the argument checks. Every stream test goes
 * through Feed, which resets a stream with a marker and then appends the text in pieces, so each
 * result must hold wherever the bytes are cut. Stall-limit tests build their commands with
 * WithFiles. The remaining tests call free functions on an argument list directly.
 */
#include "engine/ExifToolCommand.h"
#include "engine/ExifToolStream.h"

#include <QtTest>

namespace {

// Feeds text to a fresh stream in pieces of the given size (0: all at once).
ExifToolStream Feed(const QByteArray& text, qsizetype piece, const QByteArray& marker = QByteArray(),
                    bool markerHasValue = false)
{
    ExifToolStream stream;
    // Reset comes before any Append, so the marker and whether it carries a value are known before
    // the first byte arrives.
    stream.Reset(marker, markerHasValue);
    // A piece of 0 becomes one piece holding the whole text. The max with 1 keeps the step
    // positive for empty text. For 7 bytes in pieces of 3 the stream gets 3, 3 and 1 bytes,
    // because mid clamps the last piece.
    if (piece <= 0)
        piece = std::max<qsizetype>(1, text.size());
    for (qsizetype at = 0; at < text.size(); at += piece)
        stream.Append(text.mid(at, piece));
    return stream;
}

// Names the files /in/0.jpg, /in/1.jpg and so on, one per size. fileBytes lines up with files by
// index.
ExifToolCommand WithFiles(const std::vector<qint64>& sizes, bool progress)
{
    ExifToolCommand command;
    if (progress)
        command.arguments << QStringLiteral("-progress");
    for (size_t i = 0; i < sizes.size(); ++i)
        command.files << QStringLiteral("/in/%1.jpg").arg(i);
    // The files also go into the arguments, after -progress when it is asked for, because
    // ExifToolHasProgressLines reads only the arguments.
    command.arguments << command.files;
    command.fileBytes = sizes;
    return command;
}

} // namespace

class tst_ExifToolStream : public QObject
{
    Q_OBJECT

private slots:
    // The expected value is -1 wherever no value-bearing marker is seen.
    void findsTheMarkerOnlyAsAWholeLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<bool>("seen");
        QTest::addColumn<QByteArray>("commandText");
        QTest::addColumn<int>("value");

        const QByteArray ready = "{ready7}";
        const QByteArray done = "{done7:";
        // Text drops the marker line and the one blank line before it. "a\nb\n\n{ready7}\n" keeps
        // "a\nb\n".
        QTest::newRow("output ending with a line end")
            << QByteArray("a\nb\n\n{ready7}\n") << ready << false << true << QByteArray("a\nb\n") << -1;
        // When the output has no line end of its own, the only line end before the marker belongs
        // to the marker. "abc\n{ready7}\n" keeps just "abc".
        QTest::newRow("output without a line end")
            << QByteArray("abc\n{ready7}\n") << ready << false << true << QByteArray("abc") << -1;
        QTest::newRow("no output") << QByteArray("\n{ready7}\n") << ready << false << true << QByteArray()
                                   << -1;
        // With "\r\n" ends, "abc\r\n" survives and only the blank "\r\n" plus the marker line go.
        QTest::newRow("Windows line ends")
            << QByteArray("abc\r\n\r\n{ready7}\r\n") << ready << false << true << QByteArray("abc\r\n") << -1;
        // The marker counts only as a whole line. Inside a name or at the start of a longer line
        // it is ordinary output, and Text returns everything.
        QTest::newRow("file names holding the marker")
            << QByteArray("======== /x/{ready7} [1/1]\n'/x/{ready7}' --> '/y/{ready7}'\n/x/a\n{ready7}.jpg\n")
            << ready << false << false
            << QByteArray("======== /x/{ready7} [1/1]\n'/x/{ready7}' --> '/y/{ready7}'\n/x/a\n{ready7}.jpg\n")
            << -1;
        // A marker without its line end is not seen yet, since more bytes could still extend that
        // line.
        QTest::newRow("marker line not ended yet") << QByteArray("out\n\n{ready7}") << ready << false << false
                                                   << QByteArray("out\n\n{ready7}") << -1;
        // The match is exact, so a different or longer number does not end this command.
        QTest::newRow("longer number")
            << QByteArray("\n{ready71}\n") << ready << false << false << QByteArray("\n{ready71}\n") << -1;
        QTest::newRow("earlier number")
            << QByteArray("\n{ready6}\n") << ready << false << false << QByteArray("\n{ready6}\n") << -1;
        // With a value, the marker is a prefix followed by digits and a closing brace. Here the
        // status 1 becomes MarkerValue, and the error line stays in Text.
        QTest::newRow("status after errors")
            << QByteArray("Error: File not found - /a.jpg\n\n{done7:1}\n") << done << true << true
            << QByteArray("Error: File not found - /a.jpg\n") << 1;
        QTest::newRow("status without errors")
            << QByteArray("\n{done7:0}\n") << done << true << true << QByteArray() << 0;
        QTest::newRow("status of another command")
            << QByteArray("\n{done17:0}\n") << done << true << false << QByteArray("\n{done17:0}\n") << -1;
        // An empty status, digits followed by other characters, and an unexpanded placeholder are
        // all rejected as values.
        QTest::newRow("status that is no number")
            << QByteArray("\n{done7:}\n{done7:1x}\n{done7:${status}}\n") << done << true << false
            << QByteArray("\n{done7:}\n{done7:1x}\n{done7:${status}}\n") << -1;
    }

    void findsTheMarkerOnlyAsAWholeLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, marker);
        QFETCH(bool, hasValue);
        QFETCH(bool, seen);
        QFETCH(QByteArray, commandText);
        QFETCH(int, value);
        // However the pipe happens to cut the stream.
        for (const qsizetype piece : {0, 1, 2, 3, 5}) {
            // Piece 0 feeds everything at once and piece 1 feeds byte by byte. Pieces of 2, 3 and
            // 5 cut the marker and its line end in different places.
            const ExifToolStream stream = Feed(text, piece, marker, hasValue);
            QVERIFY2(stream.MarkerSeen() == seen, qPrintable(QStringLiteral("pieces of %1").arg(piece)));
            QCOMPARE(stream.Text(), commandText);
            QCOMPARE(stream.MarkerValue(), value);
        }
    }

    void countsProgressLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("filesStarted");
        // Only lines that start with eight '=' or eight '-' and end in [n/total] count. The arrow
        // line between them does not.
        QTest::newRow("two of three")
            << QByteArray("======== /a.jpg [1/3]\n'/a.jpg' --> '/o/a.jpg'\n======== /b.jpg [2/3]\n") << 2;
        // The second header has no line end yet, so only the first is counted.
        QTest::newRow("line not ended yet")
            << QByteArray("======== /a.jpg [1/3]\n======== /b.jpg [2/3]") << 1;
        // Only the bracket at the end of the line is read. A count inside the file name neither
        // adds nor replaces it.
        QTest::newRow("name holding a count") << QByteArray("======== /a [7/9].jpg [1/3]\n") << 1;
        QTest::newRow("name ending in a count") << QByteArray("======== /x [5/5] [2/3]\n") << 2;
        QTest::newRow("failed condition") << QByteArray("-------- /a.jpg (failed condition) [1/2]\n") << 1;
        QTest::newRow("Windows line end") << QByteArray("======== C:/a.jpg [1/2]\r\n") << 1;
        QTest::newRow("without a count") << QByteArray("======== /a.jpg\n======== /b.jpg\n") << 0;
        QTest::newRow("not at the start of the line") << QByteArray("x======== /a.jpg [1/2]\n") << 0;
        // A line whose count exceeds its total is not counted.
        QTest::newRow("count beyond its total") << QByteArray("======== /a.jpg [3/2]\n") << 0;
    }

    void countsProgressLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, filesStarted);
        // Pieces of 1 and 4 split the headers and their brackets mid-way.
        for (const qsizetype piece : {0, 1, 4})
            QCOMPARE(Feed(text, piece).FilesStarted(), filesStarted);
    }

    void stallLimitFollowsTheFileInHand_data()
    {
        QTest::addColumn<std::vector<qint64>>("sizes");
        QTest::addColumn<bool>("progress");
        QTest::addColumn<int>("filesStarted");
        QTest::addColumn<qint64>("limitMs");
        // Base 1000 ms plus 10 ms per megabyte.
        const std::vector<qint64> sizes = {2000000, 5000000};
        QTest::newRow("no files") << std::vector<qint64>() << true << 0 << qint64(1000);
        QTest::newRow("before the first progress line") << sizes << true << 0 << qint64(1000);
        // A megabyte is 1,000,000 bytes here. The first file of 2,000,000 bytes adds 2 × 10,
        // giving 1020. The second file of 5,000,000 bytes gives 1050. Three started of two listed
        // falls back to the base.
        QTest::newRow("first file in hand") << sizes << true << 1 << qint64(1020);
        QTest::newRow("second file in hand") << sizes << true << 2 << qint64(1050);
        QTest::newRow("more files than listed") << sizes << true << 3 << qint64(1000);
        // Without progress lines, the file in hand is unknown, so all 7,000,000 bytes count: 1000
        // + 70 = 1070.
        QTest::newRow("no progress lines: all files") << sizes << false << 0 << qint64(1070);
    }

    void stallLimitFollowsTheFileInHand()
    {
        QFETCH(std::vector<qint64>, sizes);
        QFETCH(bool, progress);
        QFETCH(int, filesStarted);
        QFETCH(qint64, limitMs);
        ExifToolSetup setup;
        setup.stallBaseMs = 1000;
        setup.stallMsPerMegabyte = 10;
        const ExifToolCommand command = WithFiles(sizes, progress);
        // Confirms that the argument list from WithFiles is detected as asking for progress lines
        // exactly when the flag was set.
        QCOMPARE(ExifToolHasProgressLines(command.arguments), progress);
        QCOMPARE(ExifToolStallLimitMs(command, progress, filesStarted, setup), limitMs);
    }

    void knowsWhichArgumentsAskForProgressLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("progress");
        QTest::newRow("plain") << QStringList{QStringLiteral("-progress")} << true;
        QTest::newRow("every tenth file") << QStringList{QStringLiteral("-progress10")} << true;
        QTest::newRow("any case") << QStringList{QStringLiteral("-Progress")} << true;
        // A suffix after a colon does not ask for progress lines. Only a bare number, as in
        // -progress10, still does.
        QTest::newRow("window title only") << QStringList{QStringLiteral("-progress:%p%%")} << false;
        QTest::newRow("a file of that name") << QStringList{QStringLiteral("/in/-progress")} << false;
    }

    void knowsWhichArgumentsAskForProgressLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, progress);
        QCOMPARE(ExifToolHasProgressLines(arguments), progress);
    }

    void refusesArgumentsThatCannotTravelAsLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        const QString file = QStringLiteral("/in/a.jpg");
        QTest::newRow("ordinary") << QStringList{QStringLiteral("-gps:all="), QStringLiteral("-o"),
                                                 QStringLiteral("/out/%f.%e"), file}
                                  << false;
        // An option name appearing after '=' is part of a value, and a longer name such as
        // -executed is a different option, so neither is refused.
        QTest::newRow("value naming an option")
            << QStringList{QStringLiteral("-Comment=-execute"), file} << false;
        QTest::newRow("longer option name") << QStringList{QStringLiteral("-executed"), file} << false;
        // Any line feed or carriage return inside an argument is refused, whether it is in a file
        // name or in a value.
        QTest::newRow("line feed in a file name") << QStringList{QStringLiteral("/in/a\nb.jpg")} << true;
        QTest::newRow("carriage return in a value")
            << QStringList{QStringLiteral("-Comment=a\rb"), file} << true;
        QTest::newRow("execute") << QStringList{file, QStringLiteral("-execute")} << true;
        QTest::newRow("numbered execute") << QStringList{file, QStringLiteral("-execute12")} << true;
        // Detection of -execute ignores leading blanks, letter case and a trailing number. It also
        // treats the Unicode minus sign as a dash.
        QTest::newRow("blanks and capitals") << QStringList{file, QStringLiteral("  -EXECUTE3")} << true;
        QTest::newRow("minus sign") << QStringList{file, QString(QChar(0x2212)) + QStringLiteral("execute")}
                                    << true;
        QTest::newRow("stay_open") << QStringList{QStringLiteral("-stay_open"), QStringLiteral("False")}
                                   << true;
        QTest::newRow("argument file") << QStringList{QStringLiteral("-@"), QStringLiteral("/tmp/x")} << true;
        QTest::newRow("common arguments") << QStringList{QStringLiteral("-common_args"), file} << true;
    }

    void refusesArgumentsThatCannotTravelAsLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        ExifToolCommand command;
        command.arguments = arguments;
        // ExifToolRefusal returns an empty string when the command is accepted, and otherwise some
        // non-empty text.
        QCOMPARE(!ExifToolRefusal(command).isEmpty(), refused);
    }
};

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(tst_ExifToolStream)
#include "tst_ExifToolStream.moc"
