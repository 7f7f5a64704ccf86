/*
 * Checks how cleaning options become ExifTool argument text: which lines each combination of
 * category boxes yields, where each output path lands, how planned files become CRLF-joined
 * blocks, how blocks are cut into chunks, and how log text is written to disk. Every test works in
 * one temporary folder that init empties before each test function and data row. Options are built
 * from a space-separated list of box names by With. A run is planned with PlanRun, then turned
 * into blocks by BuildArgumentBlocks, which takes a callback that answers the overwrite question.
 */
#include "engine/ArgumentFile.h"

#include "CleaningFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// Options with every category clear; rows switch on what they need.
CleanOptions NoCategories()
{
    // Every box, including the minor-warnings one, is set clear, so no default value of
    // CleanOptions can add a line to a row's expected arguments.
    CleanOptions o;
    o.chkCleanAll = o.chkCleanExif = o.chkCleanExifGPS = o.chkCleanThumbnail = o.chkCleanXMP = false;
    o.chkCleanIPTC = o.chkCleanICC = o.chkCleanOther = o.chkCleanTiffIdf0 = o.chkCleanPhotoshop = false;
    o.chkCleanGeoTiff = o.chkCleanAdobeApp14 = o.chkIgnoreMinorWarnings = false;
    return o;
}

// Reads short box names separated by spaces; for example "Exif Minor" sets chkCleanExif and
// chkIgnoreMinorWarnings only.
CleanOptions With(const QString& boxes)
{
    CleanOptions o = NoCategories();
    // SkipEmptyParts lets doubled spaces or an empty string pass without a box.
    for (const QString& box : boxes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (box == QLatin1String("All"))
            o.chkCleanAll = true;
        else if (box == QLatin1String("Exif"))
            o.chkCleanExif = true;
        else if (box == QLatin1String("GPS"))
            o.chkCleanExifGPS = true;
        else if (box == QLatin1String("Thumb"))
            o.chkCleanThumbnail = true;
        else if (box == QLatin1String("XMP"))
            o.chkCleanXMP = true;
        else if (box == QLatin1String("IPTC"))
            o.chkCleanIPTC = true;
        else if (box == QLatin1String("ICC"))
            o.chkCleanICC = true;
        else if (box == QLatin1String("Other"))
            o.chkCleanOther = true;
        else if (box == QLatin1String("IFD0"))
            o.chkCleanTiffIdf0 = true;
        else if (box == QLatin1String("PS"))
            o.chkCleanPhotoshop = true;
        else if (box == QLatin1String("GeoTIFF"))
            o.chkCleanGeoTiff = true;
        else if (box == QLatin1String("APP14"))
            o.chkCleanAdobeApp14 = true;
        else if (box == QLatin1String("Minor"))
            o.chkIgnoreMinorWarnings = true;
        else
            qFatal("unknown box %s", qPrintable(box));
    }
    return o;
}

QStringList Lines(const QString& block)
{
    // A block ends in "-execute\r\n\r\n", so the split leaves two empty strings at the end, which
    // blockLayout expects after "-execute".
    return block.split(QStringLiteral("\r\n"));
}

} // namespace

