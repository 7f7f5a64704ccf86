#pragma once

#include "engine/CleanOptions.h"
#include "engine/clsListEmu.h"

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

// Everything the block builder hands to the run.
struct ArgumentBlocks
{
    // One block per file that is cleaned or declined, in file-list order.
    clsListEmu blocks;
    // The output path of every block, in the same order.
    clsListEmu outputs;
    // For every block: the name ExifTool writes to when the output path cannot be handed
    // over as it is (it holds "%", which ExifTool would expand); empty otherwise.
    std::vector<QString> stagedOutputs;
    // Files whose existing output the user chose to keep.
    qint64 declined = 0;
    // Bytes of all inputs that got a block.
    qint64 inputBytes = 0;
    // Files left out because cleaning them would be unsafe (their output is an input of the
    // batch, or a name that cannot be written into an argument file); each is a problem.
    qint64 skipped = 0;
    // One log line per skipped file.
    QStringList problemLines;
    QString firstFileFolder;
};

// Builds one argument block per file. askOverwrite is asked at most once, the first time an
// output exists, unless options.bAutoRun answers yes beforehand; yes deletes existing
// outputs, no keeps them and leaves those blocks empty.
ArgumentBlocks BuildArgumentBlocks(const clsListEmu& fileList, const CleanOptions& options,
                                   const QString& programFolder, const std::function<bool()>& askOverwrite);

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

// True when text cannot be one line of an argument file.
bool HoldsLineBreak(const QString& text);
