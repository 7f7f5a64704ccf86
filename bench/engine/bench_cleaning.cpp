// Cleans N generated JPEGs three ways and prints images per second:
//   engine  - CleanImages, as the wizard runs it
//   direct  - ExifTool on the same 64-block argument files, one after the other
//   single  - one plain ExifTool process over all files (exiftool -all= -o OUTDIR FILES)
// Usage: bench_cleaning [--files N] [--engine-only]
#include "engine/ArgumentFile.h"
#include "engine/CleaningRun.h"
#include "engine/ConsoleRunner.h"

#include <QColorSpace>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class QuietView : public ICleanView
{
public:
    void SetStatus(const QString&) override {}
    void SetProgress(int) override {}
    bool AskOverwrite() override { return true; }
};

// Runs a program with its output thrown away, as the engine does not print it either.
void RunQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
}

QByteArray MakeTemplate(const QString& folder)
{
    // About 100 KB: a noisy picture compresses badly.
    QImage image(360, 300, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, random.bounded(256), y % 256));
    const QString path = QDir(folder).filePath(QStringLiteral("template.jpg"));
    image.save(path, "JPEG", 92);
    RunQuietly(QStringLiteral("exiftool"),
               {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Bench"),
                QStringLiteral("-Model=One"), QStringLiteral("-DateTimeOriginal=2020:01:02 03:04:05"),
                QStringLiteral("-GPSLatitude=12.5"), QStringLiteral("-GPSLatitudeRef=N"),
                QStringLiteral("-GPSLongitude=7.25"), QStringLiteral("-GPSLongitudeRef=E"),
                QStringLiteral("-XMP-dc:Title=Bench"), QStringLiteral("-XMP-dc:Creator=Somebody"), path});
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

qint64 PeakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double Rate(int files, qint64 ms)
{
    return ms > 0 ? files * 1000.0 / ms : 0.0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption filesOption(QStringLiteral("files"), QStringLiteral("Number of images."),
                                   QStringLiteral("N"), QStringLiteral("512"));
    QCommandLineOption engineOnly(QStringLiteral("engine-only"), QStringLiteral("Run only the engine."));
    parser.addOption(filesOption);
    parser.addOption(engineOnly);
    parser.process(app);
    const int files = parser.value(filesOption).toInt();
    const QString exifTool = FindExifTool();
    if (exifTool.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(ExifToolMissingMessage()));
        return 1;
    }

    QTemporaryDir root;
    const QString in = root.filePath(QStringLiteral("in"));
    const QString temp = root.filePath(QStringLiteral("temp"));
    QDir().mkpath(in);
    QDir().mkpath(temp);
    const QByteArray image = MakeTemplate(root.path());
    clsListEmu list;
    for (int i = 0; i < files; ++i) {
        const QString path = QDir(in).filePath(QStringLiteral("img%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(image);
        list.AddItem(path);
    }
    std::printf("%d images of %lld bytes, ExifTool %s\n", files, static_cast<long long>(image.size()),
                qPrintable(RunConsoleCommand(exifTool, {QStringLiteral("-ver")}).sConsoleOutput.trimmed()));

    CleanOptions options;
    options.optOutputMode = 1;

    // Engine.
    options.txtOutput = root.filePath(QStringLiteral("out-engine"));
    QuietView view;
    QElapsedTimer clock;
    clock.start();
    const CleanResult result =
        CleanImages(list, options, CleanEnvironment{exifTool, temp, root.path()}, view);
    const qint64 engineMs = clock.elapsed();
    std::printf("engine: %lld processed, %lld problems, %lld ms, %.1f images/s, peak memory %lld KB\n",
                static_cast<long long>(result.processed), static_cast<long long>(result.problems),
                static_cast<long long>(engineMs), Rate(files, engineMs),
                static_cast<long long>(PeakMemoryKb()));
    if (parser.isSet(engineOnly))
        return 0;

    // Direct: the same argument files, ExifTool run on each in turn, nothing else.
    options.txtOutput = root.filePath(QStringLiteral("out-direct"));
    const ArgumentBlocks blocks =
        BuildArgumentBlocks(PlanRun(list, options, root.path()), options, [] { return true; });
    const std::vector<ArgumentChunk> chunks = ChunkArgumentBlocks(blocks.blocks);
    QStringList argumentFiles;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const QString path = QDir(temp).filePath(QStringLiteral("direct%1.txt").arg(i));
        SaveTextToFile(path, chunks[i].text, true);
        argumentFiles << path;
    }
    clock.restart();
    for (const QString& path : argumentFiles)
        RunQuietly(exifTool, {QStringLiteral("-@"), path});
    const qint64 directMs = clock.elapsed();
    std::printf("direct: %lld ms, %.1f images/s\n", static_cast<long long>(directMs), Rate(files, directMs));

    // One plain process over every file.
    const QString single = root.filePath(QStringLiteral("out-single")) + QLatin1Char('/');
    const QString listFile = QDir(temp).filePath(QStringLiteral("single.txt"));
    QStringList names;
    for (int i = 0; i < list.ListCount(); ++i)
        names << list.List(i);
    SaveTextToFile(listFile, names.join(QStringLiteral("\r\n")), true);
    clock.restart();
    RunQuietly(exifTool,
               {QStringLiteral("-all="), QStringLiteral("-o"), single, QStringLiteral("-@"), listFile});
    const qint64 singleMs = clock.elapsed();
    std::printf("single: %lld ms, %.1f images/s\n", static_cast<long long>(singleMs), Rate(files, singleMs));

    std::printf("engine / direct time: %.3f (overhead %+.1f%%)\n", double(engineMs) / directMs,
                (double(engineMs) / directMs - 1.0) * 100.0);
    std::printf("engine / single time: %.3f\n", double(engineMs) / singleMs);
    return 0;
}
