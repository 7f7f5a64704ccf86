/*
 * Builds the plain-text summary the ready page shows before a run, one fact per line, from the
 * file count and the settings record alone. ReadySummary adds a count line and one output-mode
 * line. Rename and side-file lines follow when they apply, then the categories from
 * RemovedCategories, then date and failure lines only when their boxes are ticked. Each line is
 * translated in the ReadySummary context, and the date line may ask PickFileDate for a concrete
 * date from cleaning options built from the same record.
 */
#include "wizard/ReadySummary.h"

#include "engine/FileDate.h"
#include "engine/OptionRules.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The categories by the captions of their boxes, in the order the page shows them.
QString RemovedCategories(const SettingsRecord& s)
{
    // Clean-all overrides the category boxes: when it is on, no box is consulted and one phrase
    // stands for everything.
    if (s.chkCleanAll)
        return QCoreApplication::translate("ReadySummary", "all metadata ExifTool supports");
    QStringList ticked;
    // Walks the rules in page order so the joined list matches the order of the boxes; each
    // caption is translated here, in this file's context.
    for (const CategoryRule* rule : CategoryRulesInPageOrder()) {
        if (s.categories.Has(rule->box))
            ticked << QCoreApplication::translate("ReadySummary", rule->caption);
    }
    // With clean-all off and no box ticked, this returns an empty string.
    return ticked.join(QStringLiteral(", "));
}

} // namespace

QString ReadySummary(int files, const SettingsRecord& s)
{
    QStringList lines;
    // The singular is used only for exactly one; 0 and every larger count take the plural, so 0
    // gives "0 images will be cleaned."
    lines << (files == 1
                  ? QCoreApplication::translate("ReadySummary", "1 image will be cleaned.")
                  : QCoreApplication::translate("ReadySummary", "%1 images will be cleaned.").arg(files));
    // Mode 0 overwrites, 1 writes to a folder and 2 adds a prefix; 3 and any other value fall
    // through to the suffix line.
    switch (s.optOutputMode) {
    case 0:
        lines << QCoreApplication::translate(
            "ReadySummary", "The originals will be replaced by their cleaned versions; the metadata removed "
                            "from them cannot be brought back.");
        break;
    case 1:
        lines << QCoreApplication::translate(
                     "ReadySummary",
                     "The cleaned copies go to the folder %1; the originals stay as they are.")
                     .arg(QDir::toNativeSeparators(s.txtOutput.trimmed()));
        break;
    case 2:
        lines << QCoreApplication::translate(
                     "ReadySummary",
                     "The cleaned copies are saved beside the originals with the prefix \"%1\"; the "
                     "originals stay as they are.")
                     .arg(s.txtPrefix);
        break;
    default:
        lines << QCoreApplication::translate(
                     "ReadySummary",
                     "The cleaned copies are saved beside the originals with the suffix \"%1\"; the "
                     "originals stay as they are.")
                     .arg(s.txtSuffix);
        break;
    }
    // Rename and no-side-file lines concern copies only, so overwrite mode leaves them out; a
    // rename value other than 1 or 2 adds nothing.
    if (s.optOutputMode != 0 && s.optRename == 1)
        lines << QCoreApplication::translate(
            "ReadySummary", "The copies are numbered in the order of the list: photo-0001, photo-0002 ...");
    else if (s.optOutputMode != 0 && s.optRename == 2)
        lines << QCoreApplication::translate("ReadySummary", "Each copy gets a random name.");
    // Side-file mode 1 is announced even when overwriting, unlike mode 2.
    if (s.optSideFiles == 1)
        lines << QCoreApplication::translate(
            "ReadySummary",
            "The images' XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.");
    else if (s.optOutputMode != 0 && s.optSideFiles == 2)
        lines << QCoreApplication::translate("ReadySummary", "No side file is written beside the copies.");
    // Nothing has run yet: the page says what will be removed.
    lines << QCoreApplication::translate("ReadySummary", "To be removed: %1.").arg(RemovedCategories(s));
    if (s.chkResetFileDates) {
        // Only the fixed-date mode asks PickFileDate for a date; every other mode skips the call
        // and ends on the random-date line.
        const std::optional<QDateTime> date =
            s.SetDate_Mode == 0 ? PickFileDate(CleaningOptionsFrom<CleanOptions>(s)) : std::nullopt;
        // If mode 0 yields no date, the line still says a set date is used, just without showing
        // it.
        if (date)
            lines << QCoreApplication::translate("ReadySummary", "The cleaned files get the file date %1.")
                         .arg(QLocale().toString(*date, QLocale::ShortFormat));
        else
            lines << (s.SetDate_Mode == 0
                          ? QCoreApplication::translate("ReadySummary",
                                                        "The cleaned files get the file date you set.")
                          : QCoreApplication::translate("ReadySummary",
                                                        "The cleaned files get random file dates."));
    }
    // Failure mode 0 names the platform's bin, which is the trash on anything but Windows; any
    // other mode names the folder from the record.
    if (s.chkDeleteFileOnFail)
        lines << (s.optProcessingFail == 0
                      ? (Platform::IsWindows()
                             ? QCoreApplication::translate(
                                   "ReadySummary",
                                   "Originals that cannot be cleaned are moved to the recycle bin.")
                             : QCoreApplication::translate(
                                   "ReadySummary",
                                   "Originals that cannot be cleaned are moved to the trash."))
                      : QCoreApplication::translate("ReadySummary",
                                                    "Originals that cannot be cleaned are moved to %1.")
                            .arg(QDir::toNativeSeparators(s.txtProcessingFailFolder)));
    // The lines are joined with single newlines, with none after the last.
    return lines.join(QLatin1Char('\n'));
}
