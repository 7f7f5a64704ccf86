// pelaro-cli clean as a script uses it: each way of naming outputs, the kinds of metadata,
// --dry-run, JSON Lines, lists on standard input, existing outputs, and files that cannot be
// cleaned; every result is read back with ExifTool.
#include "CliFixture.h"

#include "support/PinnedKeys.h"
#include "support/RunOutcomes.h"

#include <QJsonArray>
#include <QtTest>

#include <cmath>

// Each private slot is a Qt Test function. A slot ending in _data fills a table of rows, and QTest
// runs the slot of the same name once per row; that slot reads the row's values by column name
// with QFETCH.
class tst_CliClean : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs the options that choose output names with the outputs expected for
    // photos/a.jpg and photos/sub/b.jpg, in walk order and relative to the test folder. The empty
    // row shows that the default is the _cleaned suffix.
    void eachOutputModeCleansAndKeepsTheOriginals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("suffix by default")
            << QStringList() << QStringList{"photos/a_cleaned.jpg", "photos/sub/b_cleaned.jpg"};
        QTest::newRow("suffix") << QStringList{"--suffix", "-clean"}
                                << QStringList{"photos/a-clean.jpg", "photos/sub/b-clean.jpg"};
        QTest::newRow("prefix") << QStringList{"--prefix", "clean_"}
                                << QStringList{"photos/clean_a.jpg", "photos/sub/clean_b.jpg"};
        // The folder does not exist beforehand. Both copies land directly in out/new, so a.jpg and
        // sub/b.jpg do not keep their sub-folder there.
        QTest::newRow("folder, made when missing")
            << QStringList{"--folder", "out/new"} << QStringList{"out/new/a.jpg", "out/new/b.jpg"};
        QTest::newRow("overwrite") << QStringList{"--overwrite"}
                                   << QStringList{"photos/a.jpg", "photos/sub/b.jpg"};
    }

    // Cleans a folder of two photos in one naming mode per row. It then checks the paths printed,
    // the tags left in each copy, the originals, and the count line on standard error.
    void eachOutputModeCleansAndKeepsTheOriginals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, outputs);
        CliFixture f;
        const QStringList originals{f.MakePhoto(QStringLiteral("photos/a.jpg")),
                                    f.MakePhoto(QStringLiteral("photos/sub/b.jpg"))};
        // An empty path from MakePhoto stops the test here, before anything is run.
        QVERIFY(!originals.contains(QString()));
        // The first original's bytes are read before the run so that a byte-for-byte comparison
        // afterwards can show the non-overwrite modes left it alone.
        const QByteArray before = TestSupport::ReadAll(originals.first());

        const CliRun run =
            f.Run(QStringList{QStringLiteral("clean")} << arguments << QStringLiteral("photos"));
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Standard output names each cleaned copy, one a line, in the order of the folder walk.
        QStringList expected;
        // Each expected relative name goes through f.Path so the comparison with the printed lines
        // is exact, not a match on the end of a path.
        for (const QString& output : outputs)
            expected << f.Path(output);
        QCOMPARE(run.OutLines(), expected);

        // The map is keyed by file. A size of 2 shows that both outputs were found and read as two
        // separate files.
        const QMap<QString, QStringList> tags = TestImages::TagsOfFiles(expected);
        QCOMPARE(tags.size(), 2);
        for (const QStringList& t : tags) {
            // The joined tag list is the failure message, so any GPS tag that is left shows up in
            // the log.
            QVERIFY2(!CliFixture::HasGps(t), qPrintable(t.join(QLatin1Char(' '))));
            QVERIFY(!t.contains(QStringLiteral("IFD0:Make")));
        }
        // With --overwrite the originals are the outputs, so the checks on untouched originals
        // apply only to the other modes. The comparison is against a one-element list, so a row
        // mixing --overwrite with other options would also skip them.
        if (arguments != QStringList{QStringLiteral("--overwrite")}) {
            QCOMPARE(TestSupport::ReadAll(originals.first()), before);
            // The second original is checked by its tags rather than its bytes: it still carries
            // GPS, so it was not cleaned in place.
            QVERIFY(CliFixture::HasGps(TestImages::Tags(originals.last())));
        }
        // The count goes to standard error, which keeps standard output to cleaned paths only.
        QVERIFY2(run.Errors().contains(QStringLiteral("Files cleaned: 2")), run.err.constData());
    }

    // Each row holds a --remove value, the tags that must be gone from the copy, and the tags that
    // must survive. Removing "exif" also takes GPS, while "gps" alone keeps Make and
    // DateTimeOriginal. The third row shows the list is split on commas, may hold spaces, and
    // ignores case.
    void removeListsWorkAsTheWindowsBoxes_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("gps keeps the rest of Exif")
            << "gps" << QStringList{"GPS:GPSLatitude"}
            << QStringList{"IFD0:Make", "ExifIFD:DateTimeOriginal", "XMP-dc:Title", "IPTC:City"};
        QTest::newRow("exif takes its GPS along")
            << "exif" << QStringList{"GPS:GPSLatitude", "ExifIFD:DateTimeOriginal"}
            << QStringList{"XMP-dc:Title", "IPTC:City"};
        QTest::newRow("two kinds, any case") << "XMP, iptc" << QStringList{"XMP-dc:Title", "IPTC:City"}
                                             << QStringList{"GPS:GPSLatitude", "IFD0:Make"};
        QTest::newRow("all") << "all"
                             << QStringList{"GPS:GPSLatitude", "IFD0:Make", "XMP-dc:Title", "IPTC:City"}
                             << QStringList();
    }

    // Cleans one photo made with MakePhoto's second argument set to true. The kept columns expect
    // XMP-dc:Title and IPTC:City on it, so these checks depend on that photo carrying them.
    void removeListsWorkAsTheWindowsBoxes()
    {
        QFETCH(QString, remove);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, kept);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("rich.jpg"), true);
        QVERIFY(!photo.isEmpty());
        const CliRun run = f.Run({QStringLiteral("clean"), QStringLiteral("--remove"), remove, photo});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // No naming option is given, so the output is the default suffix copy beside the photo.
        const QStringList tags = TestImages::Tags(f.Path(QStringLiteral("rich_cleaned.jpg")));
        // Each tag is its own failure message, which names the first tag that breaks the rule.
        for (const QString& tag : gone)
            QVERIFY2(!tags.contains(tag), qPrintable(tag));
        for (const QString& tag : kept)
            QVERIFY2(tags.contains(tag), qPrintable(tag));
    }

    // Each row holds the extra options, the output expected, and whether IFD0:Make survives. The
    // stored settings choose the stored_ prefix and only the GPS box. A given --suffix replaces
    // the naming but keeps the stored kinds. A given --remove all replaces the kinds but keeps the
    // stored naming.
    void storedSettingsAreTheBaseAndOptionsGivenWin_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("makeKept");
        QTest::newRow("stored settings alone") << QStringList() << "stored_p.jpg" << true;
        QTest::newRow("another output given") << QStringList{"--suffix", "_given"} << "p_given.jpg" << true;
        QTest::newRow("other kinds given") << QStringList{"--remove", "all"} << "stored_p.jpg" << false;
    }

    // Runs a copy of the program from its own folder, with a PORTABLE file and a settings.ini
    // beside it, passing --settings. It then checks the output's name and tags against the row,
    // and checks that the settings file is unchanged.
    void storedSettingsAreTheBaseAndOptionsGivenWin()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(bool, makeKept);
        CliFixture f;
        // A portable copy: its settings are the settings.ini beside it, as for the window.
        const QString app = f.Path(QStringLiteral("app"));
        QVERIFY(QDir().mkpath(app));
        // The program is copied, so the settings.ini beside it belongs to this test alone and no
        // other run reads or writes it.
        QVERIFY(QFile::copy(CliFixture::Program(), app + QStringLiteral("/pelaro-cli")));
        QVERIFY(TestSupport::WriteAll(app + QStringLiteral("/PORTABLE"), QByteArray()));
        // Prefix mode and only the GPS box.
        const QByteArray ini = "[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=stored_\r\n" +
                               PinnedKeys::OnlyBoxesIni({QStringLiteral("chkCleanExifGPS")});
        // The ini uses CR LF line ends, and these exact bytes are compared at the end, so any
        // rewrite fails the test, even one that only changes the line ends.
        QVERIFY(TestSupport::WriteAll(app + QStringLiteral("/settings.ini"), ini));
        const QString photo = f.MakePhoto(QStringLiteral("p.jpg"));

        // f.Run is not used here because the process must start the copied program rather than
        // CliFixture::Program(). The environment still comes from f.Environment().
        QProcess process;
        process.setProcessEnvironment(f.Environment());
        process.start(app + QStringLiteral("/pelaro-cli"),
                      QStringList{QStringLiteral("clean"), QStringLiteral("--settings"), photo} << arguments);
        // The wait is two minutes at most. waitForFinished returns false on a timeout, which fails
        // the check instead of hanging the test.
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QStringList tags = TestImages::Tags(f.Path(output));
        // File:ImageWidth shows that the output exists and reads as an image, so the absence
        // checks below cannot pass merely on an empty tag list.
        QVERIFY(tags.contains(QStringLiteral("File:ImageWidth")));
        QVERIFY(!CliFixture::HasGps(tags));
        QCOMPARE(tags.contains(QStringLiteral("IFD0:Make")), makeKept);
        // Reading the settings changes none of them.
        QCOMPARE(TestSupport::ReadAll(app + QStringLiteral("/settings.ini")), ini);
    }

    // Plans two photos, one whose suffix output already exists, first as text and then as JSON. It
    // then checks that the test folder is byte-identical after both runs.
    void dryRunPrintsEachFileAndWritesNothing()
    {
        CliFixture f;
        const QString a = f.MakePhoto(QStringLiteral("photos/a.jpg"));
        const QString b = f.MakePhoto(QStringLiteral("photos/b.jpg"));
        // A non-image file sits at b's default output path, so b's plan must report an existing
        // output.
        const QString taken =
            TestSupport::MakeFile(f.Path(QStringLiteral("photos/b_cleaned.jpg")), "older copy");
        // Takes a snapshot of every file under the test folder, by relative path and content, to
        // compare after both runs.
        const QMap<QString, QByteArray> before = CliFixture::Contents(f.Path(QStringLiteral(".")));

        // Named one by one: walked, the folder would list the existing output as an image too.
        const CliRun run = f.Run({QStringLiteral("clean"), QStringLiteral("--dry-run"), a, b});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Each text dry-run line has the form input -> output. A note is appended when the output
        // exists and --yes was not given.
        QCOMPARE(run.OutLines(),
                 (QStringList{a + QStringLiteral(" -> ") + f.Path(QStringLiteral("photos/a_cleaned.jpg")),
                              b + QStringLiteral(" -> ") + taken +
                                  QStringLiteral(" (exists; kept without --yes)")}));
        // -n stands for --dry-run here. Even with --yes, b stays only planned, and its JSON still
        // reports outputExists as true.
        const CliRun json = f.Run({QStringLiteral("clean"), QStringLiteral("-n"), QStringLiteral("--yes"),
                                   QStringLiteral("--json"), a, b});
        QCOMPARE(json.exitCode, 0);
        // JsonFiles is keyed by the input path, as the lookups by a and b show.
        const QMap<QString, QJsonObject> files = json.JsonFiles();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.value(b).value(QStringLiteral("status")).toString(), QStringLiteral("planned"));
        QCOMPARE(files.value(b).value(QStringLiteral("outputExists")).toBool(), true);
        QCOMPARE(json.JsonSummary().value(QStringLiteral("dryRun")).toBool(), true);
        // Not a byte changed, nothing added (work files included).
        QCOMPARE(CliFixture::Contents(f.Path(QStringLiteral("."))), before);
    }

    // Each row holds a --remove value, names made as plain files, and the warning expected. The
    // mixed case of NEF, cr2, arw and nef shows extensions are matched without regard to case. The
    // wording follows the count: "2 files are" against "1 file is".
    void rawFilesGetOneWarning_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("warning"); // empty: none
        QTest::newRow("all, two RAW files") << "all" << QStringList{"a.NEF", "b.cr2", "c.jpg"}
                                            << "Warning: 2 files are camera RAW files: removing all metadata";
        QTest::newRow("exif takes the maker notes")
            << "exif" << QStringList{"a.arw"}
            << "Warning: 1 file is a camera RAW file: removing all metadata";
        QTest::newRow("gps only") << "gps" << QStringList{"a.nef"} << "";
        QTest::newRow("a DNG keeps what converters need") << "all" << QStringList{"a.dng"} << "";
    }

    // Only dry runs are made, and every file holds the same short text. Whether a warning appears
    // can therefore rest only on the file names and the --remove value.
    void rawFilesGetOneWarning()
    {
        QFETCH(QString, remove);
        QFETCH(QStringList, files);
        QFETCH(QString, warning);
        CliFixture f;
        QStringList arguments{QStringLiteral("clean"), QStringLiteral("--dry-run"),
                              QStringLiteral("--remove"), remove};
        for (const QString& file : files)
            arguments << TestSupport::MakeFile(f.Path(file), "raw data");
        const CliRun run = f.Run(arguments);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // The warning appears once per run, not once per file: two RAW files give a single line
        // that says 2.
        QCOMPARE(run.Errors().count(QStringLiteral("camera RAW")), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(run.Errors().contains(warning), run.err.constData());
        // What the boxes remove stays as it is: every file is still planned.
        QCOMPARE(run.OutLines().size(), files.size());
    }

    // Cleans a folder of two photos, one of them in a sub-folder, plus a .jpg that is not a
    // picture, removing only GPS. It checks the JSON object for each file, the summary, and how
    // the elapsed time is rounded.
    void jsonLinesCarryStatusErrorsFindingsAndSummary()
    {
        CliFixture f;
        const QString good = f.MakePhoto(QStringLiteral("mixed/good.jpg"));
        const QString also = f.MakePhoto(QStringLiteral("mixed/sub/also.jpg"));
        const QString corrupt =
            TestSupport::MakeFile(f.Path(QStringLiteral("mixed/corrupt.jpg")), "not a picture");
        const QByteArray damaged = TestSupport::ReadAll(corrupt);

        // GPS only: the date the photo was taken stays, on purpose, and is reported as kept by choice.
        const CliRun run =
            f.Run({QStringLiteral("clean"), QStringLiteral("--json"), QStringLiteral("--remove"),
                   QStringLiteral("gps"), QStringLiteral("mixed")});
        // The exit code is 1 because one file failed, even though the other two were cleaned.
        QCOMPARE(run.exitCode, 1);
        const QList<QJsonObject> objects = run.Json();
        // There are four JSON lines: one for each of the three files, plus the summary.
        QCOMPARE(objects.size(), 4);
        const QMap<QString, QJsonObject> files = run.JsonFiles();
        // QMap keys are sorted, so this is sort order, not run order: mixed/corrupt.jpg, then
        // mixed/good.jpg, then mixed/sub/also.jpg, since c < g < s.
        QCOMPARE(files.keys(), (QStringList{corrupt, good, also}));

        const QJsonObject bad = files.value(corrupt);
        QCOMPARE(bad.value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
        QVERIFY(!bad.value(QStringLiteral("error")).toString().isEmpty());
        // QJsonValue::isNull is false for a missing key, so the output key must be present with a
        // JSON null, not left out and not an empty string.
        QVERIFY(bad.value(QStringLiteral("output")).isNull());
        // The failed input keeps its bytes, and no partial copy is left beside it.
        QCOMPARE(TestSupport::ReadAll(corrupt), damaged);
        QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("mixed/corrupt_cleaned.jpg"))));

        for (const QString& input : {good, also}) {
            const QJsonObject file = files.value(input);
            QCOMPARE(file.value(QStringLiteral("status")).toString(), QStringLiteral("cleaned"));
            // As with output above, error must be present with a null value for a cleaned file.
            QVERIFY(file.value(QStringLiteral("error")).isNull());
            QVERIFY(QFileInfo::exists(file.value(QStringLiteral("output")).toString()));
            // alarms must be false even though DateTimeOriginal is still reported, as the loop
            // below requires.
            QCOMPARE(file.value(QStringLiteral("alarms")).toBool(), false);
            bool dateKept = false;
            // The findings list what the copy still holds. No finding may be in the GPS group, and
            // DateTimeOriginal must be marked keptByChoice. If that tag appeared twice, its last
            // entry would decide.
            for (const QJsonValue& finding : file.value(QStringLiteral("findings")).toArray()) {
                const QJsonObject object = finding.toObject();
                QVERIFY2(object.value(QStringLiteral("group")).toString() != QLatin1String("GPS"),
                         qPrintable(object.value(QStringLiteral("tag")).toString()));
                if (object.value(QStringLiteral("tag")).toString() == QLatin1String("DateTimeOriginal"))
                    dateKept = object.value(QStringLiteral("keptByChoice")).toBool();
            }
            QVERIFY(dateKept);
        }

        const QJsonObject summary = run.JsonSummary();
        QCOMPARE(summary.value(QStringLiteral("type")).toString(), QStringLiteral("summary"));
        QCOMPARE(summary.value(QStringLiteral("files")).toInt(), 3);
        QCOMPARE(summary.value(QStringLiteral("cleaned")).toInt(), 2);
        QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 1);
        QCOMPARE(summary.value(QStringLiteral("cancelled")).toBool(), false);
        QCOMPARE(summary.value(QStringLiteral("exitCode")).toInt(), 1);
        // isDouble only checks that the value is a JSON number. A whole number such as 1 would
        // also pass.
        QVERIFY(summary.value(QStringLiteral("elapsedSeconds")).isDouble());
        // One duration with one rounding: the summary's words, the line on standard error and the
        // number agree (a short run, in tenths).
        const double seconds = summary.value(QStringLiteral("elapsedSeconds")).toDouble();
        // The value must be positive and below 9.95, which rounds to at most 9.9, so a single
        // digit before the point is enough for the strings compared below.
        QVERIFY2(seconds > 0 && seconds < 9.95, qPrintable(QString::number(seconds)));
        // For example, 1.26 seconds gives round(12.6) = 13, then 1.3, so the summary must contain
        // "in 1.3 seconds" and standard error must contain "(1.3 s)".
        const QString stated = QString::number(std::round(seconds * 10.0) / 10.0, 'f', 1);
        QVERIFY2(
            summary.value(QStringLiteral("summary"))
                .toString()
                .contains(QStringLiteral("in %1 seconds").arg(stated)),
            qPrintable(summary.value(QStringLiteral("summary")).toString() + QStringLiteral(" / ") + stated));
        QVERIFY2(run.Errors().contains(QStringLiteral("(%1 s)").arg(stated)), qPrintable(run.Errors()));
        // What stays by choice is said, not called "free".
        QCOMPARE(summary.value(QStringLiteral("whatIsLeft")).toString(),
                 QStringLiteral("2 files keep data you chose to keep."));
    }

    // --counts gives each file's tag counts as numbers, and only what is known; without it no
    // original is read and there are none.
    void countsComeAsNumbersWhenAsked()
    {
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("counts/photo.jpg"));
        // Empty: ExifTool cannot read it at all.
        const QString corrupt =
            TestSupport::MakeFile(f.Path(QStringLiteral("counts/corrupt.jpg")), QByteArray());
        // The count ExifTool gives for the photo is the reference that tagsBefore must equal.
        const int before = TestImages::TagCountOf(photo);
        QVERIFY(before > 0);
        const QByteArray original = TestSupport::ReadAll(photo);

        const CliRun counted =
            f.Run({QStringLiteral("clean"), QStringLiteral("--json"), QStringLiteral("--counts"),
                   QStringLiteral("--remove"), QStringLiteral("gps"), photo, corrupt});
        // The empty file makes the run exit with 1, yet the photo is still cleaned.
        QCOMPARE(counted.exitCode, 1);
        const QJsonObject cleaned = counted.JsonFiles().value(photo);
        // isDouble shows the counts are JSON numbers, not strings.
        QVERIFY(cleaned.value(QStringLiteral("tagsBefore")).isDouble());
        QVERIFY(cleaned.value(QStringLiteral("tagsAfter")).isDouble());
        QCOMPARE(cleaned.value(QStringLiteral("tagsBefore")).toInt(), before);
        const QString output = cleaned.value(QStringLiteral("output")).toString();
        QCOMPARE(cleaned.value(QStringLiteral("tagsAfter")).toInt(), TestImages::TagCountOf(output));
        // The GPS version, the latitude and longitude and their references went; the rest stayed.
        QCOMPARE(cleaned.value(QStringLiteral("tagsAfter")).toInt(), before - 5);
        // A file ExifTool cannot read has no count: left out, not 0.
        const QJsonObject failed = counted.JsonFiles().value(corrupt);
        QCOMPARE(failed.value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
        // For an unreadable file the keys must be absent entirely, not null and not zero.
        QVERIFY(!failed.contains(QStringLiteral("tagsBefore")));
        QVERIFY(!failed.contains(QStringLiteral("tagsAfter")));

        // The photo is written back from its saved bytes so the second run starts from the same
        // input. Its suffix output already exists from the first run, which is why --yes is
        // passed.
        TestSupport::WriteAll(photo, original);
        const CliRun plain =
            f.Run({QStringLiteral("clean"), QStringLiteral("--json"), QStringLiteral("--yes"),
                   QStringLiteral("--remove"), QStringLiteral("gps"), photo});
        QCOMPARE(plain.exitCode, 0);
        const QJsonObject again = plain.JsonFiles().value(photo);
        QCOMPARE(again.value(QStringLiteral("status")).toString(), QStringLiteral("cleaned"));
        // Without --counts the keys are absent even for a file that was cleaned.
        QVERIFY(!again.contains(QStringLiteral("tagsBefore")));
        QVERIFY(!again.contains(QStringLiteral("tagsAfter")));
    }

    // Cleans the files made by RunOutcomes::Make with Exif and GPS removed. Each file's result
    // must equal the verdict in the matching row of RunOutcomes::Table().
    void everyOutcomeIsNamedAsTheWindowNamesIt()
    {
        CliFixture f;
        // The result of mkpath is not checked. A non-empty list from Make covers the setup.
        QDir().mkpath(f.Path(QStringLiteral("mixed")));
        const QStringList inputs = RunOutcomes::Make(f.Path(QStringLiteral("mixed")));
        QVERIFY(!inputs.isEmpty());
        const CliRun run = f.Run(QStringList{QStringLiteral("clean"), QStringLiteral("--json"),
                                             QStringLiteral("--remove"), QStringLiteral("exif,gps")}
                                 << inputs);
        QCOMPARE(run.exitCode, 1);
        const QMap<QString, QJsonObject> files = run.JsonFiles();
        // Input i is matched with table row i, so Make must return its paths in the table's order.
        for (int i = 0; i < inputs.size(); ++i) {
            const RunOutcomes::OutcomeFile& expected = RunOutcomes::Table().at(size_t(i));
            QVERIFY2(files.contains(inputs.at(i)), qPrintable(inputs.at(i)));
            // The "result" field holds the verdict wording and is compared here, not the "status"
            // field.
            QCOMPARE(files.value(inputs.at(i)).value(QStringLiteral("result")).toString(), expected.verdict);
        }
        const QJsonObject summary = run.JsonSummary();
        QCOMPARE(summary.value(QStringLiteral("whatIsLeft")).toString(),
                 QStringLiteral(
                     "1 file keeps data you chose to keep. 1 file holds data that could not be removed."));
        // One output already existed and was declined. Without --yes it still holds the "old"
        // bytes written for it.
        QCOMPARE(summary.value(QStringLiteral("declined")).toInt(), 1);
        QCOMPARE(TestSupport::ReadAll(RunOutcomes::DeclinedOutput(f.Path(QStringLiteral("mixed")))),
                 QByteArray("old"));
    }

    // Each row selects one form of the path list on standard input: NUL-separated with --null, or
    // one path per line without it.
    void pathsComeFromStandardInput_data()
    {
        QTest::addColumn<bool>("null");
        QTest::newRow("NUL-separated") << true;
        QTest::newRow("one a line") << false;
    }

    // "-" makes --files-from read standard input. The list names a photo whose name holds a space,
    // and a folder, which is walked as a folder given on the command line would be.
    void pathsComeFromStandardInput()
    {
        QFETCH(bool, null);
        CliFixture f;
        const QString spaced = f.MakePhoto(QStringLiteral("in/with space.jpg"));
        const QString folder = f.Path(QStringLiteral("in/folder"));
        const QString inner = f.MakePhoto(QStringLiteral("in/folder/inner.jpg"));
        QStringList arguments{QStringLiteral("clean"), QStringLiteral("--files-from"), QStringLiteral("-")};
        QByteArray list;
        if (null) {
            arguments << QStringLiteral("--null");
            // Each path, the last one included, ends in a NUL. QFile::encodeName gives the local
            // 8-bit form of each path.
            list = QFile::encodeName(spaced) + '\0' + QFile::encodeName(folder) + '\0';
        } else {
            // A list written on Windows ends its lines with CR LF.
            list = QFile::encodeName(spaced) + "\r\n\n" + QFile::encodeName(folder) + "\n";
        }
        const CliRun run = f.Run(arguments, list);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // The space survives in both forms. The CR before the LF and the blank line do not become
        // paths, so there are exactly two outputs.
        QCOMPARE(run.OutLines(), (QStringList{f.Path(QStringLiteral("in/with space_cleaned.jpg")),
                                              f.Path(QStringLiteral("in/folder/inner_cleaned.jpg"))}));
        // inner only has to exist so the folder holds a photo. The expected output is built from
        // f.Path, not from this variable.
        Q_UNUSED(inner)
    }

    // Counter names are numbered in input order from 0001 with four digits, and each copy keeps
    // its original's extension. A suffix option is added after the counter name. Random names are
    // twelve characters from a to z and 2 to 7.
    void renamedCopiesTellNothingAndReplaceNothing_data()
    {
        QTest::addColumn<QString>("rename");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("outputs"); // a pattern per input, in the list's order
        // photo-0001.jpg is taken in the output folder already: that copy gets the next name.
        QTest::newRow("counter into a folder")
            << "counter" << QStringList{"--folder", "out"}
            << QStringList{"^out/photo-0001 \\(2\\)\\.jpg$", "^out/photo-0002\\.png$"};
        QTest::newRow("counter beside the originals, suffix kept")
            << "counter" << QStringList{"--suffix", "_web"}
            << QStringList{"^photos/photo-0001_web\\.jpg$", "^photos/photo-0002_web\\.png$"};
        QTest::newRow("random into a folder")
            << "random" << QStringList{"--folder", "out"}
            << QStringList{"^out/[a-z2-7]{12}\\.jpg$", "^out/[a-z2-7]{12}\\.png$"};
    }

    // Cleans a photo whose name holds a date, and a PNG, with --rename. A plain file already takes
    // out/photo-0001.jpg. The test checks the names, that the two copies differ, that the plain
    // file survives, that the originals are untouched, and what check reports.
    void renamedCopiesTellNothingAndReplaceNothing()
    {
        QFETCH(QString, rename);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, outputs);
        CliFixture f;
        const QStringList originals{f.MakePhoto(QStringLiteral("photos/IMG_20250723_183512.jpg")),
                                    f.MakePhoto(QStringLiteral("photos/b.png"), false, "PNG")};
        QVERIFY(!originals.contains(QString()));
        // The plain file is made in every row. In the suffix row it lies outside every output path
        // and must simply stay as it is.
        const QString taken = TestSupport::MakeFile(f.Path(QStringLiteral("out/photo-0001.jpg")), "keep me");
        // Only photos is included in the snapshot, so copies written to out need no removal from
        // it.
        const QMap<QString, QByteArray> before = CliFixture::Contents(f.Path(QStringLiteral("photos")));

        const CliRun run = f.Run(
            QStringList{QStringLiteral("clean"), QStringLiteral("--json"), QStringLiteral("--rename"), rename}
            << arguments << originals);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QStringList written;
        for (int i = 0; i < originals.size(); ++i) {
            // The JSON names the input as given and the copy as written.
            const QJsonObject file = run.JsonFiles().value(originals[i]);
            QCOMPARE(file.value(QStringLiteral("status")).toString(), QStringLiteral("cleaned"));
            const QString output = file.value(QStringLiteral("output")).toString();
            // Paths are made relative to the test folder so the anchored patterns can begin with
            // out/ or photos/.
            const QString relative = QDir(f.Path(QStringLiteral("."))).relativeFilePath(output);
            QVERIFY2(QRegularExpression(outputs[i]).match(relative).hasMatch(), qPrintable(relative));
            QVERIFY(!CliFixture::HasGps(TestImages::Tags(output)));
            written << output;
        }
        // A set of size 2 shows the two copies were written to different paths.
        QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), 2);
        QCOMPARE(TestSupport::ReadAll(taken), QByteArray("keep me"));
        // The originals are as they were; beside them only the copies are new.
        QMap<QString, QByteArray> after = CliFixture::Contents(f.Path(QStringLiteral("photos")));
        for (const QString& output : written)
            after.remove(QDir(f.Path(QStringLiteral("photos"))).relativeFilePath(output));
        QCOMPARE(after, before);

        // The check finds the date in the original's name, not in the copy's.
        const CliRun check = f.Run({QStringLiteral("check"), originals.first(), written.first()});
        // Exactly one line reports a date in a file name, and standard output names the original's
        // file, so the finding belongs to the original and not the renamed copy.
        QCOMPARE(check.OutLines().filter(QStringLiteral("the file name holds a date")).size(), 1);
        QVERIFY2(check.out.contains("IMG_20250723_183512.jpg"), check.out.constData());
    }

    // A photo's side files follow --side-files: keep reports them and writes nothing, clean
    // writes cleaned XMP, THM and SRT under the output's name (never an AAE), leave-out writes
    // none beside the copies. A THM beside its photo is a side file, not an image of its own, and
    // a neighbour with a longer name is no side file at all.
    void sideFilesFollowTheMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // For IMG_0001.AAE, .jpg.xmp, .SRT, .THM and .xmp, in this order.
        QTest::addColumn<QStringList>("statuses");
        // Holds the paths of the cleaned side-file copies, relative to the test folder, in the
        // same order as their "cleaned" entries in statuses.
        QTest::addColumn<QStringList>("written");
        // The default row and the explicit keep row expect the same statuses, so keep is the
        // default.
        const QStringList kept{"kept", "kept", "kept", "kept", "kept"};
        QTest::newRow("default: kept") << QStringList{} << kept << QStringList{};
        QTest::newRow("keep, into a folder")
            << QStringList{"--side-files", "keep", "--folder", "out"} << kept << QStringList{};
        // With clean, the AAE is left out and the other four side files are cleaned under the
        // copy's base name. The .jpg.xmp keeps its two-part extension, as IMG_0001_cleaned.jpg.xmp
        // shows.
        QTest::newRow("clean, suffix") << QStringList{"--side-files", "clean"}
                                       << QStringList{"left-out", "cleaned", "cleaned", "cleaned", "cleaned"}
                                       << QStringList{"p/IMG_0001_cleaned.jpg.xmp", "p/IMG_0001_cleaned.SRT",
                                                      "p/IMG_0001_cleaned.THM", "p/IMG_0001_cleaned.xmp"};
        // Counter naming gives photo-0001 to the side files as well as to the image.
        QTest::newRow("clean, numbered into a folder")
            << QStringList{"--side-files", "clean", "--folder", "out", "--rename", "counter"}
            << QStringList{"left-out", "cleaned", "cleaned", "cleaned", "cleaned"}
            << QStringList{"out/photo-0001.jpg.xmp", "out/photo-0001.SRT", "out/photo-0001.THM",
                           "out/photo-0001.xmp"};
        // In place, the AAE is reported as kept rather than left out, and each cleaned side file
        // is written under its own name.
        QTest::newRow("clean, in place")
            << QStringList{"--side-files", "clean", "--overwrite"}
            << QStringList{"kept", "cleaned", "cleaned", "cleaned", "cleaned"}
            << QStringList{"p/IMG_0001.jpg.xmp", "p/IMG_0001.SRT", "p/IMG_0001.THM", "p/IMG_0001.xmp"};
        QTest::newRow("leave out, into a folder")
            << QStringList{"--side-files", "leave-out", "--folder", "out"}
            << QStringList{"left-out", "left-out", "left-out", "left-out", "left-out"} << QStringList{};
        // With --overwrite, leave-out reports every side file as kept and writes nothing.
        QTest::newRow("leave out, in place: kept")
            << QStringList{"--side-files", "leave-out", "--overwrite"} << kept << QStringList{};
    }

    // Builds a photo with one side file of each kind, plus a file whose name only resembles one,
    // and cleans the folder. It checks the summary, each side file's status, findings and output,
    // the cleaned contents, and that nothing else changed.
    void sideFilesFollowTheMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, written);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("p/IMG_0001.jpg"));
        // The THM is made as a real image, so only the summary's file count of 1 shows it was
        // taken as a side file rather than as an image of its own.
        const QString thumbnail = f.MakePhoto(QStringLiteral("p/IMG_0001.THM"));
        QVERIFY(!photo.isEmpty() && !thumbnail.isEmpty());
        // Writes an XMP file with ExifTool's -o option, holding a GPS latitude and reference, a
        // Make and a Rating. A null result from ExifTool fails the QVERIFY calls below.
        auto makeXmp = [&f](const QString& name) {
            return TestImages::ExifTool({QStringLiteral("-o"), f.Path(name),
                                         QStringLiteral("-GPSLatitude=22.5432"),
                                         QStringLiteral("-GPSLatitudeRef=N"),
                                         QStringLiteral("-Make=SkyMaker"), QStringLiteral("-Rating=3")});
        };
        QVERIFY(!makeXmp(QStringLiteral("p/IMG_0001.xmp")).isNull());
        QVERIFY(!makeXmp(QStringLiteral("p/IMG_0001.jpg.xmp")).isNull());
        // IMG_00011.xmp starts like the photo's name but has a longer base name. It must not be
        // attached to the photo, and standard error must never name it.
        QVERIFY(!makeXmp(QStringLiteral("p/IMG_00011.xmp")).isNull());
        TestSupport::MakeFile(
            f.Path(QStringLiteral("p/IMG_0001.AAE")),
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>adjustmentFormatVersion"
            "</key><string>1.4</string></dict></plist>\n");
        // The track has two cues with CR LF line ends. The first holds latitude, longitude and
        // altitudes in brackets; the second holds only latitude and longitude.
        const QByteArray track =
            "1\r\n00:00:00,000 --> 00:00:00,033\r\n<font size=\"28\">FrameCnt: 1, DiffTime: 33ms\r\n"
            "2024-08-07 12:34:24.380\r\n[iso: 100] [latitude: 22.543210] [longitude: 113.951200] "
            "[rel_alt: 1.100 abs_alt: 132.927] </font>\r\n\r\n2\r\n00:00:00,033 --> "
            "00:00:00,066\r\n[latitude: 22.543290] [longitude: 113.951260]\r\n";
        TestSupport::MakeFile(f.Path(QStringLiteral("p/IMG_0001.SRT")), track);
        const QMap<QString, QByteArray> before = CliFixture::Contents(f.Path(QStringLiteral("p")));

        const CliRun run = f.Run(QStringList{QStringLiteral("clean"), QStringLiteral("--json")}
                                 << arguments << f.Path(QStringLiteral("p")));
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject summary = run.JsonSummary();
        // The THM went with its photo.
        QCOMPARE(summary.value(QStringLiteral("files")).toInt(), 1);
        // The expected order is the names compared without regard to case: aae, jpg.xmp, srt, thm,
        // xmp. A plain byte order would put SRT and THM first.
        const QJsonArray sideFiles = summary.value(QStringLiteral("sideFiles")).toArray();
        QCOMPARE(sideFiles.size(), statuses.size());
        const QStringList names{"IMG_0001.AAE", "IMG_0001.jpg.xmp", "IMG_0001.SRT", "IMG_0001.THM",
                                "IMG_0001.xmp"};
        QStringList outputs;
        for (int i = 0; i < sideFiles.size(); ++i) {
            const QJsonObject side = sideFiles.at(i).toObject();
            QCOMPARE(QFileInfo(side.value(QStringLiteral("path")).toString()).fileName(), names.at(i));
            // Every side file names the photo it belongs to.
            QCOMPARE(side.value(QStringLiteral("image")).toString(), photo);
            QCOMPARE(side.value(QStringLiteral("status")).toString(), statuses.at(i));
            // What a file left as it is holds is said; a cleaned copy holds nothing identifying.
            const bool cleaned = statuses.at(i) == QLatin1String("cleaned");
            // The AAE's findings are not compared. For every other side file, a file left as it is
            // must report findings and a cleaned copy must report none.
            if (names.at(i) != QLatin1String("IMG_0001.AAE"))
                QCOMPARE(side.value(QStringLiteral("findings")).toArray().isEmpty(), cleaned);
            if (cleaned)
                outputs << QDir(f.Path(QStringLiteral(".")))
                               .relativeFilePath(side.value(QStringLiteral("output")).toString());
        }
        QCOMPARE(outputs, written);
        // The neighbour with the longer name must not appear anywhere on standard error.
        QVERIFY2(!run.Errors().contains(QStringLiteral("IMG_00011")), run.err.constData());

        for (const QString& name : written) {
            const QString path = f.Path(name);
            // The SRT is checked as text, not through ExifTool.
            if (name.endsWith(QLatin1String(".SRT"))) {
                const QByteArray blanked = TestSupport::ReadAll(path);
                // None of the leading digits of the latitude, the longitude or the absolute
                // altitude may remain anywhere in the copy.
                QVERIFY2(!blanked.contains("22.54") && !blanked.contains("113.95") &&
                             !blanked.contains("132.9"),
                         blanked.constData());
                // The second cue keeps its number and timing, and its latitude becomes 0.
                QVERIFY(blanked.contains("2\r\n00:00:00,033 --> 00:00:00,066\r\n[latitude: 0]"));
                // The frame-count line and the timestamp line of the first cue are kept, along
                // with the CR LF between them.
                QVERIFY(blanked.contains("FrameCnt: 1, DiffTime: 33ms\r\n2024-08-07 12:34:24.380"));
                continue;
            }
            // Every other cleaned copy must still yield some tags, but none with GPS in the name
            // and none ending in :Make.
            const QStringList tags = TestImages::Tags(path);
            QVERIFY2(!tags.isEmpty(), qPrintable(name));
            for (const QString& tag : tags)
                QVERIFY2(!tag.contains(QLatin1String("GPS")) && !tag.endsWith(QLatin1String(":Make")),
                         qPrintable(name + QLatin1Char(' ') + tag));
        }

        // What was not cleaned in place is as it was, byte for byte; beside the originals only the
        // image's copy and the side files' cleaned copies are new.
        QMap<QString, QByteArray> after = CliFixture::Contents(f.Path(QStringLiteral("p")));
        const bool inPlace = arguments.contains(QStringLiteral("--overwrite"));
        QMap<QString, QByteArray> expected = before;
        // In place, the photo itself was changed, so it is dropped from both sides of the
        // comparison.
        if (inPlace)
            expected.remove(QStringLiteral("IMG_0001.jpg"));
        // Otherwise the new image copy is IMG_0001_cleaned.jpg. In the folder rows that key is
        // absent and removing it does nothing.
        after.remove(inPlace ? QStringLiteral("IMG_0001.jpg") : QStringLiteral("IMG_0001_cleaned.jpg"));
        for (const QString& name : written) {
            const QString relative = QDir(f.Path(QStringLiteral("p"))).relativeFilePath(f.Path(name));
            // Copies written to out give a ../ path and are skipped. In place, the names written
            // are the originals' own names, so removing them from both maps drops the cleaned
            // files from the comparison.
            if (!relative.startsWith(QLatin1String(".."))) {
                after.remove(relative);
                expected.remove(relative);
            }
        }
        QCOMPARE(after, expected);
        // Listing a folder that does not exist gives an empty list, so the count is checked only
        // when --folder is given: the image copy plus each cleaned side file.
        const QStringList outFolder = QDir(f.Path(QStringLiteral("out"))).entryList(QDir::Files);
        if (arguments.contains(QStringLiteral("--folder")))
            QCOMPARE(outFolder.size(), 1 + written.size());
    }

    void anExistingOutputIsKeptUnlessYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("kept and reported as declined") << false;
        QTest::newRow("--yes replaces it") << true;
    }

    // A file with text content sits at the photo's output path. Without --yes the photo is
    // declined and the file keeps its bytes; with --yes it is replaced by a cleaned image.
    void anExistingOutputIsKeptUnlessYes()
    {
        QFETCH(bool, yes);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("p.jpg"));
        const QString output = TestSupport::MakeFile(f.Path(QStringLiteral("p_cleaned.jpg")), "keep me");
        QStringList arguments{QStringLiteral("clean"), QStringLiteral("--json"), photo};
        if (yes)
            arguments << QStringLiteral("--yes");
        // Nothing is typed: the run never waits for an answer.
        const CliRun run = f.Run(arguments);
        // Keeping an output the user has is no failure.
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject file = run.JsonFiles().value(photo);
        QCOMPARE(file.value(QStringLiteral("status")).toString(),
                 yes ? QStringLiteral("cleaned") : QStringLiteral("declined"));
        QCOMPARE(run.JsonSummary().value(QStringLiteral("declined")).toInt(), yes ? 0 : 1);
        if (yes) {
            // File:ImageWidth shows the output now holds an image, not the old text.
            QVERIFY(TestImages::Tags(output).contains(QStringLiteral("File:ImageWidth")));
            QVERIFY(!CliFixture::HasGps(TestImages::Tags(output)));
        } else {
            QCOMPARE(TestSupport::ReadAll(output), QByteArray("keep me"));
        }
    }

    // Each row holds a file name, its contents (empty means the file is not created) and a piece
    // of the expected error, matched without regard to case.
    void filesThatCannotBeCleanedAreSkipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("why");
        QTest::newRow("named file that is no image")
            << "notes.txt" << QByteArray("text") << "supported image type";
        QTest::newRow("path that names nothing") << "gone.jpg" << QByteArray() << "not found";
    }

    // The path that cannot be cleaned comes before a good photo. The photo is still cleaned, but
    // the exit code is 1.
    void filesThatCannotBeCleanedAreSkipped()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, why);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("ok.jpg"));
        const QString path = f.Path(name);
        if (!contents.isEmpty())
            TestSupport::MakeFile(path, contents);
        const CliRun run = f.Run({QStringLiteral("clean"), QStringLiteral("--json"), path, photo});
        QCOMPARE(run.exitCode, 1);
        const QJsonObject file = run.JsonFiles().value(path);
        QCOMPARE(file.value(QStringLiteral("status")).toString(), QStringLiteral("skipped"));
        QVERIFY2(file.value(QStringLiteral("error")).toString().contains(why, Qt::CaseInsensitive),
                 qPrintable(file.value(QStringLiteral("error")).toString()));
        QCOMPARE(run.JsonFiles().value(photo).value(QStringLiteral("status")).toString(),
                 QStringLiteral("cleaned"));
        // Only the file itself, when it was created, matches notes* or gone*, so no copy was made
        // for the skipped path.
        QCOMPARE(QDir(f.Path(QStringLiteral(".")))
                     .entryList({QStringLiteral("notes*"), QStringLiteral("gone*")}, QDir::Files),
                 contents.isEmpty() ? QStringList() : QStringList{name});
        // Without --json the reason is on standard error.
        const CliRun text = f.Run({QStringLiteral("clean"), QStringLiteral("--yes"), path});
        QCOMPARE(text.exitCode, 1);
        QVERIFY2(text.Errors().contains(path), text.err.constData());
    }

    // Plans a folder without writing anything, and compares the input side of each printed line
    // with the expected walk order.
    void aFolderAddsWhatTheWindowAdds()
    {
        CliFixture f;
        // Own files first in name order whatever the case, then sub-folders depth first; hidden
        // files and names that are no image types stay out.
        const QString b = f.MakePhoto(QStringLiteral("tree/B.jpg"));
        const QString a = f.MakePhoto(QStringLiteral("tree/a.PNG"), false, "PNG");
        const QString deep = f.MakePhoto(QStringLiteral("tree/sub/deeper/c.tif"), false, "TIFF");
        const QString sub = f.MakePhoto(QStringLiteral("tree/sub/d.jpeg"));
        f.MakePhoto(QStringLiteral("tree/.hidden.jpg"));
        TestSupport::MakeFile(f.Path(QStringLiteral("tree/readme.txt")), "text");
        f.MakePhoto(QStringLiteral("elsewhere/outside.jpg"));
        // The link leads to a folder outside the tree, and the photo inside it must not be
        // planned.
        QVERIFY(QFile::link(f.Path(QStringLiteral("elsewhere")), f.Path(QStringLiteral("tree/link"))));

        const CliRun run =
            f.Run({QStringLiteral("clean"), QStringLiteral("--dry-run"), QStringLiteral("tree")});
        QCOMPARE(run.exitCode, 0);
        QStringList inputs;
        for (const QString& line : run.OutLines())
            inputs << line.section(QStringLiteral(" -> "), 0, 0);
        QCOMPARE(inputs, (QStringList{a, b, sub, deep}));
    }

    // A folder leaves out the links in it (in a shared folder anybody may plant one that leads
    // to a file of the user's elsewhere) and the cleaned copies of an earlier run; a note says
    // how many and which option takes them.
    void aFolderLeavesOutLinksAndEarlierOutputs_data()
    {
        // Each row holds the options, whether the link's target gets cleaned, the files that must
        // exist, the notes expected on standard error, and the exit code.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("victimCleaned");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("overwrite") << QStringList{"--overwrite"} << false << QStringList()
                                   << QStringList{"1 link left out", "--follow-links"} << 0;
        QTest::newRow("overwrite, links followed")
            << QStringList{"--overwrite", "--follow-links"} << true << QStringList()
            << QStringList{"is a link: the file it leads to was cleaned"} << 0;
        QTest::newRow("suffix") << QStringList() << false << QStringList()
                                << QStringList{"1 file left out that is a cleaned copy", "1 link left out",
                                               "--follow-links, --include-outputs"}
                                << 0;
        // The earlier output is an input now, so a.jpg's copy would replace it: a.jpg is skipped.
        QTest::newRow("suffix, outputs taken")
            << QStringList{"--include-outputs"} << false << QStringList{"in/a_cleaned_cleaned.jpg"}
            << QStringList{"1 link left out", "--follow-links", "Output would overwrite another image"} << 1;
    }

    // The folder holds a photo, an earlier suffix output of it, and a symbolic link to a photo
    // kept elsewhere.
    void aFolderLeavesOutLinksAndEarlierOutputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, victimCleaned);
        QFETCH(QStringList, made);
        QFETCH(QStringList, notes);
        QFETCH(int, exitCode);
        CliFixture f;
        QVERIFY(!f.MakePhoto(QStringLiteral("in/a.jpg")).isEmpty());
        QVERIFY(!f.MakePhoto(QStringLiteral("in/a_cleaned.jpg")).isEmpty());
        const QString victim = f.MakePhoto(QStringLiteral("private/victim.jpg"));
        QVERIFY(!victim.isEmpty());
        const QByteArray victimBefore = TestSupport::ReadAll(victim);
        QVERIFY(QFile::link(victim, f.Path(QStringLiteral("in/link.jpg"))));

        const CliRun run = f.Run(QStringList{QStringLiteral("clean")} << arguments << QStringLiteral("in"));

        QVERIFY2(run.exitCode == exitCode, run.err.constData());
        for (const QString& note : notes)
            QVERIFY2(run.Errors().contains(note), run.err.constData());
        // When links are followed, the target is cleaned in place through the link.
        if (victimCleaned) {
            QVERIFY(!CliFixture::HasGps(TestImages::Tags(victim)));
        } else {
            QCOMPARE(TestSupport::ReadAll(victim), victimBefore);
            // When the target is untouched, standard error must not say "is a link"; among the
            // rows, only the followed-links note says it.
            QVERIFY(!run.Errors().contains(QStringLiteral("is a link")));
        }
        // The link is still a link afterwards, even when followed, so cleaning writes to its
        // target and does not replace the link with a file.
        QVERIFY(QFileInfo(f.Path(QStringLiteral("in/link.jpg"))).isSymLink());
        // No copy is ever named after the link.
        QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("in/link_cleaned.jpg"))));
        for (const QString& name : made)
            QVERIFY2(QFileInfo::exists(f.Path(name)), qPrintable(name));
        // The copy of the earlier output exists only when --include-outputs is given.
        if (!made.contains(QStringLiteral("in/a_cleaned_cleaned.jpg")))
            QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("in/a_cleaned_cleaned.jpg"))));
    }
};

// QTEST_GUILESS_MAIN defines main with a QCoreApplication. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_CliClean)
#include "tst_CliClean.moc"
