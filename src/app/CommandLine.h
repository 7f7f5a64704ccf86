#pragma once

#include <QString>
#include <QStringList>

// What the command line asks the main window to do at its first activation.
struct CommandLineRequest
{
    enum class Kind
    {
        None,            // nothing usable: start interactively
        AddFolder,       // add the folder's images, then go on interactively
        AddPaths,        // add the images among these files and folders (a file manager's "Open with")
        CleanNow,        // add these files and folders and clean them with the stored options at once
        AutoRun,         // clean the folder with the stored options and end the program
        NotFound,        // names nothing that exists: say so, then go on interactively
        AutoRunNotFound, // "-auto" with a folder that does not exist: say so and end
    };
    Kind kind = Kind::None;
    QString folder;
    QStringList paths;
    // The arguments that named nothing, each on its own, for one message.
    QStringList missing;
    // The text that named nothing, for the message of the unattended run.
    QString text;
};

// The command-line text as one string: the arguments after the program name, joined by blanks.
QString CommandLineText(const QStringList& arguments);

// The single-string form: blanks around the text are trimmed and every double quote is
// removed; "-auto " (exactly so, lower case, one blank) followed by an existing folder is the
// unattended run, any other text naming an existing folder adds it, anything else is ignored.
CommandLineRequest ParseCommandLine(const QString& commandLine);

// The arguments as the system passed them (without the program's own name). All of them joined
// by blanks are taken as one path first, but only when that names an existing file or folder
// (a name with blanks split by a shell); a folder whose name holds a quote is that folder and no
// other. Then the single-string form applies. Otherwise each argument is one path: the existing
// ones are added (AddPaths) and the others listed in missing; when none exists, NotFound (or
// AutoRunNotFound after "-auto"). "--clean-now" first makes the rest paths for CleanNow.
CommandLineRequest ParseArguments(const QStringList& arguments);

// True when the arguments ask for the unattended run, whether or not its folder exists.
bool AsksForAutoRun(const QStringList& arguments);

// The Windows 7 font problem: large-font file "SSERIFF.FON" registered at 96 dots per inch.
// Warn only when the problem is there and the warning was not shown before.
bool ShouldWarnAboutFontSize(bool windows7OrLater, const QString& sansSerifFontFile, int dotsPerInch,
                             bool bFontSizeWarningShown);
