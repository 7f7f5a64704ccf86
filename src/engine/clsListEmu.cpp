/*
 * Keeps texts with selection flags in a vector whose first m_count positions are the items and the
 * rest spare storage. Every removal resets the freed positions to empty records, so a position
 * reused by AddItem starts unselected. Accessors check the item number first, and sorting compares
 * with a case-insensitive QCollator and moves only texts.
 */
#include "engine/clsListEmu.h"

#include <QCollator>

#include <limits>

void clsListEmu::CheckItemNumber(int lngItemNumber) const
{
    if (lngItemNumber < 0 || lngItemNumber >= m_count)
        throw std::out_of_range("clsListEmu: item number " + std::to_string(lngItemNumber) +
                                " is out of range (the list holds " + std::to_string(m_count) + " items)");
}

bool clsListEmu::Selected(int lngItemNumber) const
{
    CheckItemNumber(lngItemNumber);
    return m_items[static_cast<size_t>(lngItemNumber)].selected;
}

void clsListEmu::Selected(int lngItemNumber, bool bSelected)
{
    CheckItemNumber(lngItemNumber);
    m_items[static_cast<size_t>(lngItemNumber)].selected = bSelected;
}

QString clsListEmu::List(int lngItemNumber) const
{
    CheckItemNumber(lngItemNumber);
    return m_items[static_cast<size_t>(lngItemNumber)].text;
}

void clsListEmu::List(int lngItemNumber, const QString& sText)
{
    CheckItemNumber(lngItemNumber);
    m_items[static_cast<size_t>(lngItemNumber)].text = sText;
}

int clsListEmu::Find(const QString& sFind) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_items[static_cast<size_t>(i)].text == sFind)
            return i;
    }
    return -1;
}

void clsListEmu::RemoveItem(int lngItemNumber)
{
    CheckItemNumber(lngItemNumber);
    // Moves each later item down by one: removing item 1 of items 0 to 4 moves items 2, 3 and 4 to
    // 1, 2 and 3. The storage size stays the same.
    for (int i = lngItemNumber; i < m_count - 1; ++i)
        m_items[static_cast<size_t>(i)] = std::move(m_items[static_cast<size_t>(i) + 1]);
    // The former last record stays in storage outside the list, as a plain empty one.
    m_items[static_cast<size_t>(m_count) - 1] = Item();
    --m_count;
}

void clsListEmu::AddItem(const QString& txtItem)
{
    // Checking before the increment keeps m_count from overflowing past int's maximum.
    if (m_count == std::numeric_limits<int>::max())
        throw std::overflow_error("clsListEmu: the list is full");
    ++m_count;
    // Storage grows only when the new count passes it: with 100 positions, the 101st item makes it
    // 200.
    if (static_cast<size_t>(m_count) > m_items.size())
        m_items.resize(m_items.size() + GrowthStep);
    // Only the text is written: the flag of the position stays as it was.
    m_items[static_cast<size_t>(m_count) - 1].text = txtItem;
}

void clsListEmu::Clear()
{
    // Swapping with an empty vector gives back the capacity, which clear() alone would keep.
    std::vector<Item>().swap(m_items);
    m_count = 0;
}

void clsListEmu::RemoveSelected()
{
    size_t kept = 0;
    // Unselected items are packed in order at the front. kept never passes i, so each move targets
    // a position already read.
    for (size_t i = 0; i < static_cast<size_t>(m_count); ++i) {
        if (!m_items[i].selected) {
            if (kept != i)
                m_items[kept] = std::move(m_items[i]);
            ++kept;
        }
    }
    // Resetting the tail keeps the positions past the count as empty records.
    for (size_t i = kept; i < static_cast<size_t>(m_count); ++i)
        m_items[i] = Item();
    m_count = static_cast<int>(kept);
}

void clsListEmu::ShellSort()
{
    Sort(false);
}

void clsListEmu::ShellSort_Descending()
{
    Sort(true);
}

void clsListEmu::Sort(bool descending)
{
    if (m_count < 2)
        return;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    // Knuth's gaps 1, 4, 13, 40 ...; start with the first one above the count.
    long long h = 0;
    // h is long long so that 3 * h + 1 cannot overflow int for a count near its maximum. A count
    // of 10 climbs 1, 4, 13 and stops at 13, so the passes then run with gaps 4 and 1.
    do
        h = 3 * h + 1;
    while (h <= m_count);

    // Positions are 1-based here, as the gap arithmetic is easiest to read that way.
    auto text = [this](long long position) -> QString& {
        return m_items[static_cast<size_t>(position - 1)].text;
    };
    do {
        h /= 3;
        for (long long i = h + 1; i <= m_count; ++i) {
            // t is a copy because text(i) is overwritten as texts shift up by h.
            QString t = text(i);
            long long j = i;
            while (j > h) {
                const int order = collator.compare(text(j - h), t);
                // In descending order, texts that compare equal also shift, so their order among
                // themselves may change.
                const bool move = descending ? order <= 0 : order > 0;
                if (!move)
                    break;
                text(j) = text(j - h);
                j -= h;
            }
            text(j) = t;
        }
    } while (h > 1);
}
