// Measures Pelaro's cleaning engine against plain ExifTool on the same generated JPEGs, and the
// memory Pelaro itself needs for a long file list. It measures and prints; it never passes or
// fails.
//
// Configurations, all on the same files, one after the other, outputs deleted in between:
//   engineN - CleanImages with N ExifTool workers of its own, one command per chunk, as the
//             wizard runs it (suffix "_cleaned" beside each original, outputs read back to say
//             what is left); JPEGs Pelaro can clean itself do not go to ExifTool
//   nocheck - the same with one worker per core, without reading the outputs back
//   exiftool - the default engine with every file sent to ExifTool
//   old     - how Pelaro cleaned before the engine: one ExifTool per chunk of 64 files, each
//             file a command of its own (-execute) in an argument file, chunks one after the
//             other
//   plain   - what a user would type instead: one ExifTool process over the whole folder with
//             the category lines but without the copy of the orientation (the reference)
//   plainor - the same with Pelaro's line that copies the orientation back from each file
//   jhead   - jhead -purejpg over copies of the files (when installed)
//   exiv2   - exiv2 rm over copies of the files (when installed)
//   cat, cp - reading every file (cat to /dev/null) and copying the folder (cp -r): the floor
//
// An unmeasured plain pass warms the machine up first. Every configuration must leave exactly
// one output per file; any other count is reported loudly. The memory figures are the peak resident memory
// while a long list of small files is cleaned: of pelaro-cli, the whole program a user runs (the goal), and
// of this process running the engine (its own lists of the files included); ExifTool's processes not
// included.
//
// Usage: bench_cleaning [--files N] [--memory-files N] [--skip-memory] [--keep] [--rounds N]
//                       [--only engine1,engine2,engine4,nocheck,exiftool,engineow,old,plain,
//                               plainor,plainow,jhead,exiv2,cat,cp] [--format jpg|png|webp|tif|heic|mp4]
#include "engine/CleaningRun.h"
#include "engine/ConsoleRunner.h"
#include "engine/OptionRules.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kSmallestImage = 100 * kKiB;
constexpr qint64 kLargestImage = 2 * kMiB;
constexpr qint64 kMemoryImage = 20 * kKiB;
constexpr int kJpegQuality = 90;
constexpr int kFilesPerChunk = 64;
// Fixed, so every run cleans the same pictures.
constexpr quint32 kSeed = 20240611;

QString Suffix()
{
    return QStringLiteral("_cleaned");
}

// The kind of file every set is made of (--format): jpg, or png, webp, tif, heic or mp4.
QString g_format = QStringLiteral("jpg");

QString Extension()
{
    return QStringLiteral(".") + g_format;
}

// Where the wall-clock time of one engine run went, in seconds.
struct EnginePhases
{
    double startUp = 0.0;  // until the chunks go out: the worker's start, the version, the plan
    double cleaning = 0.0; // until the last chunk is done
    double checking = 0.0; // reading the outputs back (what is left), listing them, the summary
    double windDown = 0.0; // until CleanImages returns: the workers exit
};

// Shows nothing; notes when the run reaches each phase, from what it tells the window: the
// status "Cleaning images..." as the chunks go out, the count at its end when the last file is done,
// and "Finished!" at the end.
class TimingView : public ICleanView
{
public:
    explicit TimingView(const QElapsedTimer& clock) : m_clock(clock) {}
    void SetStatus(const QString& text) override
    {
        if (text == QLatin1String("Cleaning images...") && m_cleaning < 0)
            m_cleaning = Now();
        else if (text == QLatin1String("Finished!"))
            m_finished = Now();
    }
    void SetProgress(const CleanProgress& progress) override
    {
        if (progress.phase == CleanProgress::Phase::Cleaning && progress.done >= progress.total &&
            m_cleaned < 0)
            m_cleaned = Now();
    }
    bool AskOverwrite(const QStringList&) override { return true; }

    // The phases of a run that ended at end; all zero when the run did not say enough to tell.
    EnginePhases Phases(double end) const
    {
        EnginePhases phases;
        if (m_cleaning < 0 || m_cleaned < m_cleaning || m_finished < m_cleaned)
            return phases;
        phases.startUp = m_cleaning;
        phases.cleaning = m_cleaned - m_cleaning;
        phases.checking = m_finished - m_cleaned;
        phases.windDown = end - m_finished;
        return phases;
    }

private:
    double Now() const { return m_clock.nsecsElapsed() / 1e9; }

    const QElapsedTimer& m_clock;
    double m_cleaning = -1.0;
    double m_cleaned = -1.0;
    double m_finished = -1.0;
};

struct ProcessOutcome
{
    bool started = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs a program to its end; its output is kept, not printed (or dropped, when discard).
ProcessOutcome RunProcess(const QString& program, const QStringList& arguments, bool discard = false)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    if (discard)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    ProcessOutcome outcome;
    if (!process.waitForStarted(-1)) {
        outcome.errors = process.errorString().toUtf8();
        return outcome;
    }
    outcome.started = true;
    process.waitForFinished(-1);
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.output = process.readAllStandardOutput();
    outcome.errors = process.readAllStandardError();
    return outcome;
}

// The last non-empty line of a program's output, to say in one line what went wrong.
QString LastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    return QString::fromUtf8(lines.isEmpty() ? QByteArray() : lines.last().trimmed());
}

// Processor time in seconds: of this process, and of its children that have ended (ExifTool).
struct CpuTimes
{
    double self = 0.0;
    double children = 0.0;
    double childrenSystem = 0.0; // the part of children spent in the kernel (file reads and writes)
};

CpuTimes ReadCpuTimes()
{
    CpuTimes times;
#ifdef Q_OS_UNIX
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        times.self = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (getrusage(RUSAGE_CHILDREN, &usage) == 0) {
        times.children = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        times.childrenSystem = seconds(usage.ru_stime);
    }
#endif
    return times;
}

// Processor time every program on the machine has used since it started, in seconds; with
// this process's and ExifTool's own time taken off, what other programs took meanwhile.
double MachineBusySeconds()
{
#ifdef Q_OS_LINUX
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    // cpu  user nice system idle iowait irq softirq steal ...
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    if (fields.size() < 9)
        return 0.0;
    qint64 ticks = 0;
    for (int i : {1, 2, 3, 6, 7, 8})
        ticks += fields.at(i).toLongLong();
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
#else
    return 0.0;
#endif
}

// The most memory this process has held in RAM so far, in KiB; -1 when unknown.
qint64 PeakResidentKiB()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_maxrss;
#endif
    return -1;
}

