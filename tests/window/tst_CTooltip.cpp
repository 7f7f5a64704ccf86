/*
 * Qt Test suite for CTooltip, the object that holds a tooltip's settings and builds a BalloonTip
 * window as a child of its target. Before each test, init shows a fresh window holding one button
 * named cmdInput, which serves as the target, and cleanup destroys the window again. The tests set
 * properties before or after Create, then check the BalloonTip the tooltip reports: its title
 * line, wrap width, style and colours, and whether it shows and hides as the timers and the mouse
 * dictate. The last two tests cover CreateTooltips, which finds its targets in a window by object
 * name, and SetPictureButtonTooltips.
 */
#include "window/BalloonTip.h"
#include "window/CTooltip.h"
#include "window/TooltipSetup.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

class tst_CTooltip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void properties_data();
    void properties();
    void titleAtCreate_data();
    void titleAtCreate();
    void titleChangesAfterCreate();
    void wrapWidth_data();
    void wrapWidth();
    void styleAndColours();
    void createTwiceLeavesOne();
    void destroyRemovesWindow();
    void showsAfterDelayAndHidesAfterVisibleTime();
    void leavingHidesAndRestingAgainShows();
    void centeredPointsUnderTarget();
    void noTextShowsNothing();
    void setUpTable();
    void pictureButtonTooltips();

private:
    void Hover(QWidget* target, const QPoint& at);

    // Owns the window, and through Qt parenting the target button; resetting it destroys both.
    std::unique_ptr<QWidget> m_window;
    // Not owned: it lives as a child of m_window.
    QPushButton* m_target = nullptr;
};

void tst_CTooltip::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_target = new QPushButton(QStringLiteral("Add Images"), m_window.get());
    m_target->setObjectName(QStringLiteral("cmdInput"));
    m_target->setGeometry(20, 20, 90, 50);
    m_window->show();
    // A failing QVERIFY here stops the test function, because mouse moves over a window that was
    // never exposed would not reach the target.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_CTooltip::cleanup()
{
    // Destroying the window also deletes the button and any children it still holds, so nothing
    // carries over into the next test.
    m_window.reset();
}

void tst_CTooltip::Hover(QWidget* target, const QPoint& at)
{
    // This only moves the mouse. Whether the tip then shows depends on the tooltip's delay timer,
    // so callers wait with QTRY_VERIFY.
    QTest::mouseMove(target, at);
}

namespace {

// Reads and writes one property of a tooltip as a QVariant, so one table covers them all.
struct Property
{
    // Wraps the getter's result in a QVariant so one QCOMPARE against the data table works for
    // every type.
    std::function<QVariant(const CTooltip&)> get;
    std::function<void(CTooltip&, const QVariant&)> set;
};

const QMap<QString, Property>& Properties()
{
    // Built once, on first use. The keys must match the property column of properties_data:
    // value() on an unknown key returns a Property with empty functions, and calling those throws
    // std::bad_function_call.
    static const QMap<QString, Property> properties = {
        {"Style",
         {[](const CTooltip& t) { return QVariant(t.Style()); },
          [](CTooltip& t, const QVariant& v) { t.SetStyle(v.toInt()); }}},
        {"Centered",
         {[](const CTooltip& t) { return QVariant(t.Centered()); },
          [](CTooltip& t, const QVariant& v) { t.SetCentered(v.toBool()); }}},
        {"WrapLength",
         {[](const CTooltip& t) { return QVariant(int(t.WrapLength())); },
          [](CTooltip& t, const QVariant& v) { t.SetWrapLength(qint16(v.toInt())); }}},
        {"WrapText",
         {[](const CTooltip& t) { return QVariant(t.WrapText()); },
          [](CTooltip& t, const QVariant& v) { t.SetWrapText(v.toBool()); }}},
        {"Icon",
         {[](const CTooltip& t) { return QVariant(t.Icon()); },
          [](CTooltip& t, const QVariant& v) { t.SetIcon(v.toInt()); }}},
        {"ForeColor",
         {[](const CTooltip& t) { return QVariant(t.ForeColor()); },
          [](CTooltip& t, const QVariant& v) { t.SetForeColor(v.toUInt()); }}},
        {"Title",
         {[](const CTooltip& t) { return QVariant(t.Title()); },
          [](CTooltip& t, const QVariant& v) { t.SetTitle(v.toString()); }}},
        {"BackColor",
         {[](const CTooltip& t) { return QVariant(t.BackColor()); },
          [](CTooltip& t, const QVariant& v) { t.SetBackColor(v.toUInt()); }}},
        {"TipText",
         {[](const CTooltip& t) { return QVariant(t.TipText()); },
          [](CTooltip& t, const QVariant& v) { t.SetTipText(v.toString()); }}},
        {"VisibleTime",
         {[](const CTooltip& t) { return QVariant(t.VisibleTime()); },
          [](CTooltip& t, const QVariant& v) { t.SetVisibleTime(v.toInt()); }}},
        {"DelayTime",
         {[](const CTooltip& t) { return QVariant(t.DelayTime()); },
          [](CTooltip& t, const QVariant& v) { t.SetDelayTime(v.toInt()); }}},
    };
    return properties;
}

} // namespace

