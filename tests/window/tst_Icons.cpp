/*
 * Qt Test suite for Icons: each named picture must have its layout size and draw something at that
 * size, unknown names must give null or empty results, the window icon must hold the usual square
 * sizes, and pictures must render at full density on a 200% screen. The last test grabs a
 * PictureButton in its normal, hovered, pressed and keyboard-focused states and checks that each
 * one looks different.
 */
#include "window/Icons.h"

#include <QTest>

class tst_Icons : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void unknownPicture();
    void windowIconSizes();
    void sharpOnDenseScreens();
    void pictureButtonStates();
};

void tst_Icons::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // Sizes the window's layout is made for.
    QTest::newRow("side picture") << "splash" << QSize(165, 289);
    QTest::newRow("header picture") << "header" << QSize(55, 55);
    QTest::newRow("cleaning page") << "processing" << QSize(55, 53);
    QTest::newRow("ready page") << "ready" << QSize(26, 27);
    QTest::newRow("information icon") << "info" << QSize(15, 15);
    QTest::newRow("disclaimer icon") << "warning" << QSize(16, 16);
    QTest::newRow("folder icon") << "folder" << QSize(17, 15);
    QTest::newRow("list icon") << "image-file" << QSize(16, 16);
    QTest::newRow("add images") << "add-images" << QSize(32, 32);
    QTest::newRow("add folder") << "add-folder" << QSize(32, 32);
    QTest::newRow("remove selected") << "remove-selected" << QSize(16, 16);
    QTest::newRow("remove all") << "remove-all" << QSize(16, 16);
    QTest::newRow("browse") << "browse" << QSize(16, 16);
}

void tst_Icons::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(Icons::PictureSize(name), size);
    const QIcon icon = Icons::Picture(name);
    QVERIFY(!icon.isNull());
    // QIcon::pixmap can return a pixmap smaller than the one asked for, so the size check below
    // catches a picture that lacks this size.
    const QImage image = icon.pixmap(size).toImage();
    QCOMPARE(image.size(), size);
    // Something is drawn: not every pixel is transparent.
    bool drawn = false;
    // Both loops stop at the first pixel with nonzero alpha.
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 0;
    }
    QVERIFY(drawn);
}

void tst_Icons::unknownPicture()
{
    // An unknown name gives null or empty results rather than a fallback picture.
    QVERIFY(Icons::Picture(QStringLiteral("no-such-picture")).isNull());
    QVERIFY(Icons::PictureSize(QStringLiteral("no-such-picture")).isEmpty());
    QVERIFY(Icons::PicturePixmap(QStringLiteral("no-such-picture"), nullptr).isNull());
}

void tst_Icons::windowIconSizes()
{
    const QList<QSize> sizes = Icons::WindowIcon().availableSizes();
    for (int side : {16, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

void tst_Icons::sharpOnDenseScreens()
{
    // At 200% the picture is drawn with twice the pixels, not blown up.
    const QPixmap pm = Icons::Picture(QStringLiteral("info")).pixmap(QSize(15, 15), 2.0);
    QCOMPARE(pm.size(), QSize(30, 30));
    // The logical size stays 15 x 15, so layouts built for the picture keep their spacing.
    QCOMPARE(pm.deviceIndependentSize(), QSizeF(15, 15));
}

void tst_Icons::pictureButtonStates()
{
    QWidget window;
    auto* button = new PictureButton(&window);
    button->SetPicture(QStringLiteral("add-images"), QStringLiteral("Add Images"));
    button->setGeometry(10, 10, 90, 60);
    window.resize(120, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QCOMPARE(button->text(), QStringLiteral("Add Images"));

    const QImage normal = button->grab().toImage();
    // Setting the attribute by hand makes the style draw the hover look without moving the real
    // pointer.
    button->setAttribute(Qt::WA_UnderMouse, true);
    const QImage hot = button->grab().toImage();
    button->setDown(true);
    const QImage pressed = button->grab().toImage();
    // Both states are undone before the focus grab, so that image differs from the normal one by
    // focus alone.
    button->setDown(false);
    button->setAttribute(Qt::WA_UnderMouse, false);
    // Tab onto it: the style marks focus that was reached by keyboard.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();

    QVERIFY(hot != normal);
    QVERIFY(pressed != hot);
    QVERIFY(pressed != normal);
    QVERIFY(focused != normal);

    // With no caption given, the button shows the icon alone.
    button->SetPicture(QStringLiteral("browse"));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

QTEST_MAIN(tst_Icons)
#include "tst_Icons.moc"
