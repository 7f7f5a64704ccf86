#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What one console command left behind.
struct ConsoleResult
{
    // 0 when the program ran and exited with code 0; anything else is a failure.
    int status = -1;
    // Everything the program wrote to standard output; empty when the runner itself failed.
    QString sConsoleOutput;
    // Everything the program wrote to its error output, or the runner's own failure text
    // (could not start, crashed, timed out), which then replaces both outputs.
    QString sConsoleErrors;
};

struct ConsoleOptions
{
    // Folder the program runs in; empty means the program folder.
    QString workingFolder;
    // Milliseconds before the program is killed; negative waits for as long as it takes.
    int timeoutMs = -1;
    // Called every few milliseconds while the program runs, so a window can repaint.
    std::function<void()> idle;
};

// Runs one program with an argument list (no shell is involved, so no quoting or special
// character in an argument can change what runs), waits until it has ended and returns its
// status and both output texts, kept apart.
ConsoleResult RunConsoleCommand(const QString& program, const QStringList& arguments,
                                const ConsoleOptions& options = ConsoleOptions());

// Where ExifTool is: in the program folder when present, otherwise on PATH. Empty when
// neither has it.
QString FindExifTool();

// The message shown when ExifTool cannot be found: where it was looked for and how to get it.
QString ExifToolMissingMessage();