void tst_CTooltip::properties_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("newValue");
    // The second column is what a new CTooltip reports, the third is any other valid value.
    // ForeColor and BackColor use unsigned literals to match the toUInt their setters read, and
    // WrapLength uses int to match its getter's int conversion.
    QTest::newRow("Style") << "Style" << QVariant(0) << QVariant(1);
    QTest::newRow("Centered") << "Centered" << QVariant(false) << QVariant(true);
    QTest::newRow("WrapLength") << "WrapLength" << QVariant(320) << QVariant(200);
    QTest::newRow("WrapText") << "WrapText" << QVariant(true) << QVariant(false);
    QTest::newRow("Icon") << "Icon" << QVariant(0) << QVariant(2);
    QTest::newRow("ForeColor") << "ForeColor" << QVariant(0u) << QVariant(0x00112233u);
    QTest::newRow("Title") << "Title" << QVariant(QString()) << QVariant(QStringLiteral("Title"));
    QTest::newRow("BackColor") << "BackColor" << QVariant(0u) << QVariant(0x00445566u);
    QTest::newRow("TipText") << "TipText" << QVariant(QString()) << QVariant(QStringLiteral("Text"));
    QTest::newRow("VisibleTime") << "VisibleTime" << QVariant(5000) << QVariant(30000);
    QTest::newRow("DelayTime") << "DelayTime" << QVariant(500) << QVariant(200);
}

// Each property starts at its default and reads back what was written; writing a property
// creates no window.
void tst_CTooltip::properties()
{
    QFETCH(QString, property);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, newValue);
    // The row's name picks the getter and setter pair from the shared table.
    const Property& p = Properties().value(property);
    CTooltip tip;
    QCOMPARE(p.get(tip), defaultValue);
    p.set(tip, newValue);
    QCOMPARE(p.get(tip), newValue);
    // Setters only store values; Create is what builds a window.
    QVERIFY(!tip.TipWindow());
}

void tst_CTooltip::titleAtCreate_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("titleLine");

    // titleLine tells whether the window shows a title line. Either a title or a symbol is enough,
    // and with neither the expected symbol is 0.
    QTest::newRow("title and symbol") << "Exif" << 1 << true;
    QTest::newRow("title only") << "Exif" << 0 << true;
    QTest::newRow("symbol only") << "" << 1 << true;
    QTest::newRow("neither") << "" << 0 << false;
}

void tst_CTooltip::titleAtCreate()
{
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(bool, titleLine);

    CTooltip tip;
    tip.SetTitle(title);
    tip.SetIcon(icon);
    tip.SetTipText(QStringLiteral("Some text"));
    tip.Create(m_target);
    QVERIFY(tip.TipWindow());
    QCOMPARE(tip.TipWindow()->TitleText(), title);
    // When titleLine is false the symbol must read 0, whatever icon was set.
    QCOMPARE(tip.TipWindow()->TitleSymbol(), titleLine ? icon : 0);
    QCOMPARE(tip.TipWindow()->Text(), QStringLiteral("Some text"));
}

