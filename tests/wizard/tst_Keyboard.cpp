// The wizard used from the keyboard alone, and the window's frame and lists, in the real window.
#include "WizardFixture.h"

#include "window/BalloonTip.h"
#include "window/CTooltip.h"
#include "wizard/FilesPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/OutputPage.h"
#include "wizard/ReadyPage.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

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

    void escapeAsksToClose_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no keeps the window") << false;
        QTest::newRow("yes closes it") << true;
    }

    void escapeAsksToClose()
    {
        QFETCH(bool, yes);
        WizardFixture f;
        frmMain& w = Shown(f);
        f.GoToPage(2);
        f.prompt.questionAnswers.push_back(yes ? QMessageBox::Yes : QMessageBox::No);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(f.prompt.Count(QStringLiteral("question")), 1);
        QCOMPARE(f.prompt.Last(QStringLiteral("question"))->text,
                 QStringLiteral("Do you want to close Pelaro?"));
        QCOMPARE(w.isVisible(), !yes);
    }

    void escapeCancelsARun()
    {
        WizardFixture f;
        frmMain& w = Shown(f);
        bool cancelled = false;
        w.SetCleanImages([] {}, [&] { cancelled = true; });
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        f.GoToPage(6);
        f.Next();
        QCOMPARE(w.iCurrentPage, 7);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(cancelled);
        QCOMPARE(f.prompt.Count(QStringLiteral("question")), 0);
        w.CleaningFinished();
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
                                               "Removed: all metadata ExifTool supports."};
        QTest::newRow("overwrite") << QByteArray(
                                          "[Pelaro]\r\noptOutputMode=0\r\nchkCleanAll=0\r\nchkCleanXMP=0\r\n")
                                   << QStringList{"The originals will be replaced by their cleaned versions",
                                                  "Removed: Exif, PS Tag & Thumb"};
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
