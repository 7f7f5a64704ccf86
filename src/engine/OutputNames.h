#pragma once

#include <QString>

// How the cleaned copies are named. The numbers are stored in the settings (optRename) and
// named on pelaro-cli's command line (--rename).
enum class RenameMode
{
    Keep = 0,    // the original's name, with the prefix or suffix of the output mode
    Counter = 1, // "photo-0001", numbered in the order of the file list
    Random = 2,  // twelve random letters and digits that tell nothing
};
constexpr int kLastRenameMode = 2;

// The word pelaro-cli's --rename takes for mode ("keep", "counter", "random"), and back; -1 for
// a word that names no mode.
QString RenameModeName(int mode);
int RenameModeFromName(const QString& name);

// The base name (no extension) of the number-th file of a run, from 1: "photo-0001".
QString CounterBaseName(int number);

// A base name that reveals nothing about the picture: 12 characters of base32 (a-z, 2-7) from
// the system's cryptographic generator. Having no 0, 1, 8 or 9, it can never read as a date.
QString RandomBaseName();

// True when a file name holds a calendar date (year, month and day, with or without
// separators, and years 1900 to 2099), as cameras, phones and screenshot tools write the
// moment a picture was taken: "IMG_20250723_183512.jpg", "Screenshot 2026-01-03 at
// 21.14.55.png". A bare year or a plain counter is no date.
bool NameHoldsDate(const QString& fileName);
