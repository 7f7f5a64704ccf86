#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Where the window's settings are read from and written to. A load or save step reads or
// writes all its keys at once; a key that fails (std::nullopt, false) is skipped.
class SettingsBackend
{
public:
    using KeyText = std::pair<QString, QString>;

    virtual ~SettingsBackend() = default;
    virtual std::optional<QString> Read(const QString& key, const QString& defaultValue) = 0;
    virtual bool Write(const QString& key, const QString& value) = 0;

    // One value per key (key, default) in order. The default asks Read for each key.
    virtual std::vector<std::optional<QString>> ReadAll(const std::vector<KeyText>& keysAndDefaults);
    // Writes (key, value) in order; returns which were written. error says why the store as a
    // whole could not be written (a read-only or full file system), which fails every key.
    virtual std::vector<bool> WriteAll(const std::vector<KeyText>& values, QString* error);
};

// The program's own store: settings.ini in programFolder in portable mode, the per-user
// store otherwise, always under application "Corvane", section "Pelaro". Reading or writing
// all keys parses and writes the file once.
class StoreSettingsBackend : public SettingsBackend
{
public:
    explicit StoreSettingsBackend(const QString& programFolder);
    std::optional<QString> Read(const QString& key, const QString& defaultValue) override;
    bool Write(const QString& key, const QString& value) override;
    std::vector<std::optional<QString>> ReadAll(const std::vector<KeyText>& keysAndDefaults) override;
    std::vector<bool> WriteAll(const std::vector<KeyText>& values, QString* error) override;

private:
    QString m_iniFile;
};
