/*
 * Builds the fixed-height white band that heads the wizard pages: a bold title, a wrapped
 * description indented beneath it, and a 55 x 55 picture at the right. The constructor creates and
 * lays out the three labels once. SetTexts only replaces the two texts, so each page change passes
 * in its own title and description.
 */
#include "wizard/HeaderBand.h"

#include "window/Icons.h"
#include "wizard/OptionWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HeaderBand::HeaderBand(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrameTop"));
    setFixedHeight(73);
    OptionWidgets::WhiteBackground(this);

    lblTopTitle = new QLabel(this);
    lblTopTitle->setObjectName(QStringLiteral("lblTopTitle"));
    QFont bold = lblTopTitle->font();
    bold.setBold(true);
    lblTopTitle->setFont(bold);
    lblTopText = new QLabel(this);
    lblTopText->setObjectName(QStringLiteral("lblTopText"));
    lblTopText->setWordWrap(true);
    picSplashTop = new QLabel(this);
    picSplashTop->setObjectName(QStringLiteral("picSplashTop"));
    picSplashTop->setFixedSize(55, 55);
    Icons::ShowPicture(picSplashTop, QStringLiteral("header"));

    // The description stands a little to the right of the title.
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(24, 16, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(lblTopTitle);
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(16, 0, 0, 0);
    indented->addWidget(lblTopText, 1);
    texts->addLayout(indented);
    texts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 0);
    // The texts take all the width the fixed-size picture leaves, so a long description wraps
    // rather than pushing the picture aside.
    layout->addLayout(texts, 1);
    layout->addWidget(picSplashTop, 0, Qt::AlignVCenter);
}

void HeaderBand::SetTexts(const QString& title, const QString& text)
{
    lblTopTitle->setText(title);
    lblTopText->setText(text);
}
