#pragma once

// The one place where Windows and POSIX differ. Everything above this layer calls these
// functions and never tests the operating system itself.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Platform {

// True on Windows, where the Windows, system and program files folders exist.
bool IsWindows();

// The folder that holds the running program (ExifTool, settings.ini and PORTABLE live there).
QString ProgramFolder();

// ExifTool's file name on this platform ("exiftool.exe" on Windows, "exiftool" elsewhere).
QString ExifToolFileName();

// Arguments ExifTool needs before anything else so that the file names Pelaro hands it (UTF-8)
// reach the file system unchanged: on Windows it would read them in the ANSI code page.
QStringList ExifToolCharsetArguments();

// A version record as the Windows version tests want it: platform id 1 is the 95/98/ME
// family, 2 the NT family; ok is false when the version could not be read.
struct OsVersionRecord
{
    bool ok = false;
    int platformId = 0;
    int major = 0;
    int minor = 0;
};

// The running Windows version; a record with ok == false on every other system.
OsVersionRecord CurrentOsVersion();

// A text value from the Windows registry (root "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER");
// empty when it is missing, not a text, or the system has no registry.
QString ReadRegistryText(const QString& root, const QString& subKey, const QString& valueName);

// A per-user folder that only this user can write, created on demand; empty when it cannot
// be made private.
QString PrivateTempFolder();

// True when the file system would treat the two absolute paths as the same file name:
// case-insensitively on Windows, exactly elsewhere.
bool SameFileName(const QString& a, const QString& b);

// Characters a file name cannot hold on this system besides the folder separators and control
// characters (Windows refuses < > : " | ? *).
QString ForbiddenFileNameCharacters();

// A key under which two paths are equal exactly when the file system would take them for the
// same name (the absolute, clean path; case-folded on Windows).
QString FileNameKey(const QString& path);

// How a file system spells one path in more than one way: on Windows a backslash and a slash
// both separate folders and letter case does not tell names apart; elsewhere neither holds.
struct PathSpelling
{
    bool slashesAlike = false;
    bool caseBlind = false;
};

// This system's spelling rules.
PathSpelling NativePathSpelling();

// A key under which two spellings of a path are equal exactly when spelling says they name the
// same file. The text is not made absolute or cleaned: it compares a path Pelaro handed
// ExifTool with the same path as ExifTool writes it back (on Windows with slashes for
// backslashes).
QString PathSpellingKey(const QString& path, PathSpelling spelling = NativePathSpelling());

// True when text ends with path, or with another spelling of it (see PathSpellingKey).
bool EndsWithPath(const QString& text, const QString& path, PathSpelling spelling = NativePathSpelling());

// The Windows folder, the program files folder and the user's network shortcuts folder;
// empty on systems that have none.
QString WindowsFolder();
QString ProgramFilesFolder();
QString NetworkShortcutsFolder();

// Sets the times of a file. Windows sets created, accessed and modified; other systems have
// no settable creation time and set accessed and modified. Read-only files keep their
// read-only state. Returns false when nothing could be set.
bool SetFileTimes(const QString& path, const QDateTime& created, const QDateTime& accessed,
                  const QDateTime& modified);

// Writes data to path, creating it (readable by this user only) when missing, replacing it
// (append false) or appending. Refuses to follow a symbolic link at path or to write into a
// file that belongs to another user or has other hard links, so a planted link in a shared
// folder cannot redirect the write. True when everything was written.
bool WriteOwnFile(const QString& path, const QByteArray& data, bool append);

// True when a window system is there to show windows on. Windows and macOS always have one;
// elsewhere it needs X11 or Wayland (a job from cron or over ssh has neither).
bool HasDisplay();

} // namespace Platform
