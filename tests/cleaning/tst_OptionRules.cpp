// What the category table must do for every combination of boxes, "All supported",
// orientation and minor warnings: each ticked box's lines are there and an unticked one's are
// not, "-all=" keeps what is not ticked, the check counts as removed what the lines remove, the
// page greys out a box whose container is ticked, and nothing chosen is refused. Whether the
// lines remove the right tags is proven against the real ExifTool in tst_Categories.
#include "engine/CleaningRun.h"
#include "engine/OptionRules.h"

#include <QtTest>

namespace {

constexpr unsigned kBoxCount = 11;

// Whether lines hold part as one run, in its order.
bool HasRun(const QStringList& lines, const QStringList& part)
{
    if (part.isEmpty())
        return true;
    for (qsizetype i = 0; i + part.size() <= lines.size(); ++i) {
        if (lines.mid(i, part.size()) == part)
            return true;
    }
    return false;
}

// The boxes by bit, with "All supported", orientation and minor warnings after them.
CleanOptions FromBits(unsigned bits)
{
    static bool CleanOptions::*const fields[kBoxCount] = {
        &CleanOptions::chkCleanExif,    &CleanOptions::chkCleanExifGPS,   &CleanOptions::chkCleanThumbnail,
        &CleanOptions::chkCleanXMP,     &CleanOptions::chkCleanIPTC,      &CleanOptions::chkCleanICC,
        &CleanOptions::chkCleanOther,   &CleanOptions::chkCleanTiffIdf0,  &CleanOptions::chkCleanPhotoshop,
        &CleanOptions::chkCleanGeoTiff, &CleanOptions::chkCleanAdobeApp14};
    CleanOptions o;
    for (unsigned i = 0; i < kBoxCount; ++i)
        o.*fields[i] = (bits >> i) & 1u;
    o.chkCleanAll = (bits >> kBoxCount) & 1u;
    o.chkKeepOrientation = (bits >> (kBoxCount + 1)) & 1u;
    o.chkIgnoreMinorWarnings = (bits >> (kBoxCount + 2)) & 1u;
    return o;
}

} // namespace

class tst_OptionRules : public QObject
{
    Q_OBJECT

private slots:
    void everyCombinationGivesTheLinesOfItsBoxes_data()
    {
        // One row for each setting of "All supported", orientation and minor warnings; each
        // row goes through every combination of the eleven boxes.
        QTest::addColumn<unsigned>("extras");
        for (unsigned extras = 0; extras < 8; ++extras)
            QTest::addRow("all %d, orientation %d, minor warnings %d", extras & 1, (extras >> 1) & 1,
                          (extras >> 2) & 1)
                << extras;
    }

    void everyCombinationGivesTheLinesOfItsBoxes()
    {
        QFETCH(unsigned, extras);
        for (unsigned boxes = 0; boxes < (1u << kBoxCount); ++boxes) {
            const CleanOptions o = FromBits(boxes | (extras << kBoxCount));
            const QStringList lines = CategoryArguments(o);
            const QString context = lines.join(QLatin1Char(' '));
            const bool allForm = CategoryTicked(o, kBoxOther);
            QCOMPARE(lines.contains(QStringLiteral("-all=")), allForm);
            if (o.chkCleanAll)
                QVERIFY2(allForm, qPrintable(context));
            for (const CategoryRule& rule : CategoryRules()) {
                const bool ticked = CategoryTicked(o, rule.box);
                // "All supported" ticks what it covers and nothing else.
                QCOMPARE(ticked, o.chkCleanAll ? rule.inAllSupported : bool(o.*rule.field));
                const bool containerTicked = rule.insideOf != kNoBox && CategoryTicked(o, rule.insideOf);
                // The check counts a category as removed when its lines (or its container's) remove it.
                QCOMPARE(CategoryRemoved(o, rule.box), ticked || containerTicked);
                // The page lets a box change unless "All supported" or its container decides it.
                QCOMPARE(CategoryBoxEnabled(o, rule.box),
                         !o.chkCleanAll &&
                             (rule.insideOf == kNoBox || !(o.*CategoryRuleFor(rule.insideOf).field)));
                if (rule.box == kBoxOther)
                    continue;
                if (!allForm) {
                    // Named one by one: exactly the ticked boxes' lines.
                    QVERIFY2(
                        HasRun(lines, rule.remove) == ticked || (!ticked && containerTicked),
                        qPrintable(QString::fromLatin1(rule.objectName) + QLatin1String(": ") + context));
                    if (!ticked && !containerTicked) {
                        for (const QString& line : rule.remove)
                            QVERIFY2(!lines.contains(line), qPrintable(context));
                    }
                } else if (!rule.underAll) {
                    // "-all=" does not reach it: its own lines, when ticked.
                    QCOMPARE(HasRun(lines, rule.remove), ticked);
                } else if (rule.insideOf != kNoBox && !containerTicked) {
                    // Its container is kept from "-all=": removed from inside it, or kept with it.
                    QVERIFY2(HasRun(lines, ticked ? rule.removeFromKept : rule.keep), qPrintable(context));
                } else if (rule.insideOf == kNoBox) {
                    // "-all=" removes it; unticked it is kept from it.
                    QCOMPARE(HasRun(lines, rule.keep), !ticked);
                }
            }
            // Exclusions narrow a later -tagsFromFile, so the orientation lines come after every
            // deletion and exclusion: right before "-m", which comes last.
            const QStringList orientation = OrientationArguments(o);
            QCOMPARE(orientation.isEmpty(), !(o.chkKeepOrientation && CategoryTicked(o, kBoxExif)));
            const QStringList tail =
                orientation + (o.chkIgnoreMinorWarnings ? QStringList{QStringLiteral("-m")} : QStringList());
            QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
            // Nothing chosen: no lines to run with, and the run is refused.
            const bool any = AnyCategoryChosen(o);
            QCOMPARE(any, o.chkCleanAll || (boxes != 0));
            QCOMPARE(CheckCategories(o).block == RunBlock::NoCategory, !any);
            if (!any)
                QCOMPARE(lines, tail);
        }
    }

