#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
struct CleanProgress;

// Page 7: shown while the cleaning run lasts; the run fills the status, the bar, the count,
// the file in hand and the time left.
class ExecutePage : public QWidget
{
    Q_OBJECT

public:
    explicit ExecutePage(QWidget* parent);
    Q_DISABLE_COPY(ExecutePage)

    // Empties the bar and the lines under it, for a new run.
    void ResetProgress();
    // Shows how far the run is: the bar, "n of N files", the name of the file in hand (cut in
    // the middle when it does not fit) and the time left when the run has an estimate.
    void ShowProgress(const CleanProgress& progress);

    // "About 2:05 left" and the like, for seconds left (-1: none).
    static QString TimeLeftText(int secondsLeft);

    QLabel* imgProcessing = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblProcessing = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* lblProgressCount = nullptr;
    QLabel* lblTimeLeft = nullptr;
    // The name of the file in hand, cut in the middle when it does not fit.
    QLabel* lblCurrentFile = nullptr;
};
