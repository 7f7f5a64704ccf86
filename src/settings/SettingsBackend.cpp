/*
 * Reads and writes Pelaro's settings either in settings.ini in the given program folder (portable
 * mode) or in Qt's native per-user store under kApp and kSection. The base SettingsBackend's
 * ReadAll and WriteAll call Read and Write once per key; StoreSettingsBackend overrides them to
 * load or open the store once for a whole batch. Results come back in the order of the keys given:
 * an empty optional for a value that could not be read, false for one not written. IsPortableMode
 * is asked on each call, so the store is chosen afresh every time.
 */
#include "settings/SettingsBackend.h"

#include "settings/SettingsStore.h"

#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

const QString kApp = QStringLiteral("Corvane");
const QString kSection = QStringLiteral("Pelaro");

} // namespace

std::vector<std::optional<QString>> SettingsBackend::ReadAll(const std::vector<KeyText>& keysAndDefaults)
{
    std::vector<std::optional<QString>> values;
    values.reserve(keysAndDefaults.size());
    for (const KeyText& key : keysAndDefaults)
        values.push_back(Read(key.first, key.second));
    return values;
}

std::vector<bool> SettingsBackend::WriteAll(const std::vector<KeyText>& values, QString*)
{
    std::vector<bool> written;
    written.reserve(values.size());
    for (const KeyText& value : values)
        written.push_back(Write(value.first, value.second));
    return written;
}

// The ini file is named from the program folder the window was given rather than from the
// running executable, so a test can run a portable window out of a folder of its own.
StoreSettingsBackend::StoreSettingsBackend(const QString& programFolder)
    : m_iniFile(QDir(programFolder).filePath(QStringLiteral("settings.ini")))
{
}

std::optional<QString> StoreSettingsBackend::Read(const QString& key, const QString& defaultValue)
{
    if (IsPortableMode())
        return ReadIniValue(m_iniFile, kSection, key, defaultValue);
    return ReadSetting(kApp, kSection, key, defaultValue);
}

bool StoreSettingsBackend::Write(const QString& key, const QString& value)
{
    if (IsPortableMode())
        return WriteIniValue(m_iniFile, kSection, key, value);
    return WriteSetting(kApp, kSection, key, value);
}

std::vector<std::optional<QString>> StoreSettingsBackend::ReadAll(const std::vector<KeyText>& keysAndDefaults)
{
    std::vector<std::optional<QString>> values;
    values.reserve(keysAndDefaults.size());
    if (IsPortableMode()) {
        IniFile file;
        bool tooLarge = false;
        const bool loaded = file.Load(m_iniFile, &tooLarge);
        // A too-large file only adds a warning here; what comes back still depends on loaded.
        if (tooLarge)
            qWarning().noquote() << SettingsFileTooLargeForReading(m_iniFile);
        for (const KeyText& key : keysAndDefaults)
            values.push_back(loaded ? file.Value(kSection, key.first).value_or(key.second)
                                    : std::optional<QString>());
        return values;
    }
    // When the store is no regular file or too large, every key gets an empty optional, one per
    // key asked for.
    if (NativeStoreIsNoFile(kApp, kSection))
        return std::vector<std::optional<QString>>(keysAndDefaults.size());
    if (NativeStoreIsTooLarge(kApp, kSection)) {
        qWarning().noquote() << SettingsFileTooLargeForReading(NativeStoreFile(kApp, kSection));
        return std::vector<std::optional<QString>>(keysAndDefaults.size());
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kApp, kSection);
    // The status is taken once before any value is read; a store that failed to open yields empty
    // optionals for every key rather than defaults.
    const bool ok = settings.status() == QSettings::NoError;
    settings.beginGroup(kSection);
    for (const KeyText& key : keysAndDefaults) {
        const QVariant value = settings.value(key.first);
        // An invalid QVariant means the key is absent, so its default is used.
        values.push_back(!ok ? std::optional<QString>() : value.isValid() ? value.toString() : key.second);
    }
    return values;
}

std::vector<bool> StoreSettingsBackend::WriteAll(const std::vector<KeyText>& values, QString* error)
{
    // Every entry starts false, so each early return reports nothing written.
    std::vector<bool> written(values.size(), false);
    if (IsPortableMode()) {
        IniFile file;
        bool tooLarge = false;
        // A load failure reports too large before anything else, then tells a special file apart
        // from one that merely cannot be read.
        if (!file.Load(m_iniFile, &tooLarge)) {
            if (error && tooLarge)
                *error = SettingsFileTooLargeForWriting(m_iniFile);
            else if (error)
                *error = (Platform::IsSpecialFile(m_iniFile)
                              ? QCoreApplication::translate("Settings", "%1 is not a regular file")
                              : QCoreApplication::translate("Settings", "%1 cannot be read"))
                             .arg(QDir::toNativeSeparators(m_iniFile));
            return written;
        }
        for (size_t i = 0; i < values.size(); ++i)
            written[i] = file.Set(kSection, values[i].first, values[i].second);
        // When Save fails every entry is set false, including those Set accepted, since none of
        // them reached the file.
        if (!file.Save(m_iniFile, error))
            std::fill(written.begin(), written.end(), false);
        return written;
    }
    if (NativeStoreIsNoFile(kApp, kSection)) {
        if (error)
            *error = QCoreApplication::translate("Settings", "the settings store is not a regular file");
        return written;
    }
    if (NativeStoreIsTooLarge(kApp, kSection)) {
        if (error)
            *error = SettingsFileTooLargeForWriting(NativeStoreFile(kApp, kSection));
        return written;
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kApp, kSection);
    settings.beginGroup(kSection);
    for (size_t i = 0; i < values.size(); ++i)
        settings.setValue(values[i].first, values[i].second);
    settings.endGroup();
    // sync writes now, so the status checked next reflects this write.
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        // The native store marks all values written or none.
        std::fill(written.begin(), written.end(), true);
    } else if (error) {
        *error = QCoreApplication::translate("Settings", "the settings in %1 cannot be written")
                     .arg(settings.fileName());
    }
    return written;
}
