#pragma once

#include "engine/CleaningRun.h"

#include <QObject>

#include <memory>

class ExifToolPool;
class frmMain;

// Runs the cleaning from the wizard: collects the options from the option pages, shows the
// run's status and progress on the cleaning page while the window goes on answering, asks the
// overwrite question, and puts the result on the finished page. The ExifTool workers it starts
// stay for the window's life, so a second run starts at once.
class CleaningController : public QObject, public ICleanView
{
    Q_OBJECT
    Q_DISABLE_COPY(CleaningController)

public:
    explicit CleaningController(frmMain& window);
    ~CleaningController() override;

    // Starts a run over the window's file list; the window's CleaningFinished() follows.
    void Start();
    // Sends no new chunk; the run ends once the chunks in flight are done.
    void Cancel();
    // The result of the last run, or nullptr before the first.
    const CleanResult* LastResult() const;

    // The options of a run as the option pages hold them now.
    static CleanOptions OptionsFromWindow(const frmMain& window);

    void SetStatus(const QString& text) override;
    void SetProgress(const CleanProgress& progress) override;
    bool AskOverwrite(const QStringList& existing) override;
    bool ShowsPauses() const override { return true; }

private:
    void ShowResult(const CleanResult& result);

    frmMain& m_window;
    std::unique_ptr<ExifToolPool> m_pool;
    QString m_poolProgram;
    std::unique_ptr<CleaningRun> m_run;
    bool m_hasResult = false;
};
