/*
 * Checks, without running ExifTool, the pieces that turn the user's options into a cleaning plan.
 * It covers the ExifTool arguments for the ticked metadata categories, output paths for the four
 * output modes, and the per-file plan PlanRun builds (existing outputs, skips, free names,
 * renames, links). It also covers date detection in file names, refused name parts, staging names
 * and patterns, the layout of a cleaning command, the log writer and staging folder names. Options
 * are built through NoCategories and With, so each data row states exactly which boxes are ticked.
 * init empties the temporary folder before every test, and several tests read the inputs back
 * afterwards to show that planning alone changed no file.
 */
#include "engine/CleaningCommands.h"
#include "engine/CleaningPlan.h"
#include "engine/OptionRules.h"
#include "engine/OutputNames.h"
#include "engine/ProblemLog.h"
#include "engine/StagingFolders.h"
#include "platform/Text.h"

#include "CleaningFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Options with every category clear; rows switch on what they need.
CleanOptions NoCategories()
{
    // The clean-all flag, every category bit, minor warnings and orientation are cleared
    // explicitly, so a row's result depends only on the words it lists and not on what a default
    // CleanOptions holds.
    CleanOptions o;
    o.chkCleanAll = false;
    o.categories = CategoryFlags();
    o.chkIgnoreMinorWarnings = false;
    o.chkKeepOrientation = false;
    return o;
}

// Turns a space-separated list of box words into options. For example, "Other IPTC GPS" sets the
// Other, IPTC and GPS category bits, while "All", "Minor" and "Orient" set the three plain flags
// instead. Repeated spaces are skipped. An unknown word ends the whole test run through qFatal, so
// a typo in a row cannot pass as an unticked box. Because only bits are set, the order of the
// words can never change the result.
CleanOptions With(const QString& boxes)
{
    CleanOptions o = NoCategories();
    for (const QString& box : boxes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (box == QLatin1String("All"))
            o.chkCleanAll = true;
        else if (box == QLatin1String("Exif"))
            o.categories.Set(kBoxExif, true);
        else if (box == QLatin1String("GPS"))
            o.categories.Set(kBoxGps, true);
        else if (box == QLatin1String("Thumb"))
            o.categories.Set(kBoxThumbnail, true);
        else if (box == QLatin1String("XMP"))
            o.categories.Set(kBoxXmp, true);
        else if (box == QLatin1String("IPTC"))
            o.categories.Set(kBoxIptc, true);
        else if (box == QLatin1String("ICC"))
            o.categories.Set(kBoxIcc, true);
        else if (box == QLatin1String("Other"))
            o.categories.Set(kBoxOther, true);
        else if (box == QLatin1String("IFD0"))
            o.categories.Set(kBoxTiffIfd0, true);
        else if (box == QLatin1String("PS"))
            o.categories.Set(kBoxPhotoshop, true);
        else if (box == QLatin1String("GeoTIFF"))
            o.categories.Set(kBoxGeoTiff, true);
        else if (box == QLatin1String("APP14"))
            o.categories.Set(kBoxAdobeApp14, true);
        else if (box == QLatin1String("Minor"))
            o.chkIgnoreMinorWarnings = true;
        else if (box == QLatin1String("Orient"))
            o.chkKeepOrientation = true;
        else
            qFatal("unknown box %s", qPrintable(box));
    }
    return o;
}

} // namespace

// Each slot is a Qt Test case. A slot ending in _data feeds rows to the slot of the same name
// without the suffix, which reads them with QFETCH.
class tst_CleaningPlan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes bytes under the temporary folder and returns the path MakeFile gives back. Names with
    // a slash, such as "out/a.jpg", put the file in a subfolder, and the tests rely on that folder
    // being made.
    QString Touch(const QString& name, const QByteArray& bytes = "data")
    {
        return TestSupport::MakeFile(m_dir.filePath(name), bytes);
    }

