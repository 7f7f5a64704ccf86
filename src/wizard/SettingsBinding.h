#pragma once

#include "settings/SettingsRecord.h"

#include <QString>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class frmMain;

// The one place where the window's controls and values meet the settings record: the load step
// shows a record, the unload step and the cleaning run read one back. Each control kind is
// bound by one helper, so a new setting is one line here and one row in the key table.
class SettingsBinding
{
public:
    explicit SettingsBinding(frmMain& window);
    Q_DISABLE_COPY(SettingsBinding)

    // Shows record in the controls and the window's values, places the window (centred when the
    // record has no position, kept on the screen otherwise) and runs the reactions of the date
    // and failure boxes once, so their dependent controls match.
    void ToWindow(const SettingsRecord& record);
    // The record the controls and values hold now.
    SettingsRecord FromWindow() const;

private:
    struct CheckBinding
    {
        QCheckBox* box;
        bool SettingsRecord::*member;
        // Set instead of member for a category box.
        CategoryBox category = kNoBox;
    };
    struct TextBinding
    {
        QLineEdit* edit;
        QString SettingsRecord::*member;
    };
    struct GroupBinding
    {
        QButtonGroup* group;
        int SettingsRecord::*member;
    };
    struct ComboBinding
    {
        QComboBox* combo;
        int SettingsRecord::*member; // the entry's index
    };
    struct ValueBinding
    {
        QString* value;
        QString SettingsRecord::*member;
    };

    void PlaceWindow(const SettingsRecord& record);

    frmMain& m_window;
    std::vector<CheckBinding> m_checks;
    std::vector<TextBinding> m_texts;
    std::vector<GroupBinding> m_groups;
    std::vector<ComboBinding> m_combos;
    std::vector<ValueBinding> m_values;
};
