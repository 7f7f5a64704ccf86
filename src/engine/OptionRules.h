#pragma once

#include "engine/CleanOptions.h"
#include "engine/CleaningPlan.h"
#include "engine/Orientation.h"

#include <QString>
#include <QStringList>

#include <vector>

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
// categories (the ExifTool lines, the check of what is left, the metadata page, the ready page,
// pelaro-cli's --remove) reads this table, so a new category is one new row.
struct CategoryRule
{
    CategoryBox box;
    // The box's objectName on the metadata page, which is also its settings key.
    const char* objectName;
    bool CleanOptions::*field;
    // Its name in pelaro-cli's --remove list.
    const char* cliName;
    // Its caption as the ready page names it (context "ReadySummary", without the shortcut).
    const char* caption;
    // Where the page shows it, in reading order (left to right, then down).
    int pageOrder;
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
    // The oldest ExifTool whose lines do what this row says.
    double sinceExifTool;
};

// Every category box, in the order their lines are written.
const std::vector<CategoryRule>& CategoryRules();
// The row of box; box must be one of the table's.
const CategoryRule& CategoryRuleFor(CategoryBox box);

// Whether the box counts as ticked: "All supported" stands for every box it covers.
bool CategoryTicked(const CleanOptions& options, CategoryBox box);
// Whether the category lines of options remove what box covers: it is ticked, or the box it
// lives in is.
bool CategoryRemoved(const CleanOptions& options, CategoryBox box);
// Whether the page lets the box be changed: not under "All supported", not while the box it
// lives in is ticked.
bool CategoryBoxEnabled(const CleanOptions& options, CategoryBox box);
// True when at least one box (or "All supported") is ticked.
bool AnyCategoryChosen(const CleanOptions& options);

// The ExifTool arguments that select what a run removes (the category lines, the orientation
// lines, then "-m" when minor warnings are ignored), without line ends.
QStringList CategoryArguments(const CleanOptions& options, int orientation = Orientation::Unknown);

// The lines that copy IFD0's Orientation back after the category lines removed Exif, when the
// orientation is to be kept; empty otherwise.
QStringList OrientationArguments(const CleanOptions& options, int orientation = Orientation::Unknown);

// The lines the kind of file at path needs beyond CategoryArguments, to be appended to them.
// A video keeps its position in QuickTime atoms (Keys, ItemList, UserData) and in XMP, which
// "-gps:all=" does not reach: the GPS box (and the Exif box, which takes GPS with it) removes
// those too. Empty for images.
QStringList KindArguments(const CleanOptions& options, const QString& path);

// The lines that depend on what the ExifTool at hand can do (exifToolVersion as it reports it,
// "12.57"), to be appended to CategoryArguments: from 12.64 on it deletes content credentials
// (JUMBF) as a group, which "All supported" and the Other box ask for.
QStringList VersionArguments(const CleanOptions& options, const QString& exifToolVersion);

// Why a run may not start with these options, as a fact each program words itself.
enum class RunBlock
{
    None,
    NoOutputFolder, // the folder mode with no folder typed (fewer than two characters)
    NoPrefix,
    NoSuffix,
    BadPrefix, // a prefix that is no plain part of a file name; detail says why
    BadSuffix,
    NoCategory, // no kind of metadata chosen for removal
};

struct RunCheck
{
    RunBlock block = RunBlock::None;
    // For BadPrefix and BadSuffix: what is wrong with it (NamePartProblem).
    QString detail;
    bool Ok() const { return block == RunBlock::None; }
};

// The output choice: a folder, prefix or suffix to write to, one that stays a part of a name.
RunCheck CheckOutput(const CleanOptions& options);
// The categories: at least one.
RunCheck CheckCategories(const CleanOptions& options);

// What a run does with one planned file.
enum class PlannedOutcome
{
    Clean,
    Skip,      // unsafe or impossible; skipReason says why
    Duplicate, // cleaned by an earlier entry
    Keep,      // its output exists and is not to be replaced
};

// The outcome of file when existing outputs are replaced (replace) or kept.
PlannedOutcome OutcomeOf(const PlannedFile& file, bool replace);
