#pragma once

#include "engine/CleanOptions.h"
#include "engine/clsListEmu.h"
#include "platform/Text.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The ExifTool argument lines that select what a run removes (without line ends).
QStringList CategoryArguments(const CleanOptions& options);

// A file path split the way output names are made: the folder (ending in a separator),
// the base name and the extension (from the last dot of the file name, dot and case kept).
struct PathParts
{
    QString folder;
    QString baseName;
    QString extension;
};
PathParts SplitPath(const QString& path);

// Where the cleaned copy of input goes in modes 1 to 3 (mode 0: the input itself). A
// relative output folder counts from the program folder. Always an absolute, clean path.
QString OutputPathFor(const CleanOptions& options, const QString& input, const QString& programFolder);

// One file of a run as planned: where its cleaned copy goes, or why it is left out.
struct PlannedFile
{
    QString input;  // absolute, in native form: never read as an option by ExifTool
    QString output; // the cleaned copy (the input itself when overwriting)
    // The name ExifTool writes to when the output path cannot be handed over as it is (it
    // holds "%", which ExifTool would expand); empty otherwise.
    QString staged;
    // Why cleaning this file would be unsafe (its output is an input of the batch, its name
    // cannot be written into an argument file, ...); empty for a file that is cleaned.
    QString skipReason;
    // The output exists already (only in the modes that write a copy).
    bool outputExists = false;
    // The input's size, or -1 when it could not be read.
    qint64 bytes = -1;
};

// What a run will do, decided before anything is asked or changed.
struct RunPlan
{
    std::vector<PlannedFile> files; // in file-list order
    QString firstFileFolder;
    // True when some file that will be cleaned already has an output.
    bool AnyOutputExists() const;
};

// Plans every file of fileList as options say. Reads the file system, changes nothing.
RunPlan PlanRun(const clsListEmu& fileList, const CleanOptions& options, const QString& programFolder);

// Everything the block builder hands to the run.
struct ArgumentBlocks
{
    // One block per file that is cleaned or declined, in file-list order.
    clsListEmu blocks;
    // The output path of every block, in the same order.
    clsListEmu outputs;
    // For every block: the staging name of its output, or empty (see PlannedFile::staged).
    std::vector<QString> stagedOutputs;
    // Files whose existing output the user chose to keep.
    qint64 declined = 0;
    // Bytes of all inputs that got a block.
    qint64 inputBytes = 0;
    // Files left out because cleaning them would be unsafe; each is a problem.
    qint64 skipped = 0;
    // One log line per skipped file.
    QStringList problemLines;
    QString firstFileFolder;
};

// Carries the plan out as argument blocks, one per file. When outputs exist, askOverwrite is
// asked once (unless options.bAutoRun answers yes beforehand): yes deletes the existing
// outputs, no keeps them and leaves those blocks empty.
ArgumentBlocks BuildArgumentBlocks(const RunPlan& plan, const CleanOptions& options,
                                   const std::function<bool()>& askOverwrite);

// The argument-file texts: consecutive blocks, at most perChunk in each.
struct ArgumentChunk
{
    QString text;
    int firstBlock = 0;
    int lastBlock = 0;
};
std::vector<ArgumentChunk> ChunkArgumentBlocks(const clsListEmu& blocks, int perChunk = 64);

// Writes sText and one CR LF into FileFullPath, replacing the file when Overwrite is true or
// appending otherwise, in UTF-8. Never writes through a symbolic link or into a file that
// belongs to somebody else. True when everything was written.
bool SaveTextToFile(const QString& FileFullPath, const QString& sText, bool Overwrite);
