#include "settings/SettingsBackend.h"

#include "settings/SettingsStore.h"

#include <QDir>

namespace {

const QString kApp = QStringLiteral("Corvane");
const QString kSection = QStringLiteral("Pelaro");

} // namespace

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
