/*
 * Opens the main window through WizardFixture, as it stands after loading, and checks its artwork.
 * It checks the icon sizes the window icon offers and the pixmaps of the named labels at their
 * design sizes. It also checks the picture buttons (icon, caption, tooltip and button style), the
 * balloon tooltips built from TooltipTable, and the icon on a listed file. Each test opens its own
 * fixture, so no state carries over from one test to the next.
 */
#include "wizard/WizardFixture.h"

#include "window/BalloonTip.h"
#include "window/CTooltip.h"
#include "window/Icons.h"
#include "window/TooltipSetup.h"
#include "wizard/FilesPage.h"

#include <QLabel>
#include <QListWidget>

// The real window as the load step leaves it: its icon, its pictures, the picture buttons and
// the tooltips.
class tst_WindowArtwork : public QObject
{
    Q_OBJECT

private slots:
    void windowIcon()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        const QList<QSize> sizes = w.windowIcon().availableSizes();
        // All four sizes must be present; a failure reports the missing side length.
        for (int side : {16, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("side picture") << "picSplash" << QSize(165, 289);
        QTest::newRow("header picture") << "picSplashTop" << QSize(55, 55);
        QTest::newRow("cleaning page") << "imgProcessing" << QSize(55, 53);
        QTest::newRow("ready page") << "imgReadyToStart" << QSize(26, 27);
        QTest::newRow("folder icon") << "Image2" << QSize(17, 15);
        QTest::newRow("disclaimer") << "imgDisclaimer" << QSize(16, 16);
        // Seventeen information icons, numbered 0 to 16, each named by TooltipIconName and drawn
        // at 15 by 15.
        for (int i = 0; i <= 16; ++i)
            QTest::addRow("information icon %d", i) << TooltipIconName(i) << QSize(15, 15);
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        WizardFixture f;
        f.Open();
        auto* label = f.Find<QLabel>(name);
        QVERIFY(label);
        const QPixmap picture = label->pixmap();
        QVERIFY(!picture.isNull());
        // deviceIndependentSize divides the pixel size by the pixmap's device pixel ratio, so the
        // design size holds on high-dpi screens too.
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    }

    void pictureButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::newRow("add images") << "cmdInput"
                                    << "Add &Images"
                                    << "";
        QTest::newRow("add folder") << "cmdAddFolder"
                                    << "Add from &Folder"
                                    << "";
        QTest::newRow("remove selected") << "cmdRemoveSelected"
                                         << ""
                                         << "Remove selected files";
        QTest::newRow("remove all") << "cmdRemoveAll"
                                    << ""
                                    << "Clear the file list";
        QTest::newRow("output browse") << "cmdOutputBrowse"
                                       << ""
                                       << "Browse for a folder to put the cleaned images in...";
        QTest::newRow("fail browse") << "cmdProcessingFailBrowse"
                                     << ""
                                     << "Browse for a folder to put the cleaned images in...";
    }

    void pictureButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        WizardFixture f;
        f.Open();
        auto* button = f.Find<PictureButton>(name);
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), tip);
        // Buttons with a caption show the text under the icon, and buttons without one show only
        // the icon and carry a tooltip instead.
        QCOMPARE(button->toolButtonStyle(),
                 caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    }

    // One balloon per entry of the table, in its order, each bound to its control.
    void balloonsOfTheLoadStep()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        const auto& table = TooltipTable();
        // The same count makes a missing or extra balloon fail before any entry is compared.
        QCOMPARE(w.Tooltips().size(), table.size());
        for (size_t i = 0; i < table.size(); ++i) {
            const CTooltip& tip = *w.Tooltips().at(i);
            // Entry i of the table names the control the i-th balloon of the window is bound to.
            QCOMPARE(tip.Target(), f.Find(table.at(i).target));
            QVERIFY(tip.TipWindow());
            // Every balloon is expected to share the same style and icon numbers and the same 200
            // ms delay and 30 s display time.
            QCOMPARE(tip.Style(), 1);
            QCOMPARE(tip.Icon(), 1);
            QCOMPARE(tip.Title(), table.at(i).title);
            QCOMPARE(tip.TipText(), table.at(i).text);
            QCOMPARE(tip.DelayTime(), 200);
            QCOMPARE(tip.VisibleTime(), 30000);
        }
    }

    void listedFilesShowTheListIcon()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        // A single added file must give a single list entry, and that entry must have an icon.
        f.AddFiles({f.MakeFile(QStringLiteral("a.jpg"))});
        QCOMPARE(w.filesPage()->lwFiles->count(), 1);
        QVERIFY(!w.filesPage()->lwFiles->item(0)->icon().isNull());
    }
};

QTEST_MAIN(tst_WindowArtwork)
#include "tst_WindowArtwork.moc"
