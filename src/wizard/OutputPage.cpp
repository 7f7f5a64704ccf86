#include "wizard/OutputPage.h"

#include "engine/OptionRules.h"
#include "settings/SystemFolders.h"
#include "window/Prompt.h"
#include "wizard/FileAdding.h"
#include "wizard/OptionWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

OutputPage::OutputPage(QWidget* parent) : QWidget(parent)
{
    using namespace OptionWidgets;
    setObjectName(QStringLiteral("picFrameOutput"));

    const QString group = QStringLiteral("optOutputMode");
    optOutputMode = Group(group, this);
    optOutputModeButton[0] = Option(optOutputMode, group, 0, tr("&Overwrite original"), this);
    optOutputModeButton[1] =
        Option(optOutputMode, group, 1, tr("Save cleaned images in this fol&der:"), this);
    optOutputModeButton[2] = Option(optOutputMode, group, 2, tr("Add &prefix:"), this);
    optOutputModeButton[3] = Option(optOutputMode, group, 3, tr("Add s&uffix:"), this);

    txtOutput = new QLineEdit(this);
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtPrefix = new QLineEdit(this);
    txtPrefix->setObjectName(QStringLiteral("txtPrefix"));
    txtPrefix->setFixedWidth(121);
    txtSuffix = new QLineEdit(this);
    txtSuffix->setObjectName(QStringLiteral("txtSuffix"));
    txtSuffix->setFixedWidth(121);
    cmdOutputBrowse = BrowseButton(QStringLiteral("cmdOutputBrowse"), this);
    cboRename = new QComboBox(this);
    cboRename->setObjectName(QStringLiteral("cboRename"));
    // In RenameMode's order: the index is what the settings store.
    cboRename->addItems(
        {tr("Keep the original names"), tr("Numbered: photo-0001, photo-0002 ..."), tr("Random names")});
    lblRename = new QLabel(tr("Output na&mes:"), this);
    lblRename->setObjectName(QStringLiteral("lblRename"));
    lblRename->setBuddy(cboRename);
    cboSideFiles = new QComboBox(this);
    cboSideFiles->setObjectName(QStringLiteral("cboSideFiles"));
    // In SideFileMode's order: the index is what the settings store.
    cboSideFiles->addItems({tr("Keep them as they are"), tr("Clean them too"), tr("Leave them out")});
    cboSideFiles->setToolTip(tr("Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry "
                                "its data too."));
    lblSideFiles = new QLabel(tr("Side &files:"), this);
    lblSideFiles->setObjectName(QStringLiteral("lblSideFiles"));
    lblSideFiles->setBuddy(cboSideFiles);
    picTooltip7 = InfoIcon(7, this);
    picTooltip8 = InfoIcon(8, this);
    lblOutputProblem = new QLabel(this);
    lblOutputProblem->setObjectName(QStringLiteral("lblOutputProblem"));
    lblOutputProblem->setWordWrap(true);
    lblOutputProblem->hide();
    cmdCreateOutputFolder = new QPushButton(tr("C&reate Folder"), this);
    cmdCreateOutputFolder->setObjectName(QStringLiteral("cmdCreateOutputFolder"));
    cmdCreateOutputFolder->hide();

    // The options stand a little to the right of the heading, the folder box further in.
    auto* layout = new QGridLayout;
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setVerticalSpacing(8);
    layout->addWidget(optOutputModeButton[0], 1, 0, 1, 4);
    layout->addWidget(optOutputModeButton[1], 2, 0, 1, 4);
    auto* folderRow = new QHBoxLayout;
    folderRow->setContentsMargins(16, 0, 0, 0);
    folderRow->addWidget(txtOutput, 1);
    folderRow->addWidget(cmdOutputBrowse);
    layout->addLayout(folderRow, 3, 0, 1, 4);
    layout->addWidget(optOutputModeButton[2], 4, 0);
    layout->addWidget(txtPrefix, 4, 1);
    layout->addWidget(picTooltip7, 4, 2);
    layout->addWidget(optOutputModeButton[3], 5, 0);
    layout->addWidget(txtSuffix, 5, 1);
    layout->addWidget(picTooltip8, 5, 2);
    // Names like IMG_20250723_183512 tell when a picture was taken after every tag is gone, and
    // the files that travel beside a photo with its name carry its data as well. The two
    // choices share their columns, so the boxes line up in every language.
    auto* namesGrid = new QGridLayout;
    namesGrid->addWidget(lblRename, 0, 0);
    namesGrid->addWidget(cboRename, 0, 1);
    namesGrid->addWidget(lblSideFiles, 1, 0);
    namesGrid->addWidget(cboSideFiles, 1, 1);
    namesGrid->setColumnStretch(2, 1);
    layout->addLayout(namesGrid, 6, 0, 1, 4);
    layout->setColumnStretch(3, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 16, 16, 8);
    page->setSpacing(8);
    page->addWidget(Heading(tr("Output Mode:"), this));
    page->addLayout(layout);
    auto* problemRow = new QHBoxLayout;
    problemRow->setContentsMargins(8, 0, 0, 0);
    problemRow->addWidget(lblOutputProblem, 1);
    problemRow->addWidget(cmdCreateOutputFolder, 0, Qt::AlignTop);
    page->addLayout(problemRow);
    page->addStretch();

    // The four options follow each other in the Tab order, so Tab reaches the group once, on
    // its checked option; the boxes come after.
    QWidget* order[] = {optOutputModeButton[0],
                        optOutputModeButton[1],
                        optOutputModeButton[2],
                        optOutputModeButton[3],
                        txtOutput,
                        cmdOutputBrowse,
                        txtPrefix,
                        picTooltip7,
                        txtSuffix,
                        picTooltip8,
                        cboRename,
                        cboSideFiles,
                        cmdCreateOutputFolder};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Selecting a mode, by click or from code (the settings load, a text box taking the
    // focus), runs the enabling update; selecting the mode already selected changes nothing.
    connect(optOutputMode, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit OptionsChanged();
    });
    connect(cmdOutputBrowse, &QToolButton::clicked, this, &OutputPage::BrowseOutputFolder);
    connect(cmdCreateOutputFolder, &QPushButton::clicked, this, &OutputPage::CreateOutputFolder);
    for (QLineEdit* box : {txtOutput, txtPrefix, txtSuffix}) {
        box->installEventFilter(this);
        // The check runs as the user types, not only when the box loses the focus.
        connect(box, &QLineEdit::textEdited, this, [this] {
            m_typing = true;
            emit OptionsChanged();
            m_typing = false;
        });
    }
}

