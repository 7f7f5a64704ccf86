/*
 * Maps every stored settings key to a member of SettingsRecord and converts between the record and
 * the stored texts. Each SettingKey row holds a member pointer (or a category box) and a kind.
 * LoadSettings sends the store one list of (key, default) pairs in table order, then passes each
 * returned text through Apply, which checks it against its kind. SaveSettings walks SaveOrder,
 * finds each key's row, turns the member into text with StoredText and writes the whole list in
 * one call. Both the table and SaveOrder splice the category boxes in after chkCleanAll, so both
 * lists hold the same keys.
 */
#include "settings/SettingsKeys.h"

#include "settings/SettingsBackend.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// A Check row keeps its state in a bool member through flag; a category row (Category below)
// leaves flag null and sets category instead, and Ticked and SetTicked pick between the two by
// testing category against kNoBox.
SettingKey Check(const char* key, bool SettingsRecord::*member)
{
    SettingKey row{QString::fromLatin1(key), SettingKind::Check};
    row.flag = member;
    return row;
}

SettingKey Category(const CategoryRule& rule)
{
    SettingKey row{QString::fromLatin1(rule.objectName), SettingKind::Check};
    row.category = rule.box;
    return row;
}

// lastIndex is the highest index Apply accepts: optOutputMode with 3 takes "0" to "3", while "4"
// or "-1" is refused and the member keeps its value.
SettingKey Index(const char* key, int SettingsRecord::*member, int lastIndex)
{
    SettingKey row{QString::fromLatin1(key), SettingKind::Index};
    row.number = member;
    row.lastIndex = lastIndex;
    return row;
}

// Text and Folder rows share the text member; only Apply treats them differently, taking a Folder
// text only when that path exists.
SettingKey Text(const char* key, QString SettingsRecord::*member, SettingKind kind = SettingKind::Text)
{
    SettingKey row{QString::fromLatin1(key), kind};
    row.text = member;
    return row;
}

SettingKey Boolean(const char* key, bool SettingsRecord::*member)
{
    SettingKey row{QString::fromLatin1(key), SettingKind::Boolean};
    row.flag = member;
    return row;
}

// An empty optional means no position yet, so StoredText gives nothing and SaveSettings writes no
// key for it.
SettingKey Twips(const char* key, std::optional<double> SettingsRecord::*member)
{
    SettingKey row{QString::fromLatin1(key), SettingKind::Twips};
    row.twips = member;
    return row;
}

SettingKey WholeNumber(const char* key, int SettingsRecord::*member)
{
    SettingKey row{QString::fromLatin1(key), SettingKind::WholeNumber};
    row.number = member;
    return row;
}

using R = SettingsRecord;

// The table's order is the load order, and LoadSettings relies on it to pair each read result with
// its row.
std::vector<SettingKey> BuildTable()
{
    std::vector<SettingKey> table = {
        Index("optOutputMode", &R::optOutputMode, 3),
        Text("txtOutput", &R::txtOutput),
        Text("txtPrefix", &R::txtPrefix),
        Text("txtSuffix", &R::txtSuffix),
        Text("sLastDir", &R::sLastDir, SettingKind::Folder),
        Text("sLastAddDir", &R::sLastAddDir, SettingKind::Folder),
        Boolean("bFontSizeWarningShown", &R::bFontSizeWarningShown),
        Twips("Left", &R::Left),
        Twips("Top", &R::Top),
        Check("chkCleanAll", &R::chkCleanAll),
        Check("chkResetFileDates", &R::chkResetFileDates),
        Check("chkSkipReadyPage", &R::chkSkipReadyPage),
        Text("SetDate_Year", &R::SetDate_Year),
        Text("SetDate_Month", &R::SetDate_Month),
        Text("SetDate_Day", &R::SetDate_Day),
        Text("SetDate_Hour", &R::SetDate_Hour),
        Text("SetDate_Min", &R::SetDate_Min),
        Text("SetDate_Sec", &R::SetDate_Sec),
        Index("SetDate_Mode", &R::SetDate_Mode, 1),
        // The hidden box is stored under its own name plus "2".
        Check("chkIgnoreMinorWarnings2", &R::chkIgnoreMinorWarnings),
        Check("chkDeleteFileOnFail", &R::chkDeleteFileOnFail),
        Index("optProcessingFail", &R::optProcessingFail, 1),
        Text("txtProcessingFailFolder", &R::txtProcessingFailFolder),
        WholeNumber("resizableWindow", &R::resizableWindow),
        Check("chkKeepOrientation", &R::chkKeepOrientation),
        Index("optRename", &R::optRename, 2),
        Index("optSideFiles", &R::optSideFiles, 2),
    };
    // The category boxes come right after "All supported", as their rows order them.
    auto at = std::find_if(table.begin(), table.end(),
                           [](const SettingKey& row) { return row.key == QLatin1String("chkCleanAll"); }) +
              1;
    // insert returns an iterator to the new row, and the +1 steps past it, so the boxes keep their
    // rule order: with rules A and B the rows become chkCleanAll, A, B, chkResetFileDates. at is
    // taken from insert's result because inserting invalidates the old iterator.
    for (const CategoryRule* rule : CategoryRulesInSettingsOrder())
        at = table.insert(at, Category(*rule)) + 1;
    return table;
}

