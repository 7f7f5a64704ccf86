/*
 * Builds the wizard's first page: a title, a word-wrapped welcome text and a homepage row, stacked
 * top to bottom with a stretch that pushes the homepage row to the bottom edge. A drop filter
 * watches the page and its labels and passes any drop on as FilesDropped, leaving what follows to
 * whoever connects that signal.
 */
#include "wizard/WelcomePage.h"

#include "window/LinkLabels.h"
#include "wizard/FileDropFilter.h"
#include "wizard/OptionWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrameWelcome"));
    OptionWidgets::WhiteBackground(this);

    Label3 = new QLabel(tr("Welcome to Pelaro!"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    Label3->setFont(titleFont);

    Label7 = new QLabel(tr("This program deletes metadata tags and thumbnails from inside image files. "
                           "This helps to protect your online privacy, as well as saving disk space. "
                           "Click 'next' to begin."),
                        this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setWordWrap(true);

    Label1 = new QLabel(tr("Homepage:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The caption is the home page's address; the click opens the redirect page behind it.
    lblLinkButton2 = new QLabel(MakerHost, this);
    lblLinkButton2->setObjectName(QStringLiteral("lblLinkButton2"));

    auto* homepage = new QHBoxLayout;
    homepage->setSpacing(12);
    homepage->addWidget(Label1);
    homepage->addWidget(lblLinkButton2);
    // The stretch keeps the caption and link together at the left as the page widens.
    homepage->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 12, 8);
    layout->setSpacing(16);
    layout->addWidget(Label3);
    layout->addWidget(Label7);
    // Extra height goes here, so the homepage row stays at the bottom.
    layout->addStretch();
    layout->addLayout(homepage);

    // The page and each label are watched, so a drop over any of them emits FilesDropped.
    auto* drops = new FileDropFilter([this](const QMimeData& data) { emit FilesDropped(data); }, this);
    for (QWidget* target :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label7),
          static_cast<QWidget*>(Label1), static_cast<QWidget*>(lblLinkButton2)})
        drops->Watch(target);
}
