/*
 * Turns pelaro-cli's arguments into a CliRequest and gives its help text. ParseCliArguments
 * configures a QCommandLineParser from a fresh CliOptions, takes the command from the first
 * positional argument, and checks each option given against the commands it applies to. It then
 * checks the paths and flags, builds the cleaning options from the first-run defaults or the
 * stored window settings, and applies --remove and, for clean and watch, the output and other
 * cleaning options on top. It stops at the first problem and returns the request with usageError
 * set; --help and --version return at once. CliHelpText builds the same parser and appends output,
 * exit codes and environment.
 */
#include "cli/CliRequest.h"

#include "engine/CleaningPlan.h"
#include "engine/OptionRules.h"
#include "engine/OutputNames.h"
#include "engine/SideFiles.h"
#include "platform/Platform.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"
#include "settings/SystemFolders.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <vector>

namespace {

// The oldest and newest year a fixed file date may have: the window's date dialog allows these.
constexpr int kFirstDateYear = 1980;
// The year range is checked after the date is known to exist.
constexpr int kLastDateYear = 2100;
// The upper bound --jobs accepts; 0, negative and larger numbers are refused.
constexpr int kMostJobs = 256;

// The --remove names of the category boxes, as their rows give them ("exif, gps, ...").
QString CategoryNames()
{
    // Names in the order of CategoryRules, joined as "exif, gps, ..."; used in --remove's help and
    // in its error.
    QStringList names;
    for (const CategoryRule& rule : CategoryRules())
        names << QString::fromLatin1(rule.cliName);
    return names.join(QStringLiteral(", "));
}

// Every option pelaro-cli knows, made afresh for each parse so their texts are translated.
struct CliOptions
{
    // Options with a short name list it first; DisplayName takes the last name, so the long name
    // must stay last.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("pelaro-cli", "Show this help and exit.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("pelaro-cli",
                                    "Show Pelaro's version and the ExifTool it runs, and exit.")};
    QCommandLineOption overwrite{QStringLiteral("overwrite"),
                                 QCoreApplication::translate("pelaro-cli", "Clean the originals in place.")};
    QCommandLineOption folder{
        QStringLiteral("folder"),
        QCoreApplication::translate("pelaro-cli", "Write the cleaned copies into DIR (made when missing)."),
        QStringLiteral("DIR")};
    QCommandLineOption prefix{
        QStringLiteral("prefix"),
        QCoreApplication::translate("pelaro-cli",
                                    "Write each cleaned copy beside its original, named TEXT and the "
                                    "original's name."),
        QStringLiteral("TEXT")};
    QCommandLineOption suffix{
        QStringLiteral("suffix"),
        QCoreApplication::translate("pelaro-cli",
                                    "Write each cleaned copy beside its original, named the original's "
                                    "name with TEXT before the extension. The default, with \"_cleaned\". "
                                    "At most one of --overwrite, --folder, --prefix and --suffix."),
        QStringLiteral("TEXT")};
    QCommandLineOption rename{
        QStringLiteral("rename"),
        QCoreApplication::translate("pelaro-cli",
                                    "Name the cleaned copies: keep the original's name (keep, the "
                                    "default), number them in the order of the files (counter: "
                                    "photo-0001.jpg ...), or give each a random name (random). The "
                                    "extension stays, --prefix and --suffix still apply, and a new name "
                                    "never replaces an existing file. Not with --overwrite."),
        QStringLiteral("keep|counter|random")};
    QCommandLineOption sideFiles{
        QStringLiteral("side-files"),
        QCoreApplication::translate(
            "pelaro-cli",
            "What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, "
            ".srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they "
            "hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its "
            "output name and leave out AAE and C2PA (clean), or write none beside the copies "
            "(leave-out; with --overwrite the same as keep)."),
        QStringLiteral("keep|clean|leave-out")};
    QCommandLineOption remove{
        QStringLiteral("remove"),
        QCoreApplication::translate(
            "pelaro-cli",
            "The kinds of metadata to remove, comma-separated: all (the default: everything the "
            "window's \"All supported\" removes), or any of %1, which work as the window's boxes. "
            "For check: what was removed on purpose; the rest counts as kept by choice.")
            .arg(CategoryNames()),
        QStringLiteral("LIST")};
    QCommandLineOption noIgnoreMinorWarnings{
        QStringLiteral("no-ignore-minor-warnings"),
        QCoreApplication::translate("pelaro-cli",
                                    "Do not clean a file about which ExifTool has a minor warning.")};
    QCommandLineOption resetDates{
        QStringLiteral("reset-dates"),
        QCoreApplication::translate("pelaro-cli",
                                    "Give each cleaned file a random date (random), or the date WHEN, "
                                    "\"YYYY-MM-DD HH:MM:SS\" (years 1980 to 2100)."),
        QStringLiteral("random|WHEN")};
    QCommandLineOption onFail{
        QStringLiteral("on-fail"),
        QCoreApplication::translate("pelaro-cli",
                                    "Move the originals ExifTool could not read to the trash (trash) or "
                                    "into DIR (write ./trash for a folder of that name)."),
        QStringLiteral("trash|DIR")};
    QCommandLineOption keepOrientation{
        QStringLiteral("keep-orientation"),
        QCoreApplication::translate("pelaro-cli",
                                    "Write a photo's orientation back after removing Exif, so it stays "
                                    "upright (the default).")};
    QCommandLineOption noKeepOrientation{
        QStringLiteral("no-keep-orientation"),
        QCoreApplication::translate("pelaro-cli", "Remove the orientation with the rest of Exif.")};
    QCommandLineOption into{
        QStringLiteral("into"),
        QCoreApplication::translate("pelaro-cli",
                                    "watch: write the cleaned copies into DIR, as --folder does; files "
                                    "in DIR are never taken as input."),
        QStringLiteral("DIR")};
    QCommandLineOption settings{
        QStringLiteral("settings"),
        QCoreApplication::translate("pelaro-cli",
                                    "Start from the window's stored settings instead of its first-run "
                                    "options (settings.ini beside pelaro-cli when a PORTABLE file is there, "
                                    "otherwise the user's settings). Options given as well override them.")};
    QCommandLineOption jobs{{QStringLiteral("j"), QStringLiteral("jobs")},
                            QCoreApplication::translate("pelaro-cli",
                                                        "Run N ExifTool processes side by side (default: one "
                                                        "per processor core)."),
                            QStringLiteral("N")};
    QCommandLineOption filesFrom{
        QStringLiteral("files-from"),
        QCoreApplication::translate("pelaro-cli",
                                    "Also take the paths listed in FILE, one a line (- reads standard "
                                    "input)."),
        QStringLiteral("FILE")};
    QCommandLineOption null{
        {QStringLiteral("0"), QStringLiteral("null")},
        QCoreApplication::translate("pelaro-cli",
                                    "The --files-from list separates its paths with NUL characters.")};
    QCommandLineOption followLinks{
        QStringLiteral("follow-links"),
        QCoreApplication::translate("pelaro-cli",
                                    "A folder also gives the links to images in it (left out otherwise: a "
                                    "link in a folder may lead anywhere).")};
    QCommandLineOption includeOutputs{
        QStringLiteral("include-outputs"),
        QCoreApplication::translate("pelaro-cli",
                                    "A folder also gives the files whose names are what --prefix or "
                                    "--suffix makes of another image there (left out otherwise: they are "
                                    "earlier cleaned copies).")};
    QCommandLineOption dryRun{{QStringLiteral("n"), QStringLiteral("dry-run")},
                              QCoreApplication::translate("pelaro-cli",
                                                          "Print each input and the output it would get; "
                                                          "write nothing.")};
    QCommandLineOption yes{{QStringLiteral("y"), QStringLiteral("yes")},
                           QCoreApplication::translate("pelaro-cli",
                                                       "Replace cleaned copies that exist already. Without "
                                                       "it they are kept and reported as declined; "
                                                       "pelaro-cli never asks.")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("pelaro-cli",
                                    "Print JSON Lines on standard output: one object per file, then a "
                                    "summary object (show: ExifTool's JSON).")};
    QCommandLineOption counts{
        QStringLiteral("counts"),
        QCoreApplication::translate("pelaro-cli",
                                    "With --json, give each file's number of tags before and after "
                                    "cleaning (tagsBefore, tagsAfter); it costs a read of every "
                                    "original.")};
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")},
                             QCoreApplication::translate("pelaro-cli",
                                                         "No progress bar and no summary (check: no "
                                                         "report; the exit code tells).")};

    // Each option with the commands it applies to (help and version apply to none: they stand
    // alone).
    struct Use
    {
        // One row of the table: the option and whether clean, show and check take it. Watch has no
        // column: ParseCliArguments derives it from clean.
        const QCommandLineOption* option;
        bool clean;
        bool show;
        bool check;
    };
    // help and version are absent, so the check in ParseCliArguments never refuses them.
    std::vector<Use> Uses() const
    {
        return {
            {&overwrite, true, false, false},
            {&folder, true, false, false},
            {&prefix, true, false, false},
            {&suffix, true, false, false},
            {&rename, true, false, false},
            {&sideFiles, true, false, false},
            {&remove, true, false, true},
            {&noIgnoreMinorWarnings, true, false, false},
            {&resetDates, true, false, false},
            {&onFail, true, false, false},
            {&keepOrientation, true, false, false},
            {&noKeepOrientation, true, false, false},
            {&into, true, false, false},
            {&settings, true, false, true},
            {&jobs, true, false, true},
            {&filesFrom, true, false, true},
            {&null, true, false, true},
            {&followLinks, true, false, false},
            {&includeOutputs, true, false, false},
            {&dryRun, true, false, false},
            {&yes, true, false, false},
            {&json, true, true, true},
            {&counts, true, false, false},
            {&quiet, true, true, true},
        };
    }
};

