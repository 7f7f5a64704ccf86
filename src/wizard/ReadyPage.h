#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// Page 6: the last stop before the run, which the user may ask to skip from now on.
class ReadyPage : public QWidget
{
    Q_OBJECT

public:
    explicit ReadyPage(QWidget* parent);
    Q_DISABLE_COPY(ReadyPage)

    QLabel* imgReadyToStart = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label27 = nullptr;
    QCheckBox* chkSkipReadyPage = nullptr;
    // What Start will do: how many files, where the cleaned files go, what is removed.
    QLabel* lblReadySummary = nullptr;
};
