/*
 * Drives the real main window through WizardFixture and checks what a click on each link label
 * leads to: a URL handed to the desktop, the problem log shown in a TextViewer, a question through
 * the scripted prompt, or a new reset date. Before each test, init makes this object the handler
 * for http and file URLs, so every URL QDesktopServices would open is recorded in m_opened;
 * cleanup removes both handlers after each test. Show opens the window and jumps straight to a
 * page. Click fails unless the label is visible, then sends a left click at its centre.
 */
#include "wizard/WizardFixture.h"

#include "engine/CleaningRun.h"
#include "engine/ProblemLog.h"
#include "settings/SystemFolders.h"
#include "window/LinkLabels.h"
#include "window/TextViewer.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/OutputPage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

// The links of the real window and what a click on each opens. Whatever would go to the
// desktop (a browser, a file manager) is caught by URL handlers of the test's own.
class tst_WindowLinks : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by the name given in init, passing the URL, so it must stay a
    // slot taking a QUrl under this exact name.
    void Opened(const QUrl& url) { m_opened << url; }

private slots:
    void init()
    {
        // Cleared before each test, so a test's checks see only the URLs its own clicks produced.
        m_opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Opened");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Opened");
    }

    void cleanup()
    {
        // Puts desktop handling back for both schemes, so no test's handler outlives it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void homePageLinkOpensTheRedirectPage()
    {
        WizardFixture f;
        frmMain& w = Show(f, 1);
        QLabel* link = f.Find<QLabel>(QStringLiteral("lblLinkButton2"));
        // The label shows the plain home address, but the click below is expected to open a
        // different, longer URL.
        QCOMPARE(link->text(), QStringLiteral("http://www.corvane.example"));
        // Link number 2 of the window's LinkLabels must be this very label, not a copy with the
        // same text.
        QCOMPARE(w.Links().Link(2), link);
        Click(link);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(
                               QStringLiteral("http://www.corvane.example/script/redirect.asp?app=pelaro"))});
    }

    void problemLogLinkShowsTheLogInPelaro()
    {
        WizardFixture f;
        frmMain& w = Show(f, 8);
        // The log of the last run, in the user's private work folder.
        const QString work = WorkFolder();
        QVERIFY(!work.isEmpty());
        // The log text is written before the click, so the viewer has a known line to show.
        QVERIFY(SaveTextToFile(ProblemLogPath(work), QStringLiteral("Error: File format error - /x/a.jpg"),
                               true));
        // The cleaning run shows the link after a run with problems.
        QLabel* link = w.finishedPage()->lblLinkButton3;
        // No run happens here; the label gets the text and visibility a run with problems leaves
        // it with, and processEvents lets the show take effect before Click checks visibility.
        link->setText(QStringLiteral("Open problem log..."));
        link->show();
        QCoreApplication::processEvents();
        Click(link);
        // Shown in Pelaro's own window, whatever the desktop has for text files.
        QCOMPARE(m_opened, QList<QUrl>{});
        auto* viewer = w.findChild<TextViewer*>(QStringLiteral("frmProblemLog"));
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(
            viewer->Text()->toPlainText().contains(QStringLiteral("Error: File format error - /x/a.jpg")));
        // The viewer must not let the log be edited.
        QVERIFY(viewer->Text()->isReadOnly());
        viewer->close();
        // The log is removed so later tests do not find it in the work folder.
        QFile::remove(ProblemLogPath(work));
    }

    void destinationLinkOpensTheOutputFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("firstFileFolder");
        // Example rows: in mode 1 with "out" typed, the temporary folder's out is opened; in modes
        // 2 and 3 the first file's folder "photos/" is opened whatever was typed; in mode 0 before
        // any run nothing is.
        QTest::addColumn<QString>("opened"); // relative to the temporary folder; empty: nothing

        QTest::newRow("folder mode") << 1 << "out"
                                     << "photos/"
                                     << "out";
        QTest::newRow("folder mode, nothing typed") << 1 << ""
                                                    << "photos/"
                                                    << "";
        QTest::newRow("prefix mode") << 2 << "out"
                                     << "photos/"
                                     << "photos/";
        QTest::newRow("suffix mode") << 3 << ""
                                     << "photos/"
                                     << "photos/";
        QTest::newRow("overwrite, no run yet") << 0 << "out"
                                               << ""
                                               << "";
    }

    void destinationLinkOpensTheOutputFolder()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, firstFileFolder);
        QFETCH(QString, opened);

        WizardFixture f;
        frmMain& w = Show(f, 8);
        w.outputPage()->SetOutputMode(mode);
        // An empty row value leaves the box empty; f.Path("") would instead name the temporary
        // folder itself.
        w.outputPage()->txtOutput->setText(typed.isEmpty() ? QString() : f.Path(typed));
        w.sFirstFileFolder = firstFileFolder.isEmpty() ? QString() : f.Path(firstFileFolder);
        // lblLinkButton5 is the finished page's destination link.
        Click(w.finishedPage()->lblLinkButton5);
        // An empty expectation means no URL at all reached either handler.
        if (opened.isEmpty())
            QVERIFY(m_opened.isEmpty());
        else
            QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(f.Path(opened))});
    }

    void destinationLinkOffersThePathWhenNothingOpensIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("copied") << int(QMessageBox::Yes);
        QTest::newRow("not copied") << int(QMessageBox::No);
    }

    // Without a file manager the desktop opens nothing: the window says so, names the folder and
    // copies its path when asked, instead of doing nothing.
    void destinationLinkOffersThePathWhenNothingOpensIt()
    {
        QFETCH(int, answer);
        // No handler of the test's own: the offscreen platform cannot open a folder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        WizardFixture f;
        frmMain& w = Show(f, 8);
        w.outputPage()->SetOutputMode(1);
        const QString folder = f.Path(QStringLiteral("out"));
        w.outputPage()->txtOutput->setText(folder);
        // The clipboard is seeded so the "No" row can show it is left as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Queued answer the scripted prompt gives to the next question asked.
        f.prompt.questionAnswers.push_back(QMessageBox::StandardButton(answer));
        Click(w.finishedPage()->lblLinkButton5);
        QCOMPARE(f.prompt.Count(QStringLiteral("question")), 1);
        // The folder is expected in native form, so on Windows the question shows backslashes.
        QVERIFY(f.prompt.Last(QStringLiteral("question"))->text.contains(QDir::toNativeSeparators(folder)));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 answer == QMessageBox::Yes ? QDir::toNativeSeparators(folder) : QStringLiteral("before"));
    }

    // The "(change)" link asks for the date once, through the prompt interface, and shows the
    // result beside it.
    void dateLinkChangesTheResetDate()
    {
        WizardFixture f;
        frmMain& w = Show(f, 5);
        AdditionalOptionsPage* page = w.additionalOptionsPage();
        // The box is ticked first; while it is clear the link does nothing (see the next test).
        f.Click(QStringLiteral("chkResetFileDates"));
        QVERIFY(page->chkResetFileDates->isChecked());

        f.prompt.dateTimeAnswers = {QDateTime(QDate(2001, 1, 1), QTime(7, 5, 9), Qt::UTC)};
        Click(page->lblLinkButton6);

        // One question of any kind, not merely one date question.
        QCOMPARE(f.prompt.asked.size(), size_t(1));
        QCOMPARE(f.prompt.Count(QStringLiteral("datetime")), 1);
        QCOMPARE(w.SetDate.SetDate_Year, QStringLiteral("2001"));
        // The minute is kept unpadded ("5"), while the label below shows it padded as "07:05".
        QCOMPARE(w.SetDate.SetDate_Min, QStringLiteral("5"));
        QCOMPARE(page->lblResetDateTo->text(), QStringLiteral("2001-01-01 07:05:09"));
        QVERIFY(m_opened.isEmpty());
    }

    void dateLinkDoesNothingWhileTheBoxIsClear_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("mouse click") << false;
        // A click that reaches the window however the label came to pass it on.
        QTest::newRow("click notice") << true;
    }

    void dateLinkDoesNothingWhileTheBoxIsClear()
    {
        QFETCH(bool, bySignal);
        WizardFixture f;
        frmMain& w = Show(f, 5);
        AdditionalOptionsPage* page = w.additionalOptionsPage();
        QVERIFY(!page->chkResetFileDates->isChecked());
        const QString shown = page->lblResetDateTo->text();

        // An answer is queued all the same, so a question asked by mistake would be answered and
        // would change the checked values.
        f.prompt.dateTimeAnswers = {QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0), Qt::UTC)};
        if (bySignal)
            emit w.Links().LinkClicked(6);
        else
            Click(page->lblLinkButton6);

        QCOMPARE(f.prompt.Count(QStringLiteral("datetime")), 0);
        // "1980" is the year the fixture's window holds before any change.
        QCOMPARE(w.SetDate.SetDate_Year, QStringLiteral("1980"));
        QCOMPARE(page->lblResetDateTo->text(), shown);
    }

private:
    static frmMain& Show(WizardFixture& f, int page)
    {
        frmMain& w = f.Open();
        w.show();
        // A window that is never exposed only warns; the later Click then fails on its visibility
        // check.
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("window not exposed");
        // Setting iCurrentPage and calling ShowPage bypasses cmdNext, so a page can be shown
        // without the files or choices earlier pages would require.
        w.iCurrentPage = page;
        w.ShowPage();
        QCoreApplication::processEvents();
        return w;
    }

    static void Click(QLabel* link)
    {
        // A failed check here returns from Click only; QtTest records the failure and the test
        // goes on.
        QVERIFY(link->isVisible());
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    }

    // Every URL sent to either handler, in the order received.
    QList<QUrl> m_opened;
};

// QTEST_MAIN builds the application object; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(tst_WindowLinks)
#include "tst_WindowLinks.moc"
