#pragma once

#include "engine/clsListEmu.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsRecord.h"
#include "window/ResetDate.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLayout;
class QMimeData;
class QPushButton;
class QStackedWidget;

class ButtonRow;
class CTooltip;
class HeaderBand;
class CleaningController;
class MetadataViewer;
struct CleanResult;
class LinkLabels;
class SettingsBinding;

class WelcomePage;
class FilesPage;
class OutputPage;
class MetadataPage;
class AdditionalOptionsPage;
class ReadyPage;
class ExecutePage;
class FinishedPage;

// How a main window is started. The defaults are the program's own: the folder of the
// executable and the settings store there; tests give a folder (and store) of their own.
struct StartupOptions
{
    QString programFolder;                     // empty: the executable's folder
    std::shared_ptr<SettingsBackend> settings; // null: the store of programFolder
};

// Pelaro's main window: the wizard that takes a batch of images from adding to cleaning. It
// owns the state of a program run; each page is a widget of its own that serves its controls.
class frmMain : public QWidget
{
    Q_OBJECT

signals:
    // A cleaning run has ended and the finished page shows.
    void CleaningDone();

public:
    explicit frmMain(const StartupOptions& options = StartupOptions(), QWidget* parent = nullptr);
    ~frmMain() override;
    Q_DISABLE_COPY(frmMain)

    // --- State of the program run ---
    clsListEmu FileList;      // full paths, item for item in step with lwFiles
    int iCurrentPage = 0;     // 1 welcome ... 8 finished
    bool bAutoRun = false;    // set by the unattended run: overwrite outputs unasked
    QString sFirstFileFolder; // folder of the first file of the last run
    QString sLastDir;         // start folder of the open-file dialog
    QString sLastAddDir;      // start folder of the add-folder dialog
    bool bFontSizeWarningShown = false;
    int resizableWindow = 0; // read and written back; 1 gives a sizable frame
    ResetDateFields SetDate;

    // --- Navigation ---
    // Shows the page iCurrentPage names, with its buttons, captions and header texts.
    void ShowPage();
    // The enabling update every handler calls after changing a file or an option.
    void UpdateControls();
    // What pressing cmdNext, cmdBack and cmdCancel does.
    void NextAction();
    // Why Next is disabled on the page shown, in words (the unattended run reports it).
    QString NextBlockedReason() const;
    void BackAction();
    void CancelAction();

    // --- File list ---
    // Offers one file; false only after an unexpected error, already reported.
    bool AddFile(const QString& path);
    // Offers every file below folder that is not listed yet. Does not run UpdateControls.
    void AddFolderFiles(const QString& folder);
    // Files and folders named on the command line, as a drop would add them.
    void AddPaths(const QStringList& paths);
    // Files and folders dropped on lwFiles (onListView) or on the welcome page.
    void AddDroppedFiles(const QMimeData& data, bool onListView);

    // --- The cleaning run, the viewer and the command line ---
    // Starts the clean of the batch; the Next action calls it on page 7. The run reports its end
    // through CleaningFinished(), which shows page 8.
    void CleanImages();
    void CleaningFinished();
    // What starts and cancels a run (the cleaning controller's; tests put their own in place).
    void SetCleanImages(std::function<void()> start, std::function<void()> cancel = {})
    {
        m_cleanImages = std::move(start);
        m_cancelCleaning = std::move(cancel);
    }
    // The result of the last run of the real cleaning, or nullptr.
    const CleanResult* LastCleanResult() const;
    // The problem log of the last run in a text window of Pelaro's own, with each file that
    // could not be cleaned and why, in plain words.
    void ShowProblemLog();
    // Says that the desktop could not open folder and offers to copy its path.
    void OfferFolderPath(const QString& folder);
    // What the check found in each cleaned file of the last run, in a text window.
    void ShowWhatIsLeft();
    // Called once, at the first activation of the window (font check, command line).
    void SetFirstActivation(std::function<void()> step) { m_firstActivation = std::move(step); }
    // Called with the full path of a double-clicked file.
    void SetShowMetadata(std::function<void(const QString&)> show) { m_showMetadata = std::move(show); }
    void ShowMetadata(const QString& path);
    // false: closing the window saves nothing (the unattended run ends this way).
    void SetSaveOnClose(bool save) { m_saveOnClose = save; }
    // The smallest size at which every page fits.
    QSize RequiredSize() const;