// Writes dirty pages out, so what one configuration wrote is not flushed during the next.
void FlushDisks()
{
#ifdef Q_OS_UNIX
    ::sync();
#endif
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

QString Bytes(qint64 bytes)
{
    if (bytes >= 1000 * kMiB)
        return QString::number(static_cast<double>(bytes) / (1024.0 * kMiB), 'f', 2) + QStringLiteral(" GB");
    if (bytes >= kMiB)
        return QString::number(static_cast<double>(bytes) / kMiB, 'f', 1) + QStringLiteral(" MB");
    return QString::number(static_cast<double>(bytes) / kKiB, 'f', 0) + QStringLiteral(" KB");
}

QString Count(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// The choices of a first run: remove everything except the APP14 segment, keep the orientation,
// ignore minor warnings, write a copy with a suffix beside each original.
CleanOptions FirstRunOptions()
{
    CleanOptions options;
    options.optOutputMode = 3;
    options.txtSuffix = Suffix();
    options.chkCleanAll = true;
    options.categories = CategoryFlags::Defaults();
    options.chkIgnoreMinorWarnings = true;
    options.chkKeepOrientation = true;
    options.chkResetFileDates = false;
    options.chkDeleteFileOnFail = false;
    return options;
}

// Camera tags with the date taken, a GPS position and XMP creator and title: what a photo from
// a phone or camera typically carries. The ICC profile comes with the JPEG itself.
QStringList MetadataArguments()
{
    return {QStringLiteral("-Make=Canon"),
            QStringLiteral("-Model=Canon EOS 5D Mark IV"),
            QStringLiteral("-SerialNumber=032021001234"),
            QStringLiteral("-LensModel=EF24-105mm f/4L IS USM"),
            QStringLiteral("-Software=Firmware Version 1.3.3"),
            QStringLiteral("-Orientation#=1"),
            QStringLiteral("-DateTimeOriginal=2023:06:14 17:42:08"),
            QStringLiteral("-CreateDate=2023:06:14 17:42:08"),
            QStringLiteral("-ExposureTime=1/250"),
            QStringLiteral("-FNumber=8"),
            QStringLiteral("-ISO=200"),
            QStringLiteral("-FocalLength=47"),
            QStringLiteral("-GPSLatitude=48.858370"),
            QStringLiteral("-GPSLatitudeRef=N"),
            QStringLiteral("-GPSLongitude=2.294481"),
            QStringLiteral("-GPSLongitudeRef=E"),
            QStringLiteral("-GPSAltitude=35"),
            QStringLiteral("-XMP-dc:Creator=Jane Doe"),
            QStringLiteral("-XMP-dc:Title=Evening by the river")};
}

// Random pixels in every channel: a picture JPEG cannot compress well, so its size in bytes
// follows its dimensions. Tagged sRGB, so Qt embeds an ICC profile when saving it.
QImage NoiseImage(int width, int height, QRandomGenerator& random)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        random.fillRange(reinterpret_cast<quint32*>(image.scanLine(y)), width);
    image.setColorSpace(QColorSpace::SRgb);
    return image;
}

// What a noise picture costs per pixel as a JPEG, so picture dimensions can be picked for a
// wanted file size.
double JpegBytesPerPixel(QRandomGenerator& random)
{
    const int width = 800;
    const int height = 600;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    NoiseImage(width, height, random).save(&buffer, "JPEG", kJpegQuality);
    return static_cast<double>(buffer.size()) / (width * height);
}

// Saves a noise picture of 4:3 shape whose JPEG is about bytes long.
bool SaveNoiseJpeg(const QString& path, qint64 bytes, double bytesPerPixel, QRandomGenerator& random)
{
    const double pixels = static_cast<double>(bytes) / bytesPerPixel;
    const int width = std::max(16, static_cast<int>(std::lround(std::sqrt(pixels * 4.0 / 3.0))));
    const int height = std::max(16, static_cast<int>(std::lround(width * 3.0 / 4.0)));
    return NoiseImage(width, height, random).save(path, "JPEG", kJpegQuality);
}

// Writes the metadata into every JPEG of folder with one ExifTool.
bool WriteMetadata(const QString& exifTool, const QString& target, int expected)
{
    const ProcessOutcome outcome = RunProcess(exifTool, QStringList{QStringLiteral("-overwrite_original")} +
                                                            MetadataArguments() + QStringList{target});
    const QByteArray summary = QByteArray::number(expected) + " image files updated";
    const QList<QByteArray> lines = outcome.output.split('\n');
    const bool allUpdated = std::any_of(
        lines.begin(), lines.end(), [&summary](const QByteArray& line) { return line.trimmed() == summary; });
    if (outcome.exitCode != 0 || !allUpdated) {
        std::fprintf(stderr, "ExifTool could not write the metadata (exit code %d): %s %s\n",
                     outcome.exitCode, qPrintable(LastLine(outcome.output)),
                     qPrintable(LastLine(outcome.errors)));
        return false;
    }
    return true;
}

// How many of the sample tags (camera make, GPS, XMP title, ICC profile) a file holds.
int SampleTagsPresent(const QString& exifTool, const QString& path)
{
    const ProcessOutcome outcome =
        RunProcess(exifTool, {QStringLiteral("-s3"), QStringLiteral("-f"), QStringLiteral("-Make"),
                              QStringLiteral("-GPSLatitude"), QStringLiteral("-XMP-dc:Title"),
                              QStringLiteral("-ICC_Profile:ProfileDescription"), path});
    int present = 0;
    for (const QByteArray& line : outcome.output.split('\n')) {
        const QByteArray value = line.trimmed();
        if (!value.isEmpty() && value != "-")
            ++present;
    }
    return present;
}

struct ImageSet
{
    QString folder;
    QStringList paths;
    QSet<QString> names;
    qint64 totalBytes = 0;
    qint64 smallest = 0;
    qint64 largest = 0;
};

QString ImageName(int i)
{
    return QStringLiteral("img_%1").arg(i, 5, 10, QLatin1Char('0')) + Extension();
}

void MeasureSet(ImageSet& set)
{
    set.totalBytes = 0;
    set.smallest = std::numeric_limits<qint64>::max();
    set.largest = 0;
    for (const QString& path : set.paths) {
        const qint64 size = QFileInfo(path).size();
        set.totalBytes += size;
        set.smallest = std::min(set.smallest, size);
        set.largest = std::max(set.largest, size);
    }
}

// A picture in another format: PNG, WebP and TIFF made by Qt from a smooth picture with some
// noise (as screenshots and exported photos are), about a quarter of the JPEG's size in pixels;
// HEIC by ImageMagick and MP4 by ffmpeg, four different ones made and copied around, as each
// takes a second or so to encode.
bool SaveOtherFormat(const QString& path, int i, qint64 jpegBytes, QRandomGenerator& random)
{
    const int width = std::max(16, static_cast<int>(std::lround(std::sqrt(jpegBytes / 4.0 * 4.0 / 3.0))));
    const int height = std::max(16, width * 3 / 4);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255) / width, (y * 255) / height, int(random.bounded(32)) + (i % 200));
    }
    image.setColorSpace(QColorSpace::SRgb);
    if (g_format == QLatin1String("png"))
        return image.save(path, "PNG");
    if (g_format == QLatin1String("webp"))
        return image.save(path, "WEBP", 80);
    if (g_format == QLatin1String("tif"))
        return image.save(path, "TIFF");
    const QString first = QFileInfo(path).dir().filePath(
        QStringLiteral("img_%1").arg(i % 4, 5, 10, QLatin1Char('0')) + Extension());
    if (i >= 4)
        return QFile::copy(first, path);
    if (g_format == QLatin1String("heic")) {
        const QString png = path + QStringLiteral(".png");
        const bool made = image.scaled(640, 480).save(png, "PNG") &&
                          RunProcess(QStringLiteral("convert"), {png, path}, true).exitCode == 0;
        QFile::remove(png);
        return made && QFileInfo::exists(path);
    }
    if (g_format == QLatin1String("mp4"))
        return RunProcess(QStringLiteral("ffmpeg"),
                          {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=640x360:rate=25:duration=%1").arg(2 + i),
                           QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path},
                          true)
                   .exitCode == 0;
    return false;
}