QString DisplayName(const QCommandLineOption& option)
{
    // {"j", "jobs"} gives "--jobs" and {"0", "null"} gives "--null"; an option with one name gives
    // that name.
    return QStringLiteral("--") + option.names().constLast();
}

// None gives an empty name, which ParseCliArguments never matches, as it tries only the four
// commands.
QString CommandName(CliCommand command)
{
    switch (command) {
    case CliCommand::Clean:
        return QStringLiteral("clean");
    case CliCommand::Show:
        return QStringLiteral("show");
    case CliCommand::Check:
        return QStringLiteral("check");
    case CliCommand::Watch:
        return QStringLiteral("watch");
    case CliCommand::None:
        break;
    }
    return QString();
}

void Configure(QCommandLineParser& parser, const CliOptions& o)
{
    // The command list and the rules for folders shown in --help; translated at each call as the
    // options are.
    parser.setApplicationDescription(QCoreApplication::translate(
        "pelaro-cli",
        "Removes metadata from images with ExifTool, with the rules and options of the Pelaro "
        "window.\n"
        "\n"
        "Commands:\n"
        "  clean PATH...   Clean the files, and the images in the folders: a folder adds what the\n"
        "                  window's \"Add folder\" adds (its supported images, sub-folders too,\n"
        "                  hidden files left out). A file named here that is not a supported image\n"
        "                  type is reported as skipped.\n"
        "  watch DIR       Clean each supported image that appears in DIR or its sub-folders\n"
        "                  once it has stopped changing, until stopped (Ctrl-C, SIGTERM).\n"
        "                  Images there already are cleaned too, unless their cleaned copy\n"
        "                  exists and is not older (with --overwrite: unless a watch cleaned\n"
        "                  them and they have not changed since).\n"
        "  show FILE       Print FILE's metadata as the window's viewer shows it.\n"
        "  check PATH...   Report the identifying metadata the files (and the images in the\n"
        "                  folders) still hold.\n"
        "\n"
        "Put -- before paths that begin with \"-\"."));
    // help and version are plain options here, read back as flags, so parsing never prints or
    // exits by itself. The help lists the options in this order.
    parser.addOptions({o.help,
                       o.version,
                       o.overwrite,
                       o.folder,
                       o.prefix,
                       o.suffix,
                       o.rename,
                       o.sideFiles,
                       o.remove,
                       o.noIgnoreMinorWarnings,
                       o.resetDates,
                       o.onFail,
                       o.into,
                       o.keepOrientation,
                       o.noKeepOrientation,
                       o.settings,
                       o.jobs,
                       o.filesFrom,
                       o.null,
                       o.followLinks,
                       o.includeOutputs,
                       o.dryRun,
                       o.yes,
                       o.json,
                       o.counts,
                       o.quiet});
    // The positional arguments only shape the usage and help lines; their number is checked in
    // ParseCliArguments.
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("pelaro-cli", "clean, watch, show or check."),
                                 QStringLiteral("clean|watch|show|check"));
    parser.addPositionalArgument(QStringLiteral("paths"),
                                 QCoreApplication::translate("pelaro-cli", "Files and folders."),
                                 QStringLiteral("PATH..."));
}

