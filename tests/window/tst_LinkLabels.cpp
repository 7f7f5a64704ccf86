/*
 * Qt Test suite for LinkLabels, which colours registered labels as links and reports clicks by
 * index, plus the free functions that build the home page address, pick the destination folder and
 * open a target. Hovering a label turns it red and starts a 50 ms timer. On each tick the timer
 * reads the cursor position from a source the test replaces with m_cursor, restores any label the
 * cursor has left, and stops once no label is hovered. Because of this, tests set m_cursor to
 * steer what the timer sees, independently of the real mouse.
 */
#include "window/LinkLabels.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

class tst_LinkLabels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInLinkColourAndTimerStopsAtFirstTick();
    void hoverTurnsRedWithHandCursor();
    void restoreTick_data();
    void restoreTick();
    void timerRestoresAfterMouseLeft();
    void clickEmitsIndex();
    void disabledLinkIgnoresMouse();
    void homePageAddress();
    void destinationFolder_data();
    void destinationFolder();
    void openTargets_data();
    void openTargets();

public slots:
    // QDesktopServices::setUrlHandler names this slot as a string, so it must stay a slot that
    // takes a QUrl.
    void Opened(const QUrl& url) { m_opened << url; }

private:
    std::unique_ptr<QWidget> m_window;
    QWidget* m_page = nullptr;
    QLabel* m_link = nullptr;
    std::unique_ptr<LinkLabels> m_links;
    QPoint m_cursor; // global position the controller sees
    // URLs caught by Opened, cleared at the start of openTargets.
    QList<QUrl> m_opened;
};

