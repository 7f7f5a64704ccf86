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
        AutoRun,         // clean the folder with the stored options and end the program
        NotFound,        // names nothing that exists: say so, then go on interactively
        AutoRunNotFound, // "-auto" with a folder that does not exist: say so and end
    };
    Kind kind = Kind::None;
    QString folder;
    QStringList paths;
    // The text that named nothing, for the message.
    QString text;
};

// The command-line text as one string: the arguments after the program name, joined by blanks.
QString CommandLineText(const QStringList& arguments);

// The single-string form: blanks around the text are trimmed and every double quote is
// removed; "-auto " (exactly so, lower case, one blank) followed by an existing folder is the
// unattended run, any other text naming an existing folder adds it, anything else is ignored.
CommandLineRequest ParseCommandLine(const QString& commandLine);

// The arguments as the system passed them (without the program's own name). They are taken as
// they are first, so a folder whose name holds a quote is that folder and no other; only when
// they name nothing does the single-string form apply. Several existing files and folders (or
// one file) are added as the images among them; a text that names nothing at all is NotFound
// (or AutoRunNotFound after "-auto").
CommandLineRequest ParseArguments(const QStringList& arguments);

// True when the arguments ask for the unattended run, whether or not its folder exists.
bool AsksForAutoRun(const QStringList& arguments);

// The Windows 7 font problem: large-font file "SSERIFF.FON" registered at 96 dots per inch.
// Warn only when the problem is there and the warning was not shown before.
bool ShouldWarnAboutFontSize(bool windows7OrLater, const QString& sansSerifFontFile, int dotsPerInch,
                             bool bFontSizeWarningShown);
