#pragma once

#include "platform/Platform.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <vector>

// One ExifTool command: every argument (one per line; files included) except -execute.
struct ExifToolCommand
{
    QStringList arguments;
    // The input files in the order ExifTool will process them (for progress counting and the
    // stall limit) and their sizes in bytes (same order; may be empty for commands that need no
    // per-file limit).
    QStringList files;
    std::vector<qint64> fileBytes;
};

// How one command ended and what ExifTool said while it ran.
struct ExifToolReply
{
    enum class Ending
    {
        // ExifTool ran the command to its end; status holds its exit status.
        Completed,
        // ExifTool ended (or was stopped at shutdown) while the command was in flight.
        Crashed,
        // ExifTool made no progress for too long and was stopped.
        Stalled,
        // ExifTool could not be started (or its argument file could not be written).
        NotStarted,
        // The command never reached ExifTool: cancelled, or refused because it was unsafe.
        NotSent
    };
    Ending ending = Ending::NotSent;
    // The command's exit status when Completed (0 ok, 1 errors, 2 all files failed a condition).
    int status = -1;
    // Its standard output (without the ready marker).
    QString output;
    // Its error output (without the status marker).
    QString errors;
    // Progress lines seen: when Crashed or Stalled, files[filesStarted - 1] was in hand.
    int filesStarted = 0;
    // The runner's own reason when not Completed.
    QString failureText;
};
Q_DECLARE_METATYPE(ExifToolReply)

// Which ExifTool to run, where, and how patient to be with it.
struct ExifToolSetup
{
    // ExifTool's path; empty means FindExifTool().
    QString program;
    // The folder ExifTool runs in; empty means the program folder.
    QString workingFolder;
    // How long ExifTool may go without a new progress line: this base, plus the time per
    // megabyte (1,000,000 bytes) of the file in hand (of all files for a command without
    // progress lines).
    int stallBaseMs = 120000;
    int stallMsPerMegabyte = 10000;
    // How long a stopped ExifTool has to end after terminate() before it is killed.
    int killGraceMs = 3000;
    // How long a shutdown lets ExifTool finish the command in hand and exit by itself.
    int shutdownWaitMs = 5000;
    // How long a worker's ExifTool may wait for its next command before it is asked to exit
    // (20 to 60 MB each); the next command starts a fresh one. 0: it waits as long as it takes.
    int idleRetireMs = 120000;
    // Options every command needs, sent with each one: by default those that let the file names
    // reach the file system unchanged (Platform::ExifToolCharsetArguments).
    QStringList everyCommand = Platform::ExifToolCharsetArguments();
    // Start ExifTool in a process group of its own, so a Ctrl-C typed at a terminal reaches only
    // the console program, which then stops its run and lets the file in hand finish; otherwise
    // ExifTool would be interrupted in the middle of it.
    bool ownProcessGroup = false;
};

// Why the command cannot be handed to ExifTool one argument per line (an argument holds a line
// break, or would end the command or the session early); empty when it can.
QString ExifToolRefusal(const ExifToolCommand& command);

// True when the arguments ask ExifTool for "======== FILE [i/n]" progress lines.
bool ExifToolHasProgressLines(const QStringList& arguments);

// How long ExifTool may now go without a new progress line, once filesStarted progress lines
// have been seen.
qint64 ExifToolStallLimitMs(const ExifToolCommand& command, bool progressLines, int filesStarted,
                            const ExifToolSetup& setup);

// The question for ExifTool's version ("-ver"), asked before ExifTool is trusted with files.
ExifToolCommand ExifToolVersionQuestion();

// Reads the reply to ExifToolVersionQuestion(): false when ExifTool did not answer it cleanly;
// otherwise version holds the answer as printed (maybe empty). failure says what went wrong.
bool ReadExifToolVersion(const ExifToolReply& reply, QString* version, QString* failure);
