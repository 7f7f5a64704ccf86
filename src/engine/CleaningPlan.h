#pragma once

#include "engine/CleanOptions.h"
#include "engine/clsListEmu.h"

#include <QString>
#include <QStringList>

#include <vector>

// A file path split the way output names are made: the folder (ending in a separator), the
// base name and the extension (from the last dot of the file name, dot and case kept).
struct PathParts
{
    QString folder;
    QString baseName;
    QString extension;
};
PathParts SplitPath(const QString& path);

// Where the cleaned copy of input goes in modes 1 to 3 (mode 0: the input itself). A relative
// output folder counts from the program folder. Always an absolute, clean path.
QString OutputPathFor(const CleanOptions& options, const QString& input, const QString& programFolder);

// A path as a log line shows it: line breaks as \r and \n, so one line names one file.
QString PrintablePath(const QString& path);

// Why text cannot be a prefix or suffix: it holds a folder separator, is only dots, or holds a
// character the file system refuses in a name. Empty when it is a plain part of a file name.
QString NamePartProblem(const QString& text);

// Why a run with these options cannot start (a prefix or suffix that would lead elsewhere, as
// CheckOutput finds it), in the words of the run's failure; empty when it can.
QString OptionsProblem(const CleanOptions& options);

// One file of a run as planned: where its cleaned copy goes, or why it is left out.
struct PlannedFile
{
    // The path as the file list holds it.
    QString listed;
    // Absolute, in native form, so ExifTool never reads it as an option; when overwriting, the
    // file a link points to (the link itself is never replaced by a copy).
    QString input;
    // The cleaned copy (the input itself when overwriting).
    QString output;
    // Why cleaning this file would be unsafe or impossible; empty for a file that is cleaned.
    // A skipped file counts as a problem.
    QString skipReason;
    // A note for the problem log about a file that is cleaned (another name because of a clash).
    QString warning;
    // The input's size, or -1 when it could not be read.
    qint64 bytes = -1;
    // The flags sit together, so a run of 100,000 files pads none of them.
    // The same file as an earlier entry: it is cleaned once, by that entry.
    bool duplicate = false;
    // The output exists already (only in the modes that write a copy).
    bool outputExists = false;
    // Overwriting: the file listed is a link, and the file it leads to is what gets replaced.
    bool throughLink = false;
};

// What a run will do, decided before anything is asked or changed.
struct RunPlan
{
    std::vector<PlannedFile> files; // in file-list order
    QString firstFileFolder;
    // True when some file that will be cleaned already has an output.
    bool AnyOutputExists() const;
};

// Plans every file of fileList as options say: output paths (a later file whose output would
// clash with an earlier one's gets a free name, "IMG (2).jpg"), the files that cannot be
// cleaned safely, and the outputs that exist. Reads the file system, changes nothing.
RunPlan PlanRun(const clsListEmu& fileList, const CleanOptions& options, const QString& programFolder);