// The window's stored settings, read the way the window reads them when it opens.
SettingsRecord StoredSettings()
{
    // GetSystemFolders fills AppSystemFolders before LoadSettings reads its MyPicturesDir; the
    // portable mode is set up before the store is made from the program folder.
    const QString programFolder = Platform::ProgramFolder();
    InitPortableMode(programFolder);
    GetSystemFolders(AppSystemFolders());
    StoreSettingsBackend store(programFolder);
    return LoadSettings(store, AppSystemFolders().MyPicturesDir);
}

QString AbsolutePath(const QString& path)
{
    // Relative paths count from the current folder: "out/../x" typed in /tmp/work gives
    // /tmp/work/x, with native separators.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

// Sets the category boxes from a --remove list; returns why the list is wrong, or empty.
QString ApplyCategories(const QStringList& values, CleanOptions& o)
{
    // Values from repeated --remove options and commas within one are merged: "exif, GPS" and
    // "xmp" give exif, gps and xmp; empty parts are skipped.
    QStringList names;
    for (const QString& value : values) {
        for (const QString& part : value.split(QLatin1Char(','))) {
            if (!part.trimmed().isEmpty())
                names << part.trimmed().toLower();
        }
    }
    // Only commas and spaces given: no name is left.
    if (names.isEmpty())
        return QCoreApplication::translate("pelaro-cli", "--remove needs at least one kind of metadata");
    // "all" may repeat ("all,all" passes) but may not stand beside another name ("all,gps" is
    // refused).
    if (names.contains(QLatin1String("all"))) {
        // "All supported" stands alone in the window too: its box greys the others out.
        if (names.size() > names.count(QLatin1String("all")))
            return QCoreApplication::translate(
                "pelaro-cli", "--remove: \"all\" cannot be combined with other kinds; list them one by one");
        // Only the "All supported" box is ticked; the single boxes keep what they held.
        o.chkCleanAll = true;
        return QString();
    }
    // The single boxes with "All supported" clear, so the same rules (and the same GPS
    // handling) apply as when they are ticked in the window.
    CleanOptions chosen = o;
    chosen.chkCleanAll = false;
    chosen.categories = CategoryFlags();
    for (const QString& name : names) {
        const CategoryRule* found = nullptr;
        // A name given twice just sets the same box again.
        for (const CategoryRule& rule : CategoryRules()) {
            if (name == QLatin1String(rule.cliName))
                found = &rule;
        }
        if (!found)
            return QCoreApplication::translate(
                       "pelaro-cli", "--remove: \"%1\" is no kind of metadata; use all or any of %2")
                .arg(name, CategoryNames());
        chosen.categories.Set(found->box, true);
    }
    o = chosen;
    return QString();
}

// Sets the file dates from --reset-dates; returns why the value is wrong, or empty.
QString ApplyResetDates(const QString& value, CleanOptions& o)
{
    // optDate 1 means a random date, 0 the fixed one written to SetDate below.
    o.chkResetFileDates = true;
    if (value == QLatin1String("random")) {
        o.optDate = 1;
        return QString();
    }
    // Date and time may be split by a space or a "T"; surrounding spaces are trimmed first.
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2}):(\d{2})$)"));
    const QRegularExpressionMatch match = form.match(value.trimmed());
    if (!match.hasMatch())
        return QCoreApplication::translate("pelaro-cli",
                                           "--reset-dates: \"%1\" is neither random nor a date in the form "
                                           "\"YYYY-MM-DD HH:MM:SS\"")
            .arg(value);
    int fields[6];
    // Group 0 is the whole match, so the fields are groups 1 to 6.
    for (int i = 0; i < 6; ++i)
        fields[i] = match.captured(i + 1).toInt();
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    // The pattern only checks digits: a month 13 or hour 25 passes it and is refused here.
    if (!date.isValid() || !time.isValid())
        return QCoreApplication::translate("pelaro-cli",
                                           "--reset-dates: \"%1\" is not a date of the calendar")
            .arg(value);
    // A time in the hour a switch to daylight saving time skips names no moment here: the file
    // would show another hour than the one asked for.
    const QDateTime local(date, time, Qt::LocalTime);
    // Local time: the same text can be refused on a system in another time zone.
    if (!local.isValid() || local.time() != time)
        return QCoreApplication::translate("pelaro-cli",
                                           "--reset-dates: %1 does not exist here: the clocks skip that hour "
                                           "for daylight saving time")
            .arg(value);
    if (fields[0] < kFirstDateYear || fields[0] > kLastDateYear)
        return QCoreApplication::translate("pelaro-cli", "--reset-dates: the year must be from %1 to %2")
            .arg(kFirstDateYear)
            .arg(kLastDateYear);
    o.optDate = 0;
    // Stored without leading zeros: a month of 3 is kept as "3".
    o.SetDate.SetDate_Year = QString::number(fields[0]);
    o.SetDate.SetDate_Month = QString::number(fields[1]);
    o.SetDate.SetDate_Day = QString::number(fields[2]);
    o.SetDate.SetDate_Hour = QString::number(fields[3]);
    o.SetDate.SetDate_Min = QString::number(fields[4]);
    o.SetDate.SetDate_Sec = QString::number(fields[5]);
    return QString();
}

