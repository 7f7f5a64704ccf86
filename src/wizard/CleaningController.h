#pragma once

#include "engine/CleaningRun.h"

class frmMain;

// Runs the cleaning from the wizard: collects the options from the option pages, shows the
// run's status and progress on the cleaning page, asks the overwrite question, and puts the
// result on the finished page.
class CleaningController : public ICleanView
{
public:
    explicit CleaningController(frmMain& window);
    Q_DISABLE_COPY(CleaningController)

    // The wizard's CleanImages: one whole run, returning when the finished page can show.
    void Run();

    // The options of a run as the option pages hold them now.
    static CleanOptions OptionsFromWindow(const frmMain& window);

    void SetStatus(const QString& text) override;
    void SetProgress(int percent) override;
    bool AskOverwrite() override;
    void KeepResponsive() override;
    void Pause(int milliseconds) override;

private:
    void ShowResult(const CleanResult& result);

    frmMain& m_window;
};

// Lets the window repaint and handle its timers for a while, holding back user input, so
// nothing new can be started meanwhile.
void WaitWithRepaint(int milliseconds);
