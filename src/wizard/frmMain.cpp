#include "wizard/frmMain.h"

#include "engine/CleaningRun.h"
#include "engine/ProblemLog.h"
#include "engine/RawFiles.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "settings/SystemFolders.h"
#include "window/AltKeys.h"
#include "window/CTooltip.h"
#include "window/Icons.h"
#include "window/LinkLabels.h"
#include "window/Prompt.h"
#include "window/ResetDate.h"
#include "window/TextViewer.h"
#include "window/TooltipSetup.h"
#include "wizard/AdditionalOptionsPage.h"
#include "wizard/AppInfo.h"
#include "wizard/ButtonRow.h"
#include "wizard/CleaningController.h"
#include "wizard/ErrorInfo.h"
#include "wizard/ExecutePage.h"
#include "wizard/FileDropFilter.h"
#include "wizard/FilesPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/HeaderBand.h"
#include "wizard/MetadataPage.h"
#include "wizard/MetadataViewer.h"
#include "wizard/OptionWidgets.h"
#include "wizard/OutputPage.h"
#include "wizard/ProblemReport.h"
#include "wizard/ReadyPage.h"
#include "wizard/ReadySummary.h"
#include "wizard/SettingsBinding.h"
#include "wizard/WelcomePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

// One half of an etched separator: a line of one pixel in the 3D highlight colour (Line1,
// Line3) or the button-shadow colour (Line2, Line4); the shadow half lies above.
QFrame* Separator(const QString& name, QPalette::ColorRole color, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setBackgroundRole(color);
    line->setAutoFillBackground(true);
    line->setFixedHeight(1);
    return line;
}

// The load and unload steps go on past any action that fails.
void IgnoringFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

// The designed client size, 6855 x 5115 twips at 96 dots per inch. Qt sizes a window by its
// client area; with the classic 96 dpi frame around it this is the smallest outer size the
// window may have, 465 x 368 pixels (6975 x 5520 twips). The window is never smaller.
const QSize kDesignedSize(457, 341);

} // namespace

frmMain::frmMain(const StartupOptions& options, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppInfo::Caption());
    BuildWindow();
    // An Alt+letter that no enabled button takes types nothing, here and in the dialogs.
    QApplication::instance()->installEventFilter(new AltKeyFilter(this));
    Load(options);
    // The cleaning run behind Next on the ready page and the viewer behind a double-click on
    // either list; tests may put their own in place.
    m_cleaningController = std::make_unique<CleaningController>(*this);
    m_cleanImages = [this] { m_cleaningController->Start(); };
    m_cancelCleaning = [this] { m_cleaningController->Cancel(); };
    m_viewer = std::make_unique<MetadataViewer>(this);
    m_showMetadata = [this](const QString& path) { m_viewer->Show(path); };
}

frmMain::~frmMain()
{
    // Hiding a window moves the focus, and a text box losing it runs UpdateControls; that must
    // happen while the window is still whole, and never again after.
    hide();
    m_tearingDown = true;
}

void frmMain::Load(const StartupOptions& options)
{
    m_programFolder = options.programFolder.isEmpty() ? Platform::ProgramFolder() : options.programFolder;
    m_output->SetProgramFolder(m_programFolder);
    m_additional->SetProgramFolder(m_programFolder);
    m_settings =
        options.settings ? options.settings : std::make_shared<StoreSettingsBackend>(m_programFolder);
    m_binding = std::make_unique<SettingsBinding>(*this);

    // The current folder stays the one the program was started in: paths typed on a command
    // line count from there. What lives in the program folder (ExifTool, the settings file, the
    // marker of portable mode) and the relative folders the settings name are looked for there
    // by name, never through the current folder.
    IgnoringFailure([&] { FileList.Clear(); });
    IgnoringFailure([&] {
        iCurrentPage = 1;
        ShowPage();
    });
    IgnoringFailure([&] { setWindowIcon(Icons::WindowIcon()); });
    IgnoringFailure([&] { m_files->SetItemIcon(Icons::Picture(QStringLiteral("image-file"))); });
    IgnoringFailure([&] { InitPortableMode(m_programFolder); });
    IgnoringFailure([&] { GetSystemFolders(AppSystemFolders()); });
    // The size is settled before the settings, so the stored position is clamped against it.
    IgnoringFailure([&] { resize(size().expandedTo(kDesignedSize).expandedTo(RequiredSize())); });
    IgnoringFailure(
        [&] { m_binding->ToWindow(LoadSettings(*m_settings, AppSystemFolders().MyPicturesDir)); });
    IgnoringFailure([&] { ApplyFrameChoice(); });
    IgnoringFailure([&] { CreateTooltips(this, m_tooltips); });
}

