// The wizard used from the keyboard alone, and the window's frame and lists, in the real window.
#include "WizardFixture.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"
#include "window/BalloonTip.h"
#include "window/CTooltip.h"
#include "wizard/FilesPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWindow>

class tst_Keyboard : public QObject
{
    Q_OBJECT

public slots:
    void Opened(const QUrl& url) { m_opened << url; }

private:
    QList<QUrl> m_opened;

    static frmMain& Shown(WizardFixture& f, const QByteArray& ini = QByteArray())
    {
        frmMain& w = f.Open(ini);
        w.show();
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        return w;
    }

private slots:
    void init()
    {
        m_opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Opened");
    }

    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    void returnPressesNextOrStart_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("after");
        QTest::newRow("welcome") << 1 << "cmdNext" << 2;
        QTest::newRow("in the suffix box") << 3 << "txtSuffix" << 4;
        QTest::newRow("on a check box") << 4 << "chkCleanAll" << 5;
    }

    void returnPressesNextOrStart()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, after);
        WizardFixture f;
        frmMain& w = Shown(f);
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(page);
        QWidget* target = f.Find<QWidget>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(w.iCurrentPage, after);
    }

    void returnOnAListItemOpensTheViewerNotNext()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        QString shown;
        w.SetShowMetadata([&](const QString& path) { shown = path; });
        const QString a = f.MakeFile(QStringLiteral("a.jpg"));
        const QString b = f.MakeFile(QStringLiteral("b.jpg"));
        f.AddFiles({a, b});
        f.GoToPage(2);
        QListWidget* list = w.filesPage()->lwFiles;
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(shown, b);
        QCOMPARE(w.iCurrentPage, 2);
    }

    // One rule for Escape, the Close button and the frame's close button: closing asks while
    // files wait to be cleaned or a run goes on, and only then. During a run Escape cancels the
    // run instead (escapeDuringARunCancelsIt).
    void closingAsksOnlyWhenWorkIsAtStake_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("yes");

        for (const char* way : {"escape", "button", "frame"}) {
            const QByteArray name(way);
            QTest::newRow(name + ", empty list") << way << false << false << false << false;
            QTest::newRow(name + ", files listed, no") << way << true << false << true << false;
            QTest::newRow(name + ", files listed, yes") << way << true << false << true << true;
        }
        QTest::newRow("frame during a run, no") << "frame" << true << true << true << false;
    }

    void closingAsksOnlyWhenWorkIsAtStake()
    {
        QFETCH(QString, way);
        QFETCH(bool, files);
        QFETCH(bool, running);
        QFETCH(bool, asks);
        QFETCH(bool, yes);

        WizardFixture f;
        frmMain& w = Shown(f);
        bool cancelled = false;
        w.SetCleanImages([] {}, [&] { cancelled = true; });
        if (files)
            f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(2);
        if (running) {
            f.GoToPage(6);
            f.Next();
            QCOMPARE(w.iCurrentPage, 7);
        }
        if (asks)
            f.prompt.questionAnswers.push_back(yes ? QMessageBox::Yes : QMessageBox::No);

        if (way == QLatin1String("escape")) {
            QTest::keyClick(&w, Qt::Key_Escape);
        } else if (way == QLatin1String("button")) {
            f.Click(QStringLiteral("cmdCancel"));
        } else {
            // What the window manager sends when the frame's close button is clicked.
            QCloseEvent close;
            QApplication::sendEvent(w.windowHandle(), &close);
        }

        QCOMPARE(f.prompt.Count(QStringLiteral("question")), asks ? 1 : 0);
        if (asks)
            QCOMPARE(f.prompt.Last(QStringLiteral("question"))->text,
                     QStringLiteral("Do you want to close Pelaro?"));
        const bool closing = !asks || yes;
        if (running) {
            // Yes cancels the run as Cancel does; the window goes once the run has wound down.
            QCOMPARE(cancelled, closing);
            QVERIFY(w.isVisible());
            w.CleaningFinished();
        }
        QCOMPARE(w.isVisible(), !closing);
    }

    // Escape during a run does what the Cancel button does: the run is cancelled at once, nothing
    // asks whether to close Pelaro, and the window stays to show what was cleaned.
    void escapeDuringARunCancelsIt()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        int cancels = 0;
        w.SetCleanImages([] {}, [&] { ++cancels; });
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(6);
        f.Next();
        QCOMPARE(w.iCurrentPage, 7);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(f.prompt.Count(QStringLiteral("question")), 0);
        QCOMPARE(cancels, 1);
        // A second Escape while the run winds down cancels nothing more.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(cancels, 1);
        w.CleaningFinished();
        QVERIFY(w.isVisible());
    }

    // After Delete the focus stays in the list, on the file that moved into the removed one's
    // place, so a second Delete goes on removing.
    void deleteKeepsTheFocusInTheList()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        QStringList paths;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
            paths << f.MakeFile(QString::fromUtf8(name));
        f.AddFiles(paths);
        f.GoToPage(2);
        QListWidget* list = w.filesPage()->lwFiles;
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.ListedNames(), (QStringList{"a.jpg", "c.jpg", "d.jpg"}));
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.ListedNames(), (QStringList{"a.jpg", "d.jpg"}));
        // Removing the last row selects the one above it.
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.ListedNames(), QStringList{"a.jpg"});
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(w.cmdNext->isEnabled());
    }

    // Coming back from a viewer window, the focus is where the user left it, not on Next.
    void theFocusStaysAfterAViewerCloses()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(2);
        QListWidget* list = w.filesPage()->lwFiles;
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);

        QWidget viewer;
        viewer.show();
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        viewer.close();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // An option group is one Tab stop: Tab lands on the checked option, never on an unchecked
    // one where Space would pick it; the arrow keys move on and check.
    void tabLandsOnTheCheckedOption_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("overwrite") << 0;
        QTest::newRow("folder") << 1;
        QTest::newRow("prefix") << 2;
        QTest::newRow("suffix") << 3;
    }

    void tabLandsOnTheCheckedOption()
    {
        QFETCH(int, mode);
        WizardFixture f;
        frmMain& w = Shown(f);
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(3);
        OutputPage* page = w.outputPage();
        page->txtOutput->setText(f.MakeFolder(QStringLiteral("out")));
        page->SetOutputMode(mode);

        // Tab from the control just before the group, as the user comes to it.
        QWidget* before = page->optOutputModeButton[0]->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled())
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->optOutputModeButton[mode]);
        QCOMPARE(page->OutputMode(), mode);

        // An arrow moves to the neighbouring option and checks it.
        QTest::keyClick(QApplication::focusWidget(), mode < 3 ? Qt::Key_Down : Qt::Key_Up);
        const int next = mode < 3 ? mode + 1 : 2;
        QCOMPARE(page->OutputMode(), next);
        QCOMPARE(QApplication::focusWidget(), page->optOutputModeButton[next]);
    }

    void tabStopsOnlyWhereTheFocusShows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("ready page") << 6
                                    << QStringList{QStringLiteral("chkSkipReadyPage"),
                                                   QStringLiteral("cmdBack"), QStringLiteral("cmdNext"),
                                                   QStringLiteral("cmdCancel")};
        QTest::newRow("finished page")
            << 8
            << QStringList{QStringLiteral("lwFilesCleaned"), QStringLiteral("lblLinkButton5"),
                           QStringLiteral("cmdBack"), QStringLiteral("cmdCancel")};
    }

    // Tab goes round what the page offers, and each stop shows it has the focus: a summary
    // that fits, with nothing to scroll, is no stop where the focus would seem lost.
    void tabStopsOnlyWhereTheFocusShows()
    {
        QFETCH(int, page);
        QFETCH(QStringList, stops);
        WizardFixture f;
        frmMain& w = Shown(f);
        const QString image = f.Path(QStringLiteral("photos/a.jpg"));
        QVERIFY(QDir().mkpath(f.Path(QStringLiteral("photos"))));
        QVERIFY(TestImages::MakeImage(image));
        QVERIFY(TestImages::AddExifAndGps(image));
        f.AddFiles({image, f.MakeFile(QStringLiteral("photos/b.jpg"), TestSupport::ReadAll(image))});
        f.GoToPage(page);
        QCOMPARE(w.iCurrentPage, page);

        QStringList reached;
        for (int i = 0; i < 2 * stops.size() + 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->objectName();
            if (!reached.contains(name))
                reached << name;
        }
        reached.sort();
        stops.sort();
        QCOMPARE(reached.join(QStringLiteral(", ")), stops.join(QStringLiteral(", ")));
    }

    void theFocusLandsOnTheNewPageNeverOnClose()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        w.cmdNext->setFocus();
        QTest::keyClick(w.cmdNext, Qt::Key_Return);
        QCOMPARE(w.iCurrentPage, 2);
        // The list is empty, so Next cannot take the focus: the page's first control does.
        QCOMPARE(QApplication::focusWidget(), w.filesPage()->cmdInput);

        // Back to the welcome page: Back is disabled there, and its focus must go to Next, not
        // to Close, so that Return goes on again rather than offering to quit.
        w.cmdBack->setFocus();
        QTest::keyClick(w.cmdBack, Qt::Key_Return);
        QCOMPARE(w.iCurrentPage, 1);
        QCOMPARE(QApplication::focusWidget(), w.cmdNext);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.iCurrentPage, 2);
    }

    void mnemonicsPressTheirButtons()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        // A mnemonic presses its button the way a click shows it, a moment later.
        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(w.iCurrentPage, 2);
        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(w.iCurrentPage, 3);
        QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(w.iCurrentPage, 2);
        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(w.iCurrentPage, 3);
        // An option of the page by its letter.
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(w.outputPage()->OutputMode(), 0);
    }

    // Alt with a letter is a command, never typing: when no button takes it (its button is
    // disabled, or the dialog has none), the box with the focus stays as it was. Plain letters,
    // and AltGr's characters (Ctrl+Alt where the system reports it so), still type.
    void altWithALetterTypesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed"); // what the box gains
        const int alt = int(Qt::AltModifier);
        QTest::newRow("Alt+N in the output box, Next disabled") << "page" << int(Qt::Key_N) << alt << "";
        QTest::newRow("Alt+Shift+N in the output box")
            << "page" << int(Qt::Key_N) << int(Qt::AltModifier | Qt::ShiftModifier) << "";
        QTest::newRow("Alt+N in the folder dialog") << "dialog" << int(Qt::Key_N) << alt << "";
        QTest::newRow("N alone types") << "page" << int(Qt::Key_N) << int(Qt::NoModifier) << "n";
        QTest::newRow("AltGr as Ctrl+Alt types")
            << "page" << int(Qt::Key_At) << int(Qt::AltModifier | Qt::ControlModifier) << "@";
    }

    void altWithALetterTypesNothing()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        WizardFixture f;
        frmMain& w = Shown(f);
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(3);
        OutputPage* page = w.outputPage();
        page->SetOutputMode(1);
        const QString missing = f.Path(QStringLiteral("out1/new"));
        page->txtOutput->setText(missing);
        w.UpdateControls();
        QVERIFY(!w.cmdNext->isEnabled());

        QFileDialog dialog(&w, QStringLiteral("Select output folder:"), f.Path(QString()));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QLineEdit* box = page->txtOutput;
        if (where == QLatin1String("dialog")) {
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(box);
        }
        box->setFocus();
        box->setCursorPosition(box->text().size());
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->text(), before + typed);
        QCOMPARE(w.iCurrentPage, 3);
    }

    void linksAndInformationIconsWorkFromTheKeyboard()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        QLabel* home = f.Find<QLabel>(QStringLiteral("lblLinkButton2"));
        QVERIFY(home->focusPolicy() & Qt::TabFocus);
        home->setFocus();
        QTest::keyClick(home, Qt::Key_Space);
        QCOMPARE(m_opened.size(), 1);
        // Used, the link is in its link colour again.
        QCOMPARE(home->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 192));

        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(3);
        QLabel* icon = f.Find<QLabel>(QStringLiteral("picTooltip7"));
        QVERIFY(icon->focusPolicy() & Qt::TabFocus);
        icon->setFocus();
        QTest::keyClick(icon, Qt::Key_Space);
        BalloonTip* balloon = nullptr;
        for (const auto& tip : w.Tooltips())
            if (tip->TipWindow() && tip->TipWindow()->parentWidget() == icon)
                balloon = tip->TipWindow();
        QVERIFY(balloon);
        QVERIFY(balloon->isVisible());
        // Opaque, cut to its shape: no black corners without a compositing window manager.
        QVERIFY(!balloon->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!balloon->mask().isEmpty());
    }

    void aFixedWindowOffersNoMaximiseButton_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("maximise");
        QTest::newRow("fixed") << QByteArray() << false;
        QTest::newRow("sizable") << QByteArray("[Pelaro]\r\nresizableWindow=1\r\n") << true;
    }

    void aFixedWindowOffersNoMaximiseButton()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, maximise);
        WizardFixture f;
        frmMain& w = f.Open(ini);
        QCOMPARE(bool(w.windowFlags() & Qt::WindowMaximizeButtonHint), maximise);
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    }

    void listsShowFullPathsAndTellSameNamesApart()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        const QString a = f.MakeFile(QStringLiteral("x/a/IMG.jpg"));
        const QString b = f.MakeFile(QStringLiteral("x/b/IMG.jpg"));
        const QString c = f.MakeFile(QStringLiteral("y/b/IMG.jpg"));
        const QString d = f.MakeFile(QStringLiteral("other.jpg"));
        f.AddFiles({a, b, c, d});
        QCOMPARE(f.ListedNames(), (QStringList{QStringLiteral("a/IMG.jpg"), QStringLiteral("x/b/IMG.jpg"),
                                               QStringLiteral("y/b/IMG.jpg"), QStringLiteral("other.jpg")}));
        QCOMPARE(w.filesPage()->lwFiles->item(1)->toolTip(), b);
    }

    void theReadyPageSaysWhatWillHappen_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("suffix") << QByteArray()
                                << QStringList{"2 images will be cleaned.", "with the suffix \"_cleaned\"",
                                               "the originals stay as they are",
                                               "To be removed: all metadata ExifTool supports."};
        QTest::newRow("overwrite") << QByteArray(
                                          "[Pelaro]\r\noptOutputMode=0\r\nchkCleanAll=0\r\nchkCleanXMP=0\r\n")
                                   << QStringList{"The originals will be replaced by their cleaned versions",
                                                  "To be removed: Exif, PS Tag & Thumb"};
        // The date the files will get, named before the run.
        QTest::newRow("fixed date")
            << QByteArray("[Pelaro]\r\nchkResetFileDates=1\r\nSetDate_Mode=0\r\nSetDate_Year=2001\r\n"
                          "SetDate_Month=2\r\nSetDate_Day=3\r\nSetDate_Hour=4\r\nSetDate_Min=5\r\n")
            << QStringList{
                   "The cleaned files get the file date " +
                   QLocale().toString(QDateTime(QDate(2001, 2, 3), QTime(4, 5)), QLocale::ShortFormat)};
    }

    void theReadyPageSaysWhatWillHappen()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, said);
        WizardFixture f;
        frmMain& w = f.Open(ini);
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg")), f.MakeFile(QStringLiteral("b.jpg"))});
        f.GoToPage(6);
        const QString summary = w.readyPage()->lblReadySummary->text();
        for (const QString& part : said)
            QVERIFY2(summary.contains(part), qPrintable(summary));
    }

    void theReadyPageWarnsOfRawFilesOnce_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("warning"); // empty: none
        const QByteArray gpsOnly =
            "[Pelaro]\r\nchkCleanAll=0\r\nchkCleanExif=0\r\nchkCleanXMP=0\r\n"
            "chkCleanIPTC=0\r\nchkCleanICC=0\r\nchkCleanOther=0\r\nchkCleanPhotoshop=0\r\n"
            "chkCleanThumbnail=0\r\nchkCleanTiffIdf0=0\r\nchkCleanGeoTiff=0\r\n"
            "chkCleanAdobeApp14=0\r\nchkCleanExifGPS=1\r\n";
        QTest::newRow("All supported, two RAW files")
            << QByteArray() << QStringList{"a.NEF", "b.cr2", "c.jpg"}
            << "2 files are camera RAW files: removing all metadata";
        QTest::newRow("GPS only") << gpsOnly << QStringList{"a.nef"} << "";
        QTest::newRow("a DNG keeps what converters need")
            << QByteArray() << QStringList{"a.dng", "b.jpg"} << "";
    }

    void theReadyPageWarnsOfRawFilesOnce()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, files);
        QFETCH(QString, warning);
        WizardFixture f;
        frmMain& w = f.Open(ini);
        QStringList paths;
        for (const QString& file : files)
            paths << f.MakeFile(file);
        f.AddFiles(paths);
        f.GoToPage(6);
        const QString summary = w.readyPage()->lblReadySummary->text();
        QCOMPARE(summary.count(QStringLiteral("camera RAW")), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(summary.contains(warning), qPrintable(summary));
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_Keyboard.moc"