    QString ProgramFolder() const { return m_programFolder; }
    // The settings the controls hold now; the cleaning run takes its options from them.
    SettingsRecord CurrentSettings() const;

    // --- Controls ---
    QWidget* picFrameTop = nullptr;
    QLabel* picSplashTop = nullptr;
    QLabel* lblTopTitle = nullptr;
    QLabel* lblTopText = nullptr;
    QLabel* picSplash = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The link labels lblLinkButton 2, 3, 5 and 6, and the balloons of the load step.
    LinkLabels& Links() const { return *m_links; }
    const std::vector<std::unique_ptr<CTooltip>>& Tooltips() const { return m_tooltips; }

    WelcomePage* welcomePage() const { return m_welcome; }
    FilesPage* filesPage() const { return m_files; }
    OutputPage* outputPage() const { return m_output; }
    MetadataPage* metadataPage() const { return m_metadata; }
    AdditionalOptionsPage* additionalOptionsPage() const { return m_additional; }
    ReadyPage* readyPage() const { return m_ready; }
    ExecutePage* executePage() const { return m_execute; }
    FinishedPage* finishedPage() const { return m_finished; }
    MetadataViewer* metadataViewer() const { return m_viewer.get(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Return presses the page's default button (Next or Start), Escape closes as Close does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The load step: welcome page, portable mode, system folders, every setting. Each action
    // that fails is skipped and the rest still runs, so the window always opens.
    void Load(const StartupOptions& options);
    // The unload step: every setting written in save order; a failing write is skipped.
    void Unload();
    // A sizable frame when resizableWindow is 1, otherwise a fixed one; never below the
    // designed or needed size.
    void ApplyFrameChoice();
    // Gives the window its own size again (the user's, or the one it opened with), grown as far
    // as the page shown needs and the screen allows: what a page took goes when it is left.
    void FitPage();
    // Makes the window taller by pixels and wider by widerBy, as far as the screen allows.
    void GrowBy(int pixels, int widerBy = 0);
    // Makes the window as tall as the page shown needs, as far as the screen allows.
    void GrowToFit();
    // A fixed frame's size, or a sizable one's.
    void SetSize(QSize size);

    // The window's parts, built in this order: the header band, separators, side picture and
    // buttons; the eight pages; the actions behind buttons, lists and links; the layout.
    void BuildWindow();
    void BuildFrame();
    void BuildPages();
    void ConnectActions();
    void LayOut();
    // The focus goes to Next when it can be pressed, otherwise to the page's first control
    // (never to Close, where a Return would end the program).
    void FocusNextIfEnabled();
    // Closing asks first while files wait to be cleaned or a run goes on; the one rule behind
    // Escape, the Close button and the frame's close button.
    bool CloseNeedsAsking() const;
    bool ConfirmClose();
    void RequestClose();
    // What a click on link index does.
    void LinkButtonClick(int index);

    QString m_programFolder;
    std::shared_ptr<SettingsBackend> m_settings;
    std::unique_ptr<SettingsBinding> m_binding;
    std::unique_ptr<CleaningController> m_cleaningController;
    std::unique_ptr<MetadataViewer> m_viewer;
    // The window's own size, without the room a page took for itself, and the size it was given
    // last: a size it has that it was not given is the user's.
    QSize m_ownSize;
    QSize m_givenSize;
    bool m_saveOnClose = true;
    bool m_cleaning = false;
    bool m_firstActivationDone = false;
    bool m_tearingDown = false;
    std::function<void()> m_cleanImages;
    std::function<void()> m_cancelCleaning;
    bool m_closeWhenCleaned = false;
    bool m_closeConfirmed = false; // the user said yes already; the close event need not ask
    std::function<void()> m_firstActivation;
    std::function<void(const QString&)> m_showMetadata;

    QStackedWidget* m_stack = nullptr;
    QWidget* m_empty = nullptr;
    WelcomePage* m_welcome = nullptr;
    FilesPage* m_files = nullptr;
    OutputPage* m_output = nullptr;
    MetadataPage* m_metadata = nullptr;
    AdditionalOptionsPage* m_additional = nullptr;
    ReadyPage* m_ready = nullptr;
    ExecutePage* m_execute = nullptr;
    FinishedPage* m_finished = nullptr;

    HeaderBand* m_header = nullptr;
    ButtonRow* m_buttons = nullptr;
    LinkLabels* m_links = nullptr;
    std::vector<std::unique_ptr<CTooltip>> m_tooltips;
};