void tst_CTooltip::titleChangesAfterCreate()
{
    // Once Create has run, SetTitle reaches the window at once while the icon is nonzero. With
    // icon 0 the title is only stored, and setting a nonzero icon later sends both the stored
    // title and the new symbol.
    CTooltip tip;
    tip.SetIcon(1);
    tip.SetTitle(QStringLiteral("Old"));
    tip.Create(m_target);
    // This pointer is kept across the setter calls below, so the test also checks that they update
    // the existing window rather than build a new one.
    BalloonTip* window = tip.TipWindow();

    tip.SetTitle(QStringLiteral("New"));
    QCOMPARE(window->TitleText(), QStringLiteral("New"));
    QCOMPARE(window->TitleSymbol(), 1);

    // Icon 0 sends no title change: the old title and symbol stay.
    tip.SetIcon(0);
    QCOMPARE(window->TitleSymbol(), 1);
    tip.SetTitle(QStringLiteral("Ignored while no symbol"));
    QCOMPARE(window->TitleText(), QStringLiteral("New"));

    tip.SetIcon(2);
    QCOMPARE(window->TitleSymbol(), 2);
    QCOMPARE(window->TitleText(), QStringLiteral("Ignored while no symbol"));

    tip.SetTipText(QStringLiteral("Updated text"));
    QCOMPARE(window->Text(), QStringLiteral("Updated text"));
}

void tst_CTooltip::wrapWidth_data()
{
    QTest::addColumn<int>("wrapLength");
    QTest::addColumn<bool>("wrapText");
    QTest::addColumn<int>("wrapWidth");

    // WrapWidth equals the wrap length only when wrapping is on and the length is above 32;
    // otherwise it is 0. So 33 gives 33, 32 gives 0, and wrapping off gives 0 even at 320.
    QTest::newRow("default") << 320 << true << 320;
    QTest::newRow("33 wraps") << 33 << true << 33;
    QTest::newRow("32 keeps lines") << 32 << true << 0;
    QTest::newRow("wrapping off") << 320 << false << 0;
}

void tst_CTooltip::wrapWidth()
{
    QFETCH(int, wrapLength);
    QFETCH(bool, wrapText);
    QFETCH(int, wrapWidth);

    CTooltip tip;
    tip.SetWrapLength(static_cast<qint16>(wrapLength));
    tip.SetWrapText(wrapText);
    // 100 copies of "word " make 500 characters, enough that the unwrapped text is wider than 400
    // pixels.
    tip.SetTipText(QString(QStringLiteral("word ")).repeated(100));
    tip.Create(m_target);
    QCOMPARE(tip.TipWindow()->WrapWidth(), wrapWidth);
    // A wrapped window may exceed wrapWidth by at most 40 pixels; for 320 that allows a width of
    // up to 360.
    if (wrapWidth > 0)
        QVERIFY(tip.TipWindow()->sizeHint().width() <= wrapWidth + 40); // text plus margins
    else
        QVERIFY(tip.TipWindow()->sizeHint().width() > 400);
}

// Style 2 gives a plain tip and style 1 a balloon, and a style change only applies at the next
// Create. Colours are 0x00BBGGRR values that reach the live window at once, and 0 means the system
// colour.
void tst_CTooltip::styleAndColours()
{
    CTooltip tip;
    tip.SetStyle(2);
    tip.Create(m_target);
    QVERIFY(!tip.TipWindow()->IsBalloon());
    // Saved so that the check at the end can show colour 0 brings back this colour rather than
    // black.
    const QColor systemText = tip.TipWindow()->ForeColor();

    tip.SetStyle(1); // takes effect at the next Create
    QVERIFY(!tip.TipWindow()->IsBalloon());
    tip.SetForeColor(0x000000FF); // blue-green-red: pure red
    // 0x00C0FFFF splits into blue C0, green FF and red FF, which gives QColor(255, 255, 192).
    tip.SetBackColor(0x00C0FFFF);
    QCOMPARE(tip.TipWindow()->ForeColor(), QColor(255, 0, 0));
    QCOMPARE(tip.TipWindow()->BackColor(), QColor(255, 255, 192));

    // The second Create replaces the window with a balloon and carries the stored fore colour
    // over.
    tip.Create(m_target);
    QVERIFY(tip.TipWindow()->IsBalloon());
    QCOMPARE(tip.TipWindow()->ForeColor(), QColor(255, 0, 0));

    tip.SetForeColor(0); // 0 keeps the system colour
    QCOMPARE(tip.TipWindow()->ForeColor(), systemText);
}

// A second Create replaces the first window rather than adding one. The old window is already gone
// from the target's children when the count is taken, with no event loop turn in between.
void tst_CTooltip::createTwiceLeavesOne()
{
    CTooltip tip;
    tip.SetTipText(QStringLiteral("Text"));
    tip.Create(m_target);
    tip.Create(m_target);
    QCOMPARE(m_target->findChildren<BalloonTip*>().size(), 1);
    QCOMPARE(tip.TipWindow(), m_target->findChild<BalloonTip*>());
}