void frmMain::Unload()
{
    SaveOutcome outcome;
    IgnoringFailure([&] { outcome = SaveSettings(CurrentSettings(), *m_settings); });
    if (outcome.error.isEmpty())
        return;
    // The settings stored before are kept as they were; the user should know today's were not.
    const QString text =
        tr("The settings could not be saved (%1). The settings saved before are kept.").arg(outcome.error);
    if (isVisible())
        Prompts().Message(this, text, IPrompt::Icon::Warning);
    else
        std::fprintf(stderr, "Pelaro: %s\n", qPrintable(text));
}

SettingsRecord frmMain::CurrentSettings() const
{
    return m_binding->FromWindow();
}

void frmMain::ApplyFrameChoice()
{
    const QSize fitting = size().expandedTo(kDesignedSize).expandedTo(RequiredSize());
    // A window of fixed size offers no maximise button: it could not be maximised anyway.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (resizableWindow == 1)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (resizableWindow == 1) {
        setMinimumSize(fitting);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Assigning the caption again makes the platform redraw the frame.
        setWindowTitle(windowTitle());
    } else {
        setFixedSize(fitting);
    }
    m_ownSize = m_givenSize = size();
}

void frmMain::BuildWindow()
{
    BuildFrame();
    BuildPages();
    ConnectActions();
    LayOut();
    // The designed client size (6855 x 5115 twips at 96 dots per inch).
    resize(457, 341);
}

void frmMain::BuildFrame()
{
    m_header = new HeaderBand(this);
    picFrameTop = m_header;
    lblTopTitle = m_header->lblTopTitle;
    lblTopText = m_header->lblTopText;
    picSplashTop = m_header->picSplashTop;

    Line1 = Separator(QStringLiteral("Line1"), QPalette::Light, this);
    Line2 = Separator(QStringLiteral("Line2"), QPalette::Dark, this);
    Line3 = Separator(QStringLiteral("Line3"), QPalette::Light, this);
    Line4 = Separator(QStringLiteral("Line4"), QPalette::Dark, this);

    picSplash = new QLabel(this);
    picSplash->setObjectName(QStringLiteral("picSplash"));
    picSplash->setFixedWidth(165);
    picSplash->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Icons::ShowPicture(picSplash, QStringLiteral("splash"));
    // Below the picture, when the window is made taller, its column goes on in the colour of
    // the picture's lower edge.
    QPalette splashPalette = picSplash->palette();
    splashPalette.setColor(QPalette::Window, QColor(0x15, 0x3f, 0x63));
    picSplash->setPalette(splashPalette);
    picSplash->setAutoFillBackground(true);

    m_buttons = new ButtonRow(this);
    cmdBack = m_buttons->cmdBack;
    cmdNext = m_buttons->cmdNext;
    cmdCancel = m_buttons->cmdCancel;
}

