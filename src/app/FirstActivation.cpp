#include "app/FirstActivation.h"

#include "app/CommandLine.h"
#include "settings/SystemFolders.h"
#include "window/LinkLabels.h"
#include "window/Prompt.h"
#include "wizard/CleaningController.h"
#include "wizard/FilesPage.h"
#include "wizard/frmMain.h"
#include <QLabel>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

AutoRunSettings& Settings()
{
    static AutoRunSettings settings;
    return settings;
}

void EndProgram()
{
    if (Settings().endProgram)
        Settings().endProgram();
    else
        QCoreApplication::exit(0);
}

void FontCheck(frmMain& window)
{
    if (!ShouldWarnAboutFontSize(IsWindows7OrLater(), GetSansSerifFontFile(), window.logicalDpiX(),
                                 window.bFontSizeWarningShown))
        return;
    Prompts().Message(
        &window,
        QStringLiteral("Because of a bug in Windows 7, your system is using a font set that is too "
                       "large for your current DPI settings. This may cause Pelaro (and other "
                       "applications) to look distorted. Although only a visual problem, I recommend "
                       "you to fix this problem, and will now open a page with help!"),
        IPrompt::Icon::Warning, QStringLiteral("Important Information"));
    QDesktopServices::openUrl(QUrl(MakerHost + QStringLiteral("/misc/windows_7_font_bug.asp")));
    window.bFontSizeWarningShown = true;
}

void AddCommandLineFolder(frmMain& window, const QString& folder)
{
    window.NextAction();
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window.filesPage()->lblNumFileAdded->setText(QStringLiteral("Adding files..."));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    window.AddFolderFiles(folder);
    window.UpdateControls();
    QApplication::restoreOverrideCursor();
}

void RunUnattended(frmMain& window, const QString& folder)
{
    // Nothing the unattended run changes is kept: the window never saves on its way out.
    window.SetSaveOnClose(false);
    window.bAutoRun = true;
    AddCommandLineFolder(window, folder);
    if (!window.cmdNext->isEnabled()) {
        window.filesPage()->lblNumFileAdded->setText(QStringLiteral("No files to process..."));
        QCoreApplication::processEvents();
        WaitWithRepaint(Settings().beforeEnd);
        EndProgram();
        return;
    }
    while (window.iCurrentPage != 8) {
        if (!window.cmdNext->isEnabled()) {
            EndProgram();
            return;
        }
        window.NextAction();
        QCoreApplication::processEvents();
        WaitWithRepaint(Settings().afterNext);
    }
    WaitWithRepaint(Settings().beforeEnd);
    EndProgram();
}

} // namespace

void SetAutoRunSettingsForTesting(const AutoRunSettings& settings)
{
    Settings() = settings;
}

void HandleCommandLine(frmMain& window, const QString& commandLine)
{
    const CommandLineRequest request = ParseCommandLine(commandLine);
    switch (request.kind) {
    case CommandLineRequest::Kind::AutoRun:
        RunUnattended(window, request.folder);
        break;
    case CommandLineRequest::Kind::AddFolder:
        AddCommandLineFolder(window, request.folder);
        break;
    case CommandLineRequest::Kind::None:
        break;
    }
}

void ConnectFirstActivation(frmMain& window, const QStringList& arguments)
{
    const QString commandLine = CommandLineText(arguments);
    auto started = std::make_shared<bool>(false);
    auto firstActivation = [&window, commandLine, started] {
        if (*started)
            return;
        *started = true;
        // Run from the event loop, not from inside the activation: the unattended run ends
        // the program by leaving that loop.
        QTimer::singleShot(0, &window, [&window, commandLine] {
            FontCheck(window);
            HandleCommandLine(window, commandLine);
        });
    };
    window.SetFirstActivation(firstActivation);
    // A window that is never activated (no window manager, or another program holds the
    // focus) still handles its command line once it has been shown for a moment.
    QTimer::singleShot(1000, &window, firstActivation);
}
