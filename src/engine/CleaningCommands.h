#pragma once

#include "engine/CleanOptions.h"
#include "engine/CleaningPlan.h"
#include "engine/ExifToolCommand.h"

#include <QString>
#include <QStringList>

#include <vector>

// Where the cleaned copies of one run are written before they are moved into place. ExifTool
// never writes under an output's final name, nor beside an original it replaces: a copy it
// could not finish (a crash, a full disk) can never pass for a cleaned file, and an old output
// or an original is replaced only by a complete new one. Each copy goes into the run's private
// staging folder (StagingFolders) inside the folder of its final place, under a name no longer
// than the input's, so the move into place is a rename on the same file system.
class StagingNames
{
public:
    // tag is unique to the run (letters and digits); workFolder is the user's private folder,
    // the last resort for outputs whose folder ExifTool cannot be given a name in.
    StagingNames(QString tag, QString workFolder);

    // The -o pattern that gives every file of a batch command its staging name; file is one of
    // the command's files.
    QString Pattern(const CleanOptions& options, const PlannedFile& file) const;
    // The staging name the pattern gives file, or empty when the pattern cannot stand for it
    // (a name without a proper extension, an output folder holding "%", an output renamed to
    // avoid a clash): such a file gets a command of its own.
    QString BatchName(const CleanOptions& options, const PlannedFile& file) const;
    // The staging name for a file that has a command of its own; serial keeps names apart.
    // Empty when there is no place ExifTool can be given (the work folder holds "%" too).
    QString SingleName(const PlannedFile& file, int serial) const;

private:
    QString m_tag;
    QString m_workFolder;
};

// One file of a cleaning command: the task it belongs to and where ExifTool writes its copy
// (empty when ExifTool overwrites the original).
struct CommandFile
{
    int task = -1;
    QString written;
};

// A cleaning command as the run sends it, with the file ExifTool lists the files it could not
// clean in.
struct CleaningCommand
{
    ExifToolCommand command;
    std::vector<CommandFile> files;
    QString errorsFile;
};

// The command that cleans inputs (in this order, with their sizes) with one shared -o argument
// (a pattern, an exact staging name, or empty for overwriting the originals).
ExifToolCommand MakeCleaningCommand(const QStringList& categories, bool overwrite,
                                    const QString& outputArgument, const QStringList& inputs,
                                    const std::vector<qint64>& bytes, const QString& errorsFile);
