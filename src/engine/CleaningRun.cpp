#include "engine/CleaningRun.h"

#include "engine/ArgumentFile.h"
#include "engine/ChunkRunner.h"
#include "engine/ConsoleRunner.h"
#include "engine/FileDate.h"
#include "engine/ProblemFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <exception>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Whole seconds of the wall clock, rounded, so the elapsed time is the difference of two
// readings as the user sees them; taken from the epoch, it never goes negative at midnight.
qint64 ClockSeconds()
{
    return static_cast<qint64>(std::llround(QDateTime::currentMSecsSinceEpoch() / 1000.0));
}

QString ShortestNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

// Halves go to the even neighbour.
double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // A fraction within a hair of one half counts as one half (binary fractions such as
    // 0.125 * 100 land on 12.499999...).
    if (std::fabs(fraction - 0.5) < 1e-9)
        whole += std::fmod(whole, 2.0) == 0.0 ? 0.0 : 1.0;
    else if (fraction > 0.5)
        whole += 1.0;
    return whole / scale;
}

class CleaningRun
{
public:
    CleaningRun(const clsListEmu& fileList, const CleanOptions& options, const CleanEnvironment& environment,
                ICleanView& view, IChunkRunner* runner)
        : m_fileList(fileList), m_options(options), m_environment(environment), m_view(view), m_runner(runner)
    {
    }

    // A run reads as its phases; a phase that fails ends the run on the error path.
    CleanResult Run()
    {
        if (Prepare() && RunChunks())
            Finish(Collect());
        return m_result;
    }

private:
    bool Prepare();
    bool RunChunks();
    qint64 Collect();
    void Finish(qint64 found);

    void Status(const QString& text)
    {
        m_view.SetStatus(text);
        m_view.KeepResponsive();
    }
    void FinishStagedOutputs(int firstBlock, int lastBlock);
    void Fail(const QString& message = QString())
    {
        m_result.internalError = true;
        m_result.summary = QStringLiteral("Internal program error!");
        m_result.errorMessage = message;
    }

    const clsListEmu& m_fileList;
    const CleanOptions& m_options;
    const CleanEnvironment& m_environment;
    ICleanView& m_view;
    IChunkRunner* m_runner;
    CleanResult m_result;
    ArgumentBlocks m_blocks;
    QString m_logPath;
    QString m_problemText;
    qint64 m_start = 0;
};

// Checks the tools and the work folder, plans the files, asks the one question and starts the
// problem log with the files left out.
bool CleaningRun::Prepare()
{
    m_view.SetProgress(0);
    m_view.SetStatus(QString());
    m_view.KeepResponsive();
    m_view.Pause(250);

    if (m_environment.exifTool.isEmpty()) {
        Fail(ExifToolMissingMessage());
        return false;
    }
    // Without a folder of its own the argument files would land in the current folder.
    if (m_environment.tempFolder.isEmpty()) {
        Fail(QStringLiteral(
            "Pelaro found no folder for its work files. Set TEMP to a folder you can write to."));
        return false;
    }

    Status(QStringLiteral("Preparing..."));
    const RunPlan plan = PlanRun(m_fileList, m_options, m_environment.programFolder);
    m_blocks = BuildArgumentBlocks(plan, m_options, [this] { return m_view.AskOverwrite(); });
    m_result.firstFileFolder = m_blocks.firstFileFolder;
    m_result.declined = m_blocks.declined;
    m_result.inputBytes = m_blocks.inputBytes;
    m_result.problems = m_blocks.skipped;

    m_start = ClockSeconds();
    Status(QStringLiteral("Cleaning images..."));

    m_logPath = ProblemLogPath(m_environment.tempFolder);
    QFile::remove(m_logPath);
    for (const QString& line : m_blocks.problemLines)
        SaveTextToFile(m_logPath, line, false);
    return true;
}

// Runs ExifTool over every chunk, logging the error output of each failing one.
bool CleaningRun::RunChunks()
{
    const std::vector<ArgumentChunk> chunks = ChunkArgumentBlocks(m_blocks.blocks);
    std::vector<QString> texts;
    texts.reserve(chunks.size());
    for (const ArgumentChunk& chunk : chunks)
        texts.push_back(chunk.text);

    ExifToolChunkRunner defaultRunner(m_environment.exifTool, m_environment.tempFolder,
                                      [this] { m_view.KeepResponsive(); });
    IChunkRunner& runner = m_runner ? *m_runner : defaultRunner;
    const int blockCount = m_blocks.blocks.ListCount();
    const bool written = runner.RunChunks(texts, [&](int index, const ConsoleResult& result) {
        const ArgumentChunk& chunk = chunks[static_cast<size_t>(index)];
        ++m_result.chunks;
        if (result.status != 0) {
            ++m_result.problems;
            SaveTextToFile(m_logPath, result.sConsoleErrors, false);
            m_problemText += result.sConsoleErrors;
        }
        FinishStagedOutputs(chunk.firstBlock, chunk.lastBlock);
        m_view.SetProgress(static_cast<int>(static_cast<double>(chunk.lastBlock) / blockCount * 100.0));
        m_view.KeepResponsive();
    });
    if (!written) {
        Fail();
        return false;
    }
    return true;
}

