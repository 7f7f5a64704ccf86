#pragma once

// pelaro-cli's exit codes, as --help lists them.
enum CliExit
{
    kExitDone = 0,         // every file cleaned; check: nothing identifying found
    kExitProblems = 1,     // some files failed or were skipped; check: something identifying found
    kExitUsage = 2,        // usage error, ExifTool missing or too old, a run that could not start
    kExitInterrupted = 130 // stopped by Ctrl-C, SIGINT or SIGTERM (128 + SIGINT, as shells report it)
};
