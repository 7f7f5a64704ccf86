#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

// Ordered in-memory list of texts, each with a selection flag, addressed by 0-based item
// numbers. Storage grows in steps of 100 positions and Clear gives it all back.
//
// An item number outside 0 .. ListCount() - 1 throws std::out_of_range (the list is left
// unchanged), so a caller's mistake is reported instead of reading a stale record.
class clsListEmu
{
public:
    static constexpr int GrowthStep = 100;

    bool Selected(int lngItemNumber) const;
    void Selected(int lngItemNumber, bool bSelected);

    QString List(int lngItemNumber) const;
    void List(int lngItemNumber, const QString& sText);

    // Item number of the first item that equals sFind exactly (case-sensitive), or -1.
    int Find(const QString& sFind) const;
    int ListCount() const { return m_count; }
    // Number of storage positions; always a multiple of GrowthStep.
    int AllocatedSize() const { return static_cast<int>(m_items.size()); }

    void RemoveItem(int lngItemNumber);
    void AddItem(const QString& txtItem);
    void Clear();

    // Removes every item whose flag is set, keeping the others in order; linear in the count.
    // Gives the same list as removing them one by one with RemoveItem.
    void RemoveSelected();

    // Shell sorts with a case-insensitive, locale-aware comparison. Only the texts move:
    // the flags stay at their positions.
    void ShellSort();
    void ShellSort_Descending();

private:
    struct Item
    {
        QString text;
        bool selected = false;
    };

    void CheckItemNumber(int lngItemNumber) const;
    void Sort(bool descending);

    std::vector<Item> m_items;
    int m_count = 0;
};