void tst_CTooltip::destroyRemovesWindow()
{
    auto tip = std::make_unique<CTooltip>();
    tip->Create(m_target);
    // Destroy clears the window but keeps every property, including the target.
    tip->Destroy();
    QVERIFY(!tip->TipWindow());
    QCOMPARE(m_target->findChildren<BalloonTip*>().size(), 0);
    QCOMPARE(tip->Target(), m_target); // the properties stay

    tip->Create(m_target);
    tip.reset(); // releasing the object destroys its window too
    QCOMPARE(m_target->findChildren<BalloonTip*>().size(), 0);
}

// Shows after a 400 ms delay, then stays 300 ms. QTRY_VERIFY polls for up to its default 5
// seconds, which covers both waits.
void tst_CTooltip::showsAfterDelayAndHidesAfterVisibleTime()
{
    CTooltip tip;
    tip.SetStyle(1);
    tip.SetIcon(1);
    tip.SetTitle(QStringLiteral("Add Images"));
    tip.SetTipText(QStringLiteral("Click here to add images."));
    tip.SetDelayTime(400);
    tip.SetVisibleTime(300);
    tip.Create(m_target);
    BalloonTip* window = tip.TipWindow();

    Hover(m_target, QPoint(30, 20));
    QVERIFY(!window->isVisible()); // not before the delay
    QTRY_VERIFY(window->isVisible());
    // The stem points just below the mouse.
    const QPoint mouse = m_target->mapToGlobal(QPoint(30, 20));
    // The anchor shares the mouse's x and lies below it, in global coordinates.
    QCOMPARE(window->Anchor().x(), mouse.x());
    QVERIFY(window->Anchor().y() > mouse.y());
    // The tip hides by itself once the visible time runs out, with no further mouse movement.
    QTRY_VERIFY(!window->isVisible());
}

