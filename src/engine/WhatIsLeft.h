#pragma once

#include "engine/CleanOptions.h"
#include "engine/JpegTrailer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class IExifToolRunner;
struct ExifToolReply;

// One piece of metadata left in a cleaned file that can identify a person, a device or a place.
struct Finding
{
    // ExifTool's family 1 group ("GPS", "IFD0", "XMP-dc"); for a block reported whole its family
    // 0 group ("MakerNotes", "XMP", "JUMBF", "Trailer"); "xattr" for an extended attribute.
    QString group;
    // The tag's (or attribute's) name; for a block, "All" or what part it is ("History",
    // "Regions").
    QString tag;
    // The value as ExifTool reads it with -n; for a block of several tags, "N tags in" and their
    // family 1 groups.
    QString value;
    // What it reveals: "location", "person", "comment", "device", "date", "identifier",
    // "edit history", "embedded image", "trailing data", "content credentials", "generator text"
    // or "download origin".
    QString kind;
    // True when a category box that removes it was clear: it stayed as the user asked.
    bool keptByChoice = false;
    // "kept by your choice", or "could not be removed (" and the reason ")".
    QString why;
};

// The check of one cleaned file.
struct FileFindings
{
    QString path;
    std::vector<Finding> findings;
    // Why ExifTool could not read the file; empty when it could.
    QString error;
    // The check was stopped before it read the file: nothing is known of it, and nothing wrong.
    bool notReached = false;
    // How many tags the file holds (TagCount); -1 when it was not read.
    int tagCount = -1;
};

// The ExifTool arguments, without the files, whose JSON output FindingsFor reads: every tag
// with its duplicates, keys "Family0:Family1:Tag" (or "Group:Tag" where the two are the same),
// values as numbers, unknown tags too. Composite tags are left out: they only repeat tags that
// are listed themselves.
QStringList WhatIsLeftReadArguments(const QStringList& files);

// The JSON array such a read gives, matched to the files the command named (paths as given to
// ExifTool): one entry per file, in their order, none where ExifTool gave none. ExifTool names
// each file in its SourceFile; a file named twice gets the two entries in turn.
std::vector<std::optional<QJsonObject>> EntriesOfFiles(const QJsonArray& entries, const QStringList& files);

// ExifTool's object for a file with "Trailer:File:Trailer" added when the file is a JPEG with
// data after the end of its image, as ExifTool reports it when asked (RequestTags=Trailer), and
// "ImageData:ImageData:APP1" (and so on) for each APP or comment segment between the scans of its
// image, which ExifTool's reading stops before.
QJsonObject WithJpegTrailer(QJsonObject tags, const QString& path);
// The same with the hidden parts already known.
QJsonObject WithJpegTrailer(QJsonObject tags, const JpegHiddenParts& parts);

// What the checked files are: the outputs just cleaned with the options, or files taken as
// they are (pelaro-cli check). Only of the first can it be said that a finding whose category
// was to go is one ExifTool could not remove; of the second it is only known that it is there.
enum class CheckedFiles
{
    CleanedWithOptions,
    AsTheyAre
};

// The findings for one file, from ExifTool's JSON object for it (WhatIsLeftReadArguments), the
// file's extended attributes and the options that cleaned it (or that say which categories
// are to go); in the order of the object's keys (QJsonObject sorts them), the attributes last.
// exifToolVersion ("12.57"; empty when not known) is the ExifTool that cleaned the file: what it
// is too old to delete is reported as such. Pure: nothing is read or run.
std::vector<Finding> FindingsFor(const QJsonObject& tags, const QMap<QString, QString>& attributes,
                                 const CleanOptions& options,
                                 CheckedFiles checked = CheckedFiles::CleanedWithOptions,
                                 const QString& exifToolVersion = QString());

// True when the file holds a finding that is not kept by choice: something the user asked to
// remove, or that no box removes.
bool HasAlarms(const FileFindings& file);

