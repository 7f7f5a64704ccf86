#include "wizard/CleaningController.h"

#include "engine/ConsoleRunner.h"
#include "engine/ExifToolPool.h"
#include "settings/SystemFolders.h"
#include "window/Icons.h"
#include "window/Prompt.h"
#include "wizard/ExecutePage.h"
#include "wizard/FileAdding.h"
#include "wizard/FilesPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/MetadataViewer.h"
#include "wizard/ResultList.h"
#include "wizard/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>

CleaningController::CleaningController(frmMain& window) : m_window(window) {}

CleaningController::~CleaningController() = default;

CleanOptions CleaningController::OptionsFromWindow(const frmMain& window)
{
    CleanOptions options = CleaningOptionsFrom<CleanOptions>(window.CurrentSettings());
    options.bAutoRun = window.bAutoRun;
    // A relative folder for failed files lies below the program folder, as relative output
    // folders do; the engine is given it whole.
    if (!options.txtProcessingFailFolder.trimmed().isEmpty())
        options.txtProcessingFailFolder = QDir::toNativeSeparators(
            QDir(window.ProgramFolder()).absoluteFilePath(options.txtProcessingFailFolder));
    return options;
}

void CleaningController::SetStatus(const QString& text)
{
    m_window.executePage()->lblProcessing->setText(text);
}

void CleaningController::SetProgress(const CleanProgress& progress)
{
    m_window.executePage()->ShowProgress(progress);
}

bool CleaningController::AskOverwrite(const QStringList& existing)
{
    QApplication::restoreOverrideCursor();
    // Replacing is the step that cannot be undone, so a hasty Return keeps the old files.
    const QMessageBox::StandardButton answer =
        Prompts().Question(&m_window, OverwriteQuestionText(existing), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No, IPrompt::Icon::Question);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    return answer == QMessageBox::Yes;
}

const CleanResult* CleaningController::LastResult() const
{
    return m_hasResult ? &m_run->Result() : nullptr;
}

void CleaningController::Start()
{
    FinishedPage& finished = *m_window.finishedPage();
    finished.txtErrorLog->clear();
    finished.lwFilesCleaned->clear();
    m_window.executePage()->ResetProgress();

    const QString exifTool = FindExifTool();
    // The workers outlive a run; a different ExifTool (one installed meanwhile) gets new ones.
    if (!m_pool || m_poolProgram != exifTool) {
        // The last run points to the old workers: it goes first.
        m_hasResult = false;
        m_run.reset();
        m_pool.reset();
        if (!exifTool.isEmpty()) {
            ExifToolSetup setup;
            setup.program = exifTool;
            m_pool = std::make_unique<ExifToolPool>(setup);
        }
        m_poolProgram = exifTool;
    }
    // The same private folder the problem-log link opens.
    QString workFolderProblem;
    CleanEnvironment environment{exifTool, WorkFolder(&workFolderProblem), m_window.ProgramFolder()};
    environment.tempFolderProblem = workFolderProblem;

    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_hasResult = false;
    m_run = std::make_unique<CleaningRun>(m_window.FileList, OptionsFromWindow(m_window), environment, *this,
                                          m_pool.get());
    // The run changes the files: no count is read from here on, and those read are the
    // "before" of the run's results.
    FilesPage& files = *m_window.filesPage();
    files.StopCounting();
    m_run->SetTagsBefore(files.TagCounts());
    connect(m_run.get(), &CleaningRun::Finished, this, [this] {
        QApplication::restoreOverrideCursor();
        m_hasResult = true;
        ShowResult(m_run->Result());
        // A run that could not start changed nothing: the list is counted on.
        if (m_run->Result().internalError)
            m_window.filesPage()->CountMissing();
        m_window.CleaningFinished();
    });
    m_run->Start();
}

void CleaningController::Cancel()
{
    if (m_run)
        m_run->Cancel();
}

void CleaningController::ShowResult(const CleanResult& result)
{
    FinishedPage& finished = *m_window.finishedPage();
    // A cancelled run is not "Finished!": the title says what happened.
    finished.Label15->setText(result.cancelled ? tr("Cancelled") : FinishedPage::tr("Finished!"));
    finished.lblExecuteInfo->setText(result.summary);
    finished.lblLinkButton3->setVisible(result.showLogLink);
    if (result.showLogLink)
        finished.lblLinkButton3->setText(tr("Open problem log..."));
    finished.lblErrorInfo->setVisible(result.showErrorInfo);
    finished.lblErrorInfo->setText(result.errorInfo);
    finished.lblWhatIsLeft->setText(result.whatIsLeftSummary);
    finished.lblWhatIsLeft->setVisible(!result.whatIsLeftSummary.isEmpty());
    const bool anyFinding = std::any_of(result.files.begin(), result.files.end(), [](const FileResult& file) {
        return file.checked && (!file.findings.findings.empty() || !file.findings.error.isEmpty());
    });
    finished.lblLinkButton7->setVisible(anyFinding);
    if (result.internalError)
        return;

    m_window.sFirstFileFolder = result.firstFileFolder;
    finished.lblCleanedFiles->setText(tr("Files of this run (double-click one to see its metadata):"));
    ResultList::Fill(*finished.lwFilesCleaned, result);
    finished.MakeRoomForRows(finished.lwFilesCleaned->count());
    if (MetadataViewer* viewer = m_window.metadataViewer()) {
        viewer->SetNotes(ResultList::Notes(result));
        viewer->SetWritten(ResultList::Written(result));
    }
    // The cleaned images leave the list; what is left to do (and still exists) stays.
    m_window.filesPage()->ReplaceAll(result.remainingFiles);
}
