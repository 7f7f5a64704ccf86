/*
 * Drives the wizard's three option pages (output on page 3, metadata kinds on page 4, additional
 * options on page 5) through a shown window and checks when Next is enabled, which boxes and
 * buttons are enabled, and which problem lines appear. Each test builds its own WizardFixture, so
 * no state passes from one test to the next. Start opens the window, lists one image and walks to
 * the page under test, so every check runs on a page reached the way a user reaches it. Folder
 * dialogs are answered from f.prompt.folderAnswers, which must be filled before the click that
 * opens the dialog. What the dialog was asked is then read back through f.prompt.Last. Tests with
 * a _data slot run once for each row that slot adds.
 */
#include "WizardFixture.h"

#include "support/PinnedKeys.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/MetadataPage.h"
#include "wizard/OutputPage.h"

#include <QLabel>
#include <QPushButton>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

// Each private slot is one test. The _data slots define columns and rows, and the slot of the same
// name without _data fetches them with QFETCH.
class tst_OptionPages : public QObject
{
    Q_OBJECT

    // A shown window on the given page, with one image listed.
    static void Start(WizardFixture& f, int page)
    {
        frmMain& w = f.Open();
        w.show();
        // Waiting until the window is active matters because keyboard focus only lands in an
        // active window, and later tests check hasFocus and QApplication::focusWidget.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(page);
    }

private slots:
    void outputModeNeedsItsText_data()
    {
        // Mode is the output-mode index (1 folder, 2 prefix, 3 suffix), box is the line edit for
        // that mode, and next is whether Next ends up enabled. Example: "C:" trims to two
        // characters, so a folder of that name is made and Next turns on; "  C  " trims to "C", no
        // folder is made, and Next stays off. A single blank is enough for a prefix, while blanks
        // alone are not enough for a folder.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("next");
        QTest::newRow("folder: drive and colon") << 1 << "txtOutput"
                                                 << "C:" << true;
        QTest::newRow("folder: one character") << 1 << "txtOutput"
                                               << "C" << false;
        QTest::newRow("folder: blanks around one character") << 1 << "txtOutput"
                                                             << "  C  " << false;
        QTest::newRow("folder: blanks only") << 1 << "txtOutput"
                                             << "   " << false;
        QTest::newRow("prefix: one blank") << 2 << "txtPrefix"
                                           << " " << true;
        QTest::newRow("prefix: empty") << 2 << "txtPrefix"
                                       << "" << false;
        QTest::newRow("suffix: text") << 3 << "txtSuffix"
                                      << "_x" << true;
        QTest::newRow("suffix: empty") << 3 << "txtSuffix"
                                       << "" << false;
    }

    void outputModeNeedsItsText()
    {
        QFETCH(int, mode);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, next);
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        // The radio button's name is built from the mode, for example "optOutputMode2" for the
        // prefix.
        f.Click(QStringLiteral("optOutputMode") + QString::number(mode));
        QCOMPARE(w.outputPage()->OutputMode(), mode);

