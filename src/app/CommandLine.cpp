/*
 * Turns the program's arguments into one CommandLineRequest for the main window. ParseArguments
 * tries these in order: "--clean-now", all the arguments joined as one existing path, the
 * quote-stripped single-string form of ParseCommandLine, and finally each argument on its own,
 * sorted by SortPaths into found and missing. Normalised and WithSeparator shape the text for both
 * parsers. Every existence check reads the file system while parsing, so a relative path is judged
 * against the current folder. The font-size warning test is kept here too.
 */
#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The trailing blank belongs to the prefix, so "-auto" alone or "-autox" never matches.
const QString kAutoPrefix = QStringLiteral("-auto ");
const QString kCleanNowOption = QStringLiteral("--clean-now");

QString Normalised(const QString& commandLine)
{
    QString text = commandLine.trimmed();
    // Every double quote is removed, including any inside a name.
    text.remove(QLatin1Char('"'));
    return text;
}

QString WithSeparator(const QString& folder)
{
    // Either separator counts as an ending, so "C:\Pics\" is kept as it is while "C:\Pics" gets
    // one added.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QDir::separator();
}

// Puts each argument into paths when it names something, otherwise into missing; blank ones
// (a stray quote pair) are neither.
void SortPaths(const QStringList& arguments, CommandLineRequest& request)
{
    for (const QString& argument : arguments) {
        if (argument.trimmed().isEmpty())
            continue;
        if (QFileInfo::exists(argument))
            request.paths << argument;
        else
            request.missing << argument;
    }
}

} // namespace

QString CommandLineText(const QStringList& arguments)
{
    // The program name is dropped: {"pelaro", "-auto", "D:\x"} gives "-auto D:\x". A blank inside
    // an argument can no longer be told apart from a joining one.
    return arguments.mid(1).join(QLatin1Char(' '));
}

CommandLineRequest ParseCommandLine(const QString& commandLine)
{
    CommandLineRequest request;
    const QString text = Normalised(commandLine);
    if (text.isEmpty())
        return request;

    // Once the prefix is present, the result is AutoRun or None; the text is never tried as a
    // plain folder.
    if (text.startsWith(kAutoPrefix)) {
        const QString folder = WithSeparator(text.mid(kAutoPrefix.size()));
        if (QFileInfo(folder).isDir()) {
            request.kind = CommandLineRequest::Kind::AutoRun;
            request.folder = folder;
        }
        return request;
    }

    // A text naming a file rather than a folder gives None here.
    if (QFileInfo(text).isDir()) {
        request.kind = CommandLineRequest::Kind::AddFolder;
        request.folder = text;
    }
    return request;
}

CommandLineRequest ParseArguments(const QStringList& arguments)
{
    CommandLineRequest request;
    // Only the first argument is checked for the option. The result is CleanNow even when no path
    // exists, with every argument listed in missing.
    if (!arguments.isEmpty() && arguments.first() == kCleanNowOption) {
        SortPaths(arguments.mid(1), request);
        request.kind = CommandLineRequest::Kind::CleanNow;
        return request;
    }
    const QString joined = arguments.join(QLatin1Char(' '));
    if (joined.trimmed().isEmpty())
        return request;
    // This is tested on the quote-stripped text, so a quoted "-auto" counts as well.
    const bool autoRun = Normalised(joined).startsWith(kAutoPrefix);

    // As the system passed them: a quote in a folder's name belongs to the name.
    const bool autoFirst = arguments.size() >= 2 && arguments.first() == QLatin1String("-auto");
    // With autoFirst the "-auto" argument is left out: {"-auto", "My", "Pics"} gives "My Pics".
    const QString exact = (autoFirst ? arguments.mid(1) : arguments).join(QLatin1Char(' '));
    const QFileInfo exactInfo(exact);
    if (exactInfo.isDir()) {
        request.kind = autoFirst ? CommandLineRequest::Kind::AutoRun : CommandLineRequest::Kind::AddFolder;
        request.folder = autoFirst ? WithSeparator(exact) : exact;
        return request;
    }
    if (!autoFirst && arguments.size() > 1 && exactInfo.exists()) {
        request.kind = CommandLineRequest::Kind::AddPaths;
        request.paths = QStringList{exact};
        return request;
    }
    // Falls back to the quote-stripped single-string form of the joined text.
    request = ParseCommandLine(joined);
    if (request.kind != CommandLineRequest::Kind::None)
        return request;
    if (autoRun) {
        request.kind = CommandLineRequest::Kind::AutoRunNotFound;
        // For example, {"-auto", "D:\gone"} gives the text "D:\gone".
        request.text = autoFirst ? exact : Normalised(joined).mid(kAutoPrefix.size());
        return request;
    }
    // Files and folders from a file manager ("Open with", a drop on the program's icon), or
    // typed: each on its own, so one that is missing does not keep the others out.
    SortPaths(arguments, request);
    // The result is NotFound only when no argument names anything; missing then lists every
    // non-blank argument.
    request.kind =
        request.paths.isEmpty() ? CommandLineRequest::Kind::NotFound : CommandLineRequest::Kind::AddPaths;
    return request;
}

bool AsksForAutoRun(const QStringList& arguments)
{
    // This is the same prefix test that ParseArguments uses, with no disk check, so a missing
    // folder still counts.
    return Normalised(CommandLineText(arguments)).startsWith(kAutoPrefix);
}

bool ShouldWarnAboutFontSize(bool windows7OrLater, const QString& sansSerifFontFile, int dotsPerInch,
                             bool bFontSizeWarningShown)
{
    if (!windows7OrLater || bFontSizeWarningShown)
        return false;
    // Only the first 11 characters are compared, ignoring case, so "sseriff.fon" matches; the
    // resolution must be exactly 96.
    return sansSerifFontFile.left(11).toUpper() == QLatin1String("SSERIFF.FON") && dotsPerInch == 96;
}
