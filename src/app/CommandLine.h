#pragma once

#include <QString>
#include <QStringList>

// What the command line asks the main window to do at its first activation.
struct CommandLineRequest
{
    enum class Kind
    {
        None,      // nothing usable: start interactively
        AddFolder, // add the folder's images, then go on interactively
        AutoRun,   // clean the folder with the stored options and end the program
    };
    Kind kind = Kind::None;
    QString folder;
};

// The command-line text as one string: the arguments after the program name, joined by blanks.
QString CommandLineText(const QStringList& arguments);

// Blanks around the text are trimmed and every double quote is removed; "-auto " (exactly so,
// lower case, one blank) followed by an existing folder is the unattended run, any other text
// naming an existing folder adds it, anything else is ignored.
CommandLineRequest ParseCommandLine(const QString& commandLine);

// True when the arguments ask for the unattended run, whether or not its folder exists.
bool AsksForAutoRun(const QStringList& arguments);

// The Windows 7 font problem: large-font file "SSERIFF.FON" registered at 96 dots per inch.
// Warn only when the problem is there and the warning was not shown before.
bool ShouldWarnAboutFontSize(bool windows7OrLater, const QString& sansSerifFontFile, int dotsPerInch,
                             bool bFontSizeWarningShown);