// Why no box removes anything; the window's Next stays disabled then.
QString CategoryProblem(const CleanOptions& o)
{
    // Checked for every command but show, even when --remove was not given, so stored settings
    // with no box ticked fail the parse.
    return CheckCategories(o).Ok()
               ? QString()
               : QCoreApplication::translate("pelaro-cli", "no kind of metadata is chosen for removal");
}

// Why the output choice cannot be used: what the window's output page refuses, in words of our own.
QString OutputProblem(const CleanOptions& o)
{
    // An empty text means the output choice can be used; ApplyCleanOptions returns this as its own
    // result.
    switch (CheckOutput(o).block) {
    case RunBlock::NoOutputFolder:
        return QCoreApplication::translate("pelaro-cli", "the output folder is empty");
    case RunBlock::NoPrefix:
        return QCoreApplication::translate("pelaro-cli", "the prefix is empty");
    case RunBlock::NoSuffix:
        return QCoreApplication::translate("pelaro-cli", "the suffix is empty");
    default:
        // The run's own words for a prefix or suffix that would lead elsewhere.
        return OptionsProblem(o);
    }
}

// Applies the cleaning options given onto request.options; returns the first problem.
QString ApplyCleanOptions(const QCommandLineParser& parser, const CliOptions& o, CliRequest& request)
{
    // Each option given overwrites what the base record held; an option not given leaves the
    // stored or first-run value.
    CleanOptions& options = request.options;
    QStringList modes;
    // --into counts among the output modes, so watch refuses it beside --folder, --prefix,
    // --suffix or --overwrite.
    for (const QCommandLineOption* mode : {&o.overwrite, &o.folder, &o.prefix, &o.suffix, &o.into}) {
        if (parser.isSet(*mode))
            modes << DisplayName(*mode);
    }
    if (modes.size() > 1)
        return QCoreApplication::translate(
                   "pelaro-cli", "choose one of --overwrite, --folder, --prefix and --suffix, not %1")
            .arg(modes.join(QStringLiteral(" and ")));
    // Output modes: 0 in place, 1 into a folder, 2 with a prefix, 3 with a suffix.
    if (parser.isSet(o.overwrite))
        options.optOutputMode = 0;
    if (parser.isSet(o.folder) || parser.isSet(o.into)) {
        // At most one of --into and --folder can be set here, as the check above refused two
        // modes.
        const QString folder = parser.value(parser.isSet(o.into) ? o.into : o.folder);
        if (folder.trimmed().isEmpty())
            return QCoreApplication::translate("pelaro-cli", "--folder needs a folder");
        // A folder that does not exist yet is accepted; only an existing path that is no folder is
        // refused.
        const QFileInfo info(AbsolutePath(folder));
        if (info.exists() && !info.isDir())
            return QCoreApplication::translate("pelaro-cli", "--folder: %1 is not a folder")
                .arg(info.filePath());
        options.optOutputMode = 1;
        options.txtOutput = AbsolutePath(folder);
    }
    if (parser.isSet(o.prefix)) {
        options.optOutputMode = 2;
        options.txtPrefix = parser.value(o.prefix);
    }
    if (parser.isSet(o.suffix)) {
        options.optOutputMode = 3;
        options.txtSuffix = parser.value(o.suffix);
    }
    if (parser.isSet(o.rename)) {
        // A negative value means the name is unknown.
        const int rename = RenameModeFromName(parser.value(o.rename));
        if (rename < 0)
            return QCoreApplication::translate("pelaro-cli",
                                               "--rename: \"%1\" is none of keep, counter and random")
                .arg(parser.value(o.rename));
        // Cleaning in place keeps every original where and as it is; a new name is for copies.
        if (rename != static_cast<int>(RenameMode::Keep) && options.optOutputMode == 0)
            return QCoreApplication::translate(
                "pelaro-cli", "--rename names the cleaned copies; it does not apply with --overwrite");
        options.optRename = rename;
    }
    if (parser.isSet(o.sideFiles)) {
        const int mode = SideFileModeFromName(parser.value(o.sideFiles));
        if (mode < 0)
            return QCoreApplication::translate("pelaro-cli",
                                               "--side-files: \"%1\" is none of keep, clean and leave-out")
                .arg(parser.value(o.sideFiles));
        options.optSideFiles = mode;
    }
    if (parser.isSet(o.noIgnoreMinorWarnings))
        options.chkIgnoreMinorWarnings = false;
    if (parser.isSet(o.resetDates)) {
        const QString problem = ApplyResetDates(parser.value(o.resetDates), options);
        if (!problem.isEmpty())
            return problem;
    }
    if (parser.isSet(o.onFail)) {
        const QString target = parser.value(o.onFail);
        if (target.trimmed().isEmpty())
            return QCoreApplication::translate("pelaro-cli", "--on-fail needs trash or a folder");
        options.chkDeleteFileOnFail = true;
        // Only the exact word "trash" means the trash; "./trash" or any other text is a folder,
        // counted from the current folder.
        if (target == QLatin1String("trash")) {
            options.optProcessingFail = 0;
        } else {
            options.optProcessingFail = 1;
            options.txtProcessingFailFolder = AbsolutePath(target);
        }
    }
    if (parser.isSet(o.keepOrientation) && parser.isSet(o.noKeepOrientation))
        return QCoreApplication::translate(
            "pelaro-cli", "--keep-orientation and --no-keep-orientation contradict each other");
    // With neither option the base record's choice stays.
    if (parser.isSet(o.keepOrientation))
        options.chkKeepOrientation = true;
    if (parser.isSet(o.noKeepOrientation))
        options.chkKeepOrientation = false;
    request.dryRun = parser.isSet(o.dryRun);
    request.yes = parser.isSet(o.yes);
    // Checked last, so an empty prefix, suffix or folder kept from stored settings is refused too.
    return OutputProblem(options);
}

} // namespace