int OutputPage::OutputMode() const
{
    return optOutputMode->checkedId();
}

void OutputPage::SetOutputMode(int index)
{
    if (QAbstractButton* button = optOutputMode->button(index))
        button->setChecked(true);
}

bool OutputPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtOutput)
            SetOutputMode(1);
        else if (watched == txtPrefix)
            SetOutputMode(2);
        else if (watched == txtSuffix)
            SetOutputMode(3);
    } else if (event->type() == QEvent::FocusOut) {
        // Pressing "Create Folder" takes the focus from the box. An update now would hide and
        // show that button under the pressed mouse and swallow the click (the focus would fall
        // to "< Back"); the click itself runs the update.
        if (QApplication::focusWidget() != cmdCreateOutputFolder)
            emit OptionsChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void OutputPage::BrowseOutputFolder()
{
    txtOutput->setText(FileAdding::WithoutTrailingSeparator(txtOutput->text()));
    // A relative folder is below the program folder, not below the current folder the dialog
    // would take it from.
    const QString folder = FileAdding::ShowFolderBrowser(
        window(), tr("Select output folder:"), OutputFolder(), false, AppSystemFolders().NetHoodDir);
    if (!folder.isEmpty())
        txtOutput->setText(folder);
    // The folder mode is chosen even when the dialog was cancelled.
    SetOutputMode(1);
    emit OptionsChanged();
}

QString OutputPage::OutputFolder() const
{
    const QString typed = txtOutput->text().trimmed();
    if (typed.isEmpty())
        return QString();
    return QDir::cleanPath(QDir(m_programFolder).absoluteFilePath(typed));
}

void OutputPage::CreateOutputFolder()
{
    const QString folder = OutputFolder();
    if (folder.isEmpty())
        return;
    if (!QDir().mkpath(folder))
        Prompts().Message(window(),
                          tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)),
                          IPrompt::Icon::Warning);
    emit OptionsChanged();
    if (QFileInfo(folder).isDir())
        emit FolderCreated();
}

void OutputPage::ShowProblem(const QString& text, bool offerCreate)
{
    lblOutputProblem->setText(text);
    lblOutputProblem->setVisible(!text.isEmpty());
    cmdCreateOutputFolder->setVisible(offerCreate);
}

bool OutputPage::UpdateSection(int page, QPushButton& cmdNext)
{
    // Each box is set once, so the box being typed in is never disabled and enabled again
    // (which would take the focus away from it).
    const int mode = page == 3 ? OutputMode() : -1;
    txtOutput->setEnabled(mode == 1);
    txtPrefix->setEnabled(mode == 2);
    txtSuffix->setEnabled(mode == 3);
    // Cleaning in place never renames an original; the choice waits for a mode with copies.
    const bool copies = page != 3 || OutputMode() != 0;
    cboRename->setEnabled(copies);
    lblRename->setEnabled(copies);
    cboRename->setToolTip(copies ? QString()
                                 : tr("Only cleaned copies get new names: the originals keep theirs."));
    ShowProblem(QString());

    auto refuse = [&cmdNext, this](const QString& why, bool offerCreate = false) {
        ShowProblem(why, offerCreate);
        cmdNext.setEnabled(false);
        return false;
    };
    // The output choice as options, so the engine's run check decides; the words are the page's.
    CleanOptions typed;
    typed.optOutputMode = mode;
    typed.txtOutput = txtOutput->text();
    typed.txtPrefix = txtPrefix->text();
    typed.txtSuffix = txtSuffix->text();
    const RunCheck check = CheckOutput(typed);
    switch (check.block) {
    case RunBlock::NoOutputFolder:
    case RunBlock::NoPrefix:
    case RunBlock::NoSuffix:
        cmdNext.setEnabled(false);
        return false;
    case RunBlock::BadPrefix:
        return refuse(tr("The prefix %1; it must be a plain part of a file name.").arg(check.detail));
    case RunBlock::BadSuffix:
        return refuse(tr("The suffix %1; it must be a plain part of a file name.").arg(check.detail));
    default:
        break;
    }
    if (mode == 1) {
        // A missing folder is made only when the user asks for it here: a mistyped name (or a
        // disk that is not mounted) must not become a new folder that nobody looks into. The
        // unattended run and Clean Now stop on this page with this reason.
        if (!QFileInfo(OutputFolder()).isDir())
            return refuse(tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(OutputFolder())),
                          true);
        if (!m_typing)
            cmdNext.setFocus();
    }
    return true;
}