class tst_ArgumentFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Touch(const QString& name, const QByteArray& bytes = "data")
    {
        // The default content "data" is what unsafeFilesAreSkippedAsProblems reads back to show
        // that skipped inputs were left untouched.
        return TestSupport::MakeFile(m_dir.filePath(name), bytes);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Removing and then recreating the folder keeps files such as an earlier row's "out/"
        // outputs from changing the next row's plan.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void categories_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QStringList>("lines");
        // With All ticked, the APP14 box adds nothing, while IFD0, GeoTIFF and Minor still add
        // their own lines.
        QTest::newRow("all supported ignores APP14")
            << "All Exif GPS APP14 Minor" << QStringList{"-all=", "-CommonIFD0=", "-geotiff*=", "-m"};
        // When all eight main boxes are ticked without the extra three, the lines collapse to a
        // single "-all=".
        QTest::newRow("the five big ones give -all= alone")
            << "Other PS ICC Exif XMP GPS Thumb IPTC" << QStringList{"-all="};
        QTest::newRow("the five big ones with IFD0, GeoTIFF, APP14")
            << "Other PS ICC Exif XMP IFD0 GeoTIFF APP14"
            << QStringList{"-all=", "-CommonIFD0=", "-geotiff*=", "-Adobe:All="};
        // With Other ticked, "-all=" comes first, each clear category is held back by a
        // double-dash line, and a ticked one such as IPTC is deleted by name.
        QTest::newRow("other keeps what is clear")
            << "Other IPTC" << QStringList{"-all=",      "--exif:all",        "--Photoshop:all",
                                           "-iptc:all=", "--ICC_Profile:all", "--xmp:all"};
        // Exif stays held back, but the GPS group inside it and both embedded images are still
        // deleted.
        QTest::newRow("other with GPS and thumbnail but no Exif removes GPS inside Exif")
            << "Other IPTC GPS Thumb"
            << QStringList{"-all=",          "--exif:all",      "-exif:gps:all=", "-ThumbnailImage=",
                           "-PreviewImage=", "--Photoshop:all", "-iptc:all=",     "--ICC_Profile:all",
                           "--xmp:all"};
        // With Photoshop ticked, IPTC gets no line at all, neither kept nor deleted.
        QTest::newRow("other with Photoshop has no IPTC line")
            << "Other PS IPTC" << QStringList{"-all=", "--exif:all", "--ICC_Profile:all", "--xmp:all"};
        QTest::newRow("other keeps IPTC when clear")
            << "Other Exif ICC XMP" << QStringList{"-all=", "--Photoshop:all", "--iptc:all"};
        QTest::newRow("other with the extra three")
            << "Other Exif PS ICC IFD0 GeoTIFF APP14 Minor"
            << QStringList{"-all=", "-CommonIFD0=", "-geotiff*=", "-Adobe:All=", "--xmp:all", "-m"};
        // Without Other or All, only the ticked boxes give lines. They come in a fixed order,
        // whatever order the names were given in, and "-m" comes last.
        QTest::newRow("only what is ticked, in order")
            << "Exif GPS Thumb PS IPTC ICC XMP IFD0 GeoTIFF APP14 Minor"
            << QStringList{"-exif:all=",      "-gps:all=",  "-ThumbnailImage=",  "-PreviewImage=",
                           "-Photoshop:all=", "-iptc:all=", "-ICC_Profile:all=", "-xmp:all=",
                           "-CommonIFD0=",    "-geotiff*=", "-Adobe:All=",       "-m"};
        QTest::newRow("only GPS") << "GPS" << QStringList{"-gps:all="};
    }

    void categories()
    {
        QFETCH(QString, boxes);
        QFETCH(QStringList, lines);
        // The comparison covers order as well as content, because ExifTool applies these lines in
        // sequence.
        QCOMPARE(CategoryArguments(With(boxes)), lines);
    }

    void outputPaths_data()
    {
        // As the rows show, mode 0 overwrites, 1 writes to a folder, 2 adds a prefix and 3 adds a
        // suffix.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("overwrite") << 0 << ""
                                   << "/p/a.b.JPG"
                                   << "/p/a.b.JPG";
        // The suffix goes in before the last dot of the file name, so "a.b.JPG" becomes
        // "a.b_cleaned.JPG" and the extension keeps its case.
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
        // A relative folder is resolved against the third argument of OutputPathFor, "/prog",
        // giving "/prog/out/a.jpg".
        QTest::newRow("relative folder counts from the program folder") << 1 << "out"
                                                                        << "/p/a.jpg"
                                                                        << "/prog/out/a.jpg";
        // The only dot here is in the folder name, so the suffix is appended at the end:
        // "/p.d/name" becomes "/p.d/name_x".
        QTest::newRow("dot only in the folder") << 3 << "_x"
                                                << "/p.d/name"
                                                << "/p.d/name_x";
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
        // All three settings get the row's string, so whichever one the mode reads holds it.
        o.txtOutput = o.txtPrefix = o.txtSuffix = setting;
        // The expected path goes through toNativeSeparators, so on Windows the result carries
        // backslashes.
        QCOMPARE(OutputPathFor(o, input, QStringLiteral("/prog")), QDir::toNativeSeparators(output));
    }

    void blockLayout()
    {
        const QString a = Touch(QStringLiteral("a.jpg"), "12345");
        const QString b = Touch(QStringLiteral("b.jpg"), "123");
        CleanOptions o = With(QStringLiteral("Exif Minor"));
        o.optOutputMode = 2;
        o.txtPrefix = QStringLiteral("cleaned_");
        const ArgumentBlocks blocks =
            BuildArgumentBlocks(PlanRun(ListOf({a, b}), o, m_dir.path()), o, [] { return false; });
        // The files hold 5 and 3 bytes, so inputBytes is 8. Each file gets one block.
        QCOMPARE(blocks.blocks.ListCount(), 2);
        // Block order: category lines, "-m", the input, "-P", "-o" with its output, then
        // "-execute" and the two empty strings left by the trailing CRLFs.
        QCOMPARE(Lines(blocks.blocks.List(0)),
                 QStringList({"-exif:all=", "-m", a, "-P", "-o", m_dir.filePath("cleaned_a.jpg"), "-execute",
                              "", ""}));
        QCOMPARE(blocks.inputBytes, 8);
        // The folder of the first file is reported with a trailing slash.
        QCOMPARE(blocks.firstFileFolder, m_dir.path() + QLatin1Char('/'));
        QCOMPARE(blocks.outputs.List(1), m_dir.filePath("cleaned_b.jpg"));

        o.optOutputMode = 0;
        const ArgumentBlocks over =
            BuildArgumentBlocks(PlanRun(ListOf({a}), o, m_dir.path()), o, [] { return false; });
        // In overwrite mode, "-overwrite_original" replaces "-o" and the output path.
        QCOMPARE(Lines(over.blocks.List(0)),
                 QStringList({"-exif:all=", "-m", a, "-P", "-overwrite_original", "-execute", "", ""}));
    }

    void existingOutputsAskOnce_data()
    {
        QTest::addColumn<bool>("autoRun");
        QTest::addColumn<bool>("answer");
        QTest::newRow("no keeps them") << false << false;
        QTest::newRow("yes deletes them") << false << true;
        // An unattended run deletes the old outputs and never asks, so the answer given here plays
        // no part.
        QTest::newRow("unattended deletes without asking") << true << false;
    }

    void existingOutputsAskOnce()
    {
        QFETCH(bool, autoRun);
        QFETCH(bool, answer);
        QStringList inputs;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            inputs << Touch(QString::fromLatin1(name));
            // Each input already has an output with content "old" under out/, which is where
            // folder mode writes.
            Touch(QStringLiteral("out/") + QString::fromLatin1(name), "old");
        }
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 1;
        o.txtOutput = m_dir.filePath(QStringLiteral("out"));
        o.bAutoRun = autoRun;
        // Planning only looks: the outputs are still there and nothing has been asked.
        const RunPlan plan = PlanRun(ListOf(inputs), o, m_dir.path());
        QVERIFY(plan.AnyOutputExists());
        for (const PlannedFile& file : plan.files)
            QCOMPARE(TestSupport::ReadAll(file.output), QByteArray("old"));
        int asked = 0;
        const ArgumentBlocks blocks = BuildArgumentBlocks(plan, o, [&] {
            ++asked;
            return answer;
        });
        // A single question covers all three existing outputs.
        QCOMPARE(asked, autoRun ? 0 : 1);
        const bool overwrite = autoRun || answer;
        // When the question is declined, each file's block shrinks to a bare "-execute" line. The
        // block count stays 3, so block i still pairs with output i.
        QCOMPARE(blocks.declined, overwrite ? 0 : 3);
        QCOMPARE(blocks.blocks.ListCount(), 3);
        QCOMPARE(blocks.outputs.ListCount(), 3);
        for (int i = 0; i < 3; ++i) {
            // When overwriting is chosen, the old outputs are already gone once the blocks are
            // built; when it is declined, they are still there.
            QCOMPARE(QFileInfo::exists(blocks.outputs.List(i)), !overwrite);
            if (!overwrite)
                QCOMPARE(blocks.blocks.List(i), QStringLiteral("-execute\r\n\r\n"));
            else
                QVERIFY(blocks.blocks.List(i).contains(QStringLiteral("-o\r\n")));
        }
    }

    void unsafeFilesAreSkippedAsProblems_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("skipped");
        // "." stands for the temporary folder itself, so the folder output is the same path as the
        // input.
        QTest::newRow("folder mode onto itself") << 1 << "." << QStringList{"a.jpg"} << 1;
        // a.jpg's prefixed output, x_a.jpg, is also one of the inputs.
        QTest::newRow("prefix output is another input") << 2 << "x_" << QStringList{"a.jpg", "x_a.jpg"} << 1;
        QTest::newRow("line break in the name") << 3 << "_c" << QStringList{"bad\nname.jpg", "ok.jpg"} << 1;
        // A carriage return in the suffix would split the output line in two, so the file is
        // skipped.
        QTest::newRow("line break in the suffix") << 3 << "_c\r-x" << QStringList{"a.jpg"} << 1;
        QTest::newRow("overwrite mode never collides") << 0 << "" << QStringList{"a.jpg", "b.jpg"} << 0;
    }

    void unsafeFilesAreSkippedAsProblems()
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
        o.txtOutput = setting == QLatin1String(".") ? m_dir.path() : setting;
        o.txtPrefix = o.txtSuffix = setting;
        bool asked = false;
        const ArgumentBlocks blocks = BuildArgumentBlocks(PlanRun(ListOf(inputs), o, m_dir.path()), o, [&] {
            asked = true;
            return true;
        });
        QCOMPARE(blocks.skipped, skipped);
        QCOMPARE(blocks.problemLines.size(), skipped);
        // Skipped files get no block, and each one adds exactly one warning line.
        QCOMPARE(blocks.blocks.ListCount(), names.size() - skipped);
        // Skipping happens without putting the overwrite question to the user.
        QVERIFY(!asked);
        for (const QString& input : inputs)
            QCOMPARE(TestSupport::ReadAll(input), QByteArray("data"));
        for (const QString& line : blocks.problemLines) {
            QVERIFY(line.startsWith(QLatin1String("Warning: ")));
            QVERIFY(!HoldsLineBreak(line));
        }
        for (int i = 0; i < blocks.blocks.ListCount(); ++i)
            for (const QString& line : Lines(blocks.blocks.List(i)))
                QVERIFY(line.isEmpty() || line.startsWith(QLatin1Char('-')) || QDir::isAbsolutePath(line));
    }

    void percentOutputsAreStagedUnderAPlainName()
    {
        const QString input = Touch(QStringLiteral("a.jpg"));
        CleanOptions o = With(QStringLiteral("GPS"));
        o.optOutputMode = 2;
        o.txtPrefix = QStringLiteral("100%d_");
        const ArgumentBlocks blocks =
            BuildArgumentBlocks(PlanRun(ListOf({input}), o, m_dir.path()), o, [] { return true; });
        QCOMPARE(blocks.outputs.List(0), m_dir.filePath(QStringLiteral("100%d_a.jpg")));
        // ExifTool reads "%" in an -o name as a format code, like the "%e" that tst_Categories
        // relies on. So the block carries a staged name with no "%" and the same extension, while
        // outputs keeps the name the user asked for.
        const QString staged = blocks.stagedOutputs.at(0);
        QVERIFY(!staged.isEmpty());
        QVERIFY(!staged.contains(QLatin1Char('%')));
        QVERIFY(staged.endsWith(QLatin1String(".jpg")));
        QCOMPARE(Lines(blocks.blocks.List(0)).mid(1, 4), QStringList({input, "-P", "-o", staged}));
    }

    void chunks_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QList<int>>("sizes");
        // A chunk holds at most 64 blocks: 130 blocks give 64, 64 and 2, and no blocks give no
        // chunks.
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("64") << 64 << QList<int>{64};
        QTest::newRow("65") << 65 << QList<int>{64, 1};
        QTest::newRow("130") << 130 << QList<int>{64, 64, 2};
    }

    void chunks()
    {
        QFETCH(int, blocks);
        QFETCH(QList<int>, sizes);
        clsListEmu list;
        for (int i = 0; i < blocks; ++i)
            list.AddItem(QStringLiteral("b%1\r\n-execute\r\n\r\n").arg(i));
        const std::vector<ArgumentChunk> chunks = ChunkArgumentBlocks(list);
        QCOMPARE(static_cast<int>(chunks.size()), sizes.size());
        int next = 0;
        for (size_t i = 0; i < chunks.size(); ++i) {
            QCOMPARE(chunks[i].firstBlock, next);
            // firstBlock and lastBlock are both inclusive, and each chunk starts right after the
            // previous one ends.
            QCOMPARE(chunks[i].lastBlock - chunks[i].firstBlock + 1, sizes.at(static_cast<int>(i)));
            // Counting "-execute" shows the text holds exactly the blocks that the range names.
            QCOMPARE(chunks[i].text.count(QStringLiteral("-execute")), sizes.at(static_cast<int>(i)));
            QVERIFY(chunks[i].text.startsWith(QStringLiteral("b%1\r\n").arg(next)));
            next = chunks[i].lastBlock + 1;
        }
    }

    void saveTextToFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("log.txt"));
        QVERIFY(SaveTextToFile(path, QStringLiteral("one"), false));
        QVERIFY(SaveTextToFile(path, QStringLiteral("twö"), false));
        // With false, text is appended, each piece ends in CRLF, and it is written as UTF-8 ("ö"
        // becomes C3 B6).
        QCOMPARE(TestSupport::ReadAll(path), QByteArray("one\r\ntw\xc3\xb6\r\n"));
        // With true, the old content is replaced.
        QVERIFY(SaveTextToFile(path, QStringLiteral("new"), true));
        QCOMPARE(TestSupport::ReadAll(path), QByteArray("new\r\n"));
        // A folder that does not exist makes the call fail instead of being created.
        QVERIFY(
            !SaveTextToFile(m_dir.filePath(QStringLiteral("missing/log.txt")), QStringLiteral("x"), true));
    }

    void saveTextToFileNeverFollowsALink()
    {
#ifdef Q_OS_WIN
        QSKIP("symbolic links need privileges on Windows");
#else
        const QString victim = Touch(QStringLiteral("victim.txt"), "precious");
        const QString link = m_dir.filePath(QStringLiteral("pelaro_log.txt"));
        // The log name is a symbolic link to another file; neither the append mode nor the replace
        // mode may write through it.
        QVERIFY(QFile::link(victim, link));
        QVERIFY(!SaveTextToFile(link, QStringLiteral("attack"), false));
        QVERIFY(!SaveTextToFile(link, QStringLiteral("attack"), true));
        QCOMPARE(TestSupport::ReadAll(victim), QByteArray("precious"));
        // A hard link to somebody's file is refused as well.
        const QString hard = m_dir.filePath(QStringLiteral("hard.txt"));
        // The POSIX link call makes a second hard name for the same file and returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hard).constData()), 0);
        QVERIFY(!SaveTextToFile(hard, QStringLiteral("attack"), false));
        QCOMPARE(TestSupport::ReadAll(victim), QByteArray("precious"));
#endif
    }
};

// This creates a main with a QCoreApplication. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ArgumentFile)
#include "tst_ArgumentFile.moc"