void frmMain::BuildPages()
{
    m_stack = new QStackedWidget(this);
    // A stack asks for the width of its widest page, but the side picture stands only beside
    // the narrow welcome and finished pages; RequiredSize() works the window's width out page
    // by page instead.
    m_stack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_empty = new QWidget(m_stack);
    m_welcome = new WelcomePage(m_stack);
    m_files = new FilesPage(FileList, sLastDir, sLastAddDir, m_stack);
    m_files->SetOptionsSource([this] { return CleaningController::OptionsFromWindow(*this); });
    m_output = new OutputPage(m_stack);
    m_metadata = new MetadataPage(m_stack);
    m_additional = new AdditionalOptionsPage(m_stack);
    m_ready = new ReadyPage(m_stack);
    m_execute = new ExecutePage(m_stack);
    m_finished = new FinishedPage(m_stack);
    for (QWidget* page : {m_empty, static_cast<QWidget*>(m_welcome), static_cast<QWidget*>(m_files),
                          static_cast<QWidget*>(m_output), static_cast<QWidget*>(m_metadata),
                          static_cast<QWidget*>(m_additional), static_cast<QWidget*>(m_ready),
                          static_cast<QWidget*>(m_execute), static_cast<QWidget*>(m_finished)})
        m_stack->addWidget(page);
    SetPictureButtonTooltips(this);
}

void frmMain::ConnectActions()
{
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::NextAction);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::BackAction);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMain::CancelAction);

    // The pages report what happened; what follows (the enabling update, the focus, the viewer)
    // is decided here.
    connect(m_welcome, &WelcomePage::FilesDropped, this,
            [this](const QMimeData& data) { AddDroppedFiles(data, false); });
    connect(m_files, &FilesPage::FilesChanged, this, &frmMain::UpdateControls);
    // After an add, Return goes on to the next page; after a removal the focus stays in the list.
    connect(m_files, &FilesPage::FilesAdded, this, [this] {
        UpdateControls();
        if (iCurrentPage == 2 && cmdNext->isEnabled())
            cmdNext->setFocus();
    });
    connect(m_files, &FilesPage::MetadataRequested, this, &frmMain::ShowMetadata);
    connect(m_output, &OutputPage::OptionsChanged, this, &frmMain::UpdateControls);
    connect(m_output, &OutputPage::FolderCreated, this, [this] {
        if (cmdNext->isEnabled())
            cmdNext->setFocus();
    });
    connect(m_metadata, &MetadataPage::OptionsChanged, this, &frmMain::UpdateControls);
    m_finished->lwFilesCleaned->installEventFilter(this);
    connect(m_finished->lwFilesCleaned, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            ShowMetadata(item->data(Qt::UserRole).toString());
    });
    connect(m_finished->lwFilesCleaned, &CleanedFilesList::MetadataRequested, this, &frmMain::ShowMetadata);

    // The side picture belongs to the welcome page's drop targets (it shows on page 8 too,
    // where a drop only adds).
    auto* splashDrops =
        new FileDropFilter([this](const QMimeData& data) { AddDroppedFiles(data, false); }, this);
    splashDrops->Watch(picSplash);

    m_links = new LinkLabels(this);
    m_links->AddLink(2, m_welcome->lblLinkButton2);
    m_links->AddLink(3, m_finished->lblLinkButton3);
    m_links->AddLink(5, m_finished->lblLinkButton5);
    m_links->AddLink(6, m_additional->lblLinkButton6);
    m_links->AddLink(7, m_finished->lblLinkButton7);
    connect(m_links, &LinkLabels::LinkClicked, this, &frmMain::LinkButtonClick);
}