// Segments real cameras and programs write that generated JPEGs lack: one goes into every tenth
// file of the set, after its own APP segments, so the set holds what users bring and not only
// what Qt and ExifTool write.
QByteArray CameraSegment(int kind)
{
    const auto segment = [](quint8 marker, const QByteArray& payload) {
        const int length = int(payload.size()) + 2;
        return QByteArray("\xff") + char(marker) + char(length >> 8) + char(length & 0xff) + payload;
    };
    switch (kind % 9) {
    case 0: // Photoshop's "Save for Web" quality
        return segment(0xec, QByteArray("Ducky\0\x01\0\x04\0\0\0\x50\0\0", 16));
    case 1: // Olympus
        return segment(0xec, QByteArray("OLYMPUS OPTI\0\0\0\0\0\0", 18));
    case 2: // Kodak's Meta
        return segment(0xe3, QByteArray("Meta\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20));
    case 3: // FlashPix, as some Kodak and Sony cameras write it
        return segment(0xe2, QByteArray("FPXR\0\0\x01\x02\0\0\0\0", 12));
    case 4: // Ricoh
        return segment(0xe5, QByteArray("RMETA\0II\0\0\0\0", 12));
    case 5: // GoPro
        return segment(0xe6, QByteArray("GoPro\0DEVC\0\0\0\0", 14));
    case 6: // a JFIF extension with a 1x1 RGB thumbnail
        return segment(0xe0, QByteArray("JFXX\0\x13\x01\x01\x20\x40\x60", 11));
    case 7: // a comment and fill bytes before the next marker
        return segment(0xfe, QByteArray("Created with a camera")) + QByteArray("\xff\xff", 2);
    default: // an arithmetic-coding table a few encoders write though it is not used
        return segment(0xcc, QByteArray("\x00\x11", 2));
    }
}

// Puts segment after the file's APP and comment segments, before its tables.
bool AddCameraSegment(const QString& path, int kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    file.close();
    qint64 at = 2;
    while (at + 4 <= data.size() && quint8(data[at]) == 0xff) {
        const quint8 marker = quint8(data[at + 1]);
        if (!((marker >= 0xe0 && marker <= 0xef) || marker == 0xfe))
            break;
        at += 2 + ((quint8(data[at + 2]) << 8) | quint8(data[at + 3]));
    }
    if (at + 2 > data.size())
        return false;
    data.insert(at, CameraSegment(kind));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// count JPEGs between 100 KB and 2 MB, their sizes spread evenly on a log scale and shuffled
// so a file list mixes small and large, each with the metadata above.
bool GenerateImages(const QString& folder, int count, const QString& exifTool, ImageSet& set)
{
    QDir().mkpath(folder);
    set.folder = QDir::toNativeSeparators(folder);
    QRandomGenerator random(kSeed);
    std::vector<qint64> targets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double step = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        targets[size_t(i)] = static_cast<qint64>(std::llround(
            kSmallestImage * std::pow(static_cast<double>(kLargestImage) / kSmallestImage, step)));
    }
    for (int i = count - 1; i > 0; --i)
        std::swap(targets[size_t(i)], targets[size_t(random.bounded(i + 1))]);

    QElapsedTimer clock;
    clock.start();
    const double bytesPerPixel = JpegBytesPerPixel(random);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(ImageName(i)));
        const bool saved = g_format == QLatin1String("jpg")
                               ? SaveNoiseJpeg(path, targets[size_t(i)], bytesPerPixel, random)
                               : SaveOtherFormat(path, i, targets[size_t(i)], random);
        if (!saved) {
            std::fprintf(stderr, "Could not save %s\n", qPrintable(path));
            return false;
        }
        set.paths << path;
        set.names.insert(ImageName(i));
    }
    const double pictureSeconds = clock.nsecsElapsed() / 1e9;
    clock.restart();
    if (!WriteMetadata(exifTool, set.folder, count))
        return false;
    int camera = 0;
    for (int i = 0; i < count && g_format == QLatin1String("jpg"); i += 10) {
        if (!AddCameraSegment(set.paths.at(i), camera++)) {
            std::fprintf(stderr, "Could not add a camera segment to %s\n", qPrintable(set.paths.at(i)));
            return false;
        }
    }
    const double metadataSeconds = clock.nsecsElapsed() / 1e9;
    MeasureSet(set);
    std::printf("Generated %s %s files in %.1f s (pictures %.1f s, metadata with one ExifTool %.1f s); %d of "
                "them carry a segment kind only cameras and other programs write\n",
                qPrintable(Count(count)), qPrintable(g_format), pictureSeconds + metadataSeconds,
                pictureSeconds, metadataSeconds, camera);
    std::printf("  %s in all, %s to %s each, %s on average\n", qPrintable(Bytes(set.totalBytes)),
                qPrintable(Bytes(set.smallest)), qPrintable(Bytes(set.largest)),
                qPrintable(Bytes(set.totalBytes / std::max(1, count))));
    std::fflush(stdout);
    return true;
}

// What a configuration left in the image folder besides the originals.
struct Leftovers
{
    int outputs = 0; // NAME_cleaned.jpg for some original NAME.jpg
    QStringList strays;
};

Leftovers FindLeftovers(const ImageSet& set)
{
    Leftovers found;
    const QStringList entries =
        QDir(set.folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (set.names.contains(name))
            continue;
        const QString original = QString(name).replace(Suffix() + Extension(), Extension());
        if (name.endsWith(Suffix() + Extension()) && set.names.contains(original))
            ++found.outputs;
        else
            found.strays << name;
    }
    return found;
}

void DeleteLeftovers(const ImageSet& set)
{
    const QStringList entries =
        QDir(set.folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (!set.names.contains(name))
            QFile::remove(QDir(set.folder).filePath(name));
    }
}

struct Config
{
    enum class Kind
    {
        Engine,
        Old,
        Plain,
        Tool,  // another program cleaning copies of the files in place
        Floor, // reading or copying the files, nothing cleaned
    };
    QString key;
    QString label;
    Kind kind = Kind::Plain;
    int workers = 0;
    // Engine only: whether the run reads its outputs back to say what is left (as the wizard).
    bool check = true;
    // Engine: whether Pelaro cleans the JPEGs it can itself. Plain: whether the lines copy the
    // orientation back.
    bool native = true;
    // Tool and Floor: the program and its arguments before the files.
    QStringList command;
    // Engine and Plain: clean copies of the originals in place (made before the clock starts)
    // instead of writing new files beside them.
    bool overwrite = false;
};