// A linear search by exact key. Every key in SaveOrder must have a row in the table, since no row
// is found otherwise.
const SettingKey& Row(const QString& key)
{
    for (const SettingKey& row : SettingKeys()) {
        if (row.key == key)
            return row;
    }
    Q_UNREACHABLE();
}

// The state of a check box row, in its member or among the category boxes.
bool Ticked(const SettingKey& row, const SettingsRecord& record)
{
    return row.category != kNoBox ? record.categories.Has(row.category) : record.*row.flag;
}

void SetTicked(const SettingKey& row, bool ticked, SettingsRecord& record)
{
    if (row.category != kNoBox)
        record.categories.Set(row.category, ticked);
    else
        record.*row.flag = ticked;
}

// The text a key is stored as; nothing for a value that has none (no position yet, no button
// selected).
std::optional<QString> StoredText(const SettingKey& row, const SettingsRecord& record)
{
    // A negative Index means no button is selected and gives nothing, while WholeNumber writes
    // negatives as they are. Twips uses QString::number's default six significant digits, so 1440
    // is stored as "1440".
    switch (row.kind) {
    case SettingKind::Check:
        return ToText(Ticked(row, record) ? 1 : 0);
    case SettingKind::Boolean:
        return record.*row.flag ? QStringLiteral("True") : QStringLiteral("False");
    case SettingKind::Index:
        if (record.*row.number < 0)
            return std::nullopt;
        return ToText(record.*row.number);
    case SettingKind::WholeNumber:
        return ToText(record.*row.number);
    case SettingKind::Text:
    case SettingKind::Folder:
        return record.*row.text;
    case SettingKind::Twips:
        if (!(record.*row.twips))
            return std::nullopt;
        return QString::number(*(record.*row.twips));
    }
    // Reached only for a kind value outside the enum.
    return std::nullopt;
}

// Applies a stored text to the record; false when it does not pass the key's check.
bool Apply(const SettingKey& row, const QString& text, SettingsRecord& record)
{
    // Text is trimmed before parsing, so " 1 " ticks the box; "2" or "yes" is refused and the box
    // keeps its first-run state.
    switch (row.kind) {
    case SettingKind::Check: {
        const std::optional<int> state = ParseWholeNumber(text);
        if (!state || (*state != 0 && *state != 1))
            return false;
        SetTicked(row, *state == 1, record);
        return true;
    }
    case SettingKind::Boolean: {
        const std::optional<bool> value = ParseBoolean(text);
        if (!value)
            return false;
        record.*row.flag = *value;
        return true;
    }
    case SettingKind::Index: {
        const std::optional<int> index = ParseWholeNumber(text);
        if (!index || *index < 0 || *index > row.lastIndex)
            return false;
        record.*row.number = *index;
        return true;
    }
    case SettingKind::WholeNumber: {
        const std::optional<int> value = ParseWholeNumber(text);
        if (!value)
            return false;
        record.*row.number = *value;
        return true;
    }
    // Any text is taken, the empty one too.
    case SettingKind::Text:
        record.*row.text = text;
        return true;
    case SettingKind::Folder:
        // A remembered folder is taken only while it still exists (a removed drive, a
        // deleted folder).
        if (text.isEmpty() || !QFileInfo::exists(text))
            return false;
        record.*row.text = text;
        return true;
    case SettingKind::Twips: {
        bool ok = false;
        const double twips = text.trimmed().toDouble(&ok);
        // Refuses NaN, infinities and anything beyond a billion twips: "2e12" leaves the member
        // without a position.
        if (!ok || !std::isfinite(twips) || std::abs(twips) > 1e9)
            return false;
        record.*row.twips = twips;
        return true;
    }
    }
    return false;
}

} // namespace

