// The text viewers (problem log, what is left, metadata): search as the user types, long lines
// in view, Save As with a name, ExifTool's console hints in words for a window.
#include "window/Prompt.h"
#include "window/TextViewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

class tst_TextViewer : public QObject
{
    Q_OBJECT

    static QLabel* FindResult(const TextViewer& viewer)
    {
        // Finds the result label by its object name; the result is null if the viewer has no such
        // child.
        return viewer.findChild<QLabel*>(QStringLiteral("lblFindResult"));
    }

private slots:
    void theSearchMarksAsTheUserTypes()
    {
        TextViewer viewer(
            QStringLiteral("Problem Log"),
            QStringLiteral("[GPS] GPSLatitude : 1\n[IFD0] Make : Cam\n[GPS] GPSLongitude : 2\n"));
        viewer.show();
        auto* field = viewer.findChild<QLineEdit*>(QStringLiteral("txtFind"));
        QVERIFY(field);
        // There from the start, not only after Ctrl+F.
        QVERIFY(field->isVisible());
        // keyClicks sends one key at a time, so the search runs after every character and not only
        // on Enter.
        QTest::keyClicks(field, QStringLiteral("gps"));
        QCOMPARE(viewer.Text()->extraSelections().size(), 4); // "[GPS]" and "GPSL..." on two lines
        // The match in the text is "GPS" while the search typed "gps": the search ignores case,
        // and the first match becomes the cursor's selection.
        QCOMPARE(viewer.Text()->textCursor().selectedText(), QStringLiteral("GPS"));
        QCOMPARE(FindResult(viewer)->text(), QString());

        // Nothing found: no old match stays marked, and the field says so.
        QTest::keyClicks(field, QStringLiteral("zz"));
        // The field now holds "gpszz", which occurs nowhere in the text.
        QVERIFY(viewer.Text()->extraSelections().isEmpty());
        QVERIFY(!viewer.Text()->textCursor().hasSelection());
        QCOMPARE(FindResult(viewer)->text(), QStringLiteral("no match"));

        // Escape clears the search before it closes anything.
        QTest::keyClick(field, Qt::Key_Escape);
        // With text in the field, Escape only empties the field and the viewer stays open.
        QVERIFY(viewer.isVisible());
        QCOMPARE(field->text(), QString());
        QCOMPARE(FindResult(viewer)->text(), QString());
    }

    void longLinesWrap()
    {
        // One 640-character line with no spaces, so wrapping has to break it inside a word as well
        // as at word boundaries.
        TextViewer viewer(QStringLiteral("Log"), QStringLiteral("/very/long/path/").repeated(40));
        QCOMPARE(viewer.Text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(viewer.Text()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void saveAsOffersANameAndAddsTxt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // Only a name with no extension gets ".txt"; a name that already ends in ".txt" does not
        // get a second one.
        QTest::newRow("no extension") << "report"
                                      << "report.txt";
        QTest::newRow("own extension kept") << "report.log"
                                            << "report.log";
        QTest::newRow(".txt given") << "report.txt"
                                    << "report.txt";
    }

    void saveAsOffersANameAndAddsTxt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        ScopedPrompt guard(&prompt);
        // The queued answer is the path the save dialog returns, as if the user had typed it
        // there.
        prompt.saveAnswers.push_back(dir.filePath(typed));
        TextViewer viewer(QStringLiteral("Metadata Viewer - a/b.jpg"), QStringLiteral("text"));
        QVERIFY(viewer.SaveAs());
        const ScriptedPrompt::Asked* asked = prompt.Last(QStringLiteral("save"));
        QVERIFY(asked);
        // The offered name: the title, with what no file name may hold taken out, and ".txt".
        QVERIFY2(
            asked->extra.startsWith(QDir::home().filePath(QStringLiteral("Metadata Viewer - a b.jpg.txt|"))),
            qPrintable(asked->extra));
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("text"));
        // Exactly one file is written, with nothing left over under another name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    void binaryDataInWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // ExifTool's long hint loses the "-b" advice, and the byte count follows a comma.
        QTest::newRow("ExifTool's hint")
            << "[ICC] Profile : (Binary data 351 bytes, use -b option to extract)"
            << "[ICC] Profile : (binary data, 351 bytes)";
        QTest::newRow("short form") << "Trailer : (Binary data 12 bytes)"
                                    << "Trailer : (binary data, 12 bytes)";
        // Each hint on each line is rewritten on its own.
        QTest::newRow("two on two lines") << "a (Binary data 1 bytes, use -b option to extract)\nb (Binary "
                                             "data 22 bytes, use -b option to extract)"
                                          << "a (binary data, 1 bytes)\nb (binary data, 22 bytes)";
        // Without the parentheses and a byte count, the words "Binary data" are left as they are.
        QTest::newRow("nothing to change") << "Make : Binary data"
                                           << "Make : Binary data";
    }

    void binaryDataInWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(WithReadableBinaryData(text), shown);
    }
};

QTEST_MAIN(tst_TextViewer)
#include "tst_TextViewer.moc"
