/*
 * Builds the page with three visible option groups: new dates for the cleaned files, where a file
 * whose cleaning fails goes, and image orientation. It also holds a minor-warnings check box that
 * is never shown. The constructor creates the widgets through the OptionWidgets helpers, lays them
 * out, and connects the check boxes, the fail-choice group, the folder box and the browse button
 * to the reaction methods. DeleteFileOnFailChanged ends in CheckFailFolder, so the missing-folder
 * note follows every change of check box, choice or text. CheckFailFolder and BrowseFailFolder
 * resolve a relative folder against m_programFolder, so SetProgramFolder has to run before those
 * results mean anything.
 */
#include "wizard/AdditionalOptionsPage.h"

#include "platform/Platform.h"
#include "settings/SystemFolders.h"
#include "wizard/FileAdding.h"
#include "wizard/OptionWidgets.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

AdditionalOptionsPage::AdditionalOptionsPage(QWidget* parent) : QWidget(parent)
{
    using namespace OptionWidgets;
    setObjectName(QStringLiteral("picFrameDate"));

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    chkResetFileDates = CheckBox(QStringLiteral("chkResetFileDates"), tr("Obfuscate File &Dates"), Frame1);
    picTooltip12 = InfoIcon(12, Frame1);
    optDate = Group(QStringLiteral("optDate"), this);
    // The ids come from the explicit third argument, so the random-date button (id 1) can be
    // created and laid out above the fixed-date button (id 0) while checkedId keeps the header's
    // mapping.
    optDateButton[1] = Option(optDate, QStringLiteral("optDate"), 1, tr("Generate a &random date"), Frame1);
    optDateButton[0] = Option(optDate, QStringLiteral("optDate"), 0, tr("Set to ne&w date:"), Frame1);
    lblResetDateTo = new QLabel(QStringLiteral("0000-00-00 00:00:00"), Frame1);
    lblResetDateTo->setObjectName(QStringLiteral("lblResetDateTo"));
    lblLinkButton6 = new QLabel(tr("(change)"), Frame1);
    lblLinkButton6->setObjectName(QStringLiteral("lblLinkButton6"));

    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(18, 0, 0, 0);
    dateRow->addWidget(lblResetDateTo);
    dateRow->addSpacing(16);
    dateRow->addWidget(lblLinkButton6);
    dateRow->addStretch();
    auto* frameLayout = new QGridLayout(Frame1);
    frameLayout->setContentsMargins(16, 2, 8, 6);
    frameLayout->setVerticalSpacing(4);
    frameLayout->addWidget(picTooltip12, 0, 0);
    frameLayout->addWidget(chkResetFileDates, 0, 1, 1, 2, Qt::AlignLeft);
    frameLayout->addWidget(optDateButton[1], 1, 2);
    frameLayout->addWidget(optDateButton[0], 2, 2);
    frameLayout->addLayout(dateRow, 3, 2);
    // The icon sits in column 0 and the check box spans columns 1 and 2, while the two date
    // choices sit in column 2 only, so this 16-pixel column indents them under the check box's
    // caption.
    frameLayout->setColumnMinimumWidth(1, 16);
    frameLayout->setColumnStretch(2, 1);

    chkDeleteFileOnFail = CheckBox(QStringLiteral("chkDeleteFileOnFail"),
                                   tr("If processing &fails, move original file to:"), this);
    picTooltip13 = InfoIcon(13, this);
    optProcessingFail = Group(QStringLiteral("optProcessingFail"), this);
    optProcessingFailButton[0] = Option(optProcessingFail, QStringLiteral("optProcessingFail"), 0,
                                        Platform::IsWindows() ? tr("Recycle b&in") : tr("Tras&h"), this);
    optProcessingFailButton[1] =
        Option(optProcessingFail, QStringLiteral("optProcessingFail"), 1, tr("F&older:"), this);
    txtProcessingFailFolder = new QLineEdit(this);
    txtProcessingFailFolder->setObjectName(QStringLiteral("txtProcessingFailFolder"));
    cmdProcessingFailBrowse = BrowseButton(QStringLiteral("cmdProcessingFailBrowse"), this);
    // One short line under the folder box (which shows the path); its place is kept while it is
    // hidden, so the window is sized for it and nothing above is squeezed when it shows.
    lblFailFolderProblem =
        new QLabel(tr("The folder does not exist yet; it is made when a file fails."), this);
    lblFailFolderProblem->setObjectName(QStringLiteral("lblFailFolderProblem"));
    lblFailFolderProblem->setWordWrap(true);
    QSizePolicy keepPlace = lblFailFolderProblem->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lblFailFolderProblem->setSizePolicy(keepPlace);
    lblFailFolderProblem->hide();

    chkKeepOrientation = CheckBox(QStringLiteral("chkKeepOrientation"), tr("&Keep image orientation"), this);
    picTooltip17 = InfoIcon(17, this);

    // Kept for the cleaning run, which reads it; nothing in the window shows it.
    chkIgnoreMinorWarnings =
        CheckBox(QStringLiteral("chkIgnoreMinorWarnings"), tr("Ignore minor errors and warnings"), this);
    chkIgnoreMinorWarnings->hide();
    picTooltip14 = InfoIcon(14, this);
    picTooltip14->hide();

    auto* failRow = new QHBoxLayout;
    // A left margin of 32 against the heading row's 14 puts the two choices under the check box's
    // caption; the problem-note row uses the same 32 so the note lines up with them.
    failRow->setContentsMargins(32, 0, 0, 0);
    failRow->addWidget(optProcessingFailButton[0]);
    failRow->addSpacing(16);
    failRow->addWidget(optProcessingFailButton[1]);
    failRow->addWidget(txtProcessingFailFolder, 1);
    failRow->addWidget(cmdProcessingFailBrowse);
    auto* failHead = new QHBoxLayout;
    failHead->setContentsMargins(14, 0, 0, 0);
    failHead->addWidget(picTooltip13);
    failHead->addWidget(chkDeleteFileOnFail);
    failHead->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 16, 8);
    layout->addWidget(Heading(tr("Additional Options"), this));
    layout->addWidget(Frame1);
    layout->addLayout(failHead);
    layout->addLayout(failRow);
    auto* failProblemRow = new QHBoxLayout;
    failProblemRow->setContentsMargins(32, 0, 0, 0);
    failProblemRow->addWidget(lblFailFolderProblem);
    layout->addLayout(failProblemRow);
    auto* orientationRow = new QHBoxLayout;
    orientationRow->setContentsMargins(14, 0, 0, 0);
    orientationRow->addWidget(picTooltip17);
    orientationRow->addWidget(chkKeepOrientation);
    orientationRow->addStretch();
    layout->addLayout(orientationRow);
    layout->addStretch();

    connect(chkResetFileDates, &QCheckBox::toggled, this, &AdditionalOptionsPage::ResetFileDatesChanged);
    connect(chkDeleteFileOnFail, &QCheckBox::toggled, this, &AdditionalOptionsPage::DeleteFileOnFailChanged);
    // idToggled fires for the button turned off and for the one turned on, so one switch runs the
    // reaction twice; each run only reads the current state, so the last one decides.
    connect(optProcessingFail, &QButtonGroup::idToggled, this,
            &AdditionalOptionsPage::DeleteFileOnFailChanged);
    connect(txtProcessingFailFolder, &QLineEdit::textChanged, this, &AdditionalOptionsPage::CheckFailFolder);
    connect(cmdProcessingFailBrowse, &QToolButton::clicked, this, &AdditionalOptionsPage::BrowseFailFolder);
    // Run once here so the starting check state, not Qt's default of enabled, decides which
    // dependent controls can be used.
    ResetFileDatesChanged();
    DeleteFileOnFailChanged();
}

