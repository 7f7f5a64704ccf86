/*
 * Shows one frmMain window and returns the exit code of Qt's event loop.
 */
#include "wizard/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmMain window;
    window.show();
    return app.exec();
}
