#pragma once

#include <QStringList>

#include <functional>

class frmMain;

// Connects the main window to what runs from it: the cleaning run behind the Next action,
// the metadata viewer behind a double-click, and, at the first activation, the font check
// and the command line (arguments as the program got them, its own name first).
void InstallRunServices(frmMain& window, const QStringList& arguments);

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