private slots:
    // Qt Test calls init before every slot and before every data row. The QTemporaryDir is made
    // once with the object, so its contents are wiped and the folder remade here to keep the files
    // of one row out of the next.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void categories_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("lines");
        // With All, the Exif and GPS boxes are covered by -all= and APP14 adds nothing, yet All
        // still brings the IFD0 and GeoTIFF lines. In every row that has it, -m for Minor comes
        // last.
        QTest::newRow("all supported ignores APP14")
            << "All Exif GPS APP14 Minor"
            << QStringList{"-all=",        "-CommonIFD0=",     "-geotiff*=", "-ModelTiePoint=",
                           "-PixelScale=", "-ModelTransform=", "-m"};
        // Other, Photoshop, ICC, Exif and XMP ticked together make "-all=" enough on its own, so
        // GPS, Thumb and IPTC add no line.
        QTest::newRow("the five big ones give -all= alone")
            << "Other PS ICC Exif XMP GPS Thumb IPTC" << QStringList{"-all="};
        // The three extra categories are not covered by -all=. IFD0 and GeoTIFF add their five
        // lines and APP14 adds -Adobe:All=, in that order.
        QTest::newRow("the five big ones with IFD0, GeoTIFF, APP14")
            << "Other PS ICC Exif XMP IFD0 GeoTIFF APP14"
            << QStringList{"-all=",        "-CommonIFD0=",     "-geotiff*=", "-ModelTiePoint=",
                           "-PixelScale=", "-ModelTransform=", "-Adobe:All="};
        // With Other, -all= removes everything, and each big category that is not ticked is kept
        // with a double-dash exclusion. The exclusions come in the order Exif, Photoshop, IPTC,
        // ICC, XMP. A ticked IPTC shows as its own -iptc:all= at its place in that order.
        QTest::newRow("other keeps what is clear")
            << "Other IPTC" << QStringList{"-all=",      "--exif:all",        "--Photoshop:all",
                                           "-iptc:all=", "--ICC_Profile:all", "--xmp:all"};
        // Exif is excluded here, so the GPS block inside it needs its own -exif:gps:all=. The
        // thumbnail and preview images are removed by tag, all right after the Exif exclusion.
        QTest::newRow("other with GPS and thumbnail but no Exif removes GPS inside Exif")
            << "Other IPTC GPS Thumb"
            << QStringList{"-all=",          "--exif:all",      "-exif:gps:all=", "-ThumbnailImage=",
                           "-PreviewImage=", "--Photoshop:all", "-iptc:all=",     "--ICC_Profile:all",
                           "--xmp:all"};
        // Photoshop is removed and IPTC is ticked, so IPTC gets neither an exclusion nor a removal
        // line.
        QTest::newRow("other with Photoshop has no IPTC line")
            << "Other PS IPTC" << QStringList{"-all=", "--exif:all", "--ICC_Profile:all", "--xmp:all"};
        // IPTC is not ticked here, so it is kept with --iptc:all, after the Photoshop exclusion.
        QTest::newRow("other keeps IPTC when clear")
            << "Other Exif ICC XMP" << QStringList{"-all=", "--Photoshop:all", "--iptc:all"};
        // XMP is the only big category left unticked. The extra lines come right after -all= and
        // before the XMP exclusion, and -m is still last.
        QTest::newRow("other with the extra three")
            << "Other Exif PS ICC IFD0 GeoTIFF APP14 Minor"
            << QStringList{"-all=",           "-CommonIFD0=", "-geotiff*=",
                           "-ModelTiePoint=", "-PixelScale=", "-ModelTransform=",
                           "-Adobe:All=",     "--xmp:all",    "-m"};
        // Without Other or All there is no -all=: every ticked box adds its own removal in this
        // fixed order. Since With only sets bits, the order of words in the row plays no part.
        QTest::newRow("only what is ticked, in order")
            << "Exif GPS Thumb PS IPTC ICC XMP IFD0 GeoTIFF APP14 Minor"
            << QStringList{"-exif:all=",        "-gps:all=",       "-ThumbnailImage=",
                           "-PreviewImage=",    "-Photoshop:all=", "-iptc:all=",
                           "-ICC_Profile:all=", "-xmp:all=",       "-CommonIFD0=",
                           "-geotiff*=",        "-ModelTiePoint=", "-PixelScale=",
                           "-ModelTransform=",  "-Adobe:All=",     "-m"};
        QTest::newRow("only GPS") << "GPS" << QStringList{"-gps:all="};
        // Keep orientation adds "-tagsFromFile @ -IFD0:Orientation". In ExifTool this copies the
        // orientation from the original back into the output after the deletions. It comes after
        // every removal line and before -m.
        QTest::newRow("orientation copied back after all supported, before -m")
            << "All Orient Minor"
            << QStringList{"-all=",
                           "-CommonIFD0=",
                           "-geotiff*=",
                           "-ModelTiePoint=",
                           "-PixelScale=",
                           "-ModelTransform=",
                           "-tagsFromFile",
                           "@",
                           "-IFD0:Orientation",
                           "-m"};
        // There is no Minor here, so the three orientation words are the last entries.
        QTest::newRow("orientation copied back after the five big ones and the extras")
            << "Other PS ICC Exif XMP IFD0 Orient"
            << QStringList{"-all=", "-CommonIFD0=", "-tagsFromFile", "@", "-IFD0:Orientation"};
        QTest::newRow("orientation copied back after the exclusions of other")
            << "Other Exif ICC Orient"
            << QStringList{"-all=", "--Photoshop:all",  "--iptc:all", "--xmp:all", "-tagsFromFile",
                           "@",     "-IFD0:Orientation"};
        QTest::newRow("orientation copied back after only Exif")
            << "Exif GPS Orient Minor"
            << QStringList{"-exif:all=", "-gps:all=", "-tagsFromFile", "@", "-IFD0:Orientation", "-m"};
        // Exif is kept here, and the IFD0 orientation stays with it, so no copy-back words are
        // added.
        QTest::newRow("other keeping Exif needs no orientation lines")
            << "Other IPTC Orient" << QStringList{"-all=",      "--exif:all",        "--Photoshop:all",
                                                  "-iptc:all=", "--ICC_Profile:all", "--xmp:all"};
        // Only GPS and XMP are removed. The Exif data holding the orientation is untouched, so
        // again nothing is copied back.
        QTest::newRow("only ticked without Exif needs no orientation lines")
            << "GPS XMP Orient" << QStringList{"-gps:all=", "-xmp:all="};
    }

    void categories()
    {
        QFETCH(QString, boxes);
        QFETCH(QStringList, lines);
        // CategoryArguments returns the arguments as separate list entries, so "-tagsFromFile" and
        // "@" are two entries, and the comparison checks their order as well as their content.
        QCOMPARE(CategoryArguments(With(boxes)), lines);
    }

    void outputPaths_data()
    {
        // The mode column is the output mode, as the rows show: 0 overwrites, 1 writes into a
        // folder, 2 adds a prefix and 3 adds a suffix.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("overwrite") << 0 << ""
                                   << "/p/a.b.JPG"
                                   << "/p/a.b.JPG";
        // The suffix goes before the last dot only, so a.b.JPG becomes a.b_cleaned.JPG and the
        // extension keeps its capitals.
        QTest::newRow("suffix, last dot, case kept") << 3 << "_cleaned"
                                                     << "/p/a.b.JPG"
                                                     << "/p/a.b_cleaned.JPG";
        QTest::newRow("prefix") << 2 << "cleaned_"
                                << "/p/a.jpg"
                                << "/p/cleaned_a.jpg";
        QTest::newRow("folder without separator") << 1 << "/out"
                                                  << "/p/a.jpg"
                                                  << "/out/a.jpg";
        QTest::newRow("folder with separator") << 1 << "/out/"
                                               << "/p/a.jpg"
                                               << "/out/a.jpg";
        // A relative folder is resolved against the third argument of OutputPathFor, here /prog,
        // so "out" gives /prog/out/a.jpg.
        QTest::newRow("relative folder counts from the program folder") << 1 << "out"
                                                                        << "/p/a.jpg"
                                                                        << "/prog/out/a.jpg";
        // The only dot is in the folder name p.d, so the file name has no extension and the suffix
        // goes at its very end.
        QTest::newRow("dot only in the folder") << 3 << "_x"
                                                << "/p.d/name"
                                                << "/p.d/name_x";
        // The setting is used as plain text, not as a format string: "100%d_" appears unchanged in
        // the name.
        QTest::newRow("percent kept") << 2 << "100%d_"
                                      << "/p/a.jpg"
                                      << "/p/100%d_a.jpg";
    }

    void outputPaths()
    {
        QFETCH(int, mode);
        QFETCH(QString, setting);
        QFETCH(QString, input);
        QFETCH(QString, output);
        CleanOptions o;
        o.optOutputMode = mode;
        // One setting fills all three text fields, so whichever field the mode reads holds the
        // row's value. The expected path goes through toNativeSeparators because OutputPathFor
        // gives native separators.
        o.txtOutput = o.txtPrefix = o.txtSuffix = setting;
        QCOMPARE(OutputPathFor(o, input, QStringLiteral("/prog")), QDir::toNativeSeparators(output));
    }

    // PlanRun only inspects the disk. Two of the three outputs exist beforehand holding "old", and
    // after planning they still hold it.
    void planOnlyLooks()
    {
        QStringList inputs;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            inputs << Touch(QString::fromLatin1(name), "12345");
            // c.jpg gets no old output, so the plan has to tell existing outputs from missing ones
            // file by file.
            if (QByteArray(name) != "c.jpg")
                Touch(QStringLiteral("out/") + QString::fromLatin1(name), "old");
        }
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 1;
        o.txtOutput = m_dir.filePath(QStringLiteral("out"));
        const RunPlan plan = PlanRun(ListOf(inputs), o, m_dir.path());
        QVERIFY(plan.AnyOutputExists());
        // firstFileFolder is the first input's folder with a trailing slash, here the temporary
        // folder plus "/".
        QCOMPARE(plan.firstFileFolder, m_dir.path() + QLatin1Char('/'));
        QCOMPARE(plan.files.size(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(plan.files[i].input, inputs.at(int(i)));
            QCOMPARE(plan.files[i].output,
                     m_dir.filePath(QStringLiteral("out/") + QFileInfo(inputs.at(int(i))).fileName()));
            // bytes is the input's size; each input was written as the five bytes "12345".
            QCOMPARE(plan.files[i].bytes, 5);
            QVERIFY(plan.files[i].skipReason.isEmpty());
        }
        QVERIFY(plan.files[0].outputExists && plan.files[1].outputExists && !plan.files[2].outputExists);
        // Nothing was changed: the old outputs are still there.
        QCOMPARE(TestSupport::ReadAll(m_dir.filePath(QStringLiteral("out/a.jpg"))), QByteArray("old"));
    }

    void unsafeFilesAreSkipped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("skipped");
        // Mode 1 with "." writes into the inputs' own folder, so the output would be the input
        // itself, and that file gets a skip reason.
        QTest::newRow("folder mode onto itself") << 1 << "." << QStringList{"a.jpg"} << 1;
        // With prefix x_, a.jpg would be written over x_a.jpg, which is also an input; only one of
        // the two is skipped.
        QTest::newRow("prefix output is another input") << 2 << "x_" << QStringList{"a.jpg", "x_a.jpg"} << 1;
        // A line break in one input name skips only that file, and ok.jpg is still planned.
        QTest::newRow("line break in the name") << 3 << "_c" << QStringList{"bad\nname.jpg", "ok.jpg"} << 1;
        // A line break in the suffix puts one in every output name, so the only file is skipped.
        QTest::newRow("line break in the suffix") << 3 << "_c\r-x" << QStringList{"a.jpg"} << 1;
        // Overwriting writes each file onto itself, which never makes two inputs share an output.
        QTest::newRow("overwrite mode never collides") << 0 << "" << QStringList{"a.jpg", "b.jpg"} << 0;
    }

    void unsafeFilesAreSkipped()
    {
        QFETCH(int, mode);
        QFETCH(QString, setting);
        QFETCH(QStringList, names);
        QFETCH(int, skipped);
        QStringList inputs;
        for (const QString& name : names)
            inputs << Touch(name);
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = mode;
        // Only the "." row uses mode 1, and it gets the inputs' folder; the other rows pass the
        // setting through to the prefix and suffix they use.
        o.txtOutput = setting == QLatin1String(".") ? m_dir.path() : setting;
        o.txtPrefix = o.txtSuffix = setting;
        const RunPlan plan = PlanRun(ListOf(inputs), o, m_dir.path());
        int found = 0;
        for (const PlannedFile& file : plan.files) {
            if (!file.skipReason.isEmpty())
                ++found;
            // A skip reason must hold no line break, not even one copied from the name it reports.
            // Each input stays an absolute path even when its file is skipped.
            QVERIFY(!HoldsLineBreak(file.skipReason));
            QVERIFY(QDir::isAbsolutePath(file.input));
        }
        QCOMPARE(found, skipped);
        // Every input still holds "data": planning writes nothing, skipped files included.
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), QByteArray("data"));
    }

    void clashingOutputsGetFreeNames()
    {
        // The same name in three folders, and a name that is taken in the output folder already.
        const QString a = Touch(QStringLiteral("a/IMG.jpg"));
        const QString b = Touch(QStringLiteral("b/IMG.jpg"));
        const QString c = Touch(QStringLiteral("c/IMG.jpg"));
        Touch(QStringLiteral("out/IMG (2).jpg"), "someone else's");
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 1;
        o.txtOutput = m_dir.filePath(QStringLiteral("out"));
        // Each candidate name is checked against the disk and against the names given to earlier
        // files of the same plan. a gets IMG.jpg. b would get IMG (2).jpg, but that file exists,
        // so it gets (3). c then takes the next number, (4).
        const RunPlan plan = PlanRun(ListOf({a, b, c}), o, m_dir.path());
        QCOMPARE(plan.files[0].output, m_dir.filePath(QStringLiteral("out/IMG.jpg")));
        QCOMPARE(plan.files[1].output, m_dir.filePath(QStringLiteral("out/IMG (3).jpg")));
        QCOMPARE(plan.files[2].output, m_dir.filePath(QStringLiteral("out/IMG (4).jpg")));
        QVERIFY(plan.files[0].warning.isEmpty());
        // Only a renamed file gets a warning, and the warning names its new file name.
        QVERIFY(plan.files[1].warning.contains(QStringLiteral("IMG (3).jpg")));
        for (const PlannedFile& file : plan.files)
            QVERIFY(file.skipReason.isEmpty());
    }

    void renamedCopiesTakeNamesThatAreFree_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("outputs");
        // The first two numbers are taken in the output folder by files of another run: neither
        // is replaced, each copy gets the next free name.
        QTest::newRow("into a folder")
            << 1 << QString()
            << QStringList{"out/photo-0001 (2).jpg", "out/photo-0002 (2).png", "out/photo-0003.JPG"};
        // Beside the originals no counter name is taken, because the old photo-0001 and photo-0002
        // files are in out/, not in/. The counter follows input order, and each extension keeps
        // its case.
        QTest::newRow("beside the originals, suffix kept")
            << 3 << "_web"
            << QStringList{"in/photo-0001_web.jpg", "in/photo-0002_web.png", "in/photo-0003_web.JPG"};
    }

    void renamedCopiesTakeNamesThatAreFree()
    {
        QFETCH(int, mode);
        QFETCH(QString, suffix);
        QFETCH(QStringList, outputs);
        // The first input's name holds a date. With the counter rename it still becomes
        // photo-0001, so the date does not reach the output name.
        const QStringList inputs{Touch(QStringLiteral("in/IMG_20250723_183512.jpg")),
                                 Touch(QStringLiteral("in/b.png")), Touch(QStringLiteral("in/c.JPG"))};
        Touch(QStringLiteral("out/photo-0001.jpg"), "someone else's");
        Touch(QStringLiteral("out/photo-0002.png"), "someone else's");
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = mode;
        o.txtOutput = m_dir.filePath(QStringLiteral("out"));
        o.txtSuffix = suffix;
        o.optRename = static_cast<int>(RenameMode::Counter);
        const RunPlan plan = PlanRun(ListOf(inputs), o, m_dir.path());
        QCOMPARE(plan.files.size(), size_t{3});
        for (int i = 0; i < 3; ++i) {
            const PlannedFile& file = plan.files[static_cast<size_t>(i)];
            QCOMPARE(file.output, QDir::toNativeSeparators(m_dir.filePath(outputs[i])));
            QVERIFY(file.skipReason.isEmpty());
            QVERIFY(!file.outputExists);
        }

        // The same inputs are planned again with random names; this plan does not depend on the
        // first one.
        o.optRename = static_cast<int>(RenameMode::Random);
        const RunPlan random = PlanRun(ListOf(inputs), o, m_dir.path());
        // A random name is twelve characters from the lowercase letters and the digits 2 to 7,
        // then the optional suffix, then the input's own extension.
        static const QRegularExpression neutral(QStringLiteral("^[a-z2-7]{12}(_web)?\\.(jpg|png|JPG)$"));
        QSet<QString> names;
        for (int i = 0; i < 3; ++i) {
            const QFileInfo output(random.files[static_cast<size_t>(i)].output);
            QVERIFY2(neutral.match(output.fileName()).hasMatch(), qPrintable(output.fileName()));
            QCOMPARE(output.suffix(), QFileInfo(inputs[i]).suffix());
            QVERIFY(!NameHoldsDate(output.fileName()));
            names.insert(output.fileName());
        }
        // Three different names in the set show that no two files drew the same name.
        QCOMPARE(names.size(), 3);
    }

    // In mode 0 the output is the input, so the rename setting has no effect, even for a name
    // holding a date.
    void overwritingNeverRenames()
    {
        const QString photo = Touch(QStringLiteral("IMG_20250723_183512.jpg"));
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 0;
        o.optRename = static_cast<int>(RenameMode::Random);
        const RunPlan plan = PlanRun(ListOf({photo}), o, m_dir.path());
        QCOMPARE(plan.files[0].output, photo);
    }

    // By these rows, a name counts as dated only when it holds a full year, month and day. A year
    // alone, a year with a month, month 13, mixed separators, a date inside a longer digit run or
    // a year before 1900 do not count. A name cut off after the date with an ellipsis still
    // counts.
    void datedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dated");
        QTest::newRow("Android camera") << "IMG_20250723_183512.jpg" << true;
        QTest::newRow("Pixel") << "PXL_20251104_093011123.jpg" << true;
        QTest::newRow("Pixel, time cut off") << "PXL_20251104_\u2026.jpg" << true;
        QTest::newRow("macOS screenshot") << "Screenshot 2026-01-03 at 21.14.55.png" << true;
        QTest::newRow("drone") << "DJI_20240612143000_0001_D.JPG" << true;
        QTest::newRow("video") << "VID_20240101_000001.mp4" << true;
        QTest::newRow("dots and spaces") << "2024-05-06 12.13.14.jpg" << true;
        QTest::newRow("WhatsApp") << "IMG-20240506-WA0001.jpg" << true;
        QTest::newRow("date and time run together") << "20240506121314.jpg" << true;
        QTest::newRow("date alone") << "2024_05_06.jpg" << true;
        QTest::newRow("a bare year") << "holiday-2024.jpg" << false;
        QTest::newRow("year and month") << "trip 2024-05.jpg" << false;
        QTest::newRow("camera counter") << "IMG_0001.jpg" << false;
        QTest::newRow("long camera counter") << "DSC012345678.jpg" << false;
        QTest::newRow("our own counter") << "photo-0001.jpg" << false;
        QTest::newRow("no month 13") << "IMG_20251301_120000.jpg" << false;
        QTest::newRow("separators that differ") << "2024-05_06.jpg" << false;
        QTest::newRow("inside a longer number") << "120240506.jpg" << false;
        QTest::newRow("a year before 1900") << "scan_18991231.tif" << false;
    }

    void datedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, dated);
        QCOMPARE(NameHoldsDate(name), dated);
    }

    // QFile::link makes a symbolic link here. The plan resolves the link to the photo it points to
    // before deciding what to clean.
    void linksAreCleanedThroughAndOnce()
    {
#ifdef Q_OS_WIN
        QSKIP("symbolic links need privileges on Windows");
#else
        const QString photo = Touch(QStringLiteral("photo.jpg"));
        const QString link = m_dir.filePath(QStringLiteral("link.jpg"));
        QVERIFY(QFile::link(photo, link));
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 0;
        // The list holds the link, the photo and the link again, and all three lead to one file.
        // The first entry is resolved to the photo, and the other two are flagged as duplicates.
        const RunPlan over = PlanRun(ListOf({link, photo, link}), o, m_dir.path());
        // Overwriting cleans the photo itself, once; the link is never replaced by a copy.
        QCOMPARE(over.files[0].input, photo);
        QVERIFY(!over.files[0].duplicate);
        QVERIFY(over.files[1].duplicate);
        QVERIFY(over.files[2].duplicate);
        // A copy beside the link takes the link's name.
        o.optOutputMode = 3;
        o.txtSuffix = QStringLiteral("_c");
        const RunPlan copy = PlanRun(ListOf({link}), o, m_dir.path());
        QCOMPARE(copy.files[0].output, m_dir.filePath(QStringLiteral("link_c.jpg")));
#endif
    }

    // A blank or doubled dots inside a name are allowed. A part that holds a slash or a backslash,
    // is only dots, or holds a line break is refused, because it could move the output out of its
    // folder or split a line.
    void namePartsThatLeadElsewhereAreRefused_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "cleaned_" << false;
        QTest::newRow("a blank") << " " << false;
        QTest::newRow("dots inside") << "a..b" << false;
        QTest::newRow("parent folder") << "../" << true;
        QTest::newRow("slash") << "x/y" << true;
        QTest::newRow("backslash") << "x\\y" << true;
        QTest::newRow("only dots") << ".." << true;
        QTest::newRow("line break") << "a\nb" << true;
    }

    void namePartsThatLeadElsewhereAreRefused()
    {
        QFETCH(QString, part);
        QFETCH(bool, refused);
        QCOMPARE(!NamePartProblem(part).isEmpty(), refused);
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 2;
        o.txtPrefix = part;
        // For the prefix in mode 2, OptionsProblem gives the same verdict as NamePartProblem.
        QCOMPARE(!OptionsProblem(o).isEmpty(), refused);
        // The rule is about prefix and suffix; a mode that does not use the part ignores it.
        o.optOutputMode = 0;
        QVERIFY(OptionsProblem(o).isEmpty());
    }

    // batched tells whether the file can be named by the run's shared ExifTool output pattern.
    // Files without an extension, with a name ending in a dot, or with "%" in the name cannot be,
    // and BatchName returns an empty string for them.
    void stagingNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("batched");
        QTest::newRow("suffix") << 3 << "a.b.JPG" << true;
        QTest::newRow("prefix") << 2 << "photo.jpg" << true;
        QTest::newRow("folder") << 1 << "photo.jpg" << true;
        QTest::newRow("overwrite") << 0 << "photo.jpg" << true;
        QTest::newRow("no extension") << 3 << "photo" << false;
        QTest::newRow("name ending in a dot") << 3 << "photo." << false;
        // ExifTool would read "%c" in what the pattern gave as a copy number.
        QTest::newRow("percent in the name") << 3 << "100%c.jpg" << false;
    }

    void stagingNames()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(bool, batched);
        const QString input = Touch(QStringLiteral("in/") + name);
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = mode;
        o.txtOutput = m_dir.filePath(QStringLiteral("out"));
        // Folder, prefix and suffix are all set, so each mode finds its own setting.
        o.txtPrefix = QStringLiteral("p_");
        o.txtSuffix = QStringLiteral("_s");
        const RunPlan plan = PlanRun(ListOf({input}), o, m_dir.path());
        const PlannedFile& file = plan.files.at(0);
        // StagingNames takes the run's tag and the work folder. The staging folder's name is the
        // staging prefix followed by the tag, here "tag".
        const StagingNames staging(QStringLiteral("tag"), m_dir.filePath(QStringLiteral("work")));
        const QString batch = staging.BatchName(o, file);
        QCOMPARE(!batch.isEmpty(), batched);
        // Every staging name is in the run's hidden staging folder inside the output's own
        // folder, no longer than the input's name, and holds no "%".
        const QString single = staging.SingleName(file, 7);
        for (const QString& staged : {batch, single}) {
            if (staged.isEmpty())
                continue;
            const QFileInfo folder(QFileInfo(staged).absolutePath());
            QCOMPARE(folder.fileName(), QStringLiteral(".pelaro-tag"));
            QCOMPARE(folder.absolutePath(), QFileInfo(file.output).absolutePath());
            QVERIFY(QFileInfo(staged).fileName().size() <= QFileInfo(input).fileName().size());
        }
        QVERIFY(!QFileInfo(single).fileName().contains(QLatin1Char('%')));
        if (batched) {
            // What ExifTool makes of the pattern for this input is the batch name.
            QString pattern = staging.Pattern(o, file);
            const PathParts parts = SplitPath(input);
            // In ExifTool's -o patterns, %d stands for the source folder, %f for the base name and
            // %e for the extension without its dot. mid(1) drops the dot that SplitPath keeps on
            // the extension.
            pattern.replace(QLatin1String("%d"), parts.folder)
                .replace(QLatin1String("%f"), parts.baseName)
                .replace(QLatin1String("%e"), parts.extension.mid(1));
            QCOMPARE(pattern, batch);
        }
    }

    // A "%d" in the output folder would be read by ExifTool as a pattern code, so there is no
    // batch name. The single name is then put in the work folder instead, holds no "%" and keeps
    // the .jpg extension.
    void percentInTheOutputFolderGoesThroughTheWorkFolder()
    {
        const QString input = Touch(QStringLiteral("in/a.jpg"));
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 1;
        o.txtOutput = m_dir.filePath(QStringLiteral("100%d out"));
        const RunPlan plan = PlanRun(ListOf({input}), o, m_dir.path());
        const StagingNames staging(QStringLiteral("tag"), m_dir.filePath(QStringLiteral("work")));
        QVERIFY(staging.BatchName(o, plan.files.at(0)).isEmpty());
        const QString single = staging.SingleName(plan.files.at(0), 1);
        QVERIFY(single.startsWith(m_dir.filePath(QStringLiteral("work/"))));
        QVERIFY(!single.contains(QLatin1Char('%')));
        QVERIFY(single.endsWith(QLatin1String(".jpg")));
    }

    void commandLayout()
    {
        // The expected order is the category arguments, then -P, -progress and -efile! with the
        // error file, then -o with the pattern, and the files last.
        const ExifToolCommand command =
            MakeCleaningCommand(QStringList{"-gps:all=", "-m"}, false, QStringLiteral("%d.pelaro-t-%f.%e"),
                                QStringList{"/p/a.jpg", "/p/b.jpg"}, {5, 3}, QStringLiteral("/w/e.txt"));
        QCOMPARE(command.arguments, QStringList({"-gps:all=", "-m", "-P", "-progress", "-efile!", "/w/e.txt",
                                                 "-o", "%d.pelaro-t-%f.%e", "/p/a.jpg", "/p/b.jpg"}));
        QCOMPARE(command.files, QStringList({"/p/a.jpg", "/p/b.jpg"}));
        // The second argument true selects overwriting: -overwrite_original appears, no -o is
        // given, and the pattern is empty.
        const ExifToolCommand over = MakeCleaningCommand(
            QStringList{"-all="}, true, QString(), QStringList{"/p/a.jpg"}, {5}, QStringLiteral("/w/e.txt"));
        QVERIFY(over.arguments.contains(QStringLiteral("-overwrite_original")));
        QVERIFY(!over.arguments.contains(QStringLiteral("-o")));
        // ExifToolRefusal returns an empty text for the batched command above.
        QVERIFY(ExifToolRefusal(command).isEmpty());
    }

    // The third argument chooses replacing (true) over appending (false). Each text is written as
    // a line ending in CRLF, with the non-ASCII letter stored as UTF-8. A missing parent folder
    // makes the call return false, and no folder is made.
    void saveTextToFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("log.txt"));
        QVERIFY(SaveTextToFile(path, QStringLiteral("one"), false));
        QVERIFY(SaveTextToFile(path, QStringLiteral("twö"), false));
        QCOMPARE(TestSupport::ReadAll(path), QByteArray("one\r\ntw\xc3\xb6\r\n"));
        QVERIFY(SaveTextToFile(path, QStringLiteral("new"), true));
        QCOMPARE(TestSupport::ReadAll(path), QByteArray("new\r\n"));
        QVERIFY(
            !SaveTextToFile(m_dir.filePath(QStringLiteral("missing/log.txt")), QStringLiteral("x"), true));
    }

    void saveTextToFileNeverWaitsOnAFifo()
    {
#ifdef Q_OS_WIN
        QSKIP("no FIFOs on Windows");
#else
        // Planted under the log's name in a shared folder, a FIFO would block the write for ever.
        const QString fifo = m_dir.filePath(QStringLiteral("fifo_log.txt"));
        // mkfifo returns 0 on success; 0600 gives the owner read and write only.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!SaveTextToFile(fifo, QStringLiteral("x"), false));
        QVERIFY(!SaveTextToFile(fifo, QStringLiteral("x"), true));
#endif
    }

    void saveTextToFileNeverFollowsALink()
    {
#ifdef Q_OS_WIN
        QSKIP("symbolic links need privileges on Windows");
#else
        // The log name points to another file through a symbolic link. Both the appending and the
        // replacing call must refuse it, so the target keeps "precious".
        const QString victim = Touch(QStringLiteral("victim.txt"), "precious");
        const QString link = m_dir.filePath(QStringLiteral("pelaro_log.txt"));
        QVERIFY(QFile::link(victim, link));
        QVERIFY(!SaveTextToFile(link, QStringLiteral("attack"), false));
        QVERIFY(!SaveTextToFile(link, QStringLiteral("attack"), true));
        QCOMPARE(TestSupport::ReadAll(victim), QByteArray("precious"));
        // A hard link to somebody's file is refused as well.
        const QString hard = m_dir.filePath(QStringLiteral("hard.txt"));
        // ::link makes a hard link, a second name for the same file rather than a link file, and
        // returns 0 on success. Writing through it is refused as well.
        QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hard).constData()), 0);
        QVERIFY(!SaveTextToFile(hard, QStringLiteral("attack"), false));
        QCOMPARE(TestSupport::ReadAll(victim), QByteArray("precious"));
