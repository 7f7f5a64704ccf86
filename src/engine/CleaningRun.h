#pragma once

#include "engine/CleanOptions.h"
#include "engine/clsListEmu.h"

#include <QString>

#include <vector>

class IChunkRunner;

// What the cleaning run shows while it works and the one question it may ask. The window
// puts these into the cleaning page; tests record them.
class ICleanView
{
public:
    virtual ~ICleanView() = default;
    // lblProcessing.
    virtual void SetStatus(const QString& text) = 0;
    // ProgressBar, 0 to 100.
    virtual void SetProgress(int percent) = 0;
    // Asked once per run, the first time an output exists: true to overwrite.
    virtual bool AskOverwrite() = 0;
    // Lets the window repaint and handle its timers; called between phases and while
    // ExifTool runs.
    virtual void KeepResponsive() {}
    // The run's fixed pauses, so the user can read the status line.
    virtual void Pause(int milliseconds) { Q_UNUSED(milliseconds) }
};

struct CleanedFile
{
    QString name; // shown in lwFilesCleaned
    QString path; // full output path, for the metadata viewer
};

// Everything the finished page shows after a run.
struct CleanResult
{
    // The run stopped early (an argument file could not be written, ExifTool is missing);
    // only summary (and errorMessage) are meaningful then.
    bool internalError = false;
    QString errorMessage;

    QString summary;                       // lblExecuteInfo
    std::vector<CleanedFile> cleanedFiles; // lwFilesCleaned
    bool showLogLink = false;              // link 3
    QString logLinkCaption;
    bool showErrorInfo = false; // lblErrorInfo
    QString errorInfo;
    // True after a run without problems: the cleaned images leave lwFiles and FileList.
    bool clearFileList = false;
    QString firstFileFolder; // sFirstFileFolder

    qint64 processed = 0;
    qint64 declined = 0;
    qint64 problems = 0;
    qint64 chunks = 0;
    qint64 inputBytes = 0;
    qint64 outputBytes = 0;
    qint64 elapsedSeconds = 0;
};

// Where a run finds its tools and puts its work files.
struct CleanEnvironment
{
    QString exifTool;      // the ExifTool program
    QString tempFolder;    // TempDir: argument files and the problem log
    QString programFolder; // relative output folders count from here
};

QString ProblemLogPath(const QString& tempFolder);

// The question asked before existing outputs are replaced.
QString OverwriteQuestionText();

// The summary for lblExecuteInfo (lines separated by "\n").
QString SummaryText(qint64 processed, qint64 savedBytes, qint64 elapsedSeconds, bool problems);

// Cleans every file of fileList as options say. runner runs the argument files; without one
// ExifTool runs once per chunk, one chunk after the other.
CleanResult CleanImages(const clsListEmu& fileList, const CleanOptions& options,
                        const CleanEnvironment& environment, ICleanView& view,
                        IChunkRunner* runner = nullptr);
