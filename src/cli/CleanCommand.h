#pragma once

#include "cli/CliOutput.h"
#include "cli/CliRequest.h"
#include "engine/CleaningRun.h"

#include <vector>

struct InputFile;
namespace Platform {
class StopRequests;
}

// "pelaro-cli clean": collects the files, runs the window's cleaning engine over them without
// ever asking anything, stops like the window's Cancel on Ctrl-C, SIGINT or SIGTERM, and reports
// each file and the summary as text or JSON Lines.
class CleanCommand : public ICleanView
{
public:
    explicit CleanCommand(const CliRequest& request);

    // Carries the command out and gives the exit code (CliExit).
    int Run();
    // Cleans files (collected already) and reports them as Run does; a request that comes
    // through stops cancels the run. Gives the exit code.
    int Clean(const std::vector<InputFile>& files, Platform::StopRequests& stops);
    // What the last Clean did to each file; empty when it cleaned nothing.
    const CleanResult& Result() const { return m_result; }

    // The run's status and progress go to the progress bar (on a terminal, without --quiet).
    void SetStatus(const QString& text) override;
    void SetProgress(const CleanProgress& progress) override;
    // Existing outputs are replaced only with --yes; nobody is asked.
    bool AskOverwrite(const QStringList&) override { return m_request.yes; }

private:
    int DryRun(const std::vector<InputFile>& files);
    int Report(const std::vector<InputFile>& files, const CleanResult& result, bool interrupted,
               double seconds);

    CliRequest m_request;
    CliOutput::ProgressLine m_progress;
    // The private folder the run keeps its work files and problem log in.
    QString m_workFolder;
    CleanResult m_result;
};