CliRequest ParseCliArguments(const QStringList& arguments)
{
    CliRequest request;
    const CliOptions o;
    // QCommandLineParser takes the first argument as the program's name, so arguments must start
    // with it.
    QCommandLineParser parser;
    Configure(parser, o);
    // An unknown option or a missing value ends here with the parser's own error text.
    if (!parser.parse(arguments)) {
        request.usageError = parser.errorText();
        return request;
    }
    request.help = parser.isSet(o.help);
    request.version = parser.isSet(o.version);
    if (request.help || request.version)
        return request;

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        request.usageError =
            QCoreApplication::translate("pelaro-cli", "no command given; use clean, watch, show or check");
        return request;
    }
    const QString name = positional.takeFirst();
    // Command names match exactly and case-sensitively: "Clean" is refused.
    for (CliCommand command : {CliCommand::Clean, CliCommand::Show, CliCommand::Check, CliCommand::Watch}) {
        if (name == CommandName(command))
            request.command = command;
    }
    if (request.command == CliCommand::None) {
        request.usageError =
            QCoreApplication::translate("pelaro-cli", "\"%1\" is no command; use clean, watch, show or check")
                .arg(name);
        return request;
    }
    // Everything after the command is taken as paths.
    request.paths = positional;

    // Sets the error and returns a copy of the request, so each check can end the parse in one
    // statement.
    auto fail = [&request](const QString& problem) {
        request.usageError = problem;
        return request;
    };
    for (const CliOptions::Use& use : o.Uses()) {
        if (!parser.isSet(*use.option))
            continue;
        bool applies = (request.command == CliCommand::Clean && use.clean) ||
                       (request.command == CliCommand::Show && use.show) ||
                       (request.command == CliCommand::Check && use.check);
        // watch takes clean's options but finds its files itself, as they come: no list of
        // files and no dry run. Only watch writes --into a folder. A watch knows the images it
        // cleaned before by their copies' names, so it keeps the names.
        if (request.command == CliCommand::Watch)
            applies = use.clean && use.option != &o.dryRun && use.option != &o.filesFrom &&
                      use.option != &o.null && use.option != &o.counts && use.option != &o.rename &&
                      use.option != &o.sideFiles;
        else if (use.option == &o.into)
            applies = false;
        // For example "check --overwrite" gives "--overwrite does not apply to check".
        if (!applies)
            return fail(QCoreApplication::translate("pelaro-cli", "%1 does not apply to %2")
                            .arg(DisplayName(*use.option), CommandName(request.command)));
        // A second value would silently win over the first; --remove lists add up instead.
        if (!use.option->valueName().isEmpty() && use.option != &o.remove &&
            parser.values(*use.option).size() > 1)
            return fail(QCoreApplication::translate("pelaro-cli", "%1 is given more than once")
                            .arg(DisplayName(*use.option)));
    }
    for (const QString& path : request.paths) {
        // An empty argument would be taken as the current folder, so it is refused.
        if (path.isEmpty())
            return fail(QCoreApplication::translate("pelaro-cli", "an empty path was given"));
    }
    request.json = parser.isSet(o.json);
    request.counts = parser.isSet(o.counts);
    request.quiet = parser.isSet(o.quiet);
    if (request.counts && !request.json)
        return fail(QCoreApplication::translate("pelaro-cli", "--counts applies only with --json"));

    // show returns before the settings are read, so its request keeps default cleaning options.
    if (request.command == CliCommand::Show) {
        if (request.paths.size() != 1)
            return fail(QCoreApplication::translate("pelaro-cli", "show takes exactly one file"));
        return request;
    }
    // The folder must exist now; a relative one counts from the current folder.
    if (request.command == CliCommand::Watch &&
        (request.paths.size() != 1 || !QFileInfo(request.paths.first()).isDir()))
        return fail(QCoreApplication::translate("pelaro-cli", "watch takes exactly one folder that exists"));

    request.filesFrom = parser.value(o.filesFrom);
    request.nullSeparated = parser.isSet(o.null);
    request.followLinks = parser.isSet(o.followLinks);
    request.includeOutputs = parser.isSet(o.includeOutputs);
    // --files-from given with an empty value is refused; "-" passes as standard input.
    if (parser.isSet(o.filesFrom) && request.filesFrom.isEmpty())
        return fail(
            QCoreApplication::translate("pelaro-cli", "--files-from needs a file, or - for standard input"));
    if (request.nullSeparated && !parser.isSet(o.filesFrom))
        return fail(QCoreApplication::translate("pelaro-cli", "--null applies only with --files-from"));
    // Paths may be left out only when a list comes from --files-from.
    if (request.paths.isEmpty() && !parser.isSet(o.filesFrom))
        return fail(QCoreApplication::translate("pelaro-cli", "no files or folders given"));
    if (parser.isSet(o.jobs)) {
        bool ok = false;
        // toInt refuses trailing text, so "8x" fails; "0" parses but is outside 1 to kMostJobs.
        request.jobs = parser.value(o.jobs).toInt(&ok);
        if (!ok || request.jobs < 1 || request.jobs > kMostJobs)
            return fail(
                QCoreApplication::translate("pelaro-cli", "--jobs takes a number from 1 to %1, not \"%2\"")
                    .arg(kMostJobs)
                    .arg(parser.value(o.jobs)));
    }

    // The window's first-run options, or what it would load; the options given go on top.
    const SettingsRecord base = parser.isSet(o.settings) ? StoredSettings() : SettingsRecord();
    request.options = CleaningOptionsFrom<CleanOptions>(base);
    // The window's relative output folder and folder for failed files lie below the program
    // folder, as the window has them; paths typed here count from the current folder instead.
    for (QString* stored : {&request.options.txtOutput, &request.options.txtProcessingFailFolder}) {
        // A stored "out" becomes "out" in the program folder; a --folder given later replaces it
        // with a path from the current folder.
        if (!stored->trimmed().isEmpty())
            *stored = QDir::toNativeSeparators(QDir(Platform::ProgramFolder()).absoluteFilePath(*stored));
    }
    // --remove is applied before the category check, so it can repair stored settings that tick no
    // box.
    if (parser.isSet(o.remove)) {
        const QString problem = ApplyCategories(parser.values(o.remove), request.options);
        if (!problem.isEmpty())
            return fail(problem);
    }
    const QString categories = CategoryProblem(request.options);
    if (!categories.isEmpty())
        return fail(categories);
    if (request.command == CliCommand::Clean || request.command == CliCommand::Watch) {
        const QString problem = ApplyCleanOptions(parser, o, request);
        if (!problem.isEmpty())
            return fail(problem);
        // Applied after the clean options, so a rename or side-file mode from stored settings
        // cannot reach a watch either; the options themselves were refused above.
        if (request.command == CliCommand::Watch) {
            request.options.optRename = static_cast<int>(RenameMode::Keep);
            request.options.optSideFiles = static_cast<int>(SideFileMode::Keep);
        }
    }
    return request;
}

