// Pelaro's portable launcher: sits in the top folder of a portable installation and starts
// the main program from the "app" sub-folder of the folder it is started in, handing its own
// arguments on unchanged. It never waits for the program and always ends with exit code 0.

#include <QApplication>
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

// Set when nobody can answer a message box (tests, scripts): the message goes to the error
// output instead.
bool QuietRequested()
{
    return !qEnvironmentVariableIsEmpty("PELARO_LAUNCHER_NO_DIALOG");
}

void ReportFailure()
{
    if (QuietRequested()) {
        QTextStream(stderr) << kTitle << ": " << kMessage << '\n';
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), QString::fromUtf8(kMessage),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    // "app" is taken relative to the working folder, not to the launcher's own folder: that is
    // where the file manager starts it, and where a portable installation keeps it.
    const QDir appFolder(QDir::current().absoluteFilePath(QStringLiteral("app")));
    const QString program = appFolder.absoluteFilePath(QStringLiteral(PELARO_MAIN_PROGRAM));
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    if (!QProcess::startDetached(program, arguments, appFolder.absolutePath()))
        ReportFailure();
    return 0;
}