struct Measurement
{
    Config config;
    double seconds = 0.0;
    double exifToolCpu = 0.0; // ExifTool processes, user + system
    double exifToolSystem = 0.0;
    double selfCpu = 0.0;   // this process, user + system
    double othersCpu = 0.0; // every other program on the machine meanwhile
    EnginePhases phases;
    int outputs = 0;
    QStringList strays;
    QString note; // what went wrong, if anything
};

struct Context
{
    QString exifTool;
    QString workFolder;
    QString programFolder;
    QStringList categories;      // Pelaro's lines, with the copy of the orientation
    QStringList plainCategories; // the same without it
};

// One run of the engine with a pool of its own; returns what went wrong, if anything.
QString RunEngine(const Context& context, const QStringList& paths, int workers, bool check, bool native,
                  bool overwrite, double* seconds, EnginePhases* phases)
{
    clsListEmu list;
    for (const QString& path : paths)
        list.AddItem(path);
    CleanEnvironment environment;
    environment.exifTool = context.exifTool;
    environment.tempFolder = context.workFolder;
    environment.programFolder = context.programFolder;
    environment.workers = workers;
    environment.perChunk = kFilesPerChunk;
    environment.batched = true;
    environment.checkWhatIsLeft = check;
    environment.nativeJpeg = native;
    environment.nativePng = native;
    environment.nativeWebp = native;
    QElapsedTimer clock;
    TimingView view(clock);
    clock.start();
    CleanOptions options = FirstRunOptions();
    if (overwrite)
        options.optOutputMode = 0;
    const CleanResult result = CleanImages(list, options, environment, view);
    *seconds = clock.nsecsElapsed() / 1e9;
    if (phases)
        *phases = view.Phases(*seconds);
    if (result.internalError)
        return QStringLiteral("internal error: ") + result.errorMessage;
    QStringList problems;
    if (result.processed != paths.size())
        problems << QStringLiteral("%1 processed").arg(result.processed);
    if (result.failed > 0)
        problems << QStringLiteral("%1 failed").arg(result.failed);
    if (result.skipped > 0)
        problems << QStringLiteral("%1 skipped").arg(result.skipped);
    if (result.problems > 0)
        problems << QStringLiteral("%1 problems").arg(result.problems);
    // The check's verdict on the outputs; every sample tag is removed, so it should find none.
    if (!result.whatIsLeftSummary.isEmpty() &&
        result.whatIsLeftSummary != QLatin1String("All cleaned files are free of identifying metadata."))
        problems << QStringLiteral("check: ") + result.whatIsLeftSummary;
    return problems.join(QStringLiteral(", "));
}

