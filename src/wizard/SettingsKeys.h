#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class SettingsBackend;
class frmMain;

// Everything the main window remembers between runs: one row per key with its default, how
// a stored text is checked and applied, what is saved, and where the key comes in the save
// order. Loading and saving are one loop each over this table.
struct SettingKey
{
    QString key;
    // The text handed to the store as the default; computed when the key is read.
    std::function<QString(frmMain&)> defaultValue;
    // Applies a stored text; false when the text does not pass the key's check (the key is
    // then skipped and the control keeps its state).
    std::function<bool(frmMain&, const QString&)> load;
    // The text to store, or nothing (an option group with no button selected).
    std::function<std::optional<QString>(frmMain&)> save;
    int saveRank = 0;
};

// The 35 keys in load order.
const std::vector<SettingKey>& SettingKeys();
// The keys in the order the unload step writes them.
QStringList KeysInSaveOrder();

// Reads and applies every key in load order; a failing read or check skips that key only.
void LoadSettings(frmMain& window, SettingsBackend& store);
// Writes every key in save order; a failing write skips that key only. Returns the number
// of keys written.
int SaveSettings(frmMain& window, SettingsBackend& store);

// Stored forms: whole numbers as plain decimals, Booleans as True or False.
std::optional<int> ParseWholeNumber(const QString& text);
std::optional<bool> ParseBoolean(const QString& text);
