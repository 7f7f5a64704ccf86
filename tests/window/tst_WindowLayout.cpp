#include "wizard/WizardFixture.h"

#include "support/TestImages.h"
#include "support/TestSupport.h"

#include "wizard/AdditionalOptionsPage.h"
#include "wizard/FinishedPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Where a widget is, in the coordinates of its window.
QRect InWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

void ShowPage(frmMain& w, int page)
{
    w.iCurrentPage = page;
    w.ShowPage();
    QCoreApplication::processEvents();
}

// Every page laid out once at the window's current size, so each page's minimum counts.
QSize LargestPageMinimum(frmMain& w)
{
    QSize largest;
    auto* stack = w.findChild<QStackedWidget*>();
    for (int page = 1; page <= 8; ++page) {
        ShowPage(w, page);
        largest = largest.expandedTo(stack->currentWidget()->minimumSizeHint());
    }
    return largest;
}

} // namespace

class tst_WindowLayout : public QObject
{
    Q_OBJECT

private slots:
    // Growing the window by dx, dy: each control moves and grows by a multiple (0 or 1) of
    // that, or (-1) may change as its contents need (a wrapped label gets fewer lines).
    void growingMovesAndStretches_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<int>("moveY");
        QTest::addColumn<int>("growX");
        QTest::addColumn<int>("growY");

        // Anchored to the bottom right corner.
        for (int page : {1, 2, 5, 8}) {
            for (const char* name : {"cmdBack", "cmdNext", "cmdCancel"})
                QTest::addRow("page %d %s", page, name) << page << name << 1 << 1 << 0 << 0;
        }
        QTest::newRow("output browse") << 3 << "cmdOutputBrowse" << 1 << 0 << 0 << 0;
        QTest::newRow("fail folder browse") << 5 << "cmdProcessingFailBrowse" << 1 << 0 << 0 << 0;
        QTest::newRow("header picture") << 2 << "picSplashTop" << 1 << 0 << 0 << 0;

        // Stretching with the window.
        QTest::newRow("header band") << 2 << "picFrameTop" << 0 << 0 << 1 << 0;
        for (const char* line : {"Line1", "Line2"})
            QTest::newRow(line) << 2 << line << 0 << 0 << 1 << 0;
        for (const char* line : {"Line3", "Line4"})
            QTest::newRow(line) << 2 << line << 0 << 1 << 1 << 0;
        QTest::newRow("welcome page") << 1 << "picFrameWelcome" << 0 << 0 << 1 << 1;
        QTest::newRow("files page") << 2 << "picFrameInput" << 0 << 0 << 1 << 1;
        QTest::newRow("output page") << 3 << "picFrameOutput" << 0 << 0 << 1 << 1;
        QTest::newRow("metadata page") << 4 << "picFrameOptions" << 0 << 0 << 1 << 1;
        QTest::newRow("date page") << 5 << "picFrameDate" << 0 << 0 << 1 << 1;
        QTest::newRow("ready page") << 6 << "picFrameBegin" << 0 << 0 << 1 << 1;
        QTest::newRow("cleaning page") << 7 << "picFrameExecute" << 0 << 0 << 1 << 1;
        QTest::newRow("finished page") << 8 << "picFrameFinished" << 0 << 0 << 1 << 1;
        QTest::newRow("file list") << 2 << "lwFiles" << 0 << 0 << 1 << 1;
        QTest::newRow("output folder") << 3 << "txtOutput" << 0 << 0 << 1 << 0;
        QTest::newRow("fail folder") << 5 << "txtProcessingFailFolder" << 0 << 0 << 1 << 0;
        QTest::newRow("progress bar") << 7 << "ProgressBar" << 0 << 0 << 1 << 0;
        QTest::newRow("header text") << 2 << "lblTopText" << 0 << 0 << 1 << -1;
        QTest::newRow("welcome text") << 1 << "Label7" << 0 << 0 << 1 << -1;
        QTest::newRow("run summary") << 8 << "lblExecuteInfo" << 0 << 0 << 1 << -1;
        QTest::newRow("ready text") << 6 << "Label28" << 0 << 0 << 1 << -1;

        // Following the bottom edge.
        QTest::newRow("file count") << 2 << "lblNumFileAdded" << 1 << 1 << 0 << 0;
        QTest::newRow("metadata tip") << 2 << "lblShowMetadataTip" << 0 << 1 << 0 << 0;
        QTest::newRow("remove selected") << 2 << "cmdRemoveSelected" << 0 << 1 << 0 << 0;
        QTest::newRow("remove all") << 2 << "cmdRemoveAll" << 0 << 1 << 0 << 0;
        QTest::newRow("folder link") << 8 << "lblLinkButton5" << 0 << 1 << 0 << 0;
        QTest::newRow("folder icon") << 8 << "Image2" << 0 << 1 << 0 << 0;

