// pelaro-cli's other faces: usage errors, --help and --version, an ExifTool that is missing or
// too old, show and check.
#include "CliFixture.h"
#include "support/FaultKit.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

// Qt Test runs each private slot as a test case, and a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name without the suffix; initTestCase runs once before all
// of them and fills the two fields that versionNamesPelaroAndTheExifToolItRuns compares against.
class tst_CliCommands : public QObject
{
    Q_OBJECT

    // A listing without the lines that change when a file is merely read.
    static QString WithoutAccessTimes(const QString& listing)
    {
        // Splitting on '\n' keeps an empty last element when the listing ends in a newline, and
        // join puts it back, so the trailing newline survives on both sides of the comparison in
        // showPrintsWhatTheViewerShows.
        QStringList lines = listing.split(QLatin1Char('\n'));
        // A line is dropped wherever the tag name appears in it, so both listings lose the same
        // lines even though pelaro-cli and the test's own ExifTool call read the photo at
        // different moments.
        lines.removeIf([](const QString& line) {
            return line.contains(QLatin1String("FileAccessDate")) ||
                   line.contains(QLatin1String("FileInodeChangeDate"));
        });
        return lines.join(QLatin1Char('\n'));
    }

    // The version the real ExifTool reports, and where it is.
    QString m_exifTool;
    // m_exifTool is the absolute path found on this process's PATH and m_version the trimmed
    // output of "exiftool -ver"; the version test expects pelaro-cli to find and report this same
    // ExifTool.
    QString m_version;

private slots:
    // A failed QVERIFY here aborts the whole class, so no test runs without a working ExifTool.
    void initTestCase()
    {
        // Every run of this program sees one zone with daylight saving time.
        qputenv("TZ", "Europe/Berlin");
        // findExecutable returns an empty string when no exiftool is on the PATH, which the next
        // line turns into a clear failure.
        m_exifTool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
        QVERIFY(!m_exifTool.isEmpty());
        // trimmed removes the trailing newline, so the value can be placed inside "ExifTool %1 at
        // %2" and compared line for line.
        m_version = TestImages::ExifTool({QStringLiteral("-ver")}).trimmed();
        QVERIFY(!m_version.isEmpty());
    }

