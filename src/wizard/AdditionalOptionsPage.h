#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// Page 5: new file dates for the cleaned files, what happens to files whose cleaning failed,
// and the hidden minor-warnings switch that only the stored setting changes.
class AdditionalOptionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit AdditionalOptionsPage(QWidget* parent);
    Q_DISABLE_COPY(AdditionalOptionsPage)

    QCheckBox* chkResetFileDates = nullptr;
    QButtonGroup* optDate = nullptr; // 0 "Set to new date:", 1 "Generate a random date"
    QRadioButton* optDateButton[2] = {};
    QLabel* lblResetDateTo = nullptr;
    QLabel* lblLinkButton6 = nullptr; // "(change)"
    QCheckBox* chkDeleteFileOnFail = nullptr;
    QButtonGroup* optProcessingFail = nullptr; // 0 "Recycle bin", 1 "Folder:"
    QRadioButton* optProcessingFailButton[2] = {};
    QLineEdit* txtProcessingFailFolder = nullptr;
    QToolButton* cmdProcessingFailBrowse = nullptr;
    // Says when the folder for failed files does not exist yet.
    QLabel* lblFailFolderProblem = nullptr;
    QCheckBox* chkIgnoreMinorWarnings = nullptr;
    QCheckBox* chkKeepOrientation = nullptr;
    QLabel* picTooltip17 = nullptr;
    QLabel* picTooltip12 = nullptr;
    QLabel* picTooltip13 = nullptr;
    QLabel* picTooltip14 = nullptr;

    // The reactions of the two check boxes: their dependent controls follow their state.
    void ResetFileDatesChanged();
    void DeleteFileOnFailChanged();
    // Shows whether the folder for failed files exists (run again on page 5's showing).
    void CheckFailFolder();
    // The folder a relative folder for failed files counts from.
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }

    void BrowseFailFolder();

private:
    QString m_programFolder;
};
