#include "wizard/frmMain.h"

#include "wizard/AppInfo.h"

frmMain::frmMain(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppInfo::Caption());
    resize(465, 368);
}