        auto* edit = f.Find<QLineEdit>(box);
        // Only the selected mode's box is enabled; the boxes of the other two modes are disabled.
        for (QLineEdit* other :
             {w.outputPage()->txtOutput, w.outputPage()->txtPrefix, w.outputPage()->txtSuffix})
            QCOMPARE(other->isEnabled(), other == edit);
        // A folder typed as a drive and its colon is a folder under the program folder here.
        if (mode == 1 && typed.trimmed().size() >= 2)
            QDir(w.ProgramFolder()).mkpath(typed.trimmed());
        // Clicking focuses the box, then selecting all and pressing Backspace clears what it held,
        // so the box ends up holding exactly the row's text. The "prefix: empty" row leaves it
        // empty.
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab); // leaving the box runs the update
        QCOMPARE(w.cmdNext->isEnabled(), next);
        // Only a valid folder is checked for focus: Tab out of it is expected to land on Next.
        if (next && mode == 1)
            QVERIFY(w.cmdNext->hasFocus());
    }

    void overwriteNeedsNothingAndBoxesAreOffElsewhere()
    {
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        // With the suffix box empty, overwrite mode (0) still allows Next, but suffix mode (3)
        // does not. After Back leaves page 3, the suffix box is disabled again.
        w.outputPage()->txtSuffix->clear();
        f.Click(QStringLiteral("optOutputMode0"));
        QVERIFY(w.cmdNext->isEnabled());
        f.Click(QStringLiteral("optOutputMode3"));
        QVERIFY(!w.cmdNext->isEnabled());
        QVERIFY(w.outputPage()->txtSuffix->isEnabled());
        f.Back();
        QVERIFY(!w.outputPage()->txtSuffix->isEnabled());
    }

    void focusIntoABoxSelectsItsMode()
    {
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        // Boxes of other modes are disabled for the user; code can still move the focus.
        w.outputPage()->txtPrefix->setEnabled(true);
        w.outputPage()->txtPrefix->setFocus();
        // Focusing the prefix box switches the page to mode 2, and the suffix box stays disabled.
        QCOMPARE(w.outputPage()->OutputMode(), 2);
        QVERIFY(w.outputPage()->txtPrefix->isEnabled());
        QVERIFY(!w.outputPage()->txtSuffix->isEnabled());
    }

    void browseStripsSeparatorAndSelectsFolderMode_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        // An empty answer cancels the dialog, so the box keeps the typed folder without its
        // trailing separator. A chosen folder replaces what was typed.
        QTest::newRow("cancelled") << ""
                                   << "photos/out";
        QTest::newRow("chosen") << "elsewhere"
                                << "elsewhere";
    }

    void browseStripsSeparatorAndSelectsFolderMode()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        const QString typed = f.MakeFolder(QStringLiteral("photos/out"));
        // The trailing '/' is added so the test can see it stripped, both in the box and in the
        // folder the dialog is opened at (asked->extra).
        w.outputPage()->txtOutput->setText(typed + QLatin1Char('/'));
        // An empty QString is queued as the cancel answer. Otherwise a real folder is made first,
        // so the dialog returns a folder that exists.
        f.prompt.folderAnswers.push_back(answer.isEmpty() ? QString() : f.MakeFolder(answer));
        f.Click(QStringLiteral("cmdOutputBrowse"));
        QCOMPARE(w.outputPage()->txtOutput->text(), f.Path(expected));
        QCOMPARE(w.outputPage()->OutputMode(), 1);
        const ScriptedPrompt::Asked* asked = f.prompt.Last(QStringLiteral("folder"));
        QCOMPARE(asked->title, QStringLiteral("Select output folder:"));
        QCOMPARE(asked->extra, typed);
        QVERIFY(w.cmdNext->isEnabled());
    }

    void relativeFolderIsBelowTheProgramFolder_data()
    {
        // Page is where the box lives, box and browse name its line edit and Browse button, and
        // problem names the label that flags a folder that cannot be found.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("browse");
        QTest::addColumn<QString>("problem");
        QTest::newRow("output folder") << 3 << "txtOutput"
                                       << "cmdOutputBrowse"
                                       << "lblOutputProblem";
        QTest::newRow("folder for failed files") << 5 << "txtProcessingFailFolder"
                                                 << "cmdProcessingFailBrowse"
                                                 << "lblFailFolderProblem";
    }

    // Started from another folder (a shell's), a folder typed relative is the one below the
    // program folder, where the run puts the files: it is found there, and the folder dialog
    // opens there.
    void relativeFolderIsBelowTheProgramFolder()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, browse);
        QFETCH(QString, problem);
        WizardFixture f;
        // The current directory is moved to a fresh "start" folder, which has no "kept" in it.
        // "kept" exists only under the program folder, so the check passes only if the relative
        // path is resolved against the program folder.
        QVERIFY(QDir::setCurrent(f.MakeFolder(QStringLiteral("start"))));
        QVERIFY(QDir(f.ProgramFolder()).mkpath(QStringLiteral("kept")));
        Start(f, page);
        frmMain& w = f.Window();
        // On page 5 the folder box is enabled only when the failed-files rule is on and option 1
        // (a folder) is chosen; on page 3 folder mode must be selected.
        if (page == 5) {
            w.additionalOptionsPage()->chkDeleteFileOnFail->setChecked(true);
            w.additionalOptionsPage()->optProcessingFailButton[1]->setChecked(true);
        } else {
            f.Click(QStringLiteral("optOutputMode1"));
        }
        auto* edit = f.Find<QLineEdit>(box);
        QVERIFY(edit->isEnabled());
        edit->setText(QStringLiteral("kept"));
        QTest::keyClick(edit, Qt::Key_Tab);
        // No problem line means "kept" was found below the program folder.
        QVERIFY(!f.Find(problem)->isVisible());

        // Cancelling the dialog leaves the relative text as typed, while the dialog itself started
        // at the absolute path below the program folder.
        f.prompt.folderAnswers.push_back(QString());
        f.Click(browse);
        QCOMPARE(f.prompt.Last(QStringLiteral("folder"))->extra, QDir(f.ProgramFolder()).filePath("kept"));
        QCOMPARE(edit->text(), QStringLiteral("kept"));
    }

    void missingOutputFolderIsExplainedAndCanBeCreated()
    {
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        f.Click(QStringLiteral("optOutputMode1"));
        auto* edit = w.outputPage()->txtOutput;
        QTest::mouseClick(edit, Qt::LeftButton);
        // f.Path names a place under the test folder that nothing has created, so the folder is
        // missing while the user types.
        const QString folder = f.Path(QStringLiteral("new/out"));
        // The check runs as the user types: no need to leave the box.
        QTest::keyClicks(edit, folder);
        QVERIFY(edit->hasFocus());
        QVERIFY(!w.cmdNext->isEnabled());
        QVERIFY(w.outputPage()->lblOutputProblem->isVisible());
        QVERIFY(w.outputPage()->lblOutputProblem->text().contains(QStringLiteral("does not exist")));
        QVERIFY(w.outputPage()->cmdCreateOutputFolder->isVisible());
        // After the folder is made, Next is enabled again and both the problem line and the create
        // button hide.
        f.Click(QStringLiteral("cmdCreateOutputFolder"));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(w.cmdNext->isEnabled());
        QVERIFY(!w.outputPage()->lblOutputProblem->isVisible());
        QVERIFY(!w.outputPage()->cmdCreateOutputFolder->isVisible());
    }

    // As a user clicks: through the window, so the press moves the focus out of the folder box
    // before the button sees it. The first click makes the folder.
    void createFolderTakesTheFirstClick()
    {
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        f.Click(QStringLiteral("optOutputMode1"));
        auto* edit = w.outputPage()->txtOutput;
        QTest::mouseClick(edit, Qt::LeftButton);
        const QString folder = f.Path(QStringLiteral("first/click"));
        QTest::keyClicks(edit, folder);
        QVERIFY(edit->hasFocus());
        QPushButton* create = w.outputPage()->cmdCreateOutputFolder;
        QVERIFY(create->isVisible());
        // The button's centre is mapped into window coordinates because the click goes to the
        // window handle, not to the button. Qt then routes it as a real click, and the focus
        // leaves the folder box first.
        const QPoint at = create->mapTo(&w, create->rect().center());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(w.cmdNext->isEnabled());
        // Focus moves to Next once the folder exists.
        QCOMPARE(QApplication::focusWidget(), w.cmdNext);
    }

    // Page 4 says why Next is off, as page 3 does.
    void metadataPageSaysWhyNextIsOff()
    {
        WizardFixture f;
        Start(f, 4);
        frmMain& w = f.Window();
        MetadataPage* page = w.metadataPage();
        // Clearing "all supported" and every category leaves no kind of metadata chosen, which
        // disables Next and shows the problem line.
        page->chkCleanAll->setChecked(false);
        for (QCheckBox* box : page->Categories())
            box->setChecked(false);
        QVERIFY(!w.cmdNext->isEnabled());
        QVERIFY(page->lblMetadataProblem->isVisible());
        QCOMPARE(page->lblMetadataProblem->text(),
                 QStringLiteral("Choose at least one kind of metadata to remove."));
        // One category (XMP) is enough to re-enable Next. Unticking it brings the line back, and
        // ticking "all supported" alone clears it again.
        f.Click(QStringLiteral("chkCleanXMP"));
        QVERIFY(w.cmdNext->isEnabled());
        QVERIFY(!page->lblMetadataProblem->isVisible());
        f.Click(QStringLiteral("chkCleanXMP"));
        QVERIFY(page->lblMetadataProblem->isVisible());
        f.Click(QStringLiteral("chkCleanAll"));
        QVERIFY(w.cmdNext->isEnabled());
        QVERIFY(!page->lblMetadataProblem->isVisible());
    }

    // The folder for failed files counts only when the rule is on and the folder is chosen; a
    // missing one is said on the page, not found out at run time.
    void failedFilesFolder_data()
    {
        // ruleOn and choice set the failed-files rule and its button (0 recycle bin, 1 folder).
        // exists makes the folder beforehand, and boxEnabled and flagged are the expected state of
        // the folder box and the problem line. Next is expected to stay enabled in every row.
        QTest::addColumn<bool>("ruleOn");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("folder"); // under the test folder; "" leaves the box empty
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<bool>("flagged");

        QTest::newRow("rule off") << false << 1 << "gone" << false << false << false;
        QTest::newRow("recycle bin") << true << 0 << "gone" << false << false << false;
        QTest::newRow("folder that exists") << true << 1 << "failed" << true << true << false;
        QTest::newRow("folder that is missing") << true << 1 << "gone" << false << true << true;
        QTest::newRow("no folder typed") << true << 1 << "" << false << true << false;
    }

    void failedFilesFolder()
    {
        QFETCH(bool, ruleOn);
        QFETCH(int, choice);
        QFETCH(QString, folder);
        QFETCH(bool, exists);
        QFETCH(bool, boxEnabled);
        QFETCH(bool, flagged);

        WizardFixture f;
        Start(f, 5);
        frmMain& w = f.Window();
        AdditionalOptionsPage* page = w.additionalOptionsPage();
        // An empty folder column leaves the box empty instead of naming the test folder itself.
        const QString path = folder.isEmpty() ? QString() : f.Path(folder);
        if (exists)
            f.MakeFolder(folder);
        page->txtProcessingFailFolder->setText(path);
        page->chkDeleteFileOnFail->setChecked(ruleOn);
        page->optProcessingFailButton[choice]->setChecked(true);
        QCOMPARE(page->txtProcessingFailFolder->isEnabled(), boxEnabled);
        QCOMPARE(page->lblFailFolderProblem->isVisible(), flagged);
        if (flagged) {
            QCOMPARE(page->lblFailFolderProblem->text(),
                     QStringLiteral("The folder does not exist yet; it is made when a file fails."));
            // Made in the meantime: coming back to the page, the line is gone.
            f.MakeFolder(folder);
            // Going Back and then Next shows page 5 again. The folder now exists, so the problem
            // line is expected to be gone.
            f.Back();
            f.Next();
            QVERIFY(!page->lblFailFolderProblem->isVisible());
        }
        QVERIFY(w.cmdNext->isEnabled());
    }

    void prefixOrSuffixThatLeadsElsewhereIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        // Each row holds a path separator ("/" or "\") or consists of dots, which would place the
        // output outside the file's own folder or change its name into a path.
        QTest::newRow("prefix into the parent folder") << 2 << "../";
        QTest::newRow("prefix with a folder") << 2 << "sub/x_";
        QTest::newRow("suffix with a backslash") << 3 << "\\x";
        QTest::newRow("suffix of dots") << 3 << "..";
    }

    void prefixOrSuffixThatLeadsElsewhereIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        WizardFixture f;
        Start(f, 3);
        frmMain& w = f.Window();
        f.Click(QStringLiteral("optOutputMode") + QString::number(mode));
        QLineEdit* edit = mode == 2 ? w.outputPage()->txtPrefix : w.outputPage()->txtSuffix;
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        // The refusal shows while typing, without leaving the box. The create-folder button stays
        // hidden because no folder is missing.
        QVERIFY(!w.cmdNext->isEnabled());
        QVERIFY(w.outputPage()->lblOutputProblem->isVisible());
        QVERIFY(
            w.outputPage()->lblOutputProblem->text().contains(QStringLiteral("plain part of a file name")));
        QVERIFY(!w.outputPage()->cmdCreateOutputFolder->isVisible());
    }

    void metadataRules_data()
    {
        // ticked lists the boxes to tick, disabled lists the category boxes expected to be
        // disabled as a result, and next is the expected state of Next. Ticking Exif disables GPS
        // and thumbnail; a GPS box ticked before that stays ticked. Photoshop disables IPTC, and
        // "all supported" disables every category.
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<bool>("next");
        // PinnedKeys::CategoryKeys gives the category box names, and the "all supported" row
        // expects every one of them to be disabled.
        const QStringList categories = PinnedKeys::CategoryKeys();
        QTest::newRow("all supported, every category clear")
            << QStringList{"chkCleanAll"} << categories << true;
        QTest::newRow("only Exif") << QStringList{"chkCleanExif"}
                                   << QStringList{"chkCleanExifGPS", "chkCleanThumbnail"} << true;
        QTest::newRow("Exif and GPS: GPS disabled but counted")
            << QStringList{"chkCleanExif", "chkCleanExifGPS"}
            << QStringList{"chkCleanExifGPS", "chkCleanThumbnail"} << true;
        QTest::newRow("Photoshop keeps IPTC ticked but disabled")
            << QStringList{"chkCleanPhotoshop", "chkCleanIPTC"} << QStringList{"chkCleanIPTC"} << true;
        QTest::newRow("nothing") << QStringList() << QStringList() << false;
        QTest::newRow("only APP14") << QStringList{"chkCleanAdobeApp14"} << QStringList() << true;
    }

    void metadataRules()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, disabled);
        QFETCH(bool, next);
        WizardFixture f;
        Start(f, 4);
        frmMain& w = f.Window();
        MetadataPage* page = w.metadataPage();
        // Clear everything by clicking, the way a user would.
        if (page->chkCleanAll->isChecked())
            f.Click(QStringLiteral("chkCleanAll"));
        for (QCheckBox* box : page->Categories()) {
            if (box->isChecked()) {
                // Each ticked category is enabled before it is cleared, so every category starts
                // clear and enabled, whatever rule had disabled it.
                box->setEnabled(true);
                box->setChecked(false);
            }
        }
        // Boxes are ticked in the row's order. In the "Exif and GPS" row, GPS is already disabled
        // by Exif when it is ticked, and it is expected to stay ticked anyway.
        for (const QString& name : ticked)
            f.Find<QCheckBox>(name)->setChecked(true);

        for (QCheckBox* box : page->Categories()) {
            // Every category is checked: enabled unless the row lists it as disabled, ticked only
            // if the row lists it as ticked.
            QCOMPARE(box->isEnabled(), !disabled.contains(box->objectName()));
            QCOMPARE(box->isChecked(), ticked.contains(box->objectName()));
        }
        QCOMPARE(w.cmdNext->isEnabled(), next);
    }

    void clearingExifDisablesNext()
    {
        WizardFixture f;
        Start(f, 4);
        frmMain& w = f.Window();
        MetadataPage* page = w.metadataPage();
        page->chkCleanAll->setChecked(false);
        // Only Exif is ticked, which enables Next. Clicking it off leaves nothing chosen, so Next
        // turns off and GPS is enabled again.
        for (QCheckBox* box : page->Categories())
            box->setChecked(box == page->Box(kBoxExif));
        QVERIFY(w.cmdNext->isEnabled());
        f.Click(QStringLiteral("chkCleanExif"));
        QVERIFY(!w.cmdNext->isEnabled());
        QVERIFY(page->Box(kBoxGps)->isEnabled());
    }

    void datePageGroupsFollowTheirBoxes()
    {
        WizardFixture f;
        Start(f, 5);
        frmMain& w = f.Window();
        AdditionalOptionsPage* page = w.additionalOptionsPage();
        QVERIFY(w.cmdNext->isEnabled());

        // The box is set unchecked first, so each click below flips it to a known state. The date
        // radios and their link are enabled only while the box is ticked.
        page->chkResetFileDates->setChecked(false);
        f.Click(QStringLiteral("chkResetFileDates"));
        for (QWidget* control :
             {static_cast<QWidget*>(page->optDateButton[0]), static_cast<QWidget*>(page->optDateButton[1]),
              static_cast<QWidget*>(page->lblResetDateTo), static_cast<QWidget*>(page->lblLinkButton6)})
            QVERIFY(control->isEnabled());
        f.Click(QStringLiteral("chkResetFileDates"));
        QVERIFY(!page->optDateButton[0]->isEnabled());
        QVERIFY(!page->lblLinkButton6->isEnabled());

        // Set checked first, so the click turns the rule off and disables the fail choices, the
        // folder box and Browse. The next click turns the rule back on.
        page->chkDeleteFileOnFail->setChecked(true);
        f.Click(QStringLiteral("chkDeleteFileOnFail"));
        QVERIFY(!page->optProcessingFailButton[0]->isEnabled());
        QVERIFY(!page->optProcessingFailButton[1]->isEnabled());
        QVERIFY(!page->cmdProcessingFailBrowse->isEnabled());
        QVERIFY(!page->txtProcessingFailFolder->isEnabled());
        f.Click(QStringLiteral("chkDeleteFileOnFail"));
        QVERIFY(page->cmdProcessingFailBrowse->isEnabled());

        // A cancelled browse still selects the folder choice (id 1) and strips the trailing
        // separator from "/bad/".
        f.prompt.folderAnswers.push_back(QString());
        page->txtProcessingFailFolder->setText(QStringLiteral("/bad/"));
        f.Click(QStringLiteral("cmdProcessingFailBrowse"));
        QCOMPARE(page->optProcessingFail->checkedId(), 1);
        QCOMPARE(page->txtProcessingFailFolder->text(), QStringLiteral("/bad"));

        // The minor-warnings box and its tooltip picture stay hidden on this page.
        QVERIFY(page->chkIgnoreMinorWarnings->isHidden());
        QVERIFY(f.Find(QStringLiteral("picTooltip14"))->isHidden());
        QVERIFY(w.cmdNext->isEnabled());
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots in order, each _data slot first
// filling its test's rows.
QTEST_MAIN(tst_OptionPages)
#include "tst_OptionPages.moc"
