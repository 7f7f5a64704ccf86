// Every text of every page can be read under a light and under a dark palette; the light one
// keeps the window's classic colours (white pages, dark blue links).
#include "WizardFixture.h"

#include "window/LinkLabels.h"
#include "window/Theme.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/WelcomePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace {

// The colour a widget's text is drawn on: that of the nearest widget that paints its own
// background, the window's otherwise.
QColor BackgroundOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Active, w->backgroundRole());
    }
    return QColor();
}

} // namespace

class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("page");
        for (const bool dark : {false, true}) {
            for (int page = 1; page <= 8; ++page)
                QTest::addRow("%s page %d", dark ? "dark" : "light", page) << dark << page;
        }
    }

    void everyTextIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(int, page);
        if (dark)
            QApplication::setPalette(WizardFixture::DarkPalette());
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        // Bring out the texts a page shows only sometimes: the date link, the log link.
        w.additionalOptionsPage()->chkResetFileDates->setChecked(true);
        w.finishedPage()->lblLinkButton3->show();
        w.finishedPage()->lblErrorInfo->setText(QStringLiteral("1 problem file was moved to recycle bin."));
        w.finishedPage()->lblErrorInfo->show();
        w.iCurrentPage = page;
        w.ShowPage();

        int checked = 0;
        for (QWidget* widget : w.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&w) || !widget->isEnabled())
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
                text = static_cast<QAbstractButton*>(widget)->text();
            if (text.trimmed().isEmpty())
                continue;
            const QColor fore = widget->palette().color(QPalette::Active, widget->foregroundRole());
            const QColor back = BackgroundOf(widget);
            const double contrast = Theme::ContrastRatio(fore, back);
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 on %4, contrast %5")
                                    .arg(widget->objectName(), text.left(40), fore.name(), back.name())
                                    .arg(contrast, 0, 'f', 2)));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // Under a light palette the look is the classic one, colour for colour.
    void lightPaletteKeepsTheClassicColours()
    {
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        QCOMPARE(w.welcomePage()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(w.welcomePage()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(f.Find<QWidget>(QStringLiteral("picFrameTop"))->palette().color(QPalette::Window),
                 QColor(Qt::white));
        QCOMPARE(w.welcomePage()->lblLinkButton2->palette().color(QPalette::Active, QPalette::WindowText),
                 LinkLabels::LinkColor);
        QCOMPARE(Theme::HoverColor(w.welcomePage()->palette()), LinkLabels::HoverColor);
    }

    // Under a dark palette a link under the mouse still stands out from its resting colour and
    // goes back to it, as the hover logic expects.
    void darkLinksHoverAndRestore()
    {
        QApplication::setPalette(WizardFixture::DarkPalette());
        WizardFixture f;
        frmMain& w = f.Open();
        w.show();
        QLabel* link = w.welcomePage()->lblLinkButton2;
        const QColor resting = link->palette().color(QPalette::Active, QPalette::WindowText);
        QVERIFY(resting != LinkLabels::LinkColor);
        QTest::mouseMove(link, link->rect().center());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(link, &enter);
        const QColor hovered = link->palette().color(QPalette::Active, QPalette::WindowText);
        QVERIFY(hovered != resting);
        QVERIFY(Theme::ContrastRatio(hovered, BackgroundOf(link)) >= 4.5);
    }
};

QTEST_MAIN(tst_Theme)
#include "tst_Theme.moc"
