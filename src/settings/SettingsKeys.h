#pragma once

#include "settings/SettingsRecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class SettingsBackend;

// How a key's text is stored, and checked when it is read back. A text that fails the check
// leaves the member as it was.
enum class SettingKind
{
    Check,       // a check box: "0" or "1"
    Index,       // the selected button of an option group: 0 .. lastIndex
    Text,        // taken as it is
    Folder,      // taken only while a file or folder of that name exists
    Boolean,     // "True" or "False" (a number reads as false when 0)
    Twips,       // a window position in twips
    WholeNumber, // any whole number
};

// One row of the key table: the key, how it is stored, and the member of SettingsRecord it
// feeds (exactly one of the member pointers, or the category, is set, the one that fits kind).
struct SettingKey
{
    QString key;
    SettingKind kind = SettingKind::Text;
    bool SettingsRecord::*flag = nullptr;
    // A category box, kept in SettingsRecord::categories (a Check row).
    CategoryBox category = kNoBox;
    int SettingsRecord::*number = nullptr;
    QString SettingsRecord::*text = nullptr;
    std::optional<double> SettingsRecord::*twips = nullptr;
    int lastIndex = 0;
};

// Every key Pelaro stores, in the order they are read.
const std::vector<SettingKey>& SettingKeys();

// The keys in the order the window writes them when it closes.
const QStringList& SaveOrder();

// Reads every key in load order into a first-run record; a key that cannot be read or does not
// pass its check keeps the record's first-run value (a remembered folder stays empty).
// picturesFolder is the default of the remembered folders.
SettingsRecord LoadSettings(SettingsBackend& store, const QString& picturesFolder);

// What a save step did.
struct SaveOutcome
{
    // Why the store could not be written at all (empty when it was): the old settings stay.
    QString error;
};

// Writes every key in save order; a key that cannot be written is skipped and the rest are still
// written.
SaveOutcome SaveSettings(const SettingsRecord& record, SettingsBackend& store);

// Stored forms: whole numbers as plain decimals, Booleans as True or False.
QString ToText(int value);
std::optional<int> ParseWholeNumber(const QString& text);
std::optional<bool> ParseBoolean(const QString& text);
