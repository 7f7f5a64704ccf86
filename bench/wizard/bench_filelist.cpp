// Times the file list at scale: add a folder of 20,000 images, remove 5,000 selected items,
// clear; then add 10,000 real images and wait until the tag count of every one is read in the
// background, noting the longest time the event loop went without a turn meanwhile. Runs the
// real window headless out of a temporary portable program folder, so it reads and writes no
// settings of the user.

#include "engine/ConsoleRunner.h"
#include "wizard/FilesPage.h"
#include "wizard/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include <cstdio>

namespace {

constexpr int kFiles = 20000;
constexpr int kRemoved = 5000;
constexpr int kCounted = 10000;

void Report(const char* what, qint64 ms, int countAfter)
{
    std::printf("%-44s %7lld ms   (list holds %d)\n", what, static_cast<long long>(ms), countAfter);
}

// A small JPEG with a few dozen tags, as a camera's would be, copied count times into folder.
bool MakeTaggedImages(const QString& folder, int count)
{
    QDir().mkpath(folder);
    const QString first = QDir(folder).filePath(QStringLiteral("photo_00000.jpg"));
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(first, "JPEG"))
        return false;
    const QString exifTool = FindExifTool();
    if (exifTool.isEmpty())
        return false;
    const int written = QProcess::execute(
        exifTool,
        {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Bench"),
         QStringLiteral("-Model=Camera 1"), QStringLiteral("-Artist=Ann Example"),
         QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"), QStringLiteral("-GPSLatitude=48.5"),
         QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-GPSLongitude=9.1"),
         QStringLiteral("-GPSLongitudeRef=E"), QStringLiteral("-XMP-dc:Creator=Ann Example"),
         QStringLiteral("-XMP-dc:Title=Bench"), QStringLiteral("-IPTC:Keywords=bench"), first});
    if (written != 0)
        return false;
    for (int i = 1; i < count; ++i) {
        if (!QFile::copy(
                first, QDir(folder).filePath(QStringLiteral("photo_%1.jpg").arg(i, 5, 10, QLatin1Char('0')))))
            return false;
    }
    return true;
}

// Adds the folder and turns the event loop until every listed file shows its tag count; says how
// long that took and the longest gap between two turns of the loop after the add returned.
bool CountTags(frmMain& window, const QString& folder)
{
    FilesPage* page = window.filesPage();
    QElapsedTimer timer;
    timer.start();
    window.AddFolderFiles(folder);
    window.UpdateControls();
    Report("add 10,000 images with tags", timer.elapsed(), window.FileList.ListCount());

    // A timer that should fire every 5 ms: how late it comes is how long the window could not
    // answer.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestStall = 0;
    int longStalls = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 gap = sinceTick.restart();
        longestStall = std::max(longestStall, gap);
        longStalls += gap > 100;
    });
    tick.start(5);
    auto allCounted = [page] {
        for (int row = 0; row < page->lwFiles->count(); ++row) {
            if (!page->lwFiles->item(row)->data(FilesPage::kTagCountRole).isValid())
                return false;
        }
        return true;
    };
    QElapsedTimer deadline;
    deadline.start();
    while (page->IsCounting() && deadline.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    tick.stop();
    const bool counted = allCounted();
    Report("  ... until every tag count is shown", timer.elapsed(), window.FileList.ListCount());
    Report("  longest event-loop stall meanwhile", longestStall, window.FileList.ListCount());
    std::printf("  stalls over 100 ms meanwhile: %d\n", longStalls);
    return counted;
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

    bool ok = window.FileList.ListCount() == 0 && page->lwFiles->count() == 0;

    const QString tagged = dir.filePath(QStringLiteral("tagged"));
    if (!MakeTaggedImages(tagged, kCounted)) {
        std::fprintf(stderr, "cannot make the tagged images (is ExifTool installed?)\n");
        return 1;
    }
    ok = CountTags(window, tagged) && ok;
    window.close();
    return ok ? 0 : 1;
}
