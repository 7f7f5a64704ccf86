#include "wizard/MainWindowSteps.h"

#include "platform/Platform.h"
#include "wizard/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "settings/SystemFolders.h"
#include "window/CTooltip.h"
#include "window/Icons.h"
#include "window/TooltipSetup.h"
#include "wizard/AppInfo.h"
#include "wizard/FilesPage.h"
#include "wizard/frmMain.h"

#include <QDir>

#include <exception>
#include <functional>

namespace {

// The load and unload steps go on past any action that fails.
void Step(const std::function<void()>& action)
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

void ApplyFrameChoice(frmMain& window)
{
    const QSize size = window.size().expandedTo(kDesignedSize).expandedTo(window.RequiredSize());
    if (window.resizableWindow == 1) {
        window.setMinimumSize(size);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Assigning the caption again makes the platform redraw the frame.
        window.setWindowTitle(window.windowTitle());
    } else {
        window.setFixedSize(size);
    }
}

} // namespace

void RunLoadStep(frmMain& window, const StartupOptions& options)
{
    window.m_programFolder =
        options.programFolder.isEmpty() ? Platform::ProgramFolder() : options.programFolder;
    window.m_settings =
        options.settings ? options.settings : std::make_shared<StoreSettingsBackend>(window.m_programFolder);

    // ExifTool and the settings file are looked for in the program folder.
    Step([&] { QDir::setCurrent(window.m_programFolder); });
    Step([&] { window.FileList.Clear(); });
    Step([&] {
        window.iCurrentPage = 1;
        window.ShowPage();
    });
    Step([&] { window.setWindowIcon(Icons::WindowIcon()); });
    Step([&] { window.filesPage()->SetItemIcon(Icons::Picture(QStringLiteral("image-file"))); });
    Step([&] { InitPortableMode(window.m_programFolder); });
    Step([&] { GetSystemFolders(AppSystemFolders()); });
    // The size is settled before the settings, so the stored position is clamped against it.
    Step([&] { window.resize(window.size().expandedTo(kDesignedSize).expandedTo(window.RequiredSize())); });
    Step([&] { LoadSettings(window, *window.m_settings); });
    Step([&] { ApplyFrameChoice(window); });
    Step([&] { CreateTooltips(&window, window.m_tooltips); });
}

void RunUnloadStep(frmMain& window)
{
    Step([&] { SaveSettings(window, window.Settings()); });
}