// How Pelaro cleaned before the engine: for each chunk of 64 files an argument file holding one
// command per file, run by an ExifTool of its own; the chunks one after the other.
QString RunOldWay(const Context& context, const ImageSet& set, double* seconds)
{
    const QString argumentFile = QDir(context.workFolder).filePath(QStringLiteral("old-chunk.args"));
    int failedChunks = 0;
    QString lastError;
    QElapsedTimer clock;
    clock.start();
    for (int first = 0; first < set.paths.size(); first += kFilesPerChunk) {
        QByteArray text;
        const int end = std::min<int>(first + kFilesPerChunk, set.paths.size());
        for (int i = first; i < end; ++i) {
            const QString& input = set.paths.at(i);
            const QFileInfo info(input);
            const QString output =
                QDir::toNativeSeparators(info.path() + QLatin1Char('/') + info.completeBaseName() + Suffix() +
                                         QLatin1Char('.') + info.suffix());
            for (const QString& line : context.categories)
                text += line.toUtf8() + '\n';
            text += input.toUtf8() + "\n-P\n-o\n" + output.toUtf8() + "\n-execute\n";
        }
        QFile file(argumentFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            return QStringLiteral("could not write %1").arg(argumentFile);
        file.close();
        const ProcessOutcome outcome = RunProcess(context.exifTool, {QStringLiteral("-@"), argumentFile});
        if (outcome.exitCode != 0) {
            ++failedChunks;
            lastError = LastLine(outcome.errors);
        }
    }
    *seconds = clock.nsecsElapsed() / 1e9;
    QFile::remove(argumentFile);
    if (failedChunks > 0)
        return QStringLiteral("%1 chunks ended with errors (%2)").arg(failedChunks).arg(lastError);
    return QString();
}

// One ExifTool over the whole folder with the category lines, with or without the copy of the
// orientation.
QString RunPlain(const Context& context, const ImageSet& set, bool copyOrientation, double* seconds)
{
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome =
        RunProcess(context.exifTool,
                   (copyOrientation ? context.categories : context.plainCategories) +
                       QStringList{QStringLiteral("-P"), QStringLiteral("-o"),
                                   QStringLiteral("%d%f") + Suffix() + QStringLiteral(".%e"), set.folder});
    *seconds = clock.nsecsElapsed() / 1e9;
    if (outcome.exitCode != 0)
        return QStringLiteral("exit code %1 (%2)").arg(outcome.exitCode).arg(LastLine(outcome.errors));
    return QString();
}

QString OutputPath(const QString& input)
{
    const QFileInfo info(input);
    return QDir::toNativeSeparators(info.path() + QLatin1Char('/') + info.completeBaseName() + Suffix() +
                                    QLatin1Char('.') + info.suffix());
}

// Copies of the originals under their output names, for the runs that clean files in place.
bool MakeCopies(const ImageSet& set, QStringList* copies, QString* problem)
{
    for (const QString& path : set.paths) {
        *copies << OutputPath(path);
        if (!QFile::copy(path, copies->last())) {
            *problem = QStringLiteral("could not copy %1").arg(path);
            return false;
        }
    }
    FlushDisks();
    return true;
}

// ExifTool over copies of the files, which it overwrites, with the category lines (as the plain
// run, without the copy of the orientation).
QString RunPlainOverwriting(const Context& context, const QStringList& copies, double* seconds)
{
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome =
        RunProcess(context.exifTool,
                   context.plainCategories +
                       QStringList{QStringLiteral("-P"), QStringLiteral("-overwrite_original")} + copies);
    *seconds = clock.nsecsElapsed() / 1e9;
    if (outcome.exitCode != 0)
        return QStringLiteral("exit code %1 (%2)").arg(outcome.exitCode).arg(LastLine(outcome.errors));
    return QString();
}

// Another program over copies of the files, which it cleans in place (the copies are made
// before the clock starts).
QString RunTool(const Config& config, const ImageSet& set, double* seconds)
{
    QStringList outputs;
    for (const QString& path : set.paths) {
        outputs << OutputPath(path);
        if (!QFile::copy(path, outputs.last()))
            return QStringLiteral("could not copy %1").arg(path);
    }
    FlushDisks();
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome = RunProcess(config.command.first(), config.command.mid(1) + outputs, true);
    *seconds = clock.nsecsElapsed() / 1e9;
    if (outcome.exitCode != 0)
        return QStringLiteral("exit code %1 (%2)").arg(outcome.exitCode).arg(LastLine(outcome.errors));
    return QString();
}

// The floor: every file read (cat) or the folder copied (cp -r); nothing is left behind.
QString RunFloor(const Config& config, const ImageSet& set, const Context& context, double* seconds)
{
    const QString copy = QDir(context.programFolder).filePath(QStringLiteral("copy"));
    const QStringList arguments = config.key == QLatin1String("cp")
                                      ? config.command.mid(1) + QStringList{set.folder, copy}
                                      : config.command.mid(1) + set.paths;
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome = RunProcess(config.command.first(), arguments, true);
    *seconds = clock.nsecsElapsed() / 1e9;
    QDir(copy).removeRecursively();
    if (outcome.exitCode != 0)
        return QStringLiteral("exit code %1 (%2)").arg(outcome.exitCode).arg(LastLine(outcome.errors));
    return QString();
}

Measurement Measure(const Context& context, const ImageSet& set, const Config& config)
{
    Measurement m;
    m.config = config;
    DeleteLeftovers(set);
    QStringList copies;
    if (config.overwrite && !MakeCopies(set, &copies, &m.note))
        return m;
    FlushDisks();
    std::printf("%-8s ", qPrintable(config.key));
    std::fflush(stdout);
    const CpuTimes before = ReadCpuTimes();
    const double busyBefore = MachineBusySeconds();
    switch (config.kind) {
    case Config::Kind::Engine:
        m.note = RunEngine(context, config.overwrite ? copies : set.paths, config.workers, config.check,
                           config.native, config.overwrite, &m.seconds, &m.phases);
        break;
    case Config::Kind::Old:
        m.note = RunOldWay(context, set, &m.seconds);
        break;
    case Config::Kind::Plain:
        m.note = config.overwrite ? RunPlainOverwriting(context, copies, &m.seconds)
                                  : RunPlain(context, set, config.native, &m.seconds);
        break;
    case Config::Kind::Tool:
        m.note = RunTool(config, set, &m.seconds);
        break;
    case Config::Kind::Floor:
        m.note = RunFloor(config, set, context, &m.seconds);
        break;
    }
    const double busy = MachineBusySeconds() - busyBefore;
    const CpuTimes after = ReadCpuTimes();
    m.exifToolCpu = after.children - before.children;
    m.exifToolSystem = after.childrenSystem - before.childrenSystem;
    m.selfCpu = after.self - before.self;
    m.othersCpu = std::max(0.0, busy - m.exifToolCpu - m.selfCpu);
    const Leftovers leftovers = FindLeftovers(set);
    // The floor makes no outputs: it stands for all of them.
    m.outputs = config.kind == Config::Kind::Floor ? int(set.paths.size()) : leftovers.outputs;
    m.strays = leftovers.strays;
    std::printf(
        "%8.2f s %8.1f images/s   CPU: ExifTool %6.2f s (%.2f s in the kernel), this program %5.2f s, "
        "other programs %6.2f s   %d outputs\n",
        m.seconds, set.paths.size() / std::max(m.seconds, 1e-9), m.exifToolCpu, m.exifToolSystem, m.selfCpu,
        m.othersCpu, m.outputs);
    if (config.kind == Config::Kind::Engine)
        std::printf("         start-up %.2f s, cleaning %.2f s, check %.2f s, wind-down %.2f s\n",
                    m.phases.startUp, m.phases.cleaning, m.phases.checking, m.phases.windDown);
    if (!m.note.isEmpty())
        std::printf("         reported: %s\n", qPrintable(m.note));
    if (m.outputs != set.paths.size())
        std::fprintf(stderr, "\n*** OUTPUT COUNT MISMATCH: %s made %d outputs for %d files ***\n\n",
                     qPrintable(config.key), m.outputs, static_cast<int>(set.paths.size()));
    if (!m.strays.isEmpty())
        std::fprintf(stderr, "\n*** %s left %d other files behind, e.g. %s ***\n\n", qPrintable(config.key),
                     static_cast<int>(m.strays.size()), qPrintable(m.strays.first()));
    if (m.outputs > 0 && config.kind != Config::Kind::Floor) {
        // One output must have lost every sample tag, so all configurations did the same work.
        const QString sample =
            QDir(set.folder)
                .filePath(QFileInfo(set.paths.first()).completeBaseName() + Suffix() + Extension());
        const int left = QFileInfo::exists(sample) ? SampleTagsPresent(context.exifTool, sample) : -1;
        if (left != 0)
            std::fprintf(stderr, "*** %s: %s still holds %d of 4 sample tags ***\n", qPrintable(config.key),
                         qPrintable(sample), left);
    }
    std::fflush(stdout);
    return m;
}

struct StartupCost
{
    double seconds = 0.0;
    double cpu = 0.0;
};

// What one ExifTool costs before any work: a process that cleans a single file, best of three.
// Every ExifTool a configuration starts pays this once.
StartupCost MeasureStartupCost(const Context& context, const QString& input)
{
    const QString output = QDir(context.workFolder).filePath(QStringLiteral("startup.jpg"));
    StartupCost best;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(output);
        const CpuTimes before = ReadCpuTimes();
        QElapsedTimer clock;
        clock.start();
        RunProcess(context.exifTool, context.categories + QStringList{QStringLiteral("-P"),
                                                                      QStringLiteral("-o"), output, input});
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double cpu = ReadCpuTimes().children - before.children;
        if (i == 0 || seconds < best.seconds)
            best = StartupCost{seconds, cpu};
    }
    QFile::remove(output);
    return best;
}

struct MemoryFigure
{
    qint64 beforeKiB = -1;
    qint64 peakKiB = -1;
    qint64 cliPeakKiB = -1; // pelaro-cli's own
    int cliOutputs = 0;
    double cliSeconds = 0.0;
    double seconds = 0.0;
    int outputs = 0;
    QString note;
};

// Runs program with arguments, its output thrown away, and waits for it; its peak resident
// memory in KiB (its own, not its children's), or -1 when it could not be run or measured. Read
// from the program's own high-water mark while it runs: the resource usage a parent gets at the
// end counts, for a child started from this large process, this process's memory as well.
qint64 RunMeasuringMemory(const QString& program, const QStringList& arguments, const QString& exifTool)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELARO_EXIFTOOL"), exifTool);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    qint64 peak = -1;
    do {
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    peak = std::max(peak, line.mid(6).trimmed().split(' ').value(0).toLongLong());
            }
            status.close();
        }
    } while (!process.waitForFinished(10));
    return process.exitStatus() == QProcess::NormalExit ? peak : -1;
}

