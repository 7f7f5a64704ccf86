/*
 * Tests the engine's side-file rules through Qt Test data-driven slots. They cover which names
 * count as a photo's side file, how SideFileFinder lists a folder and lists it again after a
 * change, and how a side file's output path follows the image's output. They also cover how a THM
 * is dropped when listed beside its main file, how SRT tracks get their positions zeroed, how mode
 * names map to numbers, and how PlanSideFiles settles each side file's fate. Each _data slot adds
 * columns that its paired slot fetches by the same name and type.
 */
#include "engine/SideFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which files travel with a photo, where their cleaned copies go, and how a drone's track loses
// its positions but keeps its timing.
class tst_SideFiles : public QObject
{
    Q_OBJECT

private slots:
    // Matching ignores case in both stem and ending, and takes either the image's stem or its
    // whole name before the side ending. The stem must be equal, not a prefix: "IMG_00011" and
    // "IMG_001" both fail against "IMG_0001". Only .xmp may follow the whole name, as the
    // ".jpg.aae" row shows.
    void sideFileNames_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("matches");
        QTest::newRow("xmp") << "IMG_0001.xmp"
                             << "IMG_0001.jpg" << true;
        QTest::newRow("upper-case XMP") << "IMG_0001.XMP"
                                        << "IMG_0001.jpg" << true;
        QTest::newRow("name in another case") << "img_0001.Xmp"
                                              << "IMG_0001.JPG" << true;
        QTest::newRow("whole name and xmp") << "IMG_0001.jpg.xmp"
                                            << "IMG_0001.jpg" << true;
        QTest::newRow("whole name in upper case") << "IMG_0001.JPG.XMP"
                                                  << "IMG_0001.jpg" << true;
        QTest::newRow("iPhone edits") << "IMG_0001.AAE"
                                      << "IMG_0001.HEIC" << true;
        QTest::newRow("camera thumbnail") << "MVI_0001.THM"
                                          << "MVI_0001.MOV" << true;
        QTest::newRow("drone track") << "DJI_0001.SRT"
                                     << "DJI_0001.MP4" << true;
        QTest::newRow("content credentials") << "IMG_0001.c2pa"
                                             << "IMG_0001.jpg" << true;
        QTest::newRow("longer number") << "IMG_00011.xmp"
                                       << "IMG_0001.jpg" << false;
        QTest::newRow("shorter number") << "IMG_001.xmp"
                                        << "IMG_0001.jpg" << false;
        QTest::newRow("another image's whole name") << "IMG_0001.png.xmp"
                                                    << "IMG_0001.jpg" << false;
        QTest::newRow("whole name and aae") << "IMG_0001.jpg.aae"
                                            << "IMG_0001.jpg" << false;
        QTest::newRow("backup of a side file") << "IMG_0001.xmp.bak"
                                               << "IMG_0001.jpg" << false;
        QTest::newRow("numbered copy") << "IMG_0001 (2).xmp"
                                       << "IMG_0001.jpg" << false;
        QTest::newRow("not a side kind") << "IMG_0001.txt"
                                         << "IMG_0001.jpg" << false;
        // Equal stems are not enough here, because a THM is never the side file of another THM.
        QTest::newRow("a THM is not its own side file") << "IMG_0001.thm"
                                                        << "IMG_0001.THM" << false;
        // With several dots the stem runs up to the last dot, so "my.photo.xmp" matches
        // "my.photo.jpg" while "my.xmp" does not.
        QTest::newRow("dots in the name") << "my.photo.xmp"
                                          << "my.photo.jpg" << true;
        QTest::newRow("first part only") << "my.xmp"
                                         << "my.photo.jpg" << false;
    }

    void sideFileNames()
    {
        QFETCH(QString, side);
        QFETCH(QString, image);
        QFETCH(bool, matches);
        // The verdict comes from the two names alone; no files exist for these rows.
        QCOMPARE(IsSideFileName(side, image), matches);
    }

    // The finder lists the folder: only the photo's own side files, never a link or a neighbour,
    // and a file made after the first look is found on the next.
    void theFinderListsTheFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Three of these names belong to IMG_0001.jpg. The longer number, the other photo's XMP
        // and the .txt must all stay out of the result.
        const QStringList names{"IMG_0001.jpg",  "IMG_0001.XMP", "IMG_0001.jpg.xmp", "IMG_0001.AAE",
                                "IMG_00011.xmp", "IMG_0002.xmp", "IMG_0001.txt"};
        for (const QString& name : names)
            QVERIFY(!TestSupport::MakeFile(QDir(folder).filePath(name), "x").isEmpty());
        // The link's name IMG_0001.srt would match by name, so its absence from the result shows
        // that links are skipped.
        QVERIFY(QFile::link(QDir(folder).filePath("IMG_0002.xmp"), QDir(folder).filePath("IMG_0001.srt")));
        SideFileFinder finder;
        const QString image = QDir(folder).filePath("IMG_0001.jpg");
        auto names_of = [](const QStringList& paths) {
            QStringList found;
            for (const QString& path : paths)
                found << QFileInfo(path).fileName();
            return found;
        };
        // The expected lists are in case-insensitive name order: AAE, then jpg.xmp, then XMP.
        QCOMPARE(names_of(finder.Find(image)),
                 (QStringList{"IMG_0001.AAE", "IMG_0001.jpg.xmp", "IMG_0001.XMP"}));
        // The folder's listing is taken anew once it changed.
        QTest::qWait(20);
        // A lower-case .thm still matches the photo, so the second look must slot it between
        // jpg.xmp and XMP.
        QVERIFY(!TestSupport::MakeFile(QDir(folder).filePath("IMG_0001.thm"), "x").isEmpty());
        QCOMPARE(names_of(finder.Find(image)),
                 (QStringList{"IMG_0001.AAE", "IMG_0001.jpg.xmp", "IMG_0001.thm", "IMG_0001.XMP"}));
    }

    // The side output takes the output image's path and swaps its ending for the side file's own,
    // keeping that ending's case. A whole-name side file instead appends its ending to the
    // output's full name: "/p/IMG_0001.jpg.xmp" with output "/p/IMG_0001_cleaned.jpg" gives
    // "/p/IMG_0001_cleaned.jpg.xmp".
    void outputNames_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        QTest::newRow("suffix") << "/p/IMG_0001.xmp"
                                << "/p/IMG_0001.jpg"
                                << "/p/IMG_0001_cleaned.jpg"
                                << "/p/IMG_0001_cleaned.xmp";
        QTest::newRow("ending's case kept") << "/p/IMG_0001.XMP"
                                            << "/p/IMG_0001.jpg"
                                            << "/p/IMG_0001_cleaned.jpg"
                                            << "/p/IMG_0001_cleaned.XMP";
        QTest::newRow("whole name") << "/p/IMG_0001.jpg.xmp"
                                    << "/p/IMG_0001.jpg"
                                    << "/p/IMG_0001_cleaned.jpg"
                                    << "/p/IMG_0001_cleaned.jpg.xmp";
        QTest::newRow("numbered into a folder") << "/p/IMG_0001.THM"
                                                << "/p/IMG_0001.MOV"
                                                << "/out/photo-0001.MOV"
                                                << "/out/photo-0001.THM";
        // The side file's stem case does not count; the output image's name is used as it stands.
        QTest::newRow("name in another case") << "/p/img_0001.srt"
                                              << "/p/IMG_0001.MP4"
                                              << "/out/cleaned_IMG_0001.MP4"
                                              << "/out/cleaned_IMG_0001.srt";
        // The output image's clash number carries over to the side file, so "a (2).jpg" gives "a
        // (2).xmp".
        QTest::newRow("clash renamed") << "/p/a.xmp"
                                       << "/p/a.jpg"
                                       << "/out/a (2).jpg"
                                       << "/out/a (2).xmp";
    }

    void outputNames()
    {
        QFETCH(QString, side);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, expected);
        // Separators are normalised so that native backslashes still compare equal to the
        // forward-slash expectations.
        QCOMPARE(QDir::fromNativeSeparators(SideOutputPath(side, input, output)), expected);
    }

    // A THM is dropped only when another listed file in the same folder shares its stem, in any
    // case and in either order. A lone THM or one in another folder stays, and the remaining files
    // keep their order.
    void thumbnailsOfListedFiles_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("beside its video")
            << QStringList{"/p/MVI_1.MOV", "/p/MVI_1.THM"} << QStringList{"/p/MVI_1.MOV"};
        QTest::newRow("before its photo, other case")
            << QStringList{"/p/mvi_1.thm", "/p/MVI_1.CR2"} << QStringList{"/p/MVI_1.CR2"};
        QTest::newRow("alone") << QStringList{"/p/MVI_1.THM", "/p/MVI_2.MOV"}
                               << QStringList{"/p/MVI_1.THM", "/p/MVI_2.MOV"};
        QTest::newRow("other folder")
            << QStringList{"/p/MVI_1.MOV", "/q/MVI_1.THM"} << QStringList{"/p/MVI_1.MOV", "/q/MVI_1.THM"};
    }

    void thumbnailsOfListedFiles()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, kept);
        QCOMPARE(WithoutSideThumbnails(paths), kept);
    }

    // Position numbers become 0, while frame counts, times, exposure fields and ct stay. The count
    // covers only values that were not already zero: "[latitude: 0.000]" is rewritten to "0" but
    // adds nothing.
    void srtPositionsAreBlanked_data()
    {
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<QByteArray>("blanked");
        QTest::addColumn<int>("positions");
        // Altitudes are blanked too, and CRLF line ends and the font tags pass through unchanged.
        QTest::newRow("bracketed fields")
            << QByteArray(
                   "1\r\n00:00:00,000 --> 00:00:00,033\r\n<font size=\"28\">FrameCnt: 1, DiffTime: 33ms\r\n"
                   "2024-08-07 12:34:24.380\r\n[iso: 100] [fnum: 1.7] [latitude: 22.543210] "
                   "[longitude: -113.951200] [rel_alt: 1.100 abs_alt: 132.927] [ct: 5310] </font>\r\n\r\n"
                   "2\r\n00:00:00,033 --> 00:00:00,066\r\n[latitude: 22.543290] [longitude: 113.951260]\r\n")
            << QByteArray(
                   "1\r\n00:00:00,000 --> 00:00:00,033\r\n<font size=\"28\">FrameCnt: 1, DiffTime: 33ms\r\n"
                   "2024-08-07 12:34:24.380\r\n[iso: 100] [fnum: 1.7] [latitude: 0] "
                   "[longitude: 0] [rel_alt: 0 abs_alt: 0] [ct: 5310] </font>\r\n\r\n"
                   "2\r\n00:00:00,033 --> 00:00:00,066\r\n[latitude: 0] [longitude: 0]\r\n")
            << 2;
        // A space before the colon and the "longtitude" spelling are still recognised.
        QTest::newRow("spaced and misspelt")
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n[latitude : 59.302335] [longtitude : 18.203059] "
                          "[altitude: 15.2]\n")
            << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n[latitude : 0] [longtitude : 0] [altitude: 0]\n")
            << 1;
        // HOME and GPS groups have each number inside the brackets zeroed, and the group's comma
        // layout is kept.
        QTest::newRow("GPS and HOME groups")
            << QByteArray("1\n00:00:00,000 --> 00:00:01,000\nHOME(113.9512,22.5432) 2018.01.01 10:00:00\n"
                          "GPS(113.9512,22.5432,15) BAROMETER:14.9\nISO:100 Shutter:60 EV:0 Fnum:2.2\n")
            << QByteArray("1\n00:00:00,000 --> 00:00:01,000\nHOME(0,0) 2018.01.01 10:00:00\n"
                          "GPS(0,0,0) BAROMETER:14.9\nISO:100 Shutter:60 EV:0 Fnum:2.2\n")
            << 2;
        // A space between GPS and its opening bracket still counts as a group.
        QTest::newRow("GPS group with spaces")
            << QByteArray(
                   "F/2.8, SS 1667.11, ISO 100, EV 0, GPS (120.3534, 23.1201, 26), D 499.16m, H 98.00m\n")
            << QByteArray("F/2.8, SS 1667.11, ISO 100, EV 0, GPS (0, 0, 0), D 499.16m, H 98.00m\n") << 1;
        QTest::newRow("already blank")
            << QByteArray("1\n00:00:00,000 --> 00:00:01,000\n[latitude: 0.000] GPS(0,0,0)\n")
            << QByteArray("1\n00:00:00,000 --> 00:00:01,000\n[latitude: 0] GPS(0,0,0)\n") << 0;
        // The byte order mark and bytes that are not valid UTF-8 survive untouched, and the short
        // key "lat" is recognised.
        QTest::newRow("other bytes kept") << QByteArray("\xef\xbb\xbf[lat: 1.5] caf\xe9 \xff\n")
                                          << QByteArray("\xef\xbb\xbf[lat: 0] caf\xe9 \xff\n") << 1;
        // "flat: 3" holds "lat:" inside a word and outside brackets, and it stays as written.
        QTest::newRow("no positions") << QByteArray("1\n00:00:00,000 --> 00:00:01,000\nHello flat: 3\n")
                                      << QByteArray("1\n00:00:00,000 --> 00:00:01,000\nHello flat: 3\n") << 0;
    }

    void srtPositionsAreBlanked()
    {
        QFETCH(QByteArray, track);
        QFETCH(QByteArray, blanked);
        QFETCH(int, positions);
        const SrtBlanking result = BlankSrtPositions(track);
        QCOMPARE(result.text, blanked);
        QCOMPARE(result.positions, positions);
        // Counting the blanked text must find nothing, so blanking and counting agree on what a
        // position is.
        QCOMPARE(SrtPositionCount(result.text), 0);
    }

    // Modes are 0 keep, 1 clean and 2 leave-out. Names are case-sensitive, and any other name
    // gives -1.
    void modeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::newRow("keep") << "keep" << 0;
        QTest::newRow("clean") << "clean" << 1;
        QTest::newRow("leave-out") << "leave-out" << 2;
        QTest::newRow("case counts") << "Clean" << -1;
        QTest::newRow("unknown") << "copy" << -1;
    }

    void modeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QCOMPARE(SideFileModeFromName(name), mode);
        // The round trip back to a name is checked only for real modes, since -1 has no name.
        if (mode >= 0)
            QCOMPARE(SideFileModeName(mode), name);
    }

    // What the options make of each kind before anything is written: only XMP, THM and SRT are
    // ever rewritten, and in place nothing is left out.
    void planFollowsTheMode_data()
    {
        // Mode 0 writes in place, with the output equal to the image. Mode 3 writes a separate
        // IMG_1_c copy.
        QTest::addColumn<int>("sideMode");
        QTest::addColumn<int>("outputMode");
        QTest::addColumn<QStringList>("fates"); // for IMG_1.AAE, IMG_1.srt, IMG_1.xmp
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("keep") << 0 << 3 << QStringList{"kept", "kept", "kept"} << QStringList{"", "", ""};
        // Clean with a copy leaves the AAE out, since it is never rewritten, and names the cleaned
        // srt and xmp after IMG_1_c.jpg.
        QTest::newRow("clean, suffix") << 1 << 3 << QStringList{"left-out", "cleaned", "cleaned"}
                                       << QStringList{"", "IMG_1_c.srt", "IMG_1_c.xmp"};
        // In place the AAE is kept rather than left out, and the cleaned side files overwrite
        // themselves.
        QTest::newRow("clean, in place") << 1 << 0 << QStringList{"kept", "cleaned", "cleaned"}
                                         << QStringList{"", "IMG_1.srt", "IMG_1.xmp"};
        QTest::newRow("leave out, suffix")
            << 2 << 3 << QStringList{"left-out", "left-out", "left-out"} << QStringList{"", "", ""};
        QTest::newRow("leave out, in place")
            << 2 << 0 << QStringList{"kept", "kept", "kept"} << QStringList{"", "", ""};
    }

    void planFollowsTheMode()
    {
        QFETCH(int, sideMode);
        QFETCH(int, outputMode);
        QFETCH(QStringList, fates);
        QFETCH(QStringList, outputs);
        QTemporaryDir dir;
        const QString image = TestSupport::MakeFile(dir.filePath("IMG_1.jpg"), "x");
        // A second image sharing the name claims nothing the first took; a failed one gets none.
        const QString raw = TestSupport::MakeFile(dir.filePath("IMG_1.CR2"), "x");
        const QString other = TestSupport::MakeFile(dir.filePath("b.jpg"), "x");
        // b.xmp belongs to b.jpg, which gets an empty output, so the plan holds no entry for it.
        for (const char* name : {"IMG_1.AAE", "IMG_1.srt", "IMG_1.xmp", "b.xmp"})
            TestSupport::MakeFile(dir.filePath(QLatin1String(name)), "x");
        CleanOptions options;
        options.optSideFiles = sideMode;
        options.optOutputMode = outputMode;
        const QString output = outputMode == 0 ? image : dir.filePath("IMG_1_c.jpg");
        SideFileFinder finder;
        // The three lists run in parallel, giving each image's name, input path and output path.
        const std::vector<SideFileResult> plan = PlanSideFiles(
            {"IMG_1.jpg", "IMG_1.CR2", "b.jpg"}, {QDir::toNativeSeparators(image), raw, other},
            {QDir::toNativeSeparators(output), dir.filePath("IMG_1_c.CR2"), QString()}, options, finder);
        // Three entries: the IMG_1 side files all go to IMG_1.jpg, none to the CR2 that shares its
        // stem, and none to b.jpg.
        QCOMPARE(plan.size(), size_t(3));
        for (size_t i = 0; i < plan.size(); ++i) {
            QCOMPARE(plan[i].image, QStringLiteral("IMG_1.jpg"));
            QCOMPARE(SideFateName(plan[i].fate), fates[int(i)]);
            // Kept and left-out entries have an empty output, so their expected file name is "".
            QCOMPARE(QFileInfo(plan[i].output).fileName(), outputs[int(i)]);
        }
    }
};

// The slots run without a GUI application, and the moc include after this line is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(tst_SideFiles)
#include "tst_SideFiles.moc"
