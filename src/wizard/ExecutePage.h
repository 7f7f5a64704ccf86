#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// Page 7: shown while the cleaning run lasts; the run fills the status and the bar.
class ExecutePage : public QWidget
{
    Q_OBJECT

public:
    explicit ExecutePage(QWidget* parent);
    Q_DISABLE_COPY(ExecutePage)

    QLabel* imgProcessing = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblProcessing = nullptr;
    QProgressBar* ProgressBar = nullptr;
};
