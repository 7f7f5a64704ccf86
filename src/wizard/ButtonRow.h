#pragma once

#include <QWidget>

class QPushButton;

// The wizard's three buttons in the bottom right corner: "< Back", "Next >" and "Close".
class ButtonRow : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonRow(QWidget* parent);
    Q_DISABLE_COPY(ButtonRow)

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
};
