/*
 * Drives the wizard window through a WizardFixture and checks, page by page, which navigation
 * buttons are enabled, what they read, which frame of the stacked widget is current and which
 * widget has focus. Capture packs that state into a ButtonState, so one data-driven test can hold
 * it against a table row for each page. Other tests swap the cleaning step and the
 * first-activation step for lambdas that count their runs and snapshot the buttons mid-run. Pages
 * run from 1 (welcome) to 8 (finished), and page 7 shows the frame where cleaning runs.
 */
#include "WizardFixture.h"

#include "support/TestSupport.h"

#include "wizard/AdditionalOptionsPage.h"
#include "wizard/MetadataPage.h"
#include "wizard/ReadyPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include <stdexcept>

namespace {

// A snapshot of what the user sees of the navigation at one moment; captions are kept as they are,
// so they still carry their '&' mnemonics.
struct ButtonState
{
    bool backEnabled;
    bool nextEnabled;
    QString nextCaption;
    bool cancelEnabled;
    QString cancelCaption;
    // objectName of the stack's current frame, and of the focus widget; focus is empty when no
    // widget has focus.
    QString container;
    QString focus;
    // Taken with isVisible, so it reads false whenever the window itself is hidden.
    bool headerShown;
    QString title;
};

// Takes the first QStackedWidget found under the window. Focus comes from QApplication, so it only
// means something once the window is active.
ButtonState Capture(frmMain& w)
{
    auto* stack = w.findChild<QStackedWidget*>();
    QWidget* focus = QApplication::focusWidget();
    return ButtonState{w.cmdBack->isEnabled(),
                       w.cmdNext->isEnabled(),
                       w.cmdNext->text(),
                       w.cmdCancel->isEnabled(),
                       w.cmdCancel->text(),
                       stack->currentWidget()->objectName(),
                       focus ? focus->objectName() : QString(),
                       w.picFrameTop->isVisible(),
                       w.lblTopTitle->text()};
}

} // namespace

class tst_WizardNavigation : public QObject
{
    Q_OBJECT

private slots:
    // One row per page reached with one file in the list. Page 7 has no row because it is the
    // cleaning frame.
    void buttonsPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("skipReady");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("nextCaption");
        QTest::addColumn<QString>("cancelCaption");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("title");

