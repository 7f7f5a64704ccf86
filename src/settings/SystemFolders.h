#pragma once

#include "platform/Platform.h"

#include <QString>

// The folders of the system and of the user, filled once at start-up. Folder fields end in
// the native separator; TempDir is TEMP unchanged (no separator added).
struct SystemFolders
{
    QString SystemDir;
    QString WindowsDir;
    QString ProgramFilesDir;
    QString SystemDrive;
    QString MyDocumentsDir;
    QString MyPicturesDir;
    QString NetHoodDir;
    QString TempDir;
};

// Shell folder numbers that GetShellFolderPath answers.
enum Csidl
{
    CSIDL_PERSONAL = 5,
    CSIDL_NETHOOD = 19,
    CSIDL_PROGRAM_FILES = 38,
    CSIDL_MYPICTURES = 39,
};

// The program-wide record, filled by GetSystemFolders in the load step.
SystemFolders& AppSystemFolders();

void GetSystemFolders(SystemFolders& folders);

// The path of a shell folder, or an empty text when the system has none of that kind.
QString GetShellFolderPath(int csidl);

// TEMP when it is set; otherwise a per-user folder that only this user can write.
QString ResolveTempDir();

// The folder for Pelaro's work files (the problem log, ExifTool's lists and argument files):
// a folder of this user's own inside TEMP (TEMP may be shared with other users), or the
// per-user folder when TEMP is not set. Empty, with error saying why, when none can be made
// safe.
QString WorkFolder(QString* error = nullptr);

// The version decisions are pure so they can be checked against any version record.
bool IsWin2000MeOrLater(const Platform::OsVersionRecord& version);
bool IsWindows7OrLater(const Platform::OsVersionRecord& version);
bool IsWin2000MeOrLater();
bool IsWindows7OrLater();

// root is "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER". Empty unless the value is a text.
QString ReadRegistryString(const QString& root, const QString& subKey, const QString& valueName);

// The file registered for the font "MS Sans Serif 8,10,12,14,18,24"; empty outside Windows.
QString GetSansSerifFontFile();
