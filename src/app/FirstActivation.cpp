#include "app/FirstActivation.h"

#include "app/CommandLine.h"
#include "engine/CleaningRun.h"
#include "platform/Console.h"
#include "settings/SystemFolders.h"
#include "window/LinkLabels.h"
#include "window/Prompt.h"
#include "wizard/FilesPage.h"
#include "wizard/frmMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

AutoRunSettings& Settings()
{
    static AutoRunSettings settings;
    return settings;
}

// The pauses of an unattended run let a user watching the window see each page and the result.
// Where no screen shows the window (offscreen, as in a service or on a server), they would only
// delay the exit.
int Pause(int milliseconds)
{
    const QString platform = QGuiApplication::platformName();
    const bool nothingShown = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    return nothingShown ? 0 : milliseconds;
}

void EndProgram(int exitCode)
{
    if (Settings().endProgram)
        Settings().endProgram(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

// Nobody watches the window of an unattended run; what it would say goes to the error output.
void Report(const QString& text)
{
    std::fprintf(stderr, "Pelaro: %s\n", qPrintable(text));
    std::fflush(stderr);
}

void FontCheck(frmMain& window)
{
    if (!ShouldWarnAboutFontSize(IsWindows7OrLater(), GetSansSerifFontFile(), window.logicalDpiX(),
                                 window.bFontSizeWarningShown))
        return;
    Prompts().Message(
        &window,
        QCoreApplication::translate(
            "FirstActivation", "Because of a bug in Windows 7, your system is using a font set that is too "
                               "large for your current DPI settings. This may cause Pelaro (and other "
                               "applications) to look distorted. Although only a visual problem, I recommend "
                               "you to fix this problem, and will now open a page with help!"),
        IPrompt::Icon::Warning, QCoreApplication::translate("FirstActivation", "Important Information"));
    QDesktopServices::openUrl(QUrl(MakerHost + QStringLiteral("/misc/windows_7_font_bug.asp")));
    window.bFontSizeWarningShown = true;
}

// Goes to the page of images and adds what adder adds, with the hourglass meanwhile.
void AddFromCommandLine(frmMain& window, const std::function<void()>& adder)
{
    window.NextAction();
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window.filesPage()->lblNumFileAdded->setText(
        QCoreApplication::translate("FirstActivation", "Adding files..."));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    adder();
    window.UpdateControls();
    // As after an add through a dialog: Return now goes on, and does not press "Add Images",
    // which took the focus while the list was empty.
    if (window.iCurrentPage == 2 && window.cmdNext->isEnabled())
        window.cmdNext->setFocus();
    QApplication::restoreOverrideCursor();
}

// Cleans with the stored options without questions: Next is pressed while it is enabled and
// the run's end is awaited. Unattended (a folder, "-auto") it reports on the error output and
// ends the program with a code a script can read; for a file manager's "Clean now" the window
// stays on the result page and says in a message what kept the run from starting.
class UnattendedRun : public QObject
{
public:
    enum class Mode
    {
        EndProgram,
        ShowResult,
    };

    UnattendedRun(frmMain& window, Mode mode) : QObject(&window), m_window(&window), m_mode(mode) {}

    void Start(const std::function<void()>& adder)
    {
        // Nothing the unattended run changes is kept: the window never saves on its way out.
        if (m_mode == Mode::EndProgram)
            m_window->SetSaveOnClose(false);
        m_window->bAutoRun = true;
        if (m_mode == Mode::EndProgram) {
            // A service manager's SIGTERM or a Ctrl-C ends the run as Cancel does: the files in
            // hand are finished, no new one is started, and the summary is still reported.
            auto* stops = new Platform::StopRequests(this);
            connect(stops, &Platform::StopRequests::Requested, this, &UnattendedRun::Stop);
        }
        AddFromCommandLine(*m_window, adder);
        // Nobody reads the line under the list of an unattended run.
        const QString leftOut = m_window->filesPage()->lblLeftOut->text();
        if (m_mode == Mode::EndProgram && !leftOut.isEmpty())
            Report(leftOut);
        if (m_stopped)
            return;
        if (!m_window->cmdNext->isEnabled()) {
            m_window->filesPage()->lblNumFileAdded->setText(
                QCoreApplication::translate("FirstActivation", "No files to process..."));
            if (m_mode == Mode::ShowResult)
                m_window->bAutoRun = false;
            else {
                Report(QCoreApplication::translate("FirstActivation", "No files to process in %1")
                           .arg(QDir::toNativeSeparators(m_folder)));
                QTimer::singleShot(Pause(Settings().beforeEnd), this, [] { EndProgram(0); });
            }
            return;
        }
        connect(m_window, &frmMain::CleaningDone, this, &UnattendedRun::Done);
        Step();
    }

    // The folder an unattended run cleans, for its messages.
    void SetFolder(const QString& folder) { m_folder = folder; }

private:
    static constexpr int kExitInterrupted = 130;

    void Stop()
    {
        if (m_stopped || !m_window)
            return;
        m_stopped = true;
        if (m_window->iCurrentPage == kCleaningPage) {
            m_window->CancelAction();
        } else if (m_window->iCurrentPage < kCleaningPage) {
            Report(
                QCoreApplication::translate("FirstActivation", "Interrupted before anything was cleaned."));
            EndProgram(kExitInterrupted);
        }
    }

    void Step()
    {
        if (!m_window || m_stopped || m_window->iCurrentPage == kCleaningPage ||
            m_window->iCurrentPage == kCleaningPage + 1)
            return;
        if (!m_window->cmdNext->isEnabled()) {
            const QString why =
                QCoreApplication::translate("FirstActivation", "The stored options do not allow a run: %1")
                    .arg(m_window->NextBlockedReason());
            if (m_mode == Mode::ShowResult) {
                // The user is on the page that needs a change and can make it there.
                m_window->bAutoRun = false;
                Prompts().Message(m_window, why, IPrompt::Icon::Warning);
                return;
            }
            Report(why);
            EndProgram(2);
            return;
        }
        m_window->NextAction();
        if (m_window->iCurrentPage < kCleaningPage)
            QTimer::singleShot(m_mode == Mode::EndProgram ? Pause(Settings().afterNext) : 0, this,
                               &UnattendedRun::Step);
    }

    void Done()
    {
        if (m_mode == Mode::ShowResult) {
            // From here on the window is the user's: a further run asks as usual.
            m_window->bAutoRun = false;
            return;
        }
        const int code = m_stopped ? kExitInterrupted : UnattendedExitCode(*m_window);
        if (const CleanResult* result = m_window->LastCleanResult()) {
            Report(QString(result->summary).replace(QStringLiteral("\n\n"), QStringLiteral("\n")));
            if (!result->whatIsLeftSummary.isEmpty())
                Report(result->whatIsLeftSummary);
        }
        QTimer::singleShot(Pause(Settings().beforeEnd), this, [code] { EndProgram(code); });
    }

    // The pages of the run and of its result.
    static constexpr int kCleaningPage = 7;

    QPointer<frmMain> m_window;
    Mode m_mode;
    QString m_folder;
    bool m_stopped = false;
};

// Says once which of the paths given were not found, one a line.
void ReportMissing(frmMain& window, const QStringList& missing)
{
    if (missing.isEmpty())
        return;
    QStringList lines;
    for (const QString& path : missing)
        lines << QDir::toNativeSeparators(path);
    Prompts().Message(
        &window,
        QCoreApplication::translate("FirstActivation", "Pelaro cannot find these files or folders:\n\n%1")
            .arg(lines.join(QLatin1Char('\n'))),
        IPrompt::Icon::Warning);
}

// A path of the command line made absolute. A shell user types paths relative to the folder
// the program was started in, which stays the current folder (nothing in the program changes
// it); made absolute, the list, the add dialogs and the messages name the files whole.
QString FromStartFolder(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString absolute = QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    const bool folderForm = path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
    if (folderForm && !absolute.endsWith(QDir::separator()))
        absolute += QDir::separator();
    return absolute;
}

CommandLineRequest WithAbsolutePaths(CommandLineRequest request)
{
    request.folder = FromStartFolder(request.folder);
    for (QString& path : request.paths)
        path = FromStartFolder(path);
    return request;
}

// Where the add dialogs open after paths came from the command line: where the first came from.
void RememberFolderOf(frmMain& window, const QString& path)
{
    const QFileInfo info(path);
    window.sLastDir = window.sLastAddDir = info.isDir() ? path : info.absolutePath();
}

} // namespace

void SetAutoRunSettingsForTesting(const AutoRunSettings& settings)
{
    Settings() = settings;
}

int UnattendedExitCode(const frmMain& window)
{
    const CleanResult* result = window.LastCleanResult();
    if (!result || result->internalError)
        return 2;
    return result->failed + result->skipped > 0 || result->cancelled ? 1 : 0;
}

void HandleCommandLine(frmMain& window, const QStringList& arguments)
{
    const CommandLineRequest request = WithAbsolutePaths(ParseArguments(arguments));
    switch (request.kind) {
    case CommandLineRequest::Kind::AutoRun: {
        auto* run = new UnattendedRun(window, UnattendedRun::Mode::EndProgram);
        run->SetFolder(request.folder);
        run->Start([&window, folder = request.folder] { window.AddFolderFiles(folder); });
        break;
    }
    case CommandLineRequest::Kind::AutoRunNotFound:
        Report(QCoreApplication::translate("FirstActivation", "The folder to clean does not exist: %1")
                   .arg(request.text));
        EndProgram(2);
        break;
    case CommandLineRequest::Kind::AddFolder:
        AddFromCommandLine(window, [&] { window.AddFolderFiles(request.folder); });
        // The add dialogs open where the images came from.
        window.sLastDir = window.sLastAddDir = request.folder;
        break;
    case CommandLineRequest::Kind::AddPaths:
        AddFromCommandLine(window, [&] { window.AddPaths(request.paths); });
        RememberFolderOf(window, request.paths.first());
        ReportMissing(window, request.missing);
        break;
    case CommandLineRequest::Kind::CleanNow:
        ReportMissing(window, request.missing);
        if (request.paths.isEmpty())
            break;
        RememberFolderOf(window, request.paths.first());
        (new UnattendedRun(window, UnattendedRun::Mode::ShowResult))->Start([&window, paths = request.paths] {
            window.AddPaths(paths);
        });
        break;
    case CommandLineRequest::Kind::NotFound:
        ReportMissing(window, request.missing);
        break;
    case CommandLineRequest::Kind::None:
        break;
    }
}

void ConnectFirstActivation(frmMain& window, const QStringList& arguments)
{
    const QStringList given = arguments.mid(1);
    auto started = std::make_shared<bool>(false);
    auto firstActivation = [&window, given, started] {
        if (*started)
            return;
        *started = true;
        // Run from the event loop, not from inside the activation: the unattended run ends
        // the program by leaving that loop.
        QTimer::singleShot(0, &window, [&window, given] {
            FontCheck(window);
            HandleCommandLine(window, given);
        });
    };
    window.SetFirstActivation(firstActivation);
    // A window that is never activated (no window manager, or another program holds the
    // focus) still handles its command line once it has been shown for a moment.
    QTimer::singleShot(1000, &window, firstActivation);
}