void AdditionalOptionsPage::ResetFileDatesChanged()
{
    const bool on = chkResetFileDates->isChecked();
    optDateButton[0]->setEnabled(on);
    optDateButton[1]->setEnabled(on);
    lblResetDateTo->setEnabled(on);
    lblLinkButton6->setEnabled(on);
}

void AdditionalOptionsPage::DeleteFileOnFailChanged()
{
    const bool on = chkDeleteFileOnFail->isChecked();
    optProcessingFailButton[0]->setEnabled(on);
    optProcessingFailButton[1]->setEnabled(on);
    // The folder box counts only for the folder choice; the browse button picks that choice.
    cmdProcessingFailBrowse->setEnabled(on);
    // With neither choice checked, checkedId is -1 and the folder box stays disabled even while
    // the check box is on.
    txtProcessingFailFolder->setEnabled(on && optProcessingFail->checkedId() == 1);
    // Enabling or disabling the box changes whether the note may show at all, because
    // CheckFailFolder requires an enabled box.
    CheckFailFolder();
}

void AdditionalOptionsPage::CheckFailFolder()
{
    // The run makes one missing level when the first file fails; the user should know now.
    const QString folder = txtProcessingFailFolder->text().trimmed();
    // Example: with program folder /opt/app, "failed" is tested as /opt/app/failed, while an
    // absolute "/tmp/x" is tested as typed; an empty or disabled box always hides the note.
    const bool missing = txtProcessingFailFolder->isEnabled() && !folder.isEmpty() &&
                         !QFileInfo(QDir(m_programFolder).absoluteFilePath(folder)).isDir();
    lblFailFolderProblem->setVisible(missing);
}

void AdditionalOptionsPage::BrowseFailFolder()
{
    // The box is rewritten through FileAdding::WithoutTrailingSeparator first, so the start folder
    // below is built from that form, and the setText fires CheckFailFolder.
    txtProcessingFailFolder->setText(FileAdding::WithoutTrailingSeparator(txtProcessingFailFolder->text()));
    // A relative folder is below the program folder, not below the current folder the dialog
    // would take it from.
    const QString typed = txtProcessingFailFolder->text().trimmed();
    // Empty text gives an empty start folder; otherwise cleanPath folds "..", so /opt/app/../fail
    // becomes /opt/fail.
    const QString start =
        typed.isEmpty() ? typed : QDir::cleanPath(QDir(m_programFolder).absoluteFilePath(typed));
    const QString folder = FileAdding::ShowFolderBrowser(window(), tr("Select output folder:"), start, false,
                                                         AppSystemFolders().NetHoodDir);
    // An empty result keeps the typed text.
    if (!folder.isEmpty())
        txtProcessingFailFolder->setText(folder);
    // The folder choice is checked even when the dialog gave nothing back. Its idToggled reaction
    // then enables the folder box if the check box is on.
    optProcessingFailButton[1]->setChecked(true);
}