void tst_CTooltip::leavingHidesAndRestingAgainShows()
{
    CTooltip tip;
    tip.SetTipText(QStringLiteral("Text"));
    // A delay of 0 shows the tip on the first timer turn. A visible time of 30 s means only
    // leaving the target or clicking it can hide the tip during this test.
    tip.SetDelayTime(0);
    tip.SetVisibleTime(30000);
    tip.Create(m_target);
    BalloonTip* window = tip.TipWindow();

    Hover(m_target, QPoint(10, 10));
    QTRY_VERIFY(window->isVisible());
    QTest::mouseMove(m_window.get(), QPoint(300, 250)); // off the target
    // Checked without waiting: the tip is already hidden by the time the mouse move returns.
    QVERIFY(!window->isVisible());

    Hover(m_target, QPoint(12, 12));
    QTRY_VERIFY(window->isVisible());
    QTest::mousePress(m_target, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    QVERIFY(!window->isVisible()); // a click dismisses it
    // The button is released so the press does not leave the target held down.
    QTest::mouseRelease(m_target, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
}

// With Centered set, the anchor ignores the mouse at (5, 5) and sits at the middle of the target's
// bottom edge. For the 90 x 50 button that is local (45, 50), mapped to global coordinates.
void tst_CTooltip::centeredPointsUnderTarget()
{
    CTooltip tip;
    tip.SetStyle(1);
    tip.SetCentered(true);
    tip.SetTipText(QStringLiteral("Text"));
    tip.SetDelayTime(0);
    tip.Create(m_target);

    Hover(m_target, QPoint(5, 5));
    QTRY_VERIFY(tip.TipWindow()->isVisible());
    QCOMPARE(tip.TipWindow()->Anchor(),
             m_target->mapToGlobal(QPoint(m_target->width() / 2, m_target->height())));
}

// With empty tip text a window still exists, but it never becomes visible.
void tst_CTooltip::noTextShowsNothing()
{
    CTooltip tip;
    tip.SetDelayTime(0);
    tip.Create(m_target);
    Hover(m_target, QPoint(5, 5));
    QTest::qWait(50); // let the delay timer fire
    QVERIFY(!tip.TipWindow()->isVisible());
}

void tst_CTooltip::setUpTable()
{
    // CreateTooltips finds its targets by object name. The expected names below show that
    // TooltipIconName(i) gives picTooltip followed by i; cmdInput comes from init.
    for (int i = 0; i <= 17; ++i) {
        auto* icon = new QLabel(m_window.get());
        icon->setObjectName(TooltipIconName(i));
    }
    auto* addFolder = new QPushButton(m_window.get());
    addFolder->setObjectName(QStringLiteral("cmdAddFolder"));

    std::vector<std::unique_ptr<CTooltip>> tips;
    CreateTooltips(m_window.get(), tips);
    // 20 entries: labels 0 to 16, then cmdInput, then cmdAddFolder, and last a second tooltip on
    // label 17.
    QCOMPARE(tips.size(), size_t(20));
    for (size_t i = 0; i < tips.size(); ++i) {
        const CTooltip& tip = *tips[i];
        QCOMPARE(tip.Style(), 1);
        QCOMPARE(tip.Icon(), 1);
        QCOMPARE(tip.VisibleTime(), 30000);
        QCOMPARE(tip.DelayTime(), 200);
        // Every entry shares the same style, icon, timings and wrap length; only targets and texts
        // differ.
        QCOMPARE(tip.WrapLength(), qint16(320));
        QVERIFY(tip.TipWindow());
        QCOMPARE(tip.TipWindow()->WrapWidth(), 320);
        const QString expectedTarget = i < 17    ? QStringLiteral("picTooltip%1").arg(i)
                                       : i == 17 ? QStringLiteral("cmdInput")
                                       : i == 18 ? QStringLiteral("cmdAddFolder")
                                                 : QStringLiteral("picTooltip17");
        QCOMPARE(tip.Target()->objectName(), expectedTarget);
    }
    QCOMPARE(tips[0]->Title(), QStringLiteral("Exif"));
    QCOMPARE(tips[8]->TipText(),
             QStringLiteral("The suffix text is added AFTER of the current filename, in order "
                            "to create a new image file."));
    // Entry 14 has no title or text, yet it still gets a window because its label exists.
    QVERIFY(tips[14]->Title().isEmpty());
    QVERIFY(tips[14]->TipText().isEmpty());
    QCOMPARE(tips[15]->Title(), QStringLiteral("GeoTIFF"));
    QCOMPARE(tips[17]->Title(), QStringLiteral("Add Images"));
    QVERIFY(
        tips[17]->TipText().startsWith(QStringLiteral("Click here to add images, or drag and drop them onto "
                                                      "the file list to the right.\r\n\r\nThis program")));
    QVERIFY(tips[17]->TipText().contains(
        QStringLiteral("SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF & APNG.")));
    QVERIFY(tips[17]->TipText().endsWith(
        QStringLiteral("not re-encoded: the picture and sound stay exactly as they are.")));
    QCOMPARE(tips[18]->Title(), QStringLiteral("Add Images from Folder"));
    QCOMPARE(tips[19]->Title(), QStringLiteral("Keep image orientation"));

    // A missing target still gets its object, without a window.
    std::vector<std::unique_ptr<CTooltip>> partial;
    QWidget empty;
    // No child of this widget matches any of the names, so all 20 entries are made with their
    // properties and with a null TipWindow.
    CreateTooltips(&empty, partial);
    QCOMPARE(partial.size(), size_t(20));
    QVERIFY(!partial[0]->TipWindow());
    QCOMPARE(partial[0]->Title(), QStringLiteral("Exif"));
}

void tst_CTooltip::pictureButtonTooltips()
{
    // SetPictureButtonTooltips sets plain Qt tool tips by object name, and both browse buttons
    // share this one text.
    const QString browse = QStringLiteral("Browse for a folder to put the cleaned images in...");
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("cmdRemoveAll"), QStringLiteral("Clear the file list")},
        {QStringLiteral("cmdRemoveSelected"), QStringLiteral("Remove selected files")},
        {QStringLiteral("cmdOutputBrowse"), browse},
        {QStringLiteral("cmdProcessingFailBrowse"), browse},
    };
    for (const auto& e : expected) {
        auto* button = new QPushButton(m_window.get());
        button->setObjectName(e.first);
    }
    SetPictureButtonTooltips(m_window.get());
    for (const auto& e : expected)
        QCOMPARE(m_window->findChild<QWidget*>(e.first)->toolTip(), e.second);
}

QTEST_MAIN(tst_CTooltip)
#include "tst_CTooltip.moc"
