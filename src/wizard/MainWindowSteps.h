#pragma once

#include "settings/SettingsBackend.h"

#include <QString>

#include <memory>

class frmMain;

// How a main window is started. The defaults are the program's own: the folder of the
// executable and the settings store there; tests give a folder (and store) of their own.
struct StartupOptions
{
    QString programFolder;                     // empty: the executable's folder
    std::shared_ptr<SettingsBackend> settings; // null: the store of programFolder
};

// The load step: welcome page, portable mode, system folders, every setting. Each action
// that fails is skipped and the rest still runs, so the window always opens.
void RunLoadStep(frmMain& window, const StartupOptions& options);

// The unload step: every setting written in save order; a failing write is skipped.
void RunUnloadStep(frmMain& window);
