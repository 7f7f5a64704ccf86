// Times the file list at scale: add a folder of 20,000 images, remove 5,000 selected items,
// clear. Runs the real window headless out of a temporary portable program folder, so it
// reads and writes no settings of the user.

#include "wizard/FilesPage.h"
#include "wizard/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>

namespace {

constexpr int kFiles = 20000;
constexpr int kRemoved = 5000;

void Report(const char* what, qint64 ms, int countAfter)
{
    std::printf("%-44s %7lld ms   (list holds %d)\n", what, static_cast<long long>(ms), countAfter);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("app"));
    const QString images = dir.filePath(QStringLiteral("images"));
    QDir().mkpath(program);
    QDir().mkpath(images);
    QFile(QDir(program).filePath(QStringLiteral("PORTABLE"))).open(QIODevice::WriteOnly);
    for (int i = 0; i < kFiles; ++i) {
        QFile file(QDir(images).filePath(QStringLiteral("img_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot create the test images\n");
            return 1;
        }
    }

    StartupOptions options;
    options.programFolder = program;
    frmMain window(options);
    window.SetSaveOnClose(false);
    window.show();
    window.NextAction();
    FilesPage* page = window.filesPage();

    QElapsedTimer timer;
    timer.start();
    window.AddFolderFiles(images);
    window.UpdateControls();
    Report("add a folder of 20,000 images", timer.elapsed(), window.FileList.ListCount());

    for (int row = 0; row < kFiles; row += kFiles / kRemoved)
        page->lwFiles->item(row)->setSelected(true);
    timer.restart();
    page->cmdRemoveSelected->click();
    Report("remove 5,000 selected of 20,000", timer.elapsed(), window.FileList.ListCount());

    timer.restart();
    page->cmdRemoveAll->click();
    Report("clear 15,000", timer.elapsed(), window.FileList.ListCount());

    const bool ok = window.FileList.ListCount() == 0 && page->lwFiles->count() == 0;
    window.close();
    return ok ? 0 : 1;
}