void frmMain::LayOut()
{
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(picSplash);
    middle->addWidget(m_stack, 1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(m_header);
    root->addWidget(Line2);
    root->addWidget(Line1);
    root->addLayout(middle, 1);
    root->addWidget(Line4);
    root->addWidget(Line3);
    root->addWidget(m_buttons);
}

QSize frmMain::RequiredSize() const
{
    // Worked out page by page, whichever page is shown now: the header band and its
    // separator stand above pages 2 to 7 only, the side picture beside pages 1 and 8 only.
    const QSize buttons = m_buttons->minimumSizeHint();
    const int header = picFrameTop->minimumHeight() + Line1->minimumHeight() + Line2->minimumHeight();
    int width = std::max(buttons.width(), picFrameTop->minimumSizeHint().width());
    int middle = 0;
    for (int i = 0; i < m_stack->count(); ++i) {
        QWidget* page = m_stack->widget(i);
        // A page that was never shown has not had the style's fonts and metrics yet.
        page->ensurePolished();
        const QSize need = page->minimumSizeHint();
        if (page == m_welcome || page == m_finished) {
            width = std::max(width, need.width() + picSplash->width());
            middle = std::max({middle, need.height(), picSplash->minimumSizeHint().height()});
        } else {
            width = std::max(width, need.width());
            middle = std::max(middle, header + need.height());
        }
    }
    return QSize(width, middle + Line3->minimumHeight() + Line4->minimumHeight() + buttons.height());
}

void frmMain::FocusNextIfEnabled()
{
    if (cmdNext->isEnabled()) {
        cmdNext->setFocus();
        return;
    }
    QWidget* page = m_stack->currentWidget();
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void frmMain::LinkButtonClick(int index)
{
    switch (index) {
    case 2:
        OpenLinkTarget(HomePageUrl().toString());
        break;
    case 3:
        ShowProblemLog();
        break;
    case 7:
        ShowWhatIsLeft();
        break;
    case 5: {
        // Nothing to open (no folder typed, no run yet) opens nothing.
        const QString target = DestinationFolderTarget(m_output->OutputMode() == 1,
                                                       m_output->txtOutput->text(), sFirstFileFolder);
        // A relative output folder lies below the program folder, where the run put the files.
        const QString folder = target.isEmpty() ? target : QDir(m_programFolder).absoluteFilePath(target);
        if (!folder.isEmpty() && !OpenLinkTarget(folder))
            OfferFolderPath(folder);
        break;
    }
    case 6:
        // The link is disabled while the box is clear; the check guards a click that
        // arrives anyway.
        if (m_additional->chkResetFileDates->isChecked())
            m_additional->lblResetDateTo->setText(ChangeResetDate(this, SetDate));
        break;
    default:
        break;
    }
}

namespace {

// What ShowPage does with the buttons of a page. Pages 2, 3 and 4 run the enabling update after
// the buttons are set and before the focus is decided, so the focus sees the final state of
// Next.
struct PageButtons
{
    bool back;
    enum class Next
    {
        Enabled,
        Disabled,
        ByUpdate,
    } next;
    const char* nextCaption; // nullptr: left as it is (page 5 decides its own)
    bool cancel;
    const char* cancelCaption; // nullptr: left as it is
    enum class Focus
    {
        Unchanged,
        NextIfEnabled,
        Cancel,
    } focus;
};

using Next = PageButtons::Next;
using Focus = PageButtons::Focus;

// Pages 1 to 8.
const PageButtons kPageButtons[] = {
    // Page 1: coming back, the Back button that had the focus is disabled; Next takes it.
    {false, Next::Enabled, QT_TRANSLATE_NOOP("frmMain", "&Next >"), true, nullptr, Focus::NextIfEnabled},
    {true, Next::ByUpdate, QT_TRANSLATE_NOOP("frmMain", "&Next >"), true,
     QT_TRANSLATE_NOOP("frmMain", "&Close"), Focus::NextIfEnabled},
    {true, Next::ByUpdate, QT_TRANSLATE_NOOP("frmMain", "&Next >"), true, nullptr, Focus::NextIfEnabled},
    {true, Next::ByUpdate, QT_TRANSLATE_NOOP("frmMain", "&Next >"), true, nullptr, Focus::NextIfEnabled},
    {true, Next::Enabled, nullptr, true, nullptr, Focus::NextIfEnabled},
    {true, Next::Enabled, QT_TRANSLATE_NOOP("frmMain", "&Start >"), true, nullptr, Focus::Unchanged},
    {false, Next::Disabled, nullptr, true, QT_TRANSLATE_NOOP("frmMain", "&Cancel"), Focus::Cancel},
    {true, Next::Disabled, nullptr, true, QT_TRANSLATE_NOOP("frmMain", "&Quit"), Focus::Cancel},
};

// The header texts of pages 2 to 8 (page 1 leaves them alone; on page 8 the band is hidden but
// its labels still get the texts).
const char* const kPageHeaders[][2] = {
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "Choose Image Files"),
     QT_TRANSLATE_NOOP("frmMain", "Add the images you want to clean. When you are ready, click 'next' to "
                                  "continue to the output page.")},
    {QT_TRANSLATE_NOOP("frmMain", "Options (1/3)"),
     QT_TRANSLATE_NOOP("frmMain", "Decide where and how to save the cleaned files. Click 'next' to continue "
                                  "to the second options page.")},
    {QT_TRANSLATE_NOOP("frmMain", "Options (2/3)"),
     QT_TRANSLATE_NOOP("frmMain", "Decide which metadata tags you want to remove.")},
    {QT_TRANSLATE_NOOP("frmMain", "Options (3/3)"),
     QT_TRANSLATE_NOOP("frmMain", "Set additional options and processing rules.")},
    {QT_TRANSLATE_NOOP("frmMain", "Ready to Start"),
     QT_TRANSLATE_NOOP("frmMain",
                       "The wizard has now collected enough information to begin processing the images!")},
    {QT_TRANSLATE_NOOP("frmMain", "Cleaning Images"),
     QT_TRANSLATE_NOOP("frmMain", "Please wait while the images are being processed...")},
    {QT_TRANSLATE_NOOP("frmMain", "Finished"),
     QT_TRANSLATE_NOOP(
         "frmMain",
         "The wizard has finished cleaning the images! Press the exit button to quit, or the back button to "
         "process more files.")},
};

} // namespace

