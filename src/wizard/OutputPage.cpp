#include "wizard/OutputPage.h"

#include "settings/SystemFolders.h"
#include "wizard/FileAdding.h"
#include "wizard/OptionWidgets.h"
#include "wizard/frmMain.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OutputPage::OutputPage(frmMain& main, QWidget* parent) : QWidget(parent), m_main(main)
{
    using namespace OptionWidgets;
    setObjectName(QStringLiteral("picFrameOutput"));

    const QString group = QStringLiteral("optOutputMode");
    optOutputMode = Group(group, this);
    optOutputModeButton[0] = Option(optOutputMode, group, 0, QStringLiteral("Overwrite original"), this);
    optOutputModeButton[1] =
        Option(optOutputMode, group, 1, QStringLiteral("Save cleaned images in this folder:"), this);
    optOutputModeButton[2] = Option(optOutputMode, group, 2, QStringLiteral("Add prefix:"), this);
    optOutputModeButton[3] = Option(optOutputMode, group, 3, QStringLiteral("Add suffix:"), this);

    txtOutput = new QLineEdit(this);
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtPrefix = new QLineEdit(this);
    txtPrefix->setObjectName(QStringLiteral("txtPrefix"));
    txtPrefix->setFixedWidth(121);
    txtSuffix = new QLineEdit(this);
    txtSuffix->setObjectName(QStringLiteral("txtSuffix"));
    txtSuffix->setFixedWidth(121);
    cmdOutputBrowse = BrowseButton(QStringLiteral("cmdOutputBrowse"), this);
    picTooltip7 = InfoIcon(7, this);
    picTooltip8 = InfoIcon(8, this);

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
    layout->setColumnStretch(3, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 16, 16, 8);
    page->setSpacing(8);
    page->addWidget(Heading(QStringLiteral("Output Mode:"), this));
    page->addLayout(layout);
    page->addStretch();

    // Selecting a mode, by click or from code (the settings load, a text box taking the
    // focus), runs the enabling update; selecting the mode already selected changes nothing.
    connect(optOutputMode, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            m_main.UpdateControls();
    });
    connect(cmdOutputBrowse, &QToolButton::clicked, this, &OutputPage::BrowseOutputFolder);
    for (QLineEdit* box : {txtOutput, txtPrefix, txtSuffix})
        box->installEventFilter(this);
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
        m_main.UpdateControls();
    }
    return QWidget::eventFilter(watched, event);
}

void OutputPage::BrowseOutputFolder()
{
    txtOutput->setText(FileAdding::WithoutTrailingSeparator(txtOutput->text()));
    const QString folder =
        FileAdding::ShowFolderBrowser(&m_main, QStringLiteral("Select output folder:"), txtOutput->text(),
                                      false, AppSystemFolders().NetHoodDir);
    if (!folder.isEmpty())
        txtOutput->setText(folder);
    // The folder mode is chosen even when the dialog was cancelled.
    SetOutputMode(1);
    m_main.UpdateControls();
}

bool OutputPage::UpdateSection(int page, QPushButton& cmdNext)
{
    // Each box is set once, so the box being typed in is never disabled and enabled again
    // (which would take the focus away from it).
    const int mode = page == 3 ? OutputMode() : -1;
    txtOutput->setEnabled(mode == 1);
    txtPrefix->setEnabled(mode == 2);
    txtSuffix->setEnabled(mode == 3);

    switch (mode) {
    case 1:
        // A folder needs two characters at least (a drive and its colon); blanks do not count.
        if (txtOutput->text().trimmed().size() < 2) {
            cmdNext.setEnabled(false);
            return false;
        }
        cmdNext.setFocus();
        return true;
    case 2:
        // Prefix and suffix are taken as typed: a single blank is a prefix.
        if (txtPrefix->text().isEmpty()) {
            cmdNext.setEnabled(false);
            return false;
        }
        return true;
    case 3:
        if (txtSuffix->text().isEmpty()) {
            cmdNext.setEnabled(false);
            return false;
        }
        return true;
    default:
        return true;
    }
}
