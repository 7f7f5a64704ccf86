#pragma once

#include <QString>

#include <memory>
#include <optional>

// Where the window's settings are read from and written to. The window only ever asks for
// one key at a time; a failure (std::nullopt, false) skips that key.
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;
    virtual std::optional<QString> Read(const QString& key, const QString& defaultValue) = 0;
    virtual bool Write(const QString& key, const QString& value) = 0;
};

// The program's own store: settings.ini in programFolder in portable mode, the per-user
// store otherwise, always under application "Corvane", section "Pelaro".
class StoreSettingsBackend : public SettingsBackend
{
public:
    explicit StoreSettingsBackend(const QString& programFolder);
    std::optional<QString> Read(const QString& key, const QString& defaultValue) override;
    bool Write(const QString& key, const QString& value) override;

private:
    QString m_iniFile;
};
