#pragma once

#include <QWidget>

class QLabel;

// The white band above pages 2 to 7 (picFrameTop): the page's title in bold, its description
// below, and the header picture at the right.
class HeaderBand : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderBand(QWidget* parent);
    Q_DISABLE_COPY(HeaderBand)

    void SetTexts(const QString& title, const QString& text);

    QLabel* lblTopTitle = nullptr;
    QLabel* lblTopText = nullptr;
    QLabel* picSplashTop = nullptr;
};
