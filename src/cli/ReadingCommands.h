#pragma once

struct CliRequest;

// "pelaro-cli show FILE": the file's metadata as the window's viewer shows it (ExifTool's
// "-a -G1 -s" listing without its first line), or ExifTool's JSON for it. Gives the exit code.
int RunShow(const CliRequest& request);

// "pelaro-cli check PATH...": the what-is-left check alone, judged by the boxes --remove (or
// --settings) gives, as a report or JSON Lines. Exit code 0 when no file holds identifying
// metadata that was not kept by choice and every file could be read, 1 otherwise.
int RunCheck(const CliRequest& request);

// "pelaro-cli --version": Pelaro's version and the ExifTool found, with its path and version.
int RunVersion();