void frmMain::ShowPage()
{
    picSplash->hide();
    picFrameTop->hide();
    m_stack->setCurrentWidget(m_empty);
    for (QFrame* line : {Line1, Line2, Line3, Line4})
        line->show();

    if (iCurrentPage < 1 || iCurrentPage > 8)
        return;
    const int index = iCurrentPage - 1;

    // The welcome and finished pages stand beside the side picture, without the header band
    // and its separator.
    const bool besideSplash = iCurrentPage == 1 || iCurrentPage == 8;
    picSplash->setVisible(besideSplash);
    picFrameTop->setVisible(!besideSplash);
    Line1->setVisible(!besideSplash);
    Line2->setVisible(!besideSplash);
    QWidget* const pages[] = {m_welcome,    m_files, m_output,  m_metadata,
                              m_additional, m_ready, m_execute, m_finished};
    m_stack->setCurrentWidget(pages[index]);
    if (kPageHeaders[index][0])
        m_header->SetTexts(tr(kPageHeaders[index][0]), tr(kPageHeaders[index][1]));

    if (iCurrentPage == 4)
        m_metadata->UpdateDisclaimer(FileList);
    if (iCurrentPage == 5) {
        m_additional->lblResetDateTo->setText(ResetDateText(SetDate));
        m_additional->CheckFailFolder();
    }
    if (iCurrentPage == 8)
        m_finished->ShowWhereBackLeads(FileList.ListCount());
    if (iCurrentPage == 6) {
        QString summary = ReadySummary(FileList.ListCount(), CurrentSettings());
        QStringList paths;
        for (int i = 0; i < FileList.ListCount(); ++i)
            paths << FileList.List(i);
        const QString raw = RawFiles::Warning(paths, CleaningController::OptionsFromWindow(*this));
        if (!raw.isEmpty())
            summary += QLatin1Char('\n') + raw;
        m_ready->lblReadySummary->setText(summary);
    }

    const PageButtons& buttons = kPageButtons[index];
    cmdBack->setEnabled(buttons.back);
    QString nextCaption = buttons.nextCaption ? tr(buttons.nextCaption) : QString();
    if (iCurrentPage == 5)
        nextCaption = m_ready->chkSkipReadyPage->isChecked() ? tr("&Start >") : tr("&Next >");
    if (!nextCaption.isEmpty())
        cmdNext->setText(nextCaption);
    cmdNext->setEnabled(buttons.next != Next::Disabled);
    cmdCancel->setEnabled(buttons.cancel);
    if (buttons.cancelCaption)
        cmdCancel->setText(tr(buttons.cancelCaption));
    if (buttons.next == Next::ByUpdate) {
        // An empty file list leaves Next disabled; the update enables it again when it may.
        if (iCurrentPage == 2)
            cmdNext->setEnabled(false);
        UpdateControls();
    }
    if (buttons.focus == Focus::NextIfEnabled)
        FocusNextIfEnabled();
    else if (buttons.focus == Focus::Cancel)
        cmdCancel->setFocus();
    FitPage();
}

