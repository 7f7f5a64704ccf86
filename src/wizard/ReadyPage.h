#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;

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

    // How many pixels the summary lacks to show all of its lines at the width it has now; 0 when
    // it shows whole.
    int SummaryShortfall() const;

private:
    QScrollArea* m_summaryArea = nullptr;
};
