#pragma once

#include "engine/CleanOptions.h"

#include <QString>
#include <QStringList>

enum class CliCommand
{
    None,
    Clean,
    Show,
    Check,
    Watch,
};

// What the command line asks for, checked: either usageError says why it cannot be carried out,
// or every field is ready to use.
struct CliRequest
{
    CliCommand command = CliCommand::None;
    bool help = false;
    bool version = false;
    // The paths after the command, as given.
    QStringList paths;
    // --files-from: a file listing more paths ("-" for standard input), one a line or, with
    // --null, separated by NUL characters.
    QString filesFrom;
    bool nullSeparated = false;
    // clean: a folder also gives the links to files in it (--follow-links), and the files that
    // are cleaned copies of other images there (--include-outputs).
    bool followLinks = false;
    bool includeOutputs = false;
    // What a clean run does (and what a check counts as kept by choice): the window's first-run
    // options, or its stored settings with --settings, changed by the options given.
    CleanOptions options;
    // ExifTool processes side by side; 0 means one per processor core.
    int jobs = 0;
    bool dryRun = false;
    // Replace outputs that exist already instead of keeping them.
    bool yes = false;
    bool json = false;
    // clean --json: read each original's tag count before cleaning, and give both counts.
    bool counts = false;
    bool quiet = false;
    // Why the command line cannot be carried out; empty when it can.
    QString usageError;
};

// Reads the command line (the program's name first). With --settings the window's stored
// settings are read (the portable settings.ini beside the program when a PORTABLE file is there,
// otherwise the per-user store), exactly as the window would load them.
CliRequest ParseCliArguments(const QStringList& arguments);

// The --help text: usage, commands, options, exit codes and environment.
QString CliHelpText();
