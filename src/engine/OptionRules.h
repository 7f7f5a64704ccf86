#pragma once

#include "engine/CleanOptions.h"
#include "engine/CleaningPlan.h"
#include "engine/Orientation.h"
#include "platform/Categories.h"

#include <QString>
#include <QStringList>

#include <vector>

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
// Whether the category lines remove everything a plain "-all=" removes (each row under "-all=" is
// removed, by its own box or its container's), the one case the native cleaners rebuild.
bool EverythingUnderAllRemoved(const CleanOptions& options);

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
// "12.57"), to be appended to CategoryArguments: content credentials (JUMBF) as a group, once it
// can delete them (ExifToolCan), which "All supported" and the Other box ask for.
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
