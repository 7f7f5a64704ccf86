#include "app/CommandLine.h"
#include "app/FirstActivation.h"
#include "platform/Platform.h"
#include "platform/Translations.h"
#include "window/Icons.h"
#include "wizard/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The unattended run needs no screen: without a display (cron, ssh) it draws offscreen
    // instead of failing to start.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (AsksForAutoRun(arguments) && !Platform::HasDisplay() &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    // Wayland desktops match the window to its desktop entry (and so to its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.corvane.Pelaro"));
    Platform::InstallTranslations(app);
    QApplication::setWindowIcon(Icons::WindowIcon());
    frmMain window;
    ConnectFirstActivation(window, QCoreApplication::arguments());
    window.show();
    return app.exec();
}
