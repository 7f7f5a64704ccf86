#pragma once

#include <QStringList>

#include <vector>

// The metadata categories live in the lowest layer because every other one reads them: the
// settings store their boxes under the rows' keys, the engine writes the rows' ExifTool lines, the
// window shows the rows' boxes and pelaro-cli takes the rows' names.

// The category boxes of the metadata page as bits, so a rule can name every box that removes
// what it matches.
enum CategoryBox : unsigned
{
    kNoBox = 0,
    kBoxExif = 1u << 0,
    kBoxGps = 1u << 1,
    kBoxThumbnail = 1u << 2,
    kBoxXmp = 1u << 3,
    kBoxIptc = 1u << 4,
    kBoxIcc = 1u << 5,
    kBoxOther = 1u << 6,
    kBoxTiffIfd0 = 1u << 7,
    kBoxPhotoshop = 1u << 8,
    kBoxGeoTiff = 1u << 9,
    kBoxAdobeApp14 = 1u << 10,
};

// One category box and everything that follows from ticking it. Every place that deals with
// categories (the settings, the ExifTool lines, the check of what is left, the native cleaners,
// the metadata page, the ready page, pelaro-cli's --remove) reads this table, so a new category
// is one new row.
struct CategoryRule
{
    CategoryBox box;
    // The box's objectName on the metadata page, which is also its settings key.
    const char* objectName;
    // Ticked on a first run.
    bool byDefault;
    // Where its key comes among the category keys when the settings are read and written.
    int settingsOrder;
    // Its name in pelaro-cli's --remove list.
    const char* cliName;
    // Its caption on the metadata page, with the shortcut (context "MetadataPage").
    const char* boxCaption;
    // Its caption as the ready page names it (context "ReadySummary", without the shortcut).
    const char* caption;
    // Where the page shows it, in reading order (four to a line, left to right, then down).
    int pageOrder;
    // The information icon beside its box (picTooltip<icon>).
    int icon;
    // The box whose removal takes this category along (GPS and the thumbnail live in Exif, IPTC
    // in the Photoshop block); the page greys this box out while that one is ticked.
    CategoryBox insideOf;
    // "All supported" removes it.
    bool inAllSupported;
    // "-all=" removes it, so the "-all=" form keeps it by excluding it.
    bool underAll;
    // The lines that remove it when it is named one by one.
    QStringList remove;
    // The lines that keep it from an "-all=" (underAll rows).
    QStringList keep;
    // The lines that remove it although insideOf is kept from an "-all=".
    QStringList removeFromKept;
};

// Every category box, in the order their lines are written.
const std::vector<CategoryRule>& CategoryRules();
// The row of box; box must be one of the table's.
const CategoryRule& CategoryRuleFor(CategoryBox box);
// The rows in the order their settings keys are read and written.
std::vector<const CategoryRule*> CategoryRulesInSettingsOrder();
// The rows in the order the metadata page shows them.
std::vector<const CategoryRule*> CategoryRulesInPageOrder();

// Which category boxes are ticked: one bit per row of the table.
class CategoryFlags
{
public:
    // Every box clear.
    constexpr CategoryFlags() = default;
    // The boxes of a first run, as the rows say.
    static CategoryFlags Defaults();

    bool Has(CategoryBox box) const { return (m_bits & box) != 0; }
    void Set(CategoryBox box, bool ticked) { m_bits = ticked ? (m_bits | box) : (m_bits & ~unsigned(box)); }
    // True when at least one box is ticked.
    bool Any() const { return m_bits != 0; }

    bool operator==(const CategoryFlags& other) const { return m_bits == other.m_bits; }
    bool operator!=(const CategoryFlags& other) const { return m_bits != other.m_bits; }

private:
    unsigned m_bits = 0;
};