void CleaningRun::FinishStagedOutputs(int firstBlock, int lastBlock)
{
    for (int i = firstBlock; i <= lastBlock; ++i) {
        const QString& staged = m_blocks.stagedOutputs[static_cast<size_t>(i)];
        if (staged.isEmpty() || !QFileInfo::exists(staged))
            continue;
        const QString output = m_blocks.outputs.List(i);
        QDir().mkpath(QFileInfo(output).absolutePath());
        // A rename never replaces a file, so an output that appeared meanwhile is kept.
        if (!QFile::rename(staged, output)) {
            QFile::remove(staged);
            ++m_result.problems;
            SaveTextToFile(m_logPath,
                           QStringLiteral("Warning: Cannot move the cleaned file into place - ") + output,
                           false);
        }
    }
}

// Lists the outputs that exist, sums their sizes and gives them new dates when asked; returns
// how many were found.
qint64 CleaningRun::Collect()
{
    m_view.SetProgress(100);
    Status(m_options.chkResetFileDates ? QStringLiteral("Obfuscating file dates...")
                                       : QStringLiteral("Checking files..."));
    qint64 found = 0;
    for (int i = 0; i < m_blocks.outputs.ListCount(); ++i) {
        const QString output = m_blocks.outputs.List(i);
        const QFileInfo info(output);
        if (!info.exists())
            continue;
        ++found;
        if (info.size() > 0)
            m_result.outputBytes += info.size();
        if (m_options.chkResetFileDates)
            SetFileDate(output, m_options);
        m_result.cleanedFiles.push_back(CleanedFile{GetFileNameFromPath(output), output});
    }
    return found;
}

// The summary, and after problems the log link and the disposal of failed files.
void CleaningRun::Finish(qint64 found)
{
    // Kept outputs were found but not made by this run.
    m_result.processed = std::max<qint64>(0, found - m_result.declined);

    Status(QStringLiteral("Checking files..."));
    m_result.elapsedSeconds = std::max<qint64>(0, ClockSeconds() - m_start);
    m_result.summary = SummaryText(m_result.processed, m_result.inputBytes - m_result.outputBytes,
                                   m_result.elapsedSeconds, m_result.problems > 0);

    if (m_result.problems > 0) {
        m_result.showLogLink = true;
        m_result.logLinkCaption = QStringLiteral("Open problem log...");
        if (m_options.chkDeleteFileOnFail) {
            m_result.errorInfo = DisposeProblemFiles(m_problemText, m_options);
            m_result.showErrorInfo = true;
        }
    } else {
        m_result.clearFileList = true;
    }

    m_view.KeepResponsive();
    Status(QStringLiteral("Finished!"));
    m_view.Pause(1000);
}

} // namespace

QString ProblemLogPath(const QString& tempFolder)
{
    return QDir::toNativeSeparators(QDir(tempFolder).filePath(QStringLiteral("pelaro_log.txt")));
}

QString OverwriteQuestionText()
{
    return QStringLiteral(
        "One or more output file already exist! Do you want to overwrite existing file(s)?");
}

QString SummaryText(qint64 processed, qint64 savedBytes, qint64 elapsedSeconds, bool problems)
{
    QString text = QString::number(processed) + (processed == 1 ? QStringLiteral(" image processed")
                                                                : QStringLiteral(" images processed"));
    if (savedBytes >= 1 && processed >= 1) {
        const double kilobytes = RoundHalfEven(static_cast<double>(savedBytes) / 1024.0, 0);
        text += QStringLiteral(" (") + ShortestNumber(kilobytes) + QStringLiteral(" KB saved)");
    }
    if (processed > 0) {
        const double average = RoundHalfEven(static_cast<double>(elapsedSeconds) / processed, 2);
        text += QStringLiteral("\nin ") + QString::number(elapsedSeconds) + QStringLiteral(" seconds (") +
                ShortestNumber(average) + QStringLiteral(" sec avg)");
    }
    if (problems)
        text += QStringLiteral("\n\nProblems were reported. See log for details.");
    return text;
}

CleanResult CleanImages(const clsListEmu& fileList, const CleanOptions& options,
                        const CleanEnvironment& environment, ICleanView& view, IChunkRunner* runner)
{
    try {
        return CleaningRun(fileList, options, environment, view, runner).Run();
    } catch (const std::exception&) {
        CleanResult result;
        result.internalError = true;
        result.summary = QStringLiteral("Internal program error!");
        return result;
    }
}
