#include "wizard/ExecutePage.h"

#include "window/Icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

ExecutePage::ExecutePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrameExecute"));

    imgProcessing = new QLabel(this);
    imgProcessing->setObjectName(QStringLiteral("imgProcessing"));
    imgProcessing->setFixedSize(55, 53);
    Icons::ShowPicture(imgProcessing, QStringLiteral("processing"));
    Label2 = new QLabel(tr("Processing images, please wait..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    Label2->setFont(titleFont);
    lblProcessing = new QLabel(this);
    lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(Label2);
    auto* status = new QHBoxLayout;
    status->setContentsMargins(8, 0, 0, 0);
    status->addWidget(lblProcessing);
    texts->addLayout(status);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 24, 8);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);
    layout->addWidget(imgProcessing, 0, 0, Qt::AlignTop);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(ProgressBar, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
}
