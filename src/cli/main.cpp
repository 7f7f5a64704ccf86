// pelaro-cli: Pelaro's cleaning engine for terminals and scripts. Qt Core only, so it starts at
// once and needs no display.
#include "cli/CleanCommand.h"
#include "cli/CliExit.h"
#include "cli/CliOutput.h"
#include "cli/CliRequest.h"
#include "cli/ReadingCommands.h"
#include "cli/WatchCommand.h"
#include "platform/Console.h"
#include "platform/Translations.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Killed (Task Manager, a script's TerminateProcess), pelaro-cli takes its ExifTool along.
    Platform::EndChildrenWithThisProgram();
    // Everything pelaro-cli prints is UTF-8, file names and translations alike.
    const Platform::Utf8Console utf8Console;
    QCoreApplication::setApplicationName(QStringLiteral("pelaro-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELARO_VERSION));
    Platform::InstallTranslations(app);

    const CliRequest request = ParseCliArguments(QCoreApplication::arguments());
    if (!request.usageError.isEmpty()) {
        CliOutput::Message(request.usageError);
        CliOutput::Message(
            QCoreApplication::translate("pelaro-cli", "Try \"pelaro-cli --help\" for more information."));
        return kExitUsage;
    }
    if (request.help) {
        CliOutput::OutRaw(CliHelpText().toUtf8());
        return kExitDone;
    }
    if (request.version)
        return RunVersion();
    switch (request.command) {
    case CliCommand::Clean:
        return CleanCommand(request).Run();
    case CliCommand::Watch:
        return WatchCommand(request).Run();
    case CliCommand::Show:
        return RunShow(request);
    case CliCommand::Check:
        return RunCheck(request);
    case CliCommand::None:
        break;
    }
    return kExitUsage;
}