QString CliHelpText()
{
    // The same options and description as the parse, so the help lists what ParseCliArguments
    // accepts.
    const CliOptions o;
    QCommandLineParser parser;
    Configure(parser, o);
    // Usage names the program as it is called, not the path it was started from.
    QString help = parser.helpText();
    // The usage line names the program as it was started; "/opt/tools/pelaro-cli [options]"
    // becomes the application name followed by " [options]". Only the first line is changed.
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    // With no line end, or an empty first argument, the help stays as the parser wrote it.
    if (!started.isEmpty() && lineEnd > 0)
        help = help.left(lineEnd).replace(started, QCoreApplication::applicationName()) + help.mid(lineEnd);
    // The appended texts (output, exit codes, environment) follow the parser's option list.
    return help +
           QCoreApplication::translate(
               "pelaro-cli",
               "\n"
               "Output:\n"
               "  clean prints the path of each cleaned copy on standard output, one a line; with\n"
               "  --dry-run, \"INPUT -> OUTPUT\" for each file instead. Problems, the progress bar (on\n"
               "  a terminal) and the summary go to standard error. With --json, standard output holds\n"
               "  one object per file (\"type\": \"file\", input, output, status: cleaned, failed,\n"
               "  skipped, declined, duplicate or cancelled, error, findings) and a last object with\n"
               "  \"type\": \"summary\".\n"
               "\n"
               "Exit codes:\n"
               "  0    every file was cleaned (an existing output kept without --yes counts as done);\n"
               "       check: nothing identifying was found\n"
               "  1    some files failed or were skipped; show: the file could not be read; check:\n"
               "       identifying metadata was found, or a file could not be checked\n"
               "  2    usage error, ExifTool missing or too old, or a run that could not start\n"
               "  130  interrupted (Ctrl-C, SIGINT or SIGTERM): no new file was started and the files\n"
               "       in hand were finished\n"
               "\n"
               "Environment:\n"
               "  PELARO_EXIFTOOL  the ExifTool program to run; otherwise exiftool beside pelaro-cli,\n"
               "                   then on the PATH\n");
}