        // Keeping their place.
        QTest::newRow("add images") << 2 << "cmdInput" << 0 << 0 << 0 << 0;
        QTest::newRow("add folder") << 2 << "cmdAddFolder" << 0 << 0 << 0 << 0;
        QTest::newRow("prefix") << 3 << "txtPrefix" << 0 << 0 << 0 << 0;
        QTest::newRow("date box") << 5 << "chkResetFileDates" << 0 << 0 << 0 << 0;
        QTest::newRow("side picture") << 1 << "picSplash" << 0 << 0 << 0 << 1;
        QTest::newRow("cleaning picture") << 7 << "imgProcessing" << 0 << 0 << 0 << 0;
    }

    void growingMovesAndStretches()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, moveX);
        QFETCH(int, moveY);
        QFETCH(int, growX);
        QFETCH(int, growY);

        WizardFixture f;
        frmMain& w = f.Open("[Pelaro]\r\nresizableWindow=1\r\n");
        f.AddFiles({f.MakeFile(QStringLiteral("photos/a.jpg"))});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ShowPage(w, page);
        QWidget* widget = f.Find(name);
        QVERIFY(widget);
        QVERIFY2(widget->isVisible(), qPrintable(name));

        const QRect before = InWindow(widget);
        const int dx = 100;
        const int dy = 60;
        w.resize(w.width() + dx, w.height() + dy);
        QCoreApplication::processEvents();
        const QRect after = InWindow(widget);

        QCOMPARE(after.x() - before.x(), moveX * dx);
        QCOMPARE(after.y() - before.y(), moveY * dy);
        QCOMPARE(after.width() - before.width(), growX * dx);
        if (growY >= 0)
            QCOMPARE(after.height() - before.height(), growY * dy);
    }

    // The window never gets smaller than designed (457 x 341 pixels inside the frame, which
    // is 465 x 368 outside a 96 dpi Windows frame) nor than its widest and tallest page needs.
    void sizableWindowStopsAtItsMinimum()
    {
        WizardFixture f;
        frmMain& w = f.Open("[Pelaro]\r\nresizableWindow=1\r\n");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.minimumWidth() >= 457);
        QVERIFY(w.minimumHeight() >= 341);
        QCOMPARE(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        w.resize(200, 150);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), w.minimumSize());

        // At that size every page has the room its layout asks for.
        auto* stack = w.findChild<QStackedWidget*>();
        for (int page = 1; page <= 8; ++page) {
            ShowPage(w, page);
            QWidget* shown = stack->currentWidget();
            const QSize need = shown->minimumSizeHint();
            QVERIFY2(shown->width() >= need.width() && shown->height() >= need.height(),
                     qPrintable(QStringLiteral("page %1: %2x%3 < %4x%5")
                                    .arg(page)
                                    .arg(shown->width())
                                    .arg(shown->height())
                                    .arg(need.width())
                                    .arg(need.height())));
        }
        QVERIFY(w.height() >= LargestPageMinimum(w).height());
    }

    // The run's labels on the finished page close up when hidden: the cleaned files follow
    // right under the summary after a clean run, under the error info or the log link after
    // one with problems.
    void finishedPageClosesUpOverHiddenLabels_data()
    {
        QTest::addColumn<bool>("errorInfo");
        QTest::addColumn<bool>("logLink");
        QTest::addColumn<QString>("above");
        QTest::newRow("no problems") << false << false << "lblExecuteInfo";
        QTest::newRow("problems and a log") << true << true << "lblLinkButton3";
        QTest::newRow("problems, no log") << true << false << "lblErrorInfo";
    }

    void finishedPageClosesUpOverHiddenLabels()
    {
        QFETCH(bool, errorInfo);
        QFETCH(bool, logLink);
        QFETCH(QString, above);
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FinishedPage* page = w.finishedPage();
        page->lblExecuteInfo->setText(QStringLiteral("2 images processed."));
        page->lblErrorInfo->setText(QStringLiteral("Some files could not be cleaned."));
        page->lblErrorInfo->setVisible(errorInfo);
        page->lblLinkButton3->setVisible(logLink);
        page->lblCleanedFiles->setText(QStringLiteral("Cleaned files:"));
        ShowPage(w, 8);

        const QRect upper = InWindow(f.Find(above));
        const QRect cleaned = InWindow(page->lblCleanedFiles);
        QCOMPARE(cleaned.top() - upper.bottom() - 1, page->layout()->spacing());
        QCOMPARE(InWindow(page->lwFilesCleaned).top() - cleaned.bottom() - 1, page->layout()->spacing());
    }

    // A page that needs more room than the window has (page 8 with a long list of results, the
    // ready page with a long summary) makes the window grow, and gives the room back when it is
    // left: the wizard returns to its own size, which is the user's where they chose one. A size
    // the user chooses on the grown page stays theirs.
    void theRoomAPageTookGoesWithIt_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("grownPage");
        // What the user adds to the window's size before the page grows, and on the grown page.
        QTest::addColumn<QSize>("userBefore");
        QTest::addColumn<QSize>("userOnIt");
        const QByteArray sizable("[Pelaro]\r\nresizableWindow=1\r\n");
        const QSize none(0, 0);
        QTest::newRow("results, fixed frame") << QByteArray() << 8 << none << none;
        QTest::newRow("results, sizable frame") << sizable << 8 << none << none;
        QTest::newRow("results, the user's size") << sizable << 8 << QSize(60, 40) << none;
        QTest::newRow("results, sized by the user") << sizable << 8 << none << QSize(-30, 20);
        QTest::newRow("ready page, fixed frame") << QByteArray() << 6 << none << none;
        QTest::newRow("ready page, the user's size") << sizable << 6 << QSize(0, 10) << none;
    }

    void theRoomAPageTookGoesWithIt()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, grownPage);
        QFETCH(QSize, userBefore);
        QFETCH(QSize, userOnIt);
        WizardFixture f;
        frmMain& w = f.Open(ini);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString image = f.Path(QStringLiteral("camera.jpg"));
        QVERIFY(TestImages::MakeImage(image));
        QVERIFY(TestImages::AddExifAndGps(image));
        const QByteArray bytes = TestSupport::ReadAll(image);
        // Names long enough for rows wider than the window, and more rows than it shows: the
        // results want room both ways. A RAW file, a date and the failed-files rule make the
        // ready page's summary long.
        QStringList files;
        for (int i = 0; i < 12; ++i)
            files << f.MakeFile(
                QStringLiteral("photos/a_long_name_a_camera_gave_a_photo_on_a_trip_%1.jpg").arg(i), bytes);
        const int leftFor = grownPage == 8 ? 2 : 5;
        if (grownPage == 6) {
            files << f.MakeFile(QStringLiteral("photos/IMG_0002.CR2"));
            w.additionalOptionsPage()->chkResetFileDates->setChecked(true);
            w.additionalOptionsPage()->chkDeleteFileOnFail->setChecked(true);
            w.additionalOptionsPage()->optProcessingFailButton[1]->setChecked(true);
            w.additionalOptionsPage()->txtProcessingFailFolder->setText(
                f.MakeFolder(QStringLiteral("a/folder/for/the/files/that/could/not/be/cleaned")));
        }
        f.AddFiles(files);
        f.GoToPage(leftFor);
        if (!userBefore.isNull()) {
            w.resize(w.size() + userBefore);
            QCoreApplication::processEvents();
        }
        const QSize own = w.size();

        for (int round = 1; round <= 2; ++round) {
            f.GoToPage(grownPage);
            QCOMPARE(w.iCurrentPage, grownPage);
            QVERIFY2(w.height() > own.height(),
                     qPrintable(QStringLiteral("round %1: page %2 did not need more than %3 px")
                                    .arg(round)
                                    .arg(grownPage)
                                    .arg(own.height())));
            QSize expected = own;
            if (!userOnIt.isNull()) {
                w.resize(w.size() + userOnIt);
                QCoreApplication::processEvents();
                expected = w.size();
            }
            f.Back();
            QCOMPARE(w.iCurrentPage, leftFor);
            QCOMPARE(w.size(), expected);
            if (!userOnIt.isNull())
                break;
            // The run took the cleaned files off the list: the next round cleans them again,
            // over this round's copies.
            if (grownPage == 8) {
                f.AddFiles(files);
                f.prompt.questionAnswers.push_back(QMessageBox::Yes);
            }
        }
    }

    void frameIsFixedUnlessResizableWindowIsOne_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("sizable");
        QTest::newRow("first run") << QByteArray() << false;
        QTest::newRow("0") << QByteArray("[Pelaro]\r\nresizableWindow=0\r\n") << false;
        QTest::newRow("2") << QByteArray("[Pelaro]\r\nresizableWindow=2\r\n") << false;
        QTest::newRow("1") << QByteArray("[Pelaro]\r\nresizableWindow=1\r\n") << true;
    }

    void frameIsFixedUnlessResizableWindowIsOne()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, sizable);
        WizardFixture f;
        frmMain& w = f.Open(ini);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.width() >= 457);
        QVERIFY(w.height() >= 341);
        QCOMPARE(w.minimumSize() != w.maximumSize(), sizable);

        const QSize before = w.size();
        w.resize(before + QSize(80, 40));
        QCoreApplication::processEvents();
        QCOMPARE(w.size() != before, sizable);
    }
};

QTEST_MAIN(tst_WindowLayout)
#include "tst_WindowLayout.moc"
