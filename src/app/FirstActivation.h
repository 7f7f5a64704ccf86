#pragma once

#include <QStringList>

#include <functional>

class frmMain;

// What the main window does once, at its first activation: the font check, then the command
// line (arguments as the program got them, its own name first). A window that is never
// activated (no window manager) still does it once it has been shown for a moment.
void ConnectFirstActivation(frmMain& window, const QStringList& arguments);

// How the unattended run ends the program and how long it waits: after each Next, and
// before it ends. The program's own: QCoreApplication::exit(code), 250 ms and 5000 ms.
struct AutoRunSettings
{
    std::function<void(int exitCode)> endProgram;
    int afterNext = 250;
    int beforeEnd = 5000;
};
void SetAutoRunSettingsForTesting(const AutoRunSettings& settings);

// The command-line step on its own (arguments without the program's name): adds a folder's
// images (or the images among the files and folders given) and goes on interactively, says so
// when they name nothing, or cleans a folder unattended and ends the program.
void HandleCommandLine(frmMain& window, const QStringList& arguments);

// The unattended run's exit code: 0 when every file was cleaned, 1 when any failed, was left
// out or the run was cancelled, 2 when it could not start.
int UnattendedExitCode(const frmMain& window);