void frmMain::FitPage()
{
    // Before the window is shown its size is still being settled (Load, the stored frame); a
    // maximised or full-screen window has the size the user asked for.
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    // A size the window was not given here is the user's own (a sizable frame dragged).
    if (size() != m_givenSize)
        m_ownSize = size();
    // The room the page left took for itself goes back, so a wizard keeps one size from page to
    // page and this page's needs are measured at it. That size fits every page as it was when
    // the window opened; what a page asks beyond it is its own (a run's long texts and list).
    SetSize(m_ownSize);
    GrowToFit();
    // A long ready summary (a RAW note, a date, the failed-files rule in a long language) is
    // shown whole rather than hiding lines below a scroll bar.
    if (iCurrentPage == 6)
        GrowBy(m_ready->SummaryShortfall());
    m_givenSize = size();
}

void frmMain::GrowToFit()
{
    // A page may need more room than the window's own size (page 8 after a run with much to
    // say, a language whose lines wrap more): the window grows rather than letting its parts
    // overlap. Only the page shown counts, where the stack would ask for its largest page.
    layout()->invalidate();
    layout()->activate();
    QWidget* page = m_stack->currentWidget();
    const int around = height() - m_stack->height();
    const QSize pageNeeds = page->minimumSizeHint();
    int needed = around + pageNeeds.height();
    int wider = pageNeeds.width() - m_stack->width();
    // Wrapped lines need a height for the page's width, which the stack does not pass on.
    if (page->layout() && page->layout()->hasHeightForWidth())
        needed = std::max(needed, around + page->layout()->totalMinimumHeightForWidth(m_stack->width()));
    // The result list's rows are the result: the window widens and grows, as far as the screen
    // allows, to show them whole rather than cut short, and up to eight of them.
    if (page == m_finished) {
        QListWidget* list = m_finished->lwFilesCleaned;
        const int rows = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                         list->verticalScrollBar()->sizeHint().width();
        wider = std::max(wider, rows - list->width());
        needed = std::max(needed, height() + m_finished->RoomWanted() - list->height());
    }
    GrowBy(needed - height(), wider);
}

void frmMain::SetSize(QSize size)
{
    if (size == this->size())
        return;
    if (resizableWindow == 1)
        resize(size);
    else
        setFixedSize(size);
}

void frmMain::GrowBy(int pixels, int widerBy)
{
    int height = this->height() + std::max(0, pixels);
    int width = this->width() + std::max(0, widerBy);
    // What the window manager's frame adds around the window.
    const QSize frame = frameGeometry().size() - size();
    const QScreen* screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (screen) {
        height = std::min(height, room.height() - frame.height());
        width = std::min(width, room.width() - frame.width());
    }
    height = std::max(height, this->height());
    width = std::max(width, this->width());
    if (height == this->height() && width == this->width())
        return;
    SetSize(QSize(width, height));
    // A window that grew past the screen's edge moves back onto it, whole.
    if (screen) {
        const QPoint at = frameGeometry().topLeft();
        const int x =
            std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width - frame.width()));
        const int y =
            std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height - frame.height()));
        if (x != at.x() || y != at.y())
            move(x, y);
    }
}

