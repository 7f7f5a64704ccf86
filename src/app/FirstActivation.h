#pragma once

#include <QStringList>

#include <functional>

class frmMain;

// What the main window does once, at its first activation: the font check, then the command
// line (arguments as the program got them, its own name first). A window that is never
// activated (no window manager) still does it once it has been shown for a moment.
void ConnectFirstActivation(frmMain& window, const QStringList& arguments);

// How the unattended run ends the program and how long it waits: after each Next, and
// before it ends. The program's own: QCoreApplication::exit(0), 250 ms and 5000 ms.
struct AutoRunSettings
{
    std::function<void()> endProgram;
    int afterNext = 250;
    int beforeEnd = 5000;
};
void SetAutoRunSettingsForTesting(const AutoRunSettings& settings);

// The command-line step on its own: adds a folder's images and goes on interactively, or
// cleans a folder unattended and ends the program; anything else is ignored.
void HandleCommandLine(frmMain& window, const QString& commandLine);