#endif
    }

    // A staging folder's name is the prefix and a tag exactly as a run writes it, and nothing
    // that merely looks like one: the clean-up of killed runs goes by it.
    void stagingFolderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isStaging");
        // ~quint64(0) is the largest 64-bit value, and QString::number with base 36 writes it in
        // lowercase base-36 digits, giving the longest possible tag. Zero gives the shortest tag,
        // "0".
        QTest::newRow("largest tag") << StagingFolders::FolderName(QString::number(~quint64(0), 36)) << true;
        QTest::newRow("smallest tag") << StagingFolders::FolderName(QString::number(0, 36)) << true;
        QTest::newRow("word that is a number") << ".pelaro-keep" << true;
        QTest::newRow("beyond 64 bits") << ".pelaro-3w5e11264sgsg" << false;
        // The largest 64-bit value has thirteen base-36 digits, since 36^12 is below it and 36^13
        // above it, so any fourteen-digit tag is out of range.
        QTest::newRow("fourteen digits") << ".pelaro-10000000000000" << false;
        // A leading zero is refused, yet the tag "0" on its own is accepted by the smallest-tag
        // row.
        QTest::newRow("leading zero") << ".pelaro-0keep" << false;
        QTest::newRow("capitals") << ".pelaro-Keep" << false;
        QTest::newRow("sign") << ".pelaro-+keep" << false;
        QTest::newRow("space") << ".pelaro- keep" << false;
        QTest::newRow("more after the tag") << ".pelaro-keep-2024" << false;
        QTest::newRow("lock") << ".pelaro-keep.lock" << false;
        QTest::newRow("prefix alone") << ".pelaro-" << false;
        QTest::newRow("no dot") << "pelaro-keep" << false;
    }

    void stagingFolderNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, isStaging);
        // IsFolderName has to accept exactly what FolderName produces and nothing else.
        QCOMPARE(StagingFolders::IsFolderName(name), isStaging);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with no GUI. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_CleaningPlan)
#include "tst_CleaningPlan.moc"