    void everyBoxHasOneRow()
    {
        // Each bit once, each field, name and cli name once, and page places 0..10 once each.
        unsigned boxes = 0;
        QSet<QString> names, cliNames;
        QSet<int> places;
        for (const CategoryRule& rule : CategoryRules()) {
            QVERIFY((boxes & rule.box) == 0);
            boxes |= rule.box;
            names.insert(QString::fromLatin1(rule.objectName));
            cliNames.insert(QString::fromLatin1(rule.cliName));
            places.insert(rule.pageOrder);
            // The run asks only for the oldest ExifTool it accepts at all; a row that needs a
            // newer one needs that question too.
            QVERIFY2(rule.sinceExifTool <= kOldestSafeExifTool, rule.objectName);
            CleanOptions none = FromBits(0);
            none.*rule.field = true;
            QVERIFY(CategoryTicked(none, rule.box));
            // Every row can be shown, named and turned into lines.
            QVERIFY2(QString::fromLatin1(rule.caption).trimmed().size() > 0, rule.objectName);
            QVERIFY2(QString::fromLatin1(rule.objectName).startsWith(QLatin1String("chk")), rule.objectName);
            QVERIFY2(QString::fromLatin1(rule.cliName) == QString::fromLatin1(rule.cliName).toLower() &&
                         !QString::fromLatin1(rule.cliName).contains(QLatin1Char(' ')),
                     rule.cliName);
            QVERIFY2(!rule.remove.isEmpty(), rule.objectName);
            for (const QStringList* lines : {&rule.remove, &rule.keep, &rule.removeFromKept}) {
                for (const QString& line : *lines)
                    QVERIFY2(line.startsWith(QLatin1Char('-')), qPrintable(line));
            }
            // A container holds categories; it lives in none itself, and is a row of its own.
            if (rule.insideOf != kNoBox) {
                QCOMPARE(CategoryRuleFor(rule.insideOf).box, rule.insideOf);
                QCOMPARE(CategoryRuleFor(rule.insideOf).insideOf, kNoBox);
                // Kept with its container from "-all=" unless removed from inside it.
                QVERIFY2(!rule.removeFromKept.isEmpty(), rule.objectName);
            }
            // What "-all=" does not reach has nothing to keep from it; what it reaches outside
            // a container is kept with lines of its own ("Other" is "-all=" itself).
            if (!rule.underAll)
                QVERIFY2(rule.keep.isEmpty() && rule.insideOf == kNoBox, rule.objectName);
            else if (rule.insideOf == kNoBox && rule.box != kBoxOther)
                QVERIFY2(!rule.keep.isEmpty(), rule.objectName);
        }
        QCOMPARE(boxes, (1u << kBoxCount) - 1);
        QCOMPARE(names.size(), static_cast<int>(kBoxCount));
        QCOMPARE(cliNames.size(), static_cast<int>(kBoxCount));
        QCOMPARE(places.size(), static_cast<int>(kBoxCount));
    }
};

QTEST_GUILESS_MAIN(tst_OptionRules)
#include "tst_OptionRules.moc"
