#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The key/value store behind every setting. Installed mode keeps values in QSettings
// (the registry on Windows); portable mode, switched on by a file named PORTABLE beside the
// program, keeps them in settings.ini in the program folder. All values are text.
//
// Reads give std::nullopt and writes false when the store itself fails (a file that cannot
// be created, read or replaced); callers skip that one key and go on.

// Decides portable mode once, from the marker file in programFolder (a folder of that name
// does not count). Later calls change nothing until ResetPortableModeForTesting.
void InitPortableMode(const QString& programFolder);
void InitPortableMode();
bool IsPortableMode();
void ResetPortableModeForTesting();

// The settings.ini used in portable mode.
QString PortableSettingsFile();

// The largest settings file that is read: far more than Pelaro's settings ever take (a few
// kilobytes), and small enough that a file of another origin cannot hold up a start. A larger
// file is neither read nor replaced: the defaults are used and the file is left as it is.
constexpr qint64 kMaxSettingsFileBytes = qint64(8) * 1024 * 1024;

// What is said about a settings file larger than kMaxSettingsFileBytes, when it is read (the
// defaults are used) or would be written (it is left as it is).
QString SettingsFileTooLargeForReading(const QString& filePath);
QString SettingsFileTooLargeForWriting(const QString& filePath);

// The per-user store's file (empty on Windows, where it is the registry).
QString NativeStoreFile(const QString& appName, const QString& section);

// True when the per-user store's file is larger than kMaxSettingsFileBytes.
bool NativeStoreIsTooLarge(const QString& appName, const QString& section);

// True when the per-user store's file (not on Windows, where it is the registry) is there but
// is no regular file: QSettings would block for ever reading a FIFO planted there, so such a
// store is neither read nor written.
bool NativeStoreIsNoFile(const QString& appName, const QString& section);

std::optional<QString> ReadSetting(const QString& appName, const QString& section, const QString& key,
                                   const QString& defaultValue);
bool WriteSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

// A settings file in Pelaro's ini dialect, read once and changed in memory, so a load or save
// step parses the file once however many keys it touches.
class IniFile
{
public:
    // Reads the file, creating it empty when it is missing. False when it cannot be read;
    // tooLarge (when given) says whether that is because it is larger than
    // kMaxSettingsFileBytes.
    bool Load(const QString& filePath, bool* tooLarge = nullptr);
    // Takes text as the file's contents.
    void Parse(const QString& text);
    // The value of key in section, or nothing when the section does not hold it.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // Replaces the first matching key line in place or inserts a new one right under the section
    // header (adding the section at the end when missing). Refuses (false, nothing changed) a key
    // or value holding a line break, or a key that could not be read back.
    bool Set(const QString& section, const QString& key, const QString& value);
    // The whole file as it would be written: blank lines tidied, CR LF line ends.
    QString Text() const;
    // Replaces the file atomically with Text(). A read-only file is not replaced; a failed write
    // (a full disk) leaves the old file as it was. False, with error saying why, when not saved.
    bool Save(const QString& filePath, QString* error = nullptr) const;

private:
    qsizetype HeaderLine(const QString& section) const;

    QStringList m_lines;
};

// Pelaro's ini dialect. Section and key match case-insensitively, the first match wins, a
// line is a section header only when it begins with "[", and a key line is "key=value" with
// nothing around "=". The file is created empty when missing.
std::optional<QString> ReadIniValue(const QString& filePath, const QString& section, const QString& key,
                                    const QString& defaultValue);

// Replaces the first matching key line in place or inserts a new one right under the section
// header (adding the section at the end when missing), tidies blank lines, and rewrites the
// whole file atomically with CR LF line ends. Refuses (false, file unchanged) a key or value
// holding a line break, or a key that could not be read back, so no value can create,
// change or hide another key.
bool WriteIniValue(const QString& filePath, const QString& section, const QString& key, const QString& value);
