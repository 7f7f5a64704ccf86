#include "engine/OptionRules.h"

#include "engine/ExifToolVersions.h"
#include "engine/ImageFiles.h"

namespace {

// Ticked as options say, with "All supported" standing for the boxes it covers.
bool Ticked(const CleanOptions& o, const CategoryRule& rule)
{
    return o.chkCleanAll ? rule.inAllSupported : o.categories.Has(rule.box);
}

} // namespace

bool CategoryTicked(const CleanOptions& options, CategoryBox box)
{
    return Ticked(options, CategoryRuleFor(box));
}

bool CategoryRemoved(const CleanOptions& options, CategoryBox box)
{
    for (const CategoryRule& rule : CategoryRules()) {
        if (rule.box == box)
            return Ticked(options, rule) ||
                   (rule.insideOf != kNoBox && CategoryTicked(options, rule.insideOf));
    }
    return false;
}

bool CategoryBoxEnabled(const CleanOptions& options, CategoryBox box)
{
    if (options.chkCleanAll)
        return false;
    const CategoryRule& rule = CategoryRuleFor(box);
    return rule.insideOf == kNoBox || !options.categories.Has(rule.insideOf);
}

bool AnyCategoryChosen(const CleanOptions& options)
{
    return options.chkCleanAll || options.categories.Any();
}

bool EverythingUnderAllRemoved(const CleanOptions& options)
{
    for (const CategoryRule& rule : CategoryRules()) {
        if (rule.underAll && !CategoryRemoved(options, rule.box))
            return false;
    }
    return true;
}

QStringList CategoryArguments(const CleanOptions& o, int orientation)
{
    QStringList lines;
    if (CategoryTicked(o, kBoxOther)) {
        lines << CategoryRuleFor(kBoxOther).remove;
        for (const CategoryRule& rule : CategoryRules()) {
            if (!rule.underAll && Ticked(o, rule))
                lines << rule.remove;
        }
        for (const CategoryRule& rule : CategoryRules()) {
            if (!rule.underAll || rule.box == kBoxOther)
                continue;
            if (rule.insideOf != kNoBox) {
                // Only a category whose container is kept needs lines of its own.
                if (!CategoryTicked(o, rule.insideOf))
                    lines << (Ticked(o, rule) ? rule.removeFromKept : rule.keep);
            } else if (!Ticked(o, rule)) {
                lines << rule.keep;
            }
        }
    } else {
        for (const CategoryRule& rule : CategoryRules()) {
            if (Ticked(o, rule))
                lines << rule.remove;
        }
    }
    lines << OrientationArguments(o, orientation);
    if (o.chkIgnoreMinorWarnings)
        lines << QStringLiteral("-m");
    return lines;
}

QStringList OrientationArguments(const CleanOptions& options, int orientation)
{
    // Removing Exif removes IFD0's Orientation, and viewers would show portrait photos on their
    // side; it is written back, as the value read beforehand or copied from the same file. It
    // comes after every deletion and exclusion: an exclusion after -tagsFromFile would narrow the
    // copy instead. Only IFD0's tag, the one viewers follow, so no other group (XMP) is created
    // again. A TIFF keeps it anyway: ExifTool cannot delete its IFD0.
    if (!options.chkKeepOrientation || !CategoryTicked(options, kBoxExif))
        return {};
    return Orientation::Arguments(orientation);
}

RunCheck CheckOutput(const CleanOptions& options)
{
    RunCheck check;
    switch (options.optOutputMode) {
    case 1:
        // A folder needs two characters at least (a drive and its colon); blanks do not count.
        if (options.txtOutput.trimmed().size() < 2)
            check.block = RunBlock::NoOutputFolder;
        break;
    case 2:
    case 3: {
        // Prefix and suffix are taken as typed: a single blank is a prefix. One that leads into
        // another folder would make the run write (and replace) files where nobody asked it to.
        const bool prefix = options.optOutputMode == 2;
        const QString& part = prefix ? options.txtPrefix : options.txtSuffix;
        if (part.isEmpty()) {
            check.block = prefix ? RunBlock::NoPrefix : RunBlock::NoSuffix;
            break;
        }
        check.detail = NamePartProblem(part);
        if (!check.detail.isEmpty())
            check.block = prefix ? RunBlock::BadPrefix : RunBlock::BadSuffix;
        break;
    }
    default:
        break;
    }
    return check;
}

RunCheck CheckCategories(const CleanOptions& options)
{
    RunCheck check;
    if (!AnyCategoryChosen(options))
        check.block = RunBlock::NoCategory;
    return check;
}

PlannedOutcome OutcomeOf(const PlannedFile& file, bool replace)
{
    if (!file.skipReason.isEmpty())
        return PlannedOutcome::Skip;
    if (file.duplicate)
        return PlannedOutcome::Duplicate;
    if (file.outputExists && !replace)
        return PlannedOutcome::Keep;
    return PlannedOutcome::Clean;
}

QStringList KindArguments(const CleanOptions& o, const QString& path)
{
    // "-all=" already takes every atom and all of XMP.
    if (o.chkCleanAll || !(o.categories.Has(kBoxExif) || o.categories.Has(kBoxGps)) ||
        !ImageFiles::IsVideoPath(path))
        return {};
    // GPSCoordinates is the ISO 6709 position of phones (Apple's location key, Android's ©xyz);
    // the Location tags are its accuracy, name and note, and 3GPP's location atom.
    return {QStringLiteral("-QuickTime:GPSCoordinates="), QStringLiteral("-QuickTime:Location*="),
            QStringLiteral("-XMP:GPS*=")};
}

QStringList VersionArguments(const CleanOptions& o, const QString& exifToolVersion)
{
    if (!ExifToolHas(ExifToolFact::DeletesJumbf, exifToolVersion) ||
        !(o.chkCleanAll || o.categories.Has(kBoxOther)))
        return {};
    return {QStringLiteral("-JUMBF:all=")};
}