const std::vector<SettingKey>& SettingKeys()
{
    // Built once, on the first call; later calls return the same vector, so references and indexes
    // into it stay valid.
    static const std::vector<SettingKey> table = BuildTable();
    return table;
}

const QStringList& SaveOrder()
{
    // The write order differs from the table order (Left and Top come after chkResetFileDates
    // here), but both lists name the same keys.
    static const QStringList order = [] {
        QStringList keys = {
            QStringLiteral("optOutputMode"),
            QStringLiteral("txtOutput"),
            QStringLiteral("txtPrefix"),
            QStringLiteral("txtSuffix"),
            QStringLiteral("sLastDir"),
            QStringLiteral("sLastAddDir"),
            QStringLiteral("bFontSizeWarningShown"),
            QStringLiteral("chkCleanAll"),
            QStringLiteral("chkResetFileDates"),
            QStringLiteral("Left"),
            QStringLiteral("Top"),
            QStringLiteral("chkSkipReadyPage"),
            QStringLiteral("resizableWindow"),
            QStringLiteral("chkDeleteFileOnFail"),
            QStringLiteral("chkIgnoreMinorWarnings2"),
            QStringLiteral("optProcessingFail"),
            QStringLiteral("txtProcessingFailFolder"),
            QStringLiteral("SetDate_Year"),
            QStringLiteral("SetDate_Month"),
            QStringLiteral("SetDate_Day"),
            QStringLiteral("SetDate_Hour"),
            QStringLiteral("SetDate_Min"),
            QStringLiteral("SetDate_Sec"),
            QStringLiteral("SetDate_Mode"),
            QStringLiteral("chkKeepOrientation"),
            QStringLiteral("optRename"),
            QStringLiteral("optSideFiles"),
        };
        // The category boxes right after "All supported", as in the key table.
        qsizetype at = keys.indexOf(QStringLiteral("chkCleanAll")) + 1;
        // at++ puts each box after the one before it, in the same order BuildTable gives them.
        for (const CategoryRule* rule : CategoryRulesInSettingsOrder())
            keys.insert(at++, QString::fromLatin1(rule->objectName));
        return keys;
    }();
    return order;
}

SettingsRecord LoadSettings(SettingsBackend& store, const QString& picturesFolder)
{
    // Each key's default is the text of its first-run value, so a key the store lacks reads back
    // as that value. A first-run Index of -1 would give an empty default, which Apply refuses.
    const SettingsRecord firstRun;
    SettingsRecord record;
    // The remembered folders start empty: only a stored (or default) folder that exists fills
    // them.
    record.sLastDir.clear();
    record.sLastAddDir.clear();
    std::vector<SettingsBackend::KeyText> keys;
    for (const SettingKey& row : SettingKeys()) {
        // A folder's default is picturesFolder, which Apply takes only while it exists; an empty
        // picturesFolder leaves both folders empty.
        const QString defaultText =
            row.kind == SettingKind::Folder ? picturesFolder : StoredText(row, firstRun).value_or(QString());
        keys.emplace_back(row.key, defaultText);
    }
    const std::vector<std::optional<QString>> texts = store.ReadAll(keys);
    // texts[i] belongs to SettingKeys()[i] because keys was built in table order. If the store
    // returns fewer results, the rows after them keep their first-run values. Apply's false is
    // ignored, because a refused text leaves the member untouched.
    for (size_t i = 0; i < keys.size() && i < texts.size(); ++i) {
        if (texts[i])
            Apply(SettingKeys()[i], *texts[i], record);
    }
    return record;
}

SaveOutcome SaveSettings(const SettingsRecord& record, SettingsBackend& store)
{
    std::vector<SettingsBackend::KeyText> values;
    for (const QString& key : SaveOrder()) {
        // A key with nothing to store is left out of the list, so the store keeps whatever it held
        // for that key.
        if (const std::optional<QString> text = StoredText(Row(key), record))
            values.emplace_back(key, *text);
    }
    SaveOutcome outcome;
    // The per-key results of WriteAll are dropped; only the store-wide error reaches the caller.
    store.WriteAll(values, &outcome.error);
    return outcome;
}

QString ToText(int value)
{
    return QString::number(value);
}

std::optional<int> ParseWholeNumber(const QString& text)
{
    bool ok = false;
    // Decimal after trimming; toInt fails, and so gives nothing, on an empty text or a value
    // outside int.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolean(const QString& text)
{
    const QString trimmed = text.trimmed();
    // "true" and "FALSE" match in any case. Any other text is read as a number: "0" and "0.0" give
    // false, "-1" gives true, and "abc" gives nothing.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0.0;
}