    // Each row gives the command line and a fragment that must appear in the error output; most
    // rows name a.jpg, which the test creates, so the failure comes from the arguments rather than
    // from a missing file.
    void usageErrorsExitTwoAndNameTheProblem_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        // An empty argument list is the case where no command is given at all.
        QTest::newRow("no command") << QStringList() << "no command";
        QTest::newRow("unknown command") << QStringList{"scrub", "a.jpg"} << "\"scrub\" is no command";
        QTest::newRow("unknown option") << QStringList{"clean", "--frobnicate", "a.jpg"} << "frobnicate";
        // --folder is the last argument, so it has no value to take.
        QTest::newRow("option without its value") << QStringList{"clean", "a.jpg", "--folder"} << "folder";
        QTest::newRow("nothing to clean") << QStringList{"clean"} << "no files or folders";
        QTest::newRow("empty path") << QStringList{"clean", ""} << "empty path";
        QTest::newRow("two output modes")
            << QStringList{"clean", "--overwrite", "--suffix", "_x", "a.jpg"} << "--overwrite and --suffix";
        // "../" as a prefix would put output in the parent folder; the expected message rejects
        // any separator in it.
        QTest::newRow("prefix leading elsewhere")
            << QStringList{"clean", "--prefix", "../", "a.jpg"} << "holds a folder separator";
        QTest::newRow("empty suffix") << QStringList{"clean", "--suffix", "", "a.jpg"} << "suffix is empty";
        QTest::newRow("folder that is a file")
            << QStringList{"clean", "--folder", "a.jpg", "a.jpg"} << "is not a folder";
        QTest::newRow("unknown kind of metadata")
            << QStringList{"clean", "--remove", "gps,faces", "a.jpg"} << "\"faces\" is no kind";
        // "all" cannot be combined with another kind; only the quoted word "all" is matched.
        QTest::newRow("all with others")
            << QStringList{"clean", "--remove", "all,app14", "a.jpg"} << "\"all\"";
        // 2021 is no leap year, so February 29 of that year does not exist even though the form is
        // right.
        QTest::newRow("date that is no calendar date")
            << QStringList{"clean", "--reset-dates", "2021-02-29 10:00:00", "a.jpg"}
            << "not a date of the calendar";
        QTest::newRow("date in another form")
            << QStringList{"clean", "--reset-dates", "yesterday", "a.jpg"} << "YYYY-MM-DD HH:MM:SS";
        // Clocks in Berlin went from 02:00 straight to 03:00 that night (the tests run there).
        QTest::newRow("date the clocks skip")
            << QStringList{"clean", "--reset-dates", "2021-03-28 02:30:00", "a.jpg"} << "daylight saving";
        // 1970 lies before the 1980 limit that the message must name.
        QTest::newRow("date before 1980")
            << QStringList{"clean", "--reset-dates", "1970-01-01 00:00:00", "a.jpg"} << "1980";
        // Zero jobs is refused; the next row uses the short form -j with a word instead of a
        // number.
        QTest::newRow("no jobs") << QStringList{"clean", "--jobs", "0", "a.jpg"} << "--jobs";
        QTest::newRow("jobs not a number") << QStringList{"clean", "-j", "many", "a.jpg"} << "\"many\"";
        QTest::newRow("contradicting orientation")
            << QStringList{"clean", "--keep-orientation", "--no-keep-orientation", "a.jpg"} << "contradict";
        // --null only has a meaning together with --files-from.
        QTest::newRow("null without a list") << QStringList{"clean", "--null", "a.jpg"} << "--files-from";
        QTest::newRow("list that cannot be read")
            << QStringList{"clean", "--files-from", "no-such-list"} << "no-such-list";
        QTest::newRow("option given twice")
            << QStringList{"clean", "--suffix", "_a", "--suffix", "_b", "a.jpg"} << "more than once";
        // From here on, options valid for one command are refused on another, and show and check
        // get their own argument counts.
        QTest::newRow("option of another command")
            << QStringList{"show", "--overwrite", "a.jpg"} << "--overwrite does not apply to show";
        QTest::newRow("show without a file") << QStringList{"show"} << "exactly one file";
        QTest::newRow("show with two files") << QStringList{"show", "a.jpg", "a.jpg"} << "exactly one file";
        // "." is a folder, and show accepts only a file.
        QTest::newRow("show on a folder") << QStringList{"show", "."} << "is a folder";
        QTest::newRow("check without files") << QStringList{"check", "--json"} << "no files or folders";
        // --counts is accepted only alongside --json.
        QTest::newRow("counts without json")
            << QStringList{"clean", "--counts", "a.jpg"} << "only with --json";
        QTest::newRow("counts on check")
            << QStringList{"check", "--json", "--counts", "a.jpg"} << "--counts does not apply to check";
        QTest::newRow("unknown naming")
            << QStringList{"clean", "--rename", "date", "a.jpg"} << "none of keep, counter and random";
        // --overwrite keeps the original names, so a naming scheme cannot apply.
        QTest::newRow("renaming the originals")
            << QStringList{"clean", "--overwrite", "--rename", "counter", "a.jpg"}
            << "does not apply with --overwrite";
        QTest::newRow("renaming on watch")
            << QStringList{"watch", "--rename", "random", "."} << "--rename does not apply to watch";
        QTest::newRow("unknown side file mode")
            << QStringList{"clean", "--side-files", "copy", "a.jpg"} << "none of keep, clean and leave-out";
        QTest::newRow("side files on watch")
            << QStringList{"watch", "--side-files", "clean", "."} << "--side-files does not apply to watch";
        QTest::newRow("side files on check") << QStringList{"check", "--side-files", "clean", "a.jpg"}
                                             << "--side-files does not apply to check";
        QTest::newRow("counts on watch")
            << QStringList{"watch", "--json", "--counts", "."} << "--counts does not apply to watch";
    }

    // A fresh fixture per row; besides exit code 2 and the message, the test demands empty
    // standard output, an unchanged photo and no new file, so every usage error must be caught
    // before any file is touched.
    void usageErrorsExitTwoAndNameTheProblem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("a.jpg"));
        const QByteArray before = TestSupport::ReadAll(photo);
        const CliRun run = f.Run(arguments);
        QCOMPARE(run.exitCode, 2);
        // QVERIFY2 prints the captured standard error when the fragment is missing.
        QVERIFY2(run.Errors().contains(named), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QCOMPARE(TestSupport::ReadAll(photo), before);
        // QDir::Files lists the plain files of the folder; only a.jpg may be there, so no output
        // copy was written.
        QCOMPARE(QDir(f.Path(QStringLiteral("."))).entryList(QDir::Files),
                 QStringList{QStringLiteral("a.jpg")});
    }

    // Help goes to standard output with exit code 0, unlike usage errors.
    void helpListsTheCommandsAndExitCodes()
    {
        CliFixture f;
        const CliRun run = f.Run({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        QVERIFY2(help.startsWith(QStringLiteral("Usage: pelaro-cli ")), run.out.constData());
        // The exit codes carry two leading spaces so that they match rows of the exit code table,
        // not digits elsewhere in the text.
        for (const char* text : {"clean PATH", "show FILE", "check PATH", "--dry-run", "--settings",
                                 "Exit codes:", "  0 ", "  1 ", "  2 ", "  130 ", "PELARO_EXIFTOOL"})
            QVERIFY2(help.contains(QLatin1String(text)), text);
    }

    // Rows pair a translation name with a LANG value; the "en" row has no translation and expects
    // the source text. For "de" the locale becomes "de_DE.UTF-8"; "pt_BR" already holds '_', so it
    // gives "pt_BR.UTF-8".
    void speaksTheLanguageOfTheLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QString() << "en_US.UTF-8";
        for (const char* language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ja", "zh_CN"}) {
            const QString name = QString::fromLatin1(language);
            QTest::newRow(language) << name
                                    << (name.contains(QLatin1Char('_'))
                                            ? name
                                            : name + QLatin1Char('_') + name.toUpper()) +
                                           QStringLiteral(".UTF-8");
        }
    }

    // pelaro-cli speaks the language of LANG as the window does, with no variable of its own.
    void speaksTheLanguageOfTheLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        // This source text and the context "pelaro-cli" must match what the program translates; a
        // run with no arguments prints it, as the "no command" usage row also shows.
        const char* const source = "no command given; use clean, watch, show or check";
        QString expected = QString::fromLatin1(source);
        if (!language.isEmpty()) {
            QTranslator translator;
            // The translation is loaded from the test's resources; a language without one skips
            // its row instead of failing.
            if (!translator.load(QStringLiteral(":/i18n/pelaro_%1.qm").arg(language)))
                QSKIP(qPrintable(QStringLiteral("no translation for %1").arg(language)));
            expected = translator.translate("pelaro-cli", source);
            // The translation must exist and differ from the source, so a pass proves the locale
            // took effect.
            QVERIFY(!expected.isEmpty() && expected != QLatin1String(source));
        }
        CliFixture f;
        QProcessEnvironment environment = f.Environment();
        // These variables can take precedence over LANG, so removing them lets LANG alone decide.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("LANG"), locale);
        // No arguments, empty standard input, and the adjusted environment.
        const CliRun run = f.Run({}, QByteArray(), environment);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.Errors().contains(expected), run.err.constData());

        // The help keeps every command, option and exit code in any language.
        const CliRun help = f.Run({QStringLiteral("--help")}, QByteArray(), environment);
        QCOMPARE(help.exitCode, 0);
        // The trailing blanks pin the column layout: translated help must keep every name and the
        // alignment of its tables.
        for (const char* text :
             {"clean PATH...   ", "show FILE       ", "check PATH...   ", "--dry-run", "--files-from <FILE>",
              "  0    ", "  1    ", "  2    ", "  130  ", "PELARO_EXIFTOOL  "})
            QVERIFY2(help.out.contains(text), text);
    }

    // The first line is fixed; the second must name the same version and path that initTestCase
    // found.
    void versionNamesPelaroAndTheExifToolItRuns()
    {
        CliFixture f;
        const CliRun run = f.Run({QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        // The whole list is compared, so any extra line fails.
        QCOMPARE(run.OutLines(),
                 (QStringList{QStringLiteral("Pelaro 6.01 (pelaro-cli)"),
                              QStringLiteral("ExifTool %1 at %2").arg(m_version, m_exifTool)}));
    }

    // The rows cover both ways of locating ExifTool, by PELARO_EXIFTOOL or by the PATH, across
    // clean, show and check.
    void anExifToolTooOldIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("onPath");
        QTest::newRow("clean, named by PELARO_EXIFTOOL") << QStringList{"clean", "photo.jpg"} << false;
        QTest::newRow("clean, found on the PATH") << QStringList{"clean", "--json", "photo.jpg"} << true;
        QTest::newRow("show") << QStringList{"show", "photo.jpg"} << false;
        QTest::newRow("check") << QStringList{"check", "photo.jpg"} << true;
    }

    void anExifToolTooOldIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, onPath);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("photo.jpg"));
        const QByteArray before = TestSupport::ReadAll(photo);
        // FaultKit writes an executable under "old" that reports version 12.10; an empty path
        // means it could not be written.
        const QString old =
            FaultKit::WriteStandInExifTool(f.Path(QStringLiteral("old")), QStringLiteral("12.10"));
        QVERIFY(!old.isEmpty());
        QProcessEnvironment environment = f.Environment();
        // The PATH then holds only this folder, where a link named exiftool leads to the old
        // program, so it is found by name.
        if (onPath) {
            QDir().mkpath(f.Path(QStringLiteral("path")));
            QVERIFY(QFile::link(old, f.Path(QStringLiteral("path/exiftool"))));
            environment.insert(QStringLiteral("PATH"), f.Path(QStringLiteral("path")));
        } else {
            // Otherwise the program is named directly and the fixture's PATH stays as it is.
            environment.insert(QStringLiteral("PELARO_EXIFTOOL"), old);
        }
        const CliRun run = f.Run(arguments, QByteArray(), environment);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.Errors().contains(QStringLiteral("ExifTool 12.10 at")), run.err.constData());
        QVERIFY2(run.Errors().contains(QStringLiteral("too old")), run.err.constData());
        // With --json the summary's error field must also name the refused version.
        if (arguments.contains(QStringLiteral("--json")))
            QVERIFY(run.JsonSummary()
                        .value(QStringLiteral("error"))
                        .toString()
                        .contains(QStringLiteral("12.10")));
        // The refusal comes before any work: the photo is unchanged and the copy clean would write
        // does not exist.
        QCOMPARE(TestSupport::ReadAll(photo), before);
        QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("photo_cleaned.jpg"))));
    }

    void aMissingExifToolIsReported_data()
    {
        QTest::addColumn<QString>("pelaroExifTool");
        QTest::addColumn<QString>("said");
        // An empty value leaves PELARO_EXIFTOOL unset, so only the empty PATH is searched.
        QTest::newRow("not on the PATH") << QString() << "ExifTool was not found";
        QTest::newRow("PELARO_EXIFTOOL names nothing") << "/nowhere/exiftool"
                                                       << "PELARO_EXIFTOOL names /nowhere";
    }

    void aMissingExifToolIsReported()
    {
        QFETCH(QString, pelaroExifTool);
        QFETCH(QString, said);
        CliFixture f;
        const QString photo = f.MakePhoto(QStringLiteral("photo.jpg"));
        QDir().mkpath(f.Path(QStringLiteral("empty")));
        QProcessEnvironment environment = f.Environment();
        // The PATH is replaced by an empty folder, so no exiftool can be found by name.
        environment.insert(QStringLiteral("PATH"), f.Path(QStringLiteral("empty")));
        if (!pelaroExifTool.isEmpty())
            environment.insert(QStringLiteral("PELARO_EXIFTOOL"), pelaroExifTool);
        // clean and check must both fail with exit code 2 and the same message.
        for (const QString& command : {QStringLiteral("clean"), QStringLiteral("check")}) {
            const CliRun run = f.Run({command, photo}, QByteArray(), environment);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.Errors().contains(said), run.err.constData());
        }
        QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("photo_cleaned.jpg"))));
    }

    void showPrintsWhatTheViewerShows()
    {
        CliFixture f;
        // The name begins with a dash; "--" ends option parsing, so it is read as a file and not
        // as an option.
        const QString photo = f.MakePhoto(QStringLiteral("-dash.jpg"));
        const CliRun run = f.Run({QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("-dash.jpg")});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // -a keeps duplicate tags, -G1 prefixes each with its group and -s prints short tag names,
        // giving the reference listing.
        QString listing =
            TestImages::ExifTool({QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-s"), photo});
        QVERIFY(listing.startsWith(QStringLiteral("[ExifTool]")));
        // ExifTool's first line names its own version; the viewer leaves it out.
        listing = listing.mid(listing.indexOf(QLatin1Char('\n')) + 1);
        QCOMPARE(WithoutAccessTimes(QString::fromUtf8(run.out)), WithoutAccessTimes(listing));
        // The photo carries GPS, so the equal listings are not trivially empty.
        QVERIFY(listing.contains(QStringLiteral("[GPS]")));

        const CliRun json = f.Run({QStringLiteral("show"), QStringLiteral("--json"), photo});
        QCOMPARE(json.exitCode, 0);
        // With --json, show prints an array with one object per file, keyed by group-prefixed tag
        // names.
        const QJsonArray array = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(array.size(), 1);
        QCOMPARE(array.at(0).toObject().value(QStringLiteral("IFD0:Make")).toString(),
                 QStringLiteral("PelaroCam"));

        // A missing file is a failure on the file, exit code 1, not a usage error.
        const CliRun missing = f.Run({QStringLiteral("show"), f.Path(QStringLiteral("gone.jpg"))});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.Errors().contains(QStringLiteral("not found")), missing.err.constData());
    }

    // Rows give whether Exif and GPS are added, the --remove value for check, and the expected
    // exit code.
    void checkSaysWhetherAnythingIdentifyingIsLeft_data()
    {
        QTest::addColumn<bool>("withMetadata");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("a plain picture") << false << QString() << 0;
        QTest::newRow("a photo with GPS") << true << QString() << 1;
        // Kept on purpose: with only XMP removed, Exif and GPS are the user's choice.
        QTest::newRow("GPS kept by choice") << true << "xmp" << 0;
    }

    void checkSaysWhetherAnythingIdentifyingIsLeft()
    {
        QFETCH(bool, withMetadata);
        QFETCH(QString, remove);
        QFETCH(int, exitCode);
        CliFixture f;
        const QString path = f.Path(QStringLiteral("look.jpg"));
        // MakeImage writes a plain picture; AddExifAndGps then adds the metadata the findings
        // should list.
        QVERIFY(TestImages::MakeImage(path));
        if (withMetadata)
            QVERIFY(TestImages::AddExifAndGps(path));
        const QByteArray before = TestSupport::ReadAll(path);
        QStringList arguments{QStringLiteral("check"), path};
        if (!remove.isEmpty())
            arguments << QStringLiteral("--remove") << remove;
        const CliRun run = f.Run(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Exit code 0 goes with "free of identifying metadata", 1 with "still holds".
        QVERIFY2(run.out.contains(exitCode == 0 ? "free of identifying metadata" : "still holds"),
                 run.out.constData());
        // The GPS latitude is listed in both rows with metadata, even where it is kept by choice
        // and the exit code stays 0.
        if (withMetadata)
            QVERIFY2(run.out.contains("GPS:GPSLatitude"), run.out.constData());
        // The file was never cleaned: nothing may claim that ExifTool failed to remove it.
        if (exitCode == 1) {
            QVERIFY2(run.out.contains("cleaning removes it"), run.out.constData());
            QVERIFY2(!run.out.contains("could not be removed"), run.out.constData());
        }

        // << appends to arguments itself, so this run repeats the same command plus --json.
        const CliRun json = f.Run(arguments << QStringLiteral("--json"));
        QCOMPARE(json.exitCode, exitCode);
        const QList<QJsonObject> objects = json.Json();
        // Two objects are expected: the record for the one file first and the summary last.
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects.first().value(QStringLiteral("file")).toString(), path);
        // alarms is true only when the exit code is 1, while findings are empty only for the plain
        // picture, so the kept-by-choice row has findings without an alarm.
        QCOMPARE(objects.first().value(QStringLiteral("alarms")).toBool(), exitCode == 1);
        QCOMPARE(objects.first().value(QStringLiteral("findings")).toArray().isEmpty(), !withMetadata);
        QCOMPARE(objects.last().value(QStringLiteral("exitCode")).toInt(), exitCode);
        // Checking reads; it never writes.
        QCOMPARE(TestSupport::ReadAll(path), before);
        QCOMPARE(QDir(f.Path(QStringLiteral("."))).entryList(QDir::Files),
                 QStringList{QStringLiteral("look.jpg")});
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, and runs every slot of the class.
QTEST_GUILESS_MAIN(tst_CliCommands)
#include "tst_CliCommands.moc"