void frmMain::UpdateControls()
{
    if (m_tearingDown)
        return;
    m_files->RefreshNamesIfStale();
    // Pages 7 and 8 never offer Next: an update there (a drop on the finished page, say) must
    // not let the wizard run past its last page.
    if (iCurrentPage >= 7)
        cmdNext->setEnabled(false);
    else
        cmdNext->setEnabled(true);

    // A drop on the finished page adds to the list Back leads to.
    if (iCurrentPage == 8)
        m_finished->ShowWhereBackLeads(FileList.ListCount());
    if (iCurrentPage == 2 && !m_files->UpdateSection(*cmdNext))
        return;
    if (!m_output->UpdateSection(iCurrentPage, *cmdNext))
        return;
    if (iCurrentPage == 4)
        m_metadata->ShowNothingChosen(!m_metadata->UpdateSection(*cmdNext));
}

void frmMain::NextAction()
{
    // Next is only ever offered on pages 1 to 6; a direct call elsewhere does nothing.
    if (iCurrentPage < 1 || iCurrentPage > 6)
        return;
    try {
        ++iCurrentPage;
        if (m_ready->chkSkipReadyPage->isChecked() && iCurrentPage == 6)
            ++iCurrentPage;
        ShowPage();
        if (iCurrentPage == 7)
            CleanImages();
    } catch (...) {
        const ErrorInfo info = DescribeCurrentError();
        Prompts().Message(this, tr("Error %1: %2").arg(info.number).arg(info.description),
                          IPrompt::Icon::Critical);
    }
}

QString frmMain::NextBlockedReason() const
{
    switch (iCurrentPage) {
    case 2:
        return tr("No images are listed.");
    case 3: {
        const QString problem = m_output->lblOutputProblem->text();
        return problem.isEmpty() ? tr("The output folder, prefix or suffix is empty.") : problem;
    }
    case 4:
        return tr("No kind of metadata is chosen for removal.");
    default:
        return QString();
    }
}

void frmMain::BackAction()
{
    if (iCurrentPage == 8)
        iCurrentPage = 2;
    else if (iCurrentPage > 1 && iCurrentPage < 7)
        --iCurrentPage;
    else
        return;
    ShowPage();
}

void frmMain::CancelAction()
{
    // During a run the button cancels it; the chunks in flight still finish.
    if (m_cleaning) {
        cmdCancel->setEnabled(false);
        if (m_cancelCleaning)
            m_cancelCleaning();
        return;
    }
    RequestClose();
}

bool frmMain::CloseNeedsAsking() const
{
    // Files waiting to be cleaned, or a run half-way: closing would lose the user's work.
    return m_cleaning || (FileList.ListCount() > 0 && iCurrentPage < 8);
}