// The peak memory of this process while the engine cleans count small copies of one JPEG with
// the default workers. Runs before anything else, so the peak is the engine's and not that of
// the large pictures generated later.
bool MeasureMemory(const Context& context, const QString& folder, int count, MemoryFigure& figure)
{
    QDir().mkpath(folder);
    QRandomGenerator random(kSeed + 1);
    const double bytesPerPixel = JpegBytesPerPixel(random);
    const QString templatePath = QDir(context.workFolder).filePath(QStringLiteral("template.jpg"));
    // The metadata and the ICC profile weigh a few KB, a good part of a small file: a second
    // attempt makes the picture that much smaller.
    qint64 pictureBytes = kMemoryImage;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!SaveNoiseJpeg(templatePath, pictureBytes, bytesPerPixel, random))
            return false;
        const qint64 picture = QFileInfo(templatePath).size();
        if (!WriteMetadata(context.exifTool, templatePath, 1))
            return false;
        pictureBytes = std::max(kKiB, kMemoryImage - (QFileInfo(templatePath).size() - picture));
    }
    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = templateFile.readAll();
    templateFile.close();
    QFile::remove(templatePath);
    ImageSet set;
    set.folder = QDir::toNativeSeparators(folder);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(ImageName(i)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        set.paths << path;
        set.names.insert(ImageName(i));
    }
    std::printf("Memory: %s copies of one %s JPEG, engine with one worker per core\n",
                qPrintable(Count(count)), qPrintable(Bytes(bytes.size())));
    std::fflush(stdout);
    FlushDisks();
    figure.beforeKiB = PeakResidentKiB();
    figure.note = RunEngine(context, set.paths, 0, true, true, false, &figure.seconds, nullptr);
    figure.peakKiB = PeakResidentKiB();
    figure.outputs = FindLeftovers(set).outputs;
    std::printf("  %.1f s, %d outputs, peak resident memory %.1f MB (%.1f MB before the run)%s%s\n",
                figure.seconds, figure.outputs, static_cast<double>(figure.peakKiB) / kKiB,
                static_cast<double>(figure.beforeKiB) / kKiB,
                figure.note.isEmpty() ? "" : ", reported: ", qPrintable(figure.note));
    if (figure.outputs != count)
        std::fprintf(stderr,
                     "\n*** OUTPUT COUNT MISMATCH: the memory run made %d outputs for %d files ***\n\n",
                     figure.outputs, count);
    // The program a user runs, on the same files: the first-run options are pelaro-cli's defaults.
    DeleteLeftovers(set);
    FlushDisks();
    const QString cli = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pelaro-cli"));
    QElapsedTimer clock;
    clock.start();
    figure.cliPeakKiB = RunMeasuringMemory(cli, {QStringLiteral("clean"), QStringLiteral("--quiet"), folder},
                                           context.exifTool);
    figure.cliSeconds = clock.nsecsElapsed() / 1e9;
    figure.cliOutputs = FindLeftovers(set).outputs;
    std::printf("  pelaro-cli: %.1f s, %d outputs, peak resident memory %.1f MB\n", figure.cliSeconds,
                figure.cliOutputs, static_cast<double>(figure.cliPeakKiB) / kKiB);
    if (figure.cliOutputs != count)
        std::fprintf(stderr, "\n*** OUTPUT COUNT MISMATCH: pelaro-cli made %d outputs for %d files ***\n\n",
                     figure.cliOutputs, count);
    std::fflush(stdout);
    QDir(folder).removeRecursively();
    return true;
}

std::vector<Config> AllConfigs(int cores)
{
    std::vector<Config> configs;
    QList<int> workerCounts{1, 2, 4};
    if (!workerCounts.contains(cores))
        workerCounts << cores;
    std::sort(workerCounts.begin(), workerCounts.end());
    for (int workers : workerCounts) {
        Config config;
        config.key = QStringLiteral("engine%1").arg(workers);
        config.label = QStringLiteral("Pelaro engine, %1 worker%2%3")
                           .arg(workers)
                           .arg(workers == 1 ? "" : "s")
                           .arg(workers == cores ? " (default here)" : "");
        config.kind = Config::Kind::Engine;
        config.workers = workers;
        configs.push_back(config);
    }
    // The default workers without the check, to show what reading the outputs back costs.
    Config unchecked;
    unchecked.key = QStringLiteral("nocheck");
    unchecked.label = QStringLiteral("Pelaro engine, %1 worker%2 (default here), what-is-left check off")
                          .arg(cores)
                          .arg(cores == 1 ? "" : "s");
    unchecked.kind = Config::Kind::Engine;
    unchecked.workers = cores;
    unchecked.check = false;
    configs.push_back(unchecked);
    Config exifToolOnly = configs.back();
    exifToolOnly.key = QStringLiteral("exiftool");
    exifToolOnly.label = QStringLiteral("Pelaro engine, %1 worker%2, every file through ExifTool")
                             .arg(cores)
                             .arg(cores == 1 ? "" : "s");
    exifToolOnly.check = true;
    exifToolOnly.native = false;
    configs.push_back(exifToolOnly);
    Config overwriting = configs.front();
    for (const Config& config : configs) {
        if (config.workers == cores && config.check && config.native)
            overwriting = config;
    }
    overwriting.key = QStringLiteral("engineow");
    overwriting.label = QStringLiteral("Pelaro engine, %1 worker%2, overwriting the originals")
                            .arg(cores)
                            .arg(cores == 1 ? "" : "s");
    overwriting.overwrite = true;
    configs.push_back(overwriting);
    configs.push_back({QStringLiteral("old"),
                       QStringLiteral("Before: one ExifTool per 64 files, one command each"),
                       Config::Kind::Old,
                       0,
                       false,
                       true,
                       {}});
    configs.push_back(
        {QStringLiteral("plain"),
         QStringLiteral("Plain ExifTool `-all=` and the category lines, one process over the folder"),
         Config::Kind::Plain,
         0,
         false,
         false,
         {}});
    configs.push_back(
        {QStringLiteral("plainor"),
         QStringLiteral("The same with the copy of the orientation (`-tagsFromFile @ -IFD0:Orientation`)"),
         Config::Kind::Plain,
         0,
         false,
         true,
         {}});
    Config plainOverwriting{QStringLiteral("plainow"),
                            QStringLiteral("Plain ExifTool `-all=` and the category lines, overwriting"),
                            Config::Kind::Plain,
                            0,
                            false,
                            false,
                            {}};
    plainOverwriting.overwrite = true;
    configs.push_back(plainOverwriting);
    // Other programs, where installed.
    if (g_format == QLatin1String("jpg") &&
        !QStandardPaths::findExecutable(QStringLiteral("jhead")).isEmpty())
        configs.push_back({QStringLiteral("jhead"),
                           QStringLiteral("jhead -purejpg (leaves trailers)"),
                           Config::Kind::Tool,
                           0,
                           false,
                           false,
                           {QStringLiteral("jhead"), QStringLiteral("-q"), QStringLiteral("-purejpg")}});
    if (!QStandardPaths::findExecutable(QStringLiteral("exiv2")).isEmpty())
        configs.push_back({QStringLiteral("exiv2"),
                           QStringLiteral("exiv2 rm (leaves ICC, APP14, trailers)"),
                           Config::Kind::Tool,
                           0,
                           false,
                           false,
                           {QStringLiteral("exiv2"), QStringLiteral("rm")}});
    configs.push_back({QStringLiteral("cat"),
                       QStringLiteral("Floor: `cat` of the files"),
                       Config::Kind::Floor,
                       0,
                       false,
                       false,
                       {QStringLiteral("cat")}});
    configs.push_back({QStringLiteral("cp"),
                       QStringLiteral("Floor: `cp -r` of the folder"),
                       Config::Kind::Floor,
                       0,
                       false,
                       false,
                       {QStringLiteral("cp"), QStringLiteral("-r")}});
    return configs;
}

