#pragma once

#include "wizard/CleanedFilesList.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// Page 8: the result of the run. The cleaning run fills and places what it reports here.
class FinishedPage : public QWidget
{
    Q_OBJECT

public:
    explicit FinishedPage(QWidget* parent);
    Q_DISABLE_COPY(FinishedPage)

    QLabel* Label15 = nullptr;
    QLabel* lblExecuteInfo = nullptr;
    QLabel* lblErrorInfo = nullptr;
    QLabel* lblLinkButton3 = nullptr; // the problem log
    // What the check of the cleaned files found, and the link to the report of it.
    QLabel* lblWhatIsLeft = nullptr;
    QLabel* lblLinkButton7 = nullptr; // "Show what is left..."
    QLabel* lblCleanedFiles = nullptr;
    CleanedFilesList* lwFilesCleaned = nullptr;
    QPlainTextEdit* txtErrorLog = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lblLinkButton5 = nullptr; // the destination folder
    // Where Back leads: the cleaned images have left the list when the run ends.
    QLabel* lblBackInfo = nullptr;

    // Says where Back leads, for a list that holds listed images now.
    void ShowWhereBackLeads(int listed);
    // Asks room for this many of the list's rows (at least three, at most eight); the window
    // grows to give it when the page is shown, and takes it back when the page is left.
    void MakeRoomForRows(int rows);
    // The height the list asks for: its rows, up to eight.
    int RoomWanted() const { return m_roomWanted; }

private:
    int RowsHeight(int rows) const;

    int m_roomWanted = 0;
};
