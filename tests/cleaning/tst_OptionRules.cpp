// What the category table must do for every combination of boxes, "All supported",
// orientation and minor warnings: each ticked box's lines are there and an unticked one's are
// not, "-all=" keeps what is not ticked, the check counts as removed what the lines remove, the
// page greys out a box whose container is ticked, and nothing chosen is refused. Whether the
// lines remove the right tags is proven against the real ExifTool in tst_Categories.
#include "engine/CleaningRun.h"
#include "engine/OptionRules.h"

#include <QtTest>

namespace {

// One bit for each row of the category table.
unsigned BoxCount()
{
    return static_cast<unsigned>(CategoryRules().size());
}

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
    CleanOptions o;
    for (unsigned i = 0; i < BoxCount(); ++i)
        o.categories.Set(CategoryRules()[i].box, (bits >> i) & 1u);
    o.chkCleanAll = (bits >> BoxCount()) & 1u;
    o.chkKeepOrientation = (bits >> (BoxCount() + 1)) & 1u;
    o.chkIgnoreMinorWarnings = (bits >> (BoxCount() + 2)) & 1u;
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
        // row goes through every combination of the category boxes.
        QTest::addColumn<unsigned>("extras");
        for (unsigned extras = 0; extras < 8; ++extras)
            QTest::addRow("all %d, orientation %d, minor warnings %d", extras & 1, (extras >> 1) & 1,
                          (extras >> 2) & 1)
                << extras;
    }

    void everyCombinationGivesTheLinesOfItsBoxes()
    {
        QFETCH(unsigned, extras);
        for (unsigned boxes = 0; boxes < (1u << BoxCount()); ++boxes) {
            const CleanOptions o = FromBits(boxes | (extras << BoxCount()));
            const QStringList lines = CategoryArguments(o);
            const QString context = lines.join(QLatin1Char(' '));
            const bool allForm = CategoryTicked(o, kBoxOther);
            QCOMPARE(lines.contains(QStringLiteral("-all=")), allForm);
            if (o.chkCleanAll)
                QVERIFY2(allForm, qPrintable(context));
            for (const CategoryRule& rule : CategoryRules()) {
                const bool ticked = CategoryTicked(o, rule.box);
                // "All supported" ticks what it covers and nothing else.
                QCOMPARE(ticked, o.chkCleanAll ? rule.inAllSupported : o.categories.Has(rule.box));
                const bool containerTicked = rule.insideOf != kNoBox && CategoryTicked(o, rule.insideOf);
                // The check counts a category as removed when its lines (or its container's) remove it.
                QCOMPARE(CategoryRemoved(o, rule.box), ticked || containerTicked);
                // The page lets a box change unless "All supported" or its container decides it.
                QCOMPARE(CategoryBoxEnabled(o, rule.box),
                         !o.chkCleanAll && (rule.insideOf == kNoBox || !o.categories.Has(rule.insideOf)));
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

    void contentCredentialLinesFollowTheExifToolAtHand_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("jumbf");
        QTest::newRow("all supported, 12.64") << "12.64"
                                              << "all" << true;
        QTest::newRow("all supported, 12.63") << "12.63"
                                              << "all" << false;
        QTest::newRow("all supported, 13.59") << "13.59"
                                              << "all" << true;
        QTest::newRow("all supported, 12.7 reads as 12.70") << "12.7"
                                                            << "all" << true;
        QTest::newRow("other box, 12.64") << "12.64"
                                          << "other" << true;
        QTest::newRow("exif box only, 12.64") << "12.64"
                                              << "exif" << false;
        QTest::newRow("version unknown") << ""
                                         << "all" << false;
        QTest::newRow("version no number") << "12.x"
                                           << "all" << false;
        QTest::newRow("version with a line end") << "12.64\n"
                                                 << "all" << true;
    }

    void contentCredentialLinesFollowTheExifToolAtHand()
    {
        QFETCH(QString, version);
        QFETCH(QString, boxes);
        QFETCH(bool, jumbf);
        CleanOptions o = FromBits(0);
        o.chkCleanAll = boxes == QLatin1String("all");
        o.categories.Set(kBoxOther, boxes == QLatin1String("other"));
        o.categories.Set(kBoxExif, boxes == QLatin1String("exif"));
        QCOMPARE(VersionArguments(o, version),
                 jumbf ? QStringList{QStringLiteral("-JUMBF:all=")} : QStringList());
    }

    void everyBoxHasOneRow()
    {
        // Each bit once, each field, name and cli name once, and page places 0..10 once each.
        unsigned boxes = 0;
        QSet<QString> names, cliNames;
        QSet<int> places, settingsPlaces, icons;
        for (const CategoryRule& rule : CategoryRules()) {
            QVERIFY((boxes & rule.box) == 0);
            boxes |= rule.box;
            names.insert(QString::fromLatin1(rule.objectName));
            cliNames.insert(QString::fromLatin1(rule.cliName));
            places.insert(rule.pageOrder);
            settingsPlaces.insert(rule.settingsOrder);
            icons.insert(rule.icon);
            CleanOptions none = FromBits(0);
            none.categories.Set(rule.box, true);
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
        QCOMPARE(boxes, (1u << BoxCount()) - 1);
        QCOMPARE(names.size(), static_cast<int>(BoxCount()));
        QCOMPARE(cliNames.size(), static_cast<int>(BoxCount()));
        QCOMPARE(places.size(), static_cast<int>(BoxCount()));
        QCOMPARE(settingsPlaces.size(), static_cast<int>(BoxCount()));
        QCOMPARE(icons.size(), static_cast<int>(BoxCount()));
    }
};

QTEST_GUILESS_MAIN(tst_OptionRules)
#include "tst_OptionRules.moc"