// True when the file holds a finding that stayed because its category box was clear.
bool KeepsByChoice(const FileFindings& file);

// One line for the whole check. Of cleaned files it counts both kinds of what is left, "N files
// keep data you chose to keep." and "M files hold data that could not be removed.", and says
// "All cleaned files are free of identifying metadata." only when neither holds; of files taken
// as they are, "N files still hold identifying metadata.". Then how many files could not be
// checked, and how many the check did not reach once it was stopped.
QString WhatIsLeftSummary(const std::vector<FileFindings>& files,
                          CheckedFiles checked = CheckedFiles::CleanedWithOptions);
// The same over findings kept elsewhere (in a run's file results), without copying them.
QString WhatIsLeftSummary(const std::vector<const FileFindings*>& files,
                          CheckedFiles checked = CheckedFiles::CleanedWithOptions);

// One line per finding of the file (kind, group:tag, the value shortened, why), after a line
// on why it could not be checked, if it could not.
QStringList FindingLines(const FileFindings& file);

// The check as plain text for a report window, the clipboard or a file: the summary, then for
// every file with findings or an error, one line per finding (kind, group:tag, the value
// shortened, why), then how many files hold nothing identifying.
QString WhatIsLeftReport(const std::vector<FileFindings>& files,
                         CheckedFiles checked = CheckedFiles::CleanedWithOptions);

// Reads cleaned files with ExifTool on a runner, up to kFilesPerCommand files per command and
// shared out so that every worker of the runner gets some, and gives one FileFindings per file. A command
// whose ExifTool crashed or stalled is tried again file by file, so one bad file cannot cost the others their
// check.
class WhatIsLeftCheck : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(WhatIsLeftCheck)

public:
    static constexpr int kFilesPerCommand = 64;

    // runner must outlive the check; it may run other commands too (their replies are left
    // alone).
    explicit WhatIsLeftCheck(IExifToolRunner& runner, QObject* parent = nullptr);

    // Checks files (absolute paths) cleaned with options. A new start drops an unfinished
    // check. Finished always comes from the event loop, also for an empty list.
    void Start(const QStringList& files, const CleanOptions& options,
               CheckedFiles checked = CheckedFiles::CleanedWithOptions);
    // The version of the ExifTool that cleaned the files, for the reasons of what it left.
    void SetExifToolVersion(const QString& version) { m_exifToolVersion = version; }
    // Sends no further command: the files not read yet are marked notReached, and Finished
    // follows once the commands in flight are done.
    void Stop();
    // True from Start until Finished.
    bool IsRunning() const { return m_running; }
    // How many of the files given to Start have been read (or could not be), for a progress count;
    // it may go back when a command is tried again file by file.
    int FilesDone() const;
    // One entry per file given to Start, in that order; complete once Finished has come.
    const std::vector<FileFindings>& Results() const { return m_results; }
    // The results, handed over: a run of many files keeps one copy, not two.
    // FilesDone keeps its count once they are gone.
    std::vector<FileFindings> TakeResults();

signals:
    void Finished();

private:
    struct Sent
    {
        std::vector<int> files; // indexes into m_results
        int attempt = 0;
        int started = 0; // the file ExifTool began last, from 1
    };

    void Submit(const std::vector<int>& files, int attempt);
    void OnFinished(int id, const ExifToolReply& reply);
    void ReadReply(const Sent& sent, const ExifToolReply& reply);
    void FinishIfDone();

    IExifToolRunner& m_runner;
    CleanOptions m_options;
    CheckedFiles m_checked = CheckedFiles::CleanedWithOptions;
    QString m_exifToolVersion;
    std::vector<FileFindings> m_results;
    QHash<int, Sent> m_sent;
    bool m_running = false;
    bool m_stopped = false;
    int m_doneWhenTaken = -1; // FilesDone once the results were taken
    // Counts starts, so a finish queued for an earlier start is dropped.
    quint64 m_generation = 0;
};
