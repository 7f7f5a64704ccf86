/*
 * Builds the page shown just before the run starts: an icon and title, two fixed lines, a
 * plain-text summary inside a frameless scroll area, and the box that skips this page later.
 * SummaryShortfall reports how many pixels the summary needs beyond what its viewport shows at the
 * current width.
 */
#include "wizard/ReadyPage.h"

#include "window/Icons.h"
#include "wizard/OptionWidgets.h"

#include <QGridLayout>
#include <QScrollArea>

#include <algorithm>

ReadyPage::ReadyPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrameBegin"));

    imgReadyToStart = new QLabel(this);
    imgReadyToStart->setObjectName(QStringLiteral("imgReadyToStart"));
    imgReadyToStart->setFixedSize(26, 27);
    Icons::ShowPicture(imgReadyToStart, QStringLiteral("ready"));
    Label29 = new QLabel(tr("Ready to start"), this);
    Label29->setObjectName(QStringLiteral("Label29"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    Label29->setFont(titleFont);
    Label28 = new QLabel(
        tr("The program has now collected enough information to begin processing the images."), this);
    Label28->setObjectName(QStringLiteral("Label28"));
    Label28->setWordWrap(true);
    Label27 = new QLabel(tr("Press 'start' to begin!"), this);
    Label27->setObjectName(QStringLiteral("Label27"));
    lblReadySummary = new QLabel(this);
    lblReadySummary->setObjectName(QStringLiteral("lblReadySummary"));
    lblReadySummary->setWordWrap(true);
    // Plain text, so a summary containing characters such as "<" is never read as rich text.
    lblReadySummary->setTextFormat(Qt::PlainText);
    lblReadySummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long summary (a date, the failed-files rule, overwriting) scrolls instead of being cut
    // off: the window keeps its size at every scale and in every language.
    auto* summaryArea = m_summaryArea = new QScrollArea(this);
    summaryArea->setObjectName(QStringLiteral("scrReadySummary"));
    summaryArea->setFrameShape(QFrame::NoFrame);
    // The label takes the viewport's width, so its word wrap follows the page; with horizontal
    // scrolling off it only ever scrolls down.
    summaryArea->setWidgetResizable(true);
    summaryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryArea->setWidget(lblReadySummary);
    // The area stays out of the Tab order until its vertical scroll range is above zero.
    OptionWidgets::TabStopWhileScrolling(summaryArea);
    // Neither the viewport nor the label fills its background, so the page's own background shows
    // behind the summary.
    summaryArea->viewport()->setAutoFillBackground(false);
    lblReadySummary->setAutoFillBackground(false);
    chkSkipReadyPage = OptionWidgets::CheckBox(QStringLiteral("chkSkipReadyPage"),
                                               tr("Skip this &page in the future."), this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 12, 24, 6);
    layout->setHorizontalSpacing(24);
    layout->setVerticalSpacing(6);
    layout->addWidget(imgReadyToStart, 0, 0);
    layout->addWidget(Label29, 0, 1, 1, 2);
    layout->addWidget(Label28, 1, 2);
    layout->addWidget(Label27, 2, 2);
    layout->addWidget(summaryArea, 3, 2);
    layout->addWidget(chkSkipReadyPage, 4, 2);
    // Column 2 takes the spare width and row 3, the summary, the spare height.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
}

int ReadyPage::SummaryShortfall() const
{
    // Activating the layout first gives the viewport the size of the current geometry rather than
    // a stale one.
    if (layout())
        layout()->activate();
    const int width = m_summaryArea->viewport()->width();
    // Before the page is laid out the viewport may have no width; no shortfall is reported then.
    if (width <= 0)
        return 0;
    // heightForWidth gives the wrapped label's height at the viewport width; e.g. 300 needed in a
    // 180-high viewport gives 120, and a summary that fits gives 0.
    return std::max(0, lblReadySummary->heightForWidth(width) - m_summaryArea->viewport()->height());
}
