#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// Page 3: where the cleaned files go, over the originals, into a folder, or beside them
// with a prefix or suffix.
class OutputPage : public QWidget
{
    Q_OBJECT

signals:
    // A mode or a box changed: the window runs its enabling update.
    void OptionsChanged();
    // The missing output folder was made; the window may move the focus on.
    void FolderCreated();

public:
    explicit OutputPage(QWidget* parent);
    Q_DISABLE_COPY(OutputPage)

    // Ids 0 "Overwrite original", 1 folder, 2 prefix, 3 suffix.
    QButtonGroup* optOutputMode = nullptr;
    QRadioButton* optOutputModeButton[4] = {};
    QLineEdit* txtOutput = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QToolButton* cmdOutputBrowse = nullptr;
    // How the copies are named, by RenameMode: the original's name, numbered, random. Copies
    // only: disabled while the originals are overwritten.
    QLabel* lblRename = nullptr;
    QComboBox* cboRename = nullptr;
    // What becomes of the side files beside each image, by SideFileMode: kept as they are,
    // cleaned beside the output, left out of the copies.
    QLabel* lblSideFiles = nullptr;
    QComboBox* cboSideFiles = nullptr;
    QLabel* picTooltip7 = nullptr;
    QLabel* picTooltip8 = nullptr;
    // Why Next is not offered (a folder that does not exist, a prefix that leads elsewhere),
    // and the offer to create a missing folder.
    QLabel* lblOutputProblem = nullptr;
    QPushButton* cmdCreateOutputFolder = nullptr;

    // The selected index, or -1 when none is.
    int OutputMode() const;
    void SetOutputMode(int index);

    // The output section of UpdateControls, run on every page; false when it disabled
    // cmdNext.
    bool UpdateSection(int page, QPushButton& cmdNext);

    void BrowseOutputFolder();
    // Creates the folder typed in txtOutput (with its missing parents).
    void CreateOutputFolder();
    // The folder txtOutput names, as the run will use it (a relative one counts from the
    // program folder).
    QString OutputFolder() const;
    // A relative output folder counts from here (the program folder).
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows why Next is not offered; empty hides the line.
    void ShowProblem(const QString& text, bool offerCreate = false);

    QString m_programFolder;
    // True while the user types: the update then leaves the focus in the box.
    bool m_typing = false;
};