void tst_LinkLabels::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_page = new QWidget(m_window.get());
    m_page->setGeometry(10, 40, 380, 250);
    m_link = new QLabel(QStringLiteral("http://www.corvane.example"), m_page);
    m_link->setObjectName(QStringLiteral("lblLinkButton2"));
    m_link->setGeometry(60, 100, 180, 20);
    m_links = std::make_unique<LinkLabels>();
    m_links->AddLink(2, m_link);
    // Starts far from any screen, so no tick sees a hovered link until a test moves it.
    m_cursor = QPoint(-1000, -1000);
    m_links->SetCursorSource([this] { return m_cursor; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_LinkLabels::cleanup()
{
    // The controller goes first, while the labels it watches still exist.
    m_links.reset();
    m_window.reset();
}

void tst_LinkLabels::startsInLinkColourAndTimerStopsAtFirstTick()
{
    // An unhovered link is drawn in (0, 0, 192); hovering turns it to (255, 0, 0).
    QCOMPARE(m_link->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QVERIFY(!m_links->IsHovered(2));
    QCOMPARE(m_links->tmrRestoreLinkLabels()->interval(), 50);
    QCOMPARE(m_links->tmrRestoreLinkLabels()->objectName(), QStringLiteral("tmrRestoreLinkLabels"));
    // With nothing hovered, the first tick finds nothing to restore and stops the timer.
    QTRY_VERIFY(!m_links->tmrRestoreLinkLabels()->isActive());
}

void tst_LinkLabels::hoverTurnsRedWithHandCursor()
{
    // Stopped first, so the isActive check below shows the hover itself started the timer again.
    m_links->tmrRestoreLinkLabels()->stop();
    QTest::mouseMove(m_link, QPoint(10, 10));
    QVERIFY(m_links->IsHovered(2));
    QCOMPARE(m_link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(m_link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(m_links->tmrRestoreLinkLabels()->isActive());
}

void tst_LinkLabels::restoreTick_data()
{
    QTest::addColumn<QPoint>("at"); // relative to the label's top left corner
    QTest::addColumn<bool>("stillHovered");

    // The label is 180 x 20; its right and bottom edges (x 180, y 20) count as inside.
    QTest::newRow("inside") << QPoint(90, 10) << true;
    QTest::newRow("top left corner") << QPoint(0, 0) << true;
    QTest::newRow("right edge") << QPoint(180, 10) << true;
    QTest::newRow("bottom edge") << QPoint(90, 20) << true;
    QTest::newRow("left of it") << QPoint(-1, 10) << false;
    QTest::newRow("past the right edge") << QPoint(181, 10) << false;
    QTest::newRow("below the bottom edge") << QPoint(90, 21) << false;
    QTest::newRow("above it") << QPoint(90, -1) << false;
    QTest::newRow("out of the window") << QPoint(-5000, -5000) << false;
}

void tst_LinkLabels::restoreTick()
{
    QFETCH(QPoint, at);
    QFETCH(bool, stillHovered);

    // m_cursor is set to match the mouse move, so a tick that fires before the check does not undo
    // the hover.
    m_cursor = m_link->mapToGlobal(QPoint(5, 5));
    QTest::mouseMove(m_link, QPoint(5, 5));
    QVERIFY(m_links->IsHovered(2));
    m_cursor = m_link->mapToGlobal(at);
    // Called directly instead of waiting for the timer, so the result depends on this one cursor
    // position.
    m_links->RestoreTick();
    QCOMPARE(m_links->IsHovered(2), stillHovered);
    // The timer stays active only while some link is still hovered.
    QCOMPARE(m_links->tmrRestoreLinkLabels()->isActive(), stillHovered);
    if (!stillHovered)
        QCOMPARE(m_link->palette().color(QPalette::WindowText), QColor(0, 0, 192));
}

void tst_LinkLabels::timerRestoresAfterMouseLeft()
{
    // Two links: the timer keeps running while either is hovered.
    auto* other = new QLabel(QStringLiteral("(change)"), m_page);
    other->setGeometry(60, 160, 80, 20);
    // Widgets added after their parent is shown stay hidden until show is called.
    other->show();
    m_links->AddLink(6, other);

    QTest::mouseMove(m_link, QPoint(5, 5));
    QTest::mouseMove(other, QPoint(5, 5));
    QVERIFY(m_links->IsHovered(2));
    QVERIFY(m_links->IsHovered(6));

    m_cursor = other->mapToGlobal(QPoint(5, 5));
    // Only the timer polling m_cursor can unhover link 2 here, since the real mouse is not moved.
    QTRY_VERIFY(!m_links->IsHovered(2));
    QVERIFY(m_links->IsHovered(6));
    QVERIFY(m_links->tmrRestoreLinkLabels()->isActive());

    m_cursor = QPoint(-5000, -5000); // the mouse left the window altogether
    QTRY_VERIFY(!m_links->IsHovered(6));
    QTRY_VERIFY(!m_links->tmrRestoreLinkLabels()->isActive());
}

void tst_LinkLabels::clickEmitsIndex()
{
    // The signal carries the index given to AddLink, 2 here, and a right click emits nothing.
    QSignalSpy clicked(m_links.get(), &LinkLabels::LinkClicked);
    QTest::mouseClick(m_link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);

    QTest::mouseClick(m_link, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
}

void tst_LinkLabels::disabledLinkIgnoresMouse()
{
    QSignalSpy clicked(m_links.get(), &LinkLabels::LinkClicked);
    // A disabled label neither turns red nor reports a click.
    m_link->setEnabled(false);
    QTest::mouseMove(m_link, QPoint(5, 5));
    QTest::mouseClick(m_link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!m_links->IsHovered(2));
    QCOMPARE(clicked.count(), 0);
}

void tst_LinkLabels::homePageAddress()
{
    QCOMPARE(HomePageUrl(),
             QUrl(QStringLiteral("http://www.corvane.example/script/redirect.asp?app=pelaro")));
    // The home page shares its host with MakerHost.
    QCOMPARE(HomePageUrl().host(), QUrl(MakerHost).host());
}

void tst_LinkLabels::destinationFolder_data()
{
    QTest::addColumn<bool>("folderMode");
    QTest::addColumn<QString>("txtOutput");
    QTest::addColumn<QString>("firstFileFolder");
    QTest::addColumn<QString>("target");

    // In folder mode the text box is returned exactly as typed, blanks and empty text included.
    // Otherwise the first file's folder is returned, which is empty before any run.
    QTest::newRow("folder mode") << true << "/home/me/clean"
                                 << "/home/me/photos/"
                                 << "/home/me/clean";
    QTest::newRow("folder mode, text as typed") << true << " /tmp/x "
                                                << "/home/me/photos/"
                                                << " /tmp/x ";
    QTest::newRow("folder mode, empty text") << true << ""
                                             << "/home/me/photos/"
                                             << "";
    QTest::newRow("other mode") << false << "/home/me/clean"
                                << "/home/me/photos/"
                                << "/home/me/photos/";
    QTest::newRow("other mode before any run") << false << "/home/me/clean"
                                               << ""
                                               << "";
}

void tst_LinkLabels::destinationFolder()
{
    QFETCH(bool, folderMode);
    QFETCH(QString, txtOutput);
    QFETCH(QString, firstFileFolder);
    QFETCH(QString, target);
    QCOMPARE(DestinationFolderTarget(folderMode, txtOutput, firstFileFolder), target);
}

void tst_LinkLabels::openTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("opened"); // empty: nothing is opened

    QTest::newRow("home page") << HomePageUrl().toString() << HomePageUrl();
    QTest::newRow("folder") << "/home/me/photos/" << QUrl::fromLocalFile(QStringLiteral("/home/me/photos/"));
    QTest::newRow("file with blanks") << "/tmp/my logs/pelaro_log.txt"
                                      << QUrl::fromLocalFile(QStringLiteral("/tmp/my logs/pelaro_log.txt"));
    // A relative target is resolved against the current folder before it becomes a file URL.
    QTest::newRow("relative folder") << "cleaned"
                                     << QUrl::fromLocalFile(
                                            QDir::current().filePath(QStringLiteral("cleaned")));
    // An empty target opens nothing.
    QTest::newRow("nothing") << "" << QUrl();
}

void tst_LinkLabels::openTargets()
{
    QFETCH(QString, target);
    QFETCH(QUrl, opened);

    // Catch what would go to the desktop.
    m_opened.clear();
    // These handlers send http and file URLs to Opened instead of the desktop. They are removed
    // right after the call so later rows and tests do not inherit them.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Opened");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Opened");
    OpenLinkTarget(target);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // An empty expected URL means nothing may be opened; otherwise exactly that one URL must have
    // been opened.
    if (opened.isEmpty())
        QVERIFY(m_opened.isEmpty());
    else
        QCOMPARE(m_opened, QList<QUrl>{opened});
}

QTEST_MAIN(tst_LinkLabels)
#include "tst_LinkLabels.moc"