// Plain first, then the engine as it runs by default, the other programs, the engine without
// its check, with other worker counts, and the old way.
int RunPriority(const Config& config, int cores)
{
    switch (config.kind) {
    case Config::Kind::Plain:
        if (config.overwrite)
            return 1;
        return config.native ? 3 : 0;
    case Config::Kind::Engine:
        if (config.overwrite)
            return 1;
        if (config.workers == cores && config.native)
            return config.check ? 1 : 4;
        return config.native ? 5 : 4;
    case Config::Kind::Tool:
    case Config::Kind::Floor:
        return 2;
    case Config::Kind::Old:
        return 6;
    }
    return 7;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times Pelaro's cleaning engine against plain ExifTool."));
    parser.addHelpOption();
    const QCommandLineOption filesOption(QStringLiteral("files"),
                                         QStringLiteral("Number of generated JPEGs."), QStringLiteral("N"),
                                         QStringLiteral("2048"));
    const QCommandLineOption memoryFilesOption(QStringLiteral("memory-files"),
                                               QStringLiteral("Number of files for the memory measurement."),
                                               QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption skipMemoryOption(QStringLiteral("skip-memory"),
                                              QStringLiteral("Leave out the memory measurement."));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("Keep the generated files and print where they are."));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Comma-separated configurations to run (engine1, "
                                                       "engine2, engine4, nocheck, exiftool, old, plain, "
                                                       "plainor, jhead, exiv2, cat, cp)."),
                                        QStringLiteral("LIST"));
    const QCommandLineOption roundsOption(
        QStringLiteral("rounds"),
        QStringLiteral("Rounds of every configuration; the median round is reported."), QStringLiteral("N"),
        QStringLiteral("1"));
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QStringLiteral(
            "Kind of files to make and clean: jpg (camera-shaped JPEGs), png, webp, tif, heic, mp4."),
        QStringLiteral("KIND"), QStringLiteral("jpg"));
    parser.addOptions({filesOption, memoryFilesOption, skipMemoryOption, keepOption, onlyOption, roundsOption,
                       formatOption});
    parser.process(app);
    g_format = parser.value(formatOption).toLower();
    const QStringList formats = {QStringLiteral("jpg"), QStringLiteral("png"),  QStringLiteral("webp"),
                                 QStringLiteral("tif"), QStringLiteral("heic"), QStringLiteral("mp4")};
    if (!formats.contains(g_format)) {
        std::fprintf(stderr, "--format takes one of %s\n", qPrintable(formats.join(QStringLiteral(", "))));
        return 2;
    }

    bool ok = false;
    const int files = parser.value(filesOption).toInt(&ok);
    if (!ok || files < 1) {
        std::fprintf(stderr, "--files needs a positive number\n");
        return 2;
    }
    const int memoryFiles = parser.value(memoryFilesOption).toInt(&ok);
    if (!ok || memoryFiles < 1) {
        std::fprintf(stderr, "--memory-files needs a positive number\n");
        return 2;
    }
    const int roundCount = parser.value(roundsOption).toInt(&ok);
    if (!ok || roundCount < 1) {
        std::fprintf(stderr, "--rounds needs a positive number\n");
        return 2;
    }
    const int cores = QThread::idealThreadCount();
    std::vector<Config> configs = AllConfigs(cores);
    if (parser.isSet(onlyOption)) {
        QStringList wanted = parser.value(onlyOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& key : wanted)
            key = key.trimmed();
        for (const QString& key : wanted) {
            const bool known =
                std::any_of(configs.begin(), configs.end(), [&key](const Config& c) { return c.key == key; });
            if (!known) {
                std::fprintf(stderr, "Unknown configuration %s\n", qPrintable(key));
                return 2;
            }
        }
        configs.erase(std::remove_if(configs.begin(), configs.end(),
                                     [&wanted](const Config& c) { return !wanted.contains(c.key); }),
                      configs.end());
    }

    Context context;
    context.exifTool = FindExifTool();
    if (context.exifTool.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(ExifToolMissingMessage()));
        return 1;
    }
    context.categories = CategoryArguments(FirstRunOptions());
    CleanOptions withoutOrientation = FirstRunOptions();
    withoutOrientation.chkKeepOrientation = false;
    context.plainCategories = CategoryArguments(withoutOrientation);
    const QString version =
        QString::fromUtf8(RunProcess(context.exifTool, {QStringLiteral("-ver")}).output.trimmed());

    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/pelaro-bench-XXXXXX"));
    if (!root.isValid()) {
        std::fprintf(stderr, "Could not make a folder under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    root.setAutoRemove(!parser.isSet(keepOption));
    context.workFolder = root.filePath(QStringLiteral("work"));
    context.programFolder = root.path();
    QDir().mkpath(context.workFolder);
    QFile::setPermissions(context.workFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    std::printf("ExifTool %s (%s), %d cores, load average %s, Pelaro's lines: %s\n", qPrintable(version),
                qPrintable(context.exifTool), cores, qPrintable(LoadAverage()),
                qPrintable(context.categories.join(QLatin1Char(' '))));
    std::fflush(stdout);

    MemoryFigure memory;
    const bool measureMemory = !parser.isSet(skipMemoryOption);
    if (measureMemory &&
        !MeasureMemory(context, root.filePath(QStringLiteral("memory")), memoryFiles, memory)) {
        std::fprintf(stderr, "Could not prepare the memory measurement\n");
        return 1;
    }

    ImageSet set;
    if (!GenerateImages(root.filePath(QStringLiteral("images")), files, context.exifTool, set))
        return 1;
    const int tagsBefore = SampleTagsPresent(context.exifTool, set.paths.first());
    if (tagsBefore != 4)
        std::fprintf(stderr, "*** %s holds only %d of the 4 sample tags ***\n", qPrintable(set.paths.first()),
                     tagsBefore);

    const StartupCost startup = MeasureStartupCost(context, set.paths.first());
    std::printf("One ExifTool cleaning one file (its fixed cost, best of 3): %.2f s, %.2f s CPU\n",
                startup.seconds, startup.cpu);

    // The first pass over fresh files pays for things no configuration should be charged with
    // alone (memory the system has to find for the first outputs, ExifTool's modules read from
    // disk): an unmeasured plain pass takes it first.
    {
        double seconds = 0.0;
        const QString problem = RunPlain(context, set, false, &seconds);
        std::printf("Warm-up, not measured: one plain pass, %.2f s%s%s\n", seconds,
                    problem.isEmpty() ? "" : ", reported: ", qPrintable(problem));
        DeleteLeftovers(set);
    }

    // Round after round of every configuration, so a change in what else the machine runs
    // spreads over all of them; each configuration is reported by its median round. Within a
    // round the reference and the default engine go first, the long old way last, so the
    // figures that matter most are taken closest together.
    std::vector<size_t> runOrder(configs.size());
    for (size_t c = 0; c < configs.size(); ++c)
        runOrder[c] = c;
    std::stable_sort(runOrder.begin(), runOrder.end(), [&configs, cores](size_t a, size_t b) {
        return RunPriority(configs[a], cores) < RunPriority(configs[b], cores);
    });
    std::vector<std::vector<Measurement>> rounds(configs.size());
    for (int round = 1; round <= roundCount; ++round) {
        if (roundCount > 1)
            std::printf("Round %d of %d\n", round, roundCount);
        for (size_t c : runOrder)
            rounds[c].push_back(Measure(context, set, configs[c]));
    }
    DeleteLeftovers(set);
    // What the check adds, round by round: the run with it and the run without it follow each
    // other, so a machine whose speed drifts between rounds (a shared one) disturbs them alike.
    QStringList checkCosts;
    const auto keyAt = [&configs](const QString& key) {
        return std::find_if(configs.begin(), configs.end(),
                            [&key](const Config& c) { return c.key == key; }) -
               configs.begin();
    };
    const size_t checkedAt = static_cast<size_t>(keyAt(QStringLiteral("engine%1").arg(cores)));
    const size_t uncheckedAt = static_cast<size_t>(keyAt(QStringLiteral("nocheck")));
    if (checkedAt < configs.size() && uncheckedAt < configs.size()) {
        for (int round = 0; round < roundCount; ++round) {
            const double with = rounds[checkedAt][size_t(round)].seconds;
            const double without = rounds[uncheckedAt][size_t(round)].seconds;
            if (without > 0)
                checkCosts << QString::number(100.0 * (with / without - 1.0), 'f', 0) + QStringLiteral(" %");
        }
    }

    std::vector<Measurement> measurements;
    int mismatches = 0;
    for (std::vector<Measurement>& runs : rounds) {
        for (const Measurement& m : runs)
            mismatches += m.outputs != files || !m.strays.isEmpty() ? 1 : 0;
        std::sort(runs.begin(), runs.end(),
                  [](const Measurement& a, const Measurement& b) { return a.seconds < b.seconds; });
        measurements.push_back(runs[runs.size() / 2]);
    }

    const auto plain = std::find_if(measurements.begin(), measurements.end(), [](const Measurement& m) {
        return m.config.key == QLatin1String("plain");
    });
    std::printf("\nLoad average after the runs: %s\n\n", qPrintable(LoadAverage()));
    std::printf("%s %s files, %s in all (%s to %s each), ExifTool %s, %d cores:\n\n",
                qPrintable(Count(files)), qPrintable(g_format), qPrintable(Bytes(set.totalBytes)),
                qPrintable(Bytes(set.smallest)), qPrintable(Bytes(set.largest)), qPrintable(version), cores);
    std::printf(
        "| Configuration | Files | Total size | Seconds | Images/s | x plain | CPU s | CPU x plain |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Measurement& m : measurements) {
        const QString ratio = plain != measurements.end() && m.seconds > 0
                                  ? QString::number(plain->seconds / m.seconds, 'f', 2)
                                  : QStringLiteral("-");
        QString label = m.config.label;
        if (m.outputs != files)
            label += QStringLiteral(" (**%1 outputs**)").arg(m.outputs);
        const double cpu = m.exifToolCpu + m.selfCpu;
        const double plainCpu = plain != measurements.end() ? plain->exifToolCpu + plain->selfCpu : 0.0;
        const QString cpuRatio =
            plainCpu > 0 && cpu > 0 ? QString::number(cpu / plainCpu, 'f', 2) : QStringLiteral("-");
        std::printf("| %s | %s | %s | %.1f | %.1f | %s | %.1f | %s |\n", qPrintable(label),
                    qPrintable(Count(files)), qPrintable(Bytes(set.totalBytes)), m.seconds,
                    files / std::max(m.seconds, 1e-9), qPrintable(ratio), cpu, qPrintable(cpuRatio));
    }
    if (roundCount > 1)
        std::printf("\nMedian of %d rounds.\n", roundCount);
    const auto checked =
        std::find_if(measurements.begin(), measurements.end(), [cores](const Measurement& m) {
            return m.config.key == QStringLiteral("engine%1").arg(cores);
        });
    if (checked != measurements.end() && checked->seconds > checked->phases.checking)
        std::printf(
            "\nThe what-is-left check takes %.0f %% of the default engine's time besides it, in the same "
            "run (goal: at most 30 %%)",
            100.0 * checked->phases.checking / (checked->seconds - checked->phases.checking));
    if (!checkCosts.isEmpty())
        std::printf("; against the run without it, round by round: %s",
                    qPrintable(checkCosts.join(QStringLiteral(", "))));
    if (checked != measurements.end())
        std::printf(".\n");
    if (measureMemory)
        std::printf(
            "\nPeak memory of Pelaro while cleaning %s files: pelaro-cli %.1f MB (goal: under 100 MB); the "
            "engine inside this benchmark %.1f MB, its own lists of the files included; ExifTool's own "
            "processes not counted.\n",
            qPrintable(Count(memoryFiles)), static_cast<double>(memory.cliPeakKiB) / kKiB,
            static_cast<double>(memory.peakKiB) / kKiB);

    // Not for the README: where the time went. Cores busy is processor time over wall-clock
    // time; the other programs' share says how much of the machine this run had.
    std::printf("\n| Configuration | Seconds | Start-up | Cleaning | Check | Wind-down | ExifTool CPU s | "
                "Pelaro CPU s | Cores busy (this run) | Cores busy (other programs) |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Measurement& m : measurements) {
        const double wall = std::max(m.seconds, 1e-9);
        auto phase = [&m](double seconds) {
            return m.config.kind == Config::Kind::Engine ? QString::number(seconds, 'f', 2)
                                                         : QStringLiteral("-");
        };
        std::printf("| %s | %.2f | %s | %s | %s | %s | %.2f | %.2f | %.2f | %.2f |\n",
                    qPrintable(m.config.key), m.seconds, qPrintable(phase(m.phases.startUp)),
                    qPrintable(phase(m.phases.cleaning)), qPrintable(phase(m.phases.checking)),
                    qPrintable(phase(m.phases.windDown)), m.exifToolCpu, m.selfCpu,
                    (m.exifToolCpu + m.selfCpu) / wall, m.othersCpu / wall);
    }
    if (mismatches > 0)
        std::fprintf(stderr, "\n*** %d runs did not leave exactly one output per file; see above ***\n",
                     mismatches);
    if (parser.isSet(keepOption))
        std::printf("\nFiles kept in %s\n", qPrintable(QDir::toNativeSeparators(root.path())));
    return 0;
}
