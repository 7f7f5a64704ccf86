#include "wizard/CleaningController.h"

#include "engine/ConsoleRunner.h"
#include "settings/SystemFolders.h"
#include "window/Icons.h"
#include "window/Prompt.h"
#include "wizard/ExecutePage.h"
#include "wizard/FilesPage.h"
#include "wizard/FinishedPage.h"
#include "wizard/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>

void WaitWithRepaint(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        const qint64 left = milliseconds - clock.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
    } while (clock.elapsed() < milliseconds);
}

CleaningController::CleaningController(frmMain& window) : m_window(window) {}

CleanOptions CleaningController::OptionsFromWindow(const frmMain& window)
{
    CleanOptions options = CleaningOptionsFrom<CleanOptions>(window.CurrentSettings());
    options.bAutoRun = window.bAutoRun;
    return options;
}

void CleaningController::SetStatus(const QString& text)
{
    m_window.executePage()->lblProcessing->setText(text);
}

void CleaningController::SetProgress(int percent)
{
    m_window.executePage()->ProgressBar->setValue(percent);
}

bool CleaningController::AskOverwrite()
{
    QApplication::restoreOverrideCursor();
    const QMessageBox::StandardButton answer =
        Prompts().Question(&m_window, OverwriteQuestionText(), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes, IPrompt::Icon::Question);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer == QMessageBox::Yes;
}

void CleaningController::KeepResponsive()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CleaningController::Pause(int milliseconds)
{
    WaitWithRepaint(milliseconds);
}

void CleaningController::Run()
{
    FinishedPage& finished = *m_window.finishedPage();
    finished.txtErrorLog->clear();
    finished.lwFilesCleaned->clear();

    // The same folder the problem-log link opens.
    const CleanEnvironment environment{FindExifTool(), AppSystemFolders().TempDir, m_window.ProgramFolder()};

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The run works on a copy, so nothing that happens to the window's list meanwhile can
    // pull the ground from under it.
    const clsListEmu files = m_window.FileList;
    const CleanResult result = CleanImages(files, OptionsFromWindow(m_window), environment, *this);
    QApplication::restoreOverrideCursor();
    ShowResult(result);
}

void CleaningController::ShowResult(const CleanResult& result)
{
    FinishedPage& finished = *m_window.finishedPage();
    finished.lblExecuteInfo->setText(result.summary);
    if (result.internalError) {
        // Nobody is there to close a message box during an unattended run.
        if (!result.errorMessage.isEmpty() && m_window.bAutoRun)
            qWarning("%s", qPrintable(result.errorMessage));
        else if (!result.errorMessage.isEmpty())
            Prompts().Message(&m_window, result.errorMessage, IPrompt::Icon::Critical);
        return;
    }

    m_window.sFirstFileFolder = result.firstFileFolder;
    const QIcon icon = Icons::Picture(QStringLiteral("image-file"));
    for (const CleanedFile& file : result.cleanedFiles) {
        auto* item = new QListWidgetItem(icon, file.name, finished.lwFilesCleaned);
        item->setData(Qt::UserRole, file.path);
        item->setToolTip(file.path);
    }
    finished.lblErrorInfo->setVisible(result.showErrorInfo);
    finished.lblErrorInfo->setText(result.errorInfo);
    finished.lblLinkButton3->setVisible(result.showLogLink);
    if (result.showLogLink)
        finished.lblLinkButton3->setText(result.logLinkCaption);
    // The cleaned images leave the list; after problems it stays for another attempt.
    if (result.clearFileList)
        m_window.filesPage()->RemoveAll();
}
