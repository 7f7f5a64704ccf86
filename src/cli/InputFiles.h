#pragma once

#include <QString>

#include <vector>

struct CliRequest;
namespace ImageFiles {
struct FolderImages;
}

// One file a command works on, in the order the paths were given.
struct InputFile
{
    // Absolute.
    QString path;
    // Why the file is left out before the run (a named file that is no supported image type);
    // empty for a file that goes to the run.
    QString refusal;
};

// The files the paths and the --files-from list of request name, each once: a folder gives the
// images the window's add-folder gives (for clean, without links and earlier outputs unless the
// request takes them; leftOut, when given, counts what was left out), a file is taken as named.
// With refuseUnsupported, a named file that is no supported image type gets a refusal. False,
// with error saying why, when the list cannot be read.
bool CollectInputFiles(const CliRequest& request, bool refuseUnsupported, std::vector<InputFile>& files,
                       QString* error, ImageFiles::FolderImages* leftOut = nullptr);
