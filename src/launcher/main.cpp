// Pelaro's portable launcher: sits in the top folder of a portable installation and starts
// the main program from the "app" sub-folder of the folder it is started in, handing its own
// arguments on unchanged. It never waits for the program and always ends with exit code 0.

#include "platform/Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTextStream>

#ifndef PELARO_MAIN_PROGRAM
#error "PELARO_MAIN_PROGRAM must name the main program's file"
#endif

namespace {

const char* const kTitle = "Launcher Error";
const char* const kMessage = "Unable to launch application.\n"
                             "Do it manually instead: Start the exe in the app folder.";

// Whether a message box can appear at all: without a window system Qt would abort the
// launcher instead of letting it end normally. A platform chosen by hand counts as one.
bool HaveDisplay()
{
    return Platform::HasDisplay() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The message always goes to the error output, for scripts; the box is left out when
// PELARO_LAUNCHER_NO_DIALOG is set, as nobody could answer it (tests, unattended use).
void ReportFailure(int& argc, char** argv)
{
    QTextStream(stderr) << kTitle << ": " << kMessage << '\n';
    if (!qEnvironmentVariableIsEmpty("PELARO_LAUNCHER_NO_DIALOG") || !HaveDisplay())
        return;
    QApplication gui(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), QString::fromUtf8(kMessage),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

int main(int argc, char** argv)
{
    bool started = false;
    {
        // No window system is needed to start the program, only to report a failure.
        QCoreApplication app(argc, argv);

        // "app" is taken relative to the working folder, not to the launcher's own folder:
        // that is where the file manager starts it, and where a portable installation keeps it.
        const QDir appFolder(QDir::current().absoluteFilePath(QStringLiteral("app")));
        const QString program = appFolder.absoluteFilePath(QStringLiteral(PELARO_MAIN_PROGRAM));
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        started = QProcess::startDetached(program, arguments, appFolder.absolutePath());
    }
    if (!started)
        ReportFailure(argc, argv);
    return 0;
}
