#include "wizard/ReadyPage.h"

#include "window/Icons.h"
#include "wizard/OptionWidgets.h"

#include <QGridLayout>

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
    lblReadySummary->setTextFormat(Qt::PlainText);
    chkSkipReadyPage = OptionWidgets::CheckBox(QStringLiteral("chkSkipReadyPage"),
                                               tr("Skip this &page in the future."), this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 21, 24, 8);
    layout->setHorizontalSpacing(24);
    layout->setVerticalSpacing(14);
    layout->addWidget(imgReadyToStart, 0, 0);
    layout->addWidget(Label29, 0, 1, 1, 2);
    layout->addWidget(Label28, 1, 2);
    layout->addWidget(Label27, 2, 2);
    layout->addWidget(lblReadySummary, 3, 2);
    layout->addWidget(chkSkipReadyPage, 4, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(5, 1);
}
