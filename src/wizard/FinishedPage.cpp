#include "wizard/FinishedPage.h"

#include "window/Icons.h"
#include "wizard/OptionWidgets.h"
#include "wizard/TrailingTextDelegate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A scroll area as tall as its text needs at its width, so the labels below close up under a
// short summary, and one that scrolls when the page has no room for a long one.
class SummaryArea : public QScrollArea
{
public:
    explicit SummaryArea(QWidget* parent) : QScrollArea(parent) {}

    void SetContents(QWidget* contents)
    {
        setWidget(contents);
        contents->installEventFilter(this);
    }

    QSize sizeHint() const override
    {
        const QWidget* contents = widget();
        if (!contents)
            return QScrollArea::sizeHint();
        const int width = std::max(1, viewport()->width());
        const int height =
            contents->hasHeightForWidth() ? contents->heightForWidth(width) : contents->sizeHint().height();
        return {QScrollArea::sizeHint().width(), height + 2 * frameWidth()};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new text changes the height the summary needs: the page lays out again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        // A new width wraps the summary anew.
        updateGeometry();
    }
};

} // namespace

FinishedPage::FinishedPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrameFinished"));
    OptionWidgets::WhiteBackground(this);

    Label15 = new QLabel(tr("Finished!"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    Label15->setFont(titleFont);
    // Made here, so that when it scrolls it comes in the Tab order where it stands: under the
    // title, above the list.
    auto* summaryArea = new SummaryArea(this);
    lblExecuteInfo = new QLabel(this);
    lblExecuteInfo->setObjectName(QStringLiteral("lblExecuteInfo"));
    lblExecuteInfo->setWordWrap(true);
    QFont bold = lblExecuteInfo->font();
    bold.setBold(true);
    lblExecuteInfo->setFont(bold);
    lblErrorInfo = new QLabel(this);
    lblErrorInfo->setObjectName(QStringLiteral("lblErrorInfo"));
    lblErrorInfo->setWordWrap(true);
    lblLinkButton3 = new QLabel(tr("Open log file..."), this);
    lblLinkButton3->setObjectName(QStringLiteral("lblLinkButton3"));
    lblLinkButton3->hide();
    lblWhatIsLeft = new QLabel(this);
    lblWhatIsLeft->setObjectName(QStringLiteral("lblWhatIsLeft"));
    lblWhatIsLeft->setWordWrap(true);
    lblWhatIsLeft->hide();
    lblLinkButton7 = new QLabel(tr("Show what is left..."), this);
    lblLinkButton7->setObjectName(QStringLiteral("lblLinkButton7"));
    lblLinkButton7->hide();
    lblCleanedFiles = new QLabel(this);
    lblCleanedFiles->setObjectName(QStringLiteral("lblCleanedFiles"));
    lblCleanedFiles->setWordWrap(true);
    lwFilesCleaned = new CleanedFilesList(this);
    lwFilesCleaned->setObjectName(QStringLiteral("lwFilesCleaned"));
    // Each file's tag counts before and after, at the right end of its row.
    lwFilesCleaned->setItemDelegate(new TrailingTextDelegate(lwFilesCleaned));
    // A row longer than the list is cut short with an ellipsis, its whole text in its tooltip,
    // rather than scrolled sideways.
    lwFilesCleaned->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwFilesCleaned->setTextElideMode(Qt::ElideRight);
    // A run with much to say shares the room: the list keeps a few rows in sight (a run with
    // problems is when its rows matter most), and the summary above scrolls. A window the user
    // makes smaller keeps these three.
    lwFilesCleaned->setMinimumHeight(RowsHeight(3));
    MakeRoomForRows(3);
    txtErrorLog = new QPlainTextEdit(this);
    txtErrorLog->setObjectName(QStringLiteral("txtErrorLog"));
    txtErrorLog->setReadOnly(true);
    txtErrorLog->hide();
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(17, 15);
    Icons::ShowPicture(Image2, QStringLiteral("folder"));
    lblLinkButton5 = new QLabel(tr("Click here to open the destination folder..."), this);
    lblLinkButton5->setObjectName(QStringLiteral("lblLinkButton5"));
    lblBackInfo = new QLabel(this);
    lblBackInfo->setObjectName(QStringLiteral("lblBackInfo"));
    lblBackInfo->setWordWrap(true);

    auto* folderLink = new QHBoxLayout;
    folderLink->setContentsMargins(8, 0, 0, 0);
    folderLink->addWidget(Image2);
    folderLink->addWidget(lblLinkButton5);
    folderLink->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 24, 12, 12);
    layout->setSpacing(6);
    layout->addWidget(Label15);
    // A run with much to say (declined, cancelled and failed files, a folder the problem files
    // went to) scrolls its summary instead of cutting it off: the window keeps its size.
    auto* summary = new QWidget;
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(6);
    summaryLayout->addWidget(lblExecuteInfo);
    summaryLayout->addWidget(lblErrorInfo);
    summaryArea->setObjectName(QStringLiteral("scrExecuteInfo"));
    summaryArea->setFrameShape(QFrame::NoFrame);
    summaryArea->setWidgetResizable(true);
    summaryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryArea->SetContents(summary);
    OptionWidgets::TabStopWhileScrolling(summaryArea);
    summaryArea->viewport()->setAutoFillBackground(false);
    summaryArea->setMinimumHeight(lblExecuteInfo->fontMetrics().lineSpacing() * 3);
    summary->setAutoFillBackground(false);
    layout->addWidget(summaryArea);
    // A link is only as wide as its caption, so only the caption hovers and clicks.
    layout->addWidget(lblLinkButton3, 0, Qt::AlignLeft);
    layout->addWidget(lblWhatIsLeft);
    layout->addWidget(lblLinkButton7, 0, Qt::AlignLeft);
    layout->addWidget(lblCleanedFiles);
    layout->addWidget(lwFilesCleaned, 2);
    layout->addWidget(txtErrorLog, 2);
    // Above the link, which keeps to the bottom edge: a wider window that wraps this sentence
    // into fewer lines gives the room to the list.
    layout->addWidget(lblBackInfo);
    layout->addLayout(folderLink);
}

void FinishedPage::ShowWhereBackLeads(int listed)
{
    // A wizard's Back usually shows what was there before; here the list has changed under the
    // user's eyes, so the page says how before Back is pressed.
    lblBackInfo->setText(listed == 0
                             ? tr("The cleaned images are no longer listed: Back starts a new batch.")
                             : tr("Back returns to the list, which holds the images still to clean."));
}

void FinishedPage::MakeRoomForRows(int rows)
{
    m_roomWanted = RowsHeight(std::clamp(rows, 3, 8));
}

int FinishedPage::RowsHeight(int rows) const
{
    const int row = std::max(lwFilesCleaned->fontMetrics().lineSpacing(), 24) + 4;
    return row * rows + 2 * lwFilesCleaned->frameWidth();
}