bool frmMain::ConfirmClose()
{
    return !CloseNeedsAsking() ||
           Prompts().Question(this, tr("Do you want to close Pelaro?"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

void frmMain::RequestClose()
{
    if (ConfirmClose()) {
        m_closeConfirmed = true;
        close();
        m_closeConfirmed = false;
    }
}

void frmMain::CleanImages()
{
    if (!m_cleanImages || m_cleaning)
        return;
    m_cleaning = true;
    try {
        m_cleanImages();
    } catch (...) {
        m_cleaning = false;
        throw;
    }
}

void frmMain::CleaningFinished()
{
    if (!m_cleaning)
        return;
    m_cleaning = false;
    ++iCurrentPage;
    ShowPage();
    emit CleaningDone();
    if (m_closeWhenCleaned)
        close();
}

void frmMain::ShowProblemLog()
{
    const QString path = ProblemLogPath(WorkFolder());
    const std::optional<QByteArray> log = Platform::ReadOwnFile(path);
    auto* viewer = new TextViewer(tr("Problem Log"), ProblemReport(LastCleanResult(), log), this);
    viewer->setObjectName(QStringLiteral("frmProblemLog"));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

void frmMain::OfferFolderPath(const QString& folder)
{
    // Without a file manager the desktop opens nothing; the path is what the user needs then.
    const QString path = QDir::toNativeSeparators(QDir(m_programFolder).absoluteFilePath(folder));
    const QMessageBox::StandardButton answer = Prompts().Question(
        this,
        tr("The desktop has no program to open this folder:\n\n%1\n\nCopy its path to the clipboard?")
            .arg(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IPrompt::Icon::Information);
    if (answer == QMessageBox::Yes)
        QGuiApplication::clipboard()->setText(path);
}

void frmMain::ShowWhatIsLeft()
{
    const CleanResult* result = LastCleanResult();
    if (!result)
        return;
    auto* viewer = new TextViewer(tr("What Is Left"),
                                  WithReadableBinaryData(WhatIsLeftReport(WhatIsLeftOf(*result))), this);
    viewer->setObjectName(QStringLiteral("frmWhatIsLeft"));
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

const CleanResult* frmMain::LastCleanResult() const
{
    return m_cleaningController ? m_cleaningController->LastResult() : nullptr;
}

void frmMain::ShowMetadata(const QString& path)
{
    if (m_showMetadata)
        m_showMetadata(path);
}

bool frmMain::AddFile(const QString& path)
{
    return m_files->AddFile(path);
}

void frmMain::AddFolderFiles(const QString& folder)
{
    m_files->AddFolderFiles(folder);
}

void frmMain::AddPaths(const QStringList& paths)
{
    m_files->AddPaths(paths);
}

void frmMain::AddDroppedFiles(const QMimeData& data, bool onListView)
{
    m_files->AddDroppedFiles(data);
    if (!onListView && cmdNext->isEnabled())
        NextAction();
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // A focused push button takes Return itself; anywhere else it means Next (or Start).
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            button && !qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) {
            if (button->isEnabled())
                button->click();
        } else if (cmdNext->isEnabled()) {
            cmdNext->click();
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape does what the button in the Cancel place does: during a run it cancels the run
        // (once; the button is disabled while the run winds down), otherwise it closes the
        // window as the frame does, asking first when work would be lost.
        event->accept();
        if (!m_cleaning)
            RequestClose();
        else if (cmdCancel->isEnabled())
            CancelAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Return on an item of the result list opens the viewer, as a double-click does.
    if (watched == m_finished->lwFilesCleaned && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QListWidgetItem* item = m_finished->lwFilesCleaned->currentItem())
                ShowMetadata(item->data(Qt::UserRole).toString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Coming back from a viewer or another program, the focus stays where the user left it
    // (Qt gives it back); only a window without a focused control offers Next.
    if (cmdNext->isEnabled() && (!m_firstActivationDone || !focusWidget()))
        cmdNext->setFocus();
    if (!m_firstActivationDone) {
        m_firstActivationDone = true;
        if (m_firstActivation)
            m_firstActivation();
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The frame's close button asks as Close and Escape do; a close by the program itself (the
    // unattended run, the end of a run being closed) does not.
    if (event->spontaneous() && !m_closeConfirmed && !ConfirmClose()) {
        event->ignore();
        return;
    }
    // Half-way through a run the files are in flux: closing cancels the run as the Cancel
    // button does, and the window closes once the chunks in flight are done.
    if (m_cleaning) {
        event->ignore();
        m_closeWhenCleaned = true;
        CancelAction();
        return;
    }
    if (m_saveOnClose)
        Unload();
    event->accept();
}