        // The captions carry their keyboard mnemonics.
        const QString next = QStringLiteral("&Next >");
        const QString start = QStringLiteral("&Start >");
        const QString close = QStringLiteral("&Close");
        // On the welcome page, Back is disabled, the header is hidden and the title is empty.
        QTest::newRow("1 welcome") << 1 << false << false << true << next << close << "picFrameWelcome"
                                   << "cmdNext" << false << "";
        QTest::newRow("2 files") << 2 << false << true << true << next << close << "picFrameInput"
                                 << "cmdNext" << true << "Choose Image Files";
        QTest::newRow("3 output") << 3 << false << true << true << next << close << "picFrameOutput"
                                  << "cmdNext" << true << "Options (1/3)";
        QTest::newRow("4 metadata") << 4 << false << true << true << next << close << "picFrameOptions"
                                    << "cmdNext" << true << "Options (2/3)";
        QTest::newRow("4 metadata, ready page skipped")
            << 4 << true << true << true << next << close << "picFrameOptions"
            << "cmdNext" << true << "Options (2/3)";
        QTest::newRow("5 options") << 5 << false << true << true << next << close << "picFrameDate"
                                   << "cmdNext" << true << "Options (3/3)";
        // With the ready page skipped, the options page is the last one before cleaning, so Next
        // already reads "&Start >".
        QTest::newRow("5 options, ready page skipped")
            << 5 << true << true << true << start << close << "picFrameDate"
            << "cmdNext" << true << "Options (3/3)";
        QTest::newRow("6 ready") << 6 << false << true << true << start << close << "picFrameBegin"
                                 << "cmdNext" << true << "Ready to Start";
        // On the finished page, Next is disabled but keeps its Start caption. Cancel reads "&Quit"
        // and takes the focus.
        QTest::newRow("8 finished") << 8 << false << true << false << start << "&Quit"
                                    << "picFrameFinished"
                                    << "cmdCancel" << false << "Finished";
        QTest::newRow("8 finished, ready page skipped") << 8 << true << true << false << start << "&Quit"
                                                        << "picFrameFinished"
                                                        << "cmdCancel" << false << "Finished";
    }

    // Beyond the table, every row expects Cancel enabled, the splash picture only on pages 1 and
    // 8, Line1 on the other pages and Line3 always.
    void buttonsPerPage()
    {
        QFETCH(int, page);
        QFETCH(bool, skipReady);
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        // Waiting for activation makes focusWidget report this window's focus.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Set before navigating, because the box decides whether the path passes through page 6.
        w.readyPage()->chkSkipReadyPage->setChecked(skipReady);
        // The files page keeps Next disabled while the list is empty, so a file is needed to get
        // past it.
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(page);

        const ButtonState s = Capture(w);
        QTEST(s.backEnabled, "back");
        QTEST(s.nextEnabled, "next");
        QTEST(s.nextCaption, "nextCaption");
        QVERIFY(s.cancelEnabled);
        QTEST(s.cancelCaption, "cancelCaption");
        QTEST(s.container, "container");
        QTEST(s.focus, "focus");
        QTEST(s.headerShown, "header");
        QTEST(s.title, "title");
        QCOMPARE(w.picSplash->isVisible(), page == 1 || page == 8);
        QCOMPARE(w.Line1->isVisible(), page != 1 && page != 8);
        QVERIFY(w.Line3->isVisible());
    }

    void cleaningPageRunsTheCleanAndSkipsReadyPageWhenAsked_data()
    {
        QTest::addColumn<bool>("skipReady");
        QTest::addColumn<QStringList>("shown");
        // Recording starts after Open, so the welcome frame the window opens on is not in the
        // list.
        const QStringList common = {"picFrameInput", "picFrameOutput", "picFrameOptions", "picFrameDate"};
        QTest::newRow("ready page shown")
            << false << common + QStringList{"picFrameBegin", "picFrameExecute", "picFrameFinished"};
        QTest::newRow("ready page skipped")
            << true << common + QStringList{"picFrameExecute", "picFrameFinished"};
    }

    void cleaningPageRunsTheCleanAndSkipsReadyPageWhenAsked()
    {
        QFETCH(bool, skipReady);
        WizardFixture f;
        frmMain& w = f.Open();
        w.readyPage()->chkSkipReadyPage->setChecked(skipReady);
        auto* stack = w.findChild<QStackedWidget*>();
        QStringList shown;
        connect(stack, &QStackedWidget::currentChanged, this, [&] {
            // Frames with an empty objectName are left out of the record.
            if (!stack->currentWidget()->objectName().isEmpty())
                shown.append(stack->currentWidget()->objectName());
        });
        int runs = 0;
        ButtonState during{};
        // The hook snapshots the buttons while the cleaning frame is current.
        w.SetCleanImages([&] {
            ++runs;
            during = Capture(w);
            // Ends the run from inside the hook, so that GoToPage(8) can reach the finished page.
            w.CleaningFinished();
        });
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(8);

        // Passing through page 7 starts the clean exactly once.
        QCOMPARE(runs, 1);
        QCOMPARE(during.container, QStringLiteral("picFrameExecute"));
        // During the run only the Close button is offered, as Cancel.
        QVERIFY(!during.backEnabled && !during.nextEnabled && during.cancelEnabled);
        QCOMPARE(during.cancelCaption, QStringLiteral("&Cancel"));
        QCOMPARE(during.title, QStringLiteral("Cleaning Images"));
        QTEST(shown, "shown");
    }

    // Back from the finished page jumps to the files page (2), not to the cleaning frame, and
    // turns "&Quit" back into "&Close".
    void backFromFinishedGoesToFilesAndRestoresClose()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(8);
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("&Quit"));
        f.Back();
        QCOMPARE(w.iCurrentPage, 2);
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("&Close"));
        f.Back();
        QCOMPARE(w.iCurrentPage, 1);
        // The welcome page keeps the caption it last had, and Back is disabled there.
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("&Close"));
        QVERIFY(!w.cmdBack->isEnabled());
    }

    // Next on the files page follows the list: disabled while it is empty, enabled as soon as one
    // file is added, without leaving the page.
    void emptyListKeepsNextDisabledOnFilesPage()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.Next();
        QCOMPARE(w.iCurrentPage, 2);
        QVERIFY(!w.cmdNext->isEnabled());
        f.AddFiles({f.MakeFile(QStringLiteral("a.png"))});
        QVERIFY(w.cmdNext->isEnabled());
    }

    // The disclaimer shows when any listed file lacks a JPEG suffix. jpg, jpe and jpeg match in
    // any letter case.
    void disclaimerFollowsJpegTails_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("shown");
        QTest::newRow("jpg, JPE, jpeg in any case") << QStringList{"a.jpg", "b.JPE", "c.JpEg"} << false;
        QTest::newRow("one png") << QStringList{"a.jpg", "b.png"} << true;
        QTest::newRow("one tif") << QStringList{"a.tif"} << true;
        // "a.mpeg" is no longer listed at all (a file is listed by its real suffix).
        QTest::newRow("one video") << QStringList{"a.jpg", "clip.mp4"} << true;
    }

    void disclaimerFollowsJpegTails()
    {
        QFETCH(QStringList, names);
        WizardFixture f;
        frmMain& w = f.Open();
        // isVisible is false for every child of a hidden window, so the window must be shown for
        // the checks to mean anything.
        w.show();
        QStringList paths;
        for (const QString& name : names)
            paths.append(f.MakeFile(name));
        f.AddFiles(paths);
        f.GoToPage(4);
        // The label and the image on the metadata page appear and hide together.
        QTEST(w.metadataPage()->lblDisclaimer->isVisible(), "shown");
        QTEST(w.metadataPage()->imgDisclaimer->isVisible(), "shown");
    }

    // The reset date is held as separate strings. Page 5 pads them: month "7" to "07", minute "5"
    // to "05", second "0" to "00", giving "2003-07-09 14:05:00".
    void datePageShowsTheResetDate()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        w.SetDate.SetDate_Year = QStringLiteral("2003");
        w.SetDate.SetDate_Month = QStringLiteral("7");
        w.SetDate.SetDate_Day = QStringLiteral("9");
        w.SetDate.SetDate_Hour = QStringLiteral("14");
        w.SetDate.SetDate_Min = QStringLiteral("5");
        w.SetDate.SetDate_Sec = QStringLiteral("0");
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(5);
        QCOMPARE(w.additionalOptionsPage()->lblResetDateTo->text(), QStringLiteral("2003-07-09 14:05:00"));
    }

    // An exception thrown by the cleaning step during Next on the ready page is shown as a
    // critical message: "Error 51: " followed by what(). The wizard stays on page 7.
    void errorInNextActionIsReportedAndPageKept()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        w.SetCleanImages([] { throw std::runtime_error("disk on fire"); });
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(6);
        f.Next();
        // Last gives null when no message was asked, hence the check before reading its fields.
        const ScriptedPrompt::Asked* box = f.prompt.Last(QStringLiteral("message"));
        QVERIFY(box);
        QCOMPARE(box->text, QStringLiteral("Error 51: disk on fire"));
        QCOMPARE(box->title, QStringLiteral("Pelaro"));
        QCOMPARE(box->icon, IPrompt::Icon::Critical);
        QCOMPARE(w.iCurrentPage, 7);
        QCOMPARE(w.findChild<QStackedWidget*>()->currentWidget()->objectName(),
                 QStringLiteral("picFrameExecute"));
    }

    // A file dropped on the splash picture of the finished page is added to the list (count 2),
    // but the page stays and Next stays disabled.
    void dropOnFinishedPageOnlyAdds()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(8);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(f.MakeFile(QStringLiteral("b.jpg")))});
        QVERIFY(WizardFixture::Drop(w.picSplash, data));
        // The test frees the data it allocated once Drop has returned.
        delete data;
        QCOMPARE(w.iCurrentPage, 8);
        QVERIFY(!w.cmdNext->isEnabled());
        QCOMPARE(w.FileList.ListCount(), 2);
    }

    // The first activation gives Next the focus and runs the first-activation hook. A later
    // activation neither runs the hook again nor changes the page.
    void activationFocusesNextAndRunsFirstStepOnce()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        int firstSteps = 0;
        w.SetFirstActivation([&] { ++firstSteps; });
        QCOMPARE(w.windowTitle(), QStringLiteral("Pelaro 6.01"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.cmdNext);
        QCOMPARE(firstSteps, 1);

        // A second top-level window takes activation away, so that bringing the wizard back is a
        // real reactivation.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(firstSteps, 1);
        QCOMPARE(w.iCurrentPage, 1);
    }

    void cancelClosesOnEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("asks"); // a file waits to be cleaned
        QTest::newRow("welcome") << 1 << true;
        QTest::newRow("files") << 2 << true;
        QTest::newRow("finished") << 8 << false;
    }

    // A Yes is queued before the click, so the confirmation question asked on pages 1 and 2 is
    // answered.
    void cancelClosesOnEveryPage()
    {
        QFETCH(int, page);
        QFETCH(bool, asks);
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(page);
        if (asks)
            f.prompt.questionAnswers.push_back(QMessageBox::Yes);
        f.Click(QStringLiteral("cmdCancel"));
        QCOMPARE(f.prompt.Count(QStringLiteral("question")), asks ? 1 : 0);
        QVERIFY(!w.isVisible());
        // 3 is the default output mode, so this line in the ini shows the settings were written on
        // the way out.
        QVERIFY(TestSupport::ReadAll(f.Ini()).contains("optOutputMode=3"));
    }
};

QTEST_MAIN(tst_WizardNavigation)
#include "tst_WizardNavigation.moc"
