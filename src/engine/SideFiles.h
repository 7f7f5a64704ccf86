#pragma once

#include "engine/CleanOptions.h"
#include "engine/WhatIsLeft.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class IExifToolRunner;
class StagingFolders;
struct ExifToolReply;

// What a run does with the files that travel beside a photo and carry its data: an editor's
// XMP, an iPhone's AAE, a camera's THM thumbnail, a drone's SRT track, a C2PA manifest. The
// numbers are stored in the settings (optSideFiles) and named on pelaro-cli's command line
// (--side-files).
enum class SideFileMode
{
    Keep = 0,     // neither changed nor copied; the result says what they hold
    Clean = 1,    // XMP, THM and SRT cleaned beside the image's output; AAE and C2PA left out
    LeaveOut = 2, // no side file written beside the copies; in place, the same as Keep
};
constexpr int kLastSideFileMode = 2;

// The word pelaro-cli's --side-files takes for mode ("keep", "clean", "leave-out"), and back;
// -1 for a word that names no mode.
QString SideFileModeName(int mode);
int SideFileModeFromName(const QString& name);

enum class SideKind
{
    Xmp,
    Aae,
    Thm,
    Srt,
    C2pa,
};

// True when sideName (a file name, no folder) is a side file of the image named imageName: the
// image's base name, or its whole name, then one of ".xmp", ".aae", ".thm", ".srt", ".c2pa"
// (".xmp" only after the whole name), in any case. The image itself is never its own side file.
bool IsSideFileName(const QString& sideName, const QString& imageName);

// True when path ends like a side file (".xmp", ".aae", ".thm", ".srt", ".c2pa"), in any case.
bool HasSideFileEnding(const QString& path);

// The kind of a side file by its suffix, in any case.
SideKind SideKindOf(const QString& path);

// Finds side files by listing each folder once (and again only once it changed), so adding a
// folder of many photos reads it once, not once per photo.
class SideFileFinder
{
public:
    // The side files beside the image at path (absolute paths, in name order); none for a
    // missing folder.
    QStringList Find(const QString& imagePath);

private:
    struct Listing
    {
        QDateTime changed;
        // Lower-case first part of a name (up to its first dot) to the names that start so.
        QHash<QString, QStringList> byStem;
    };
    QHash<QString, Listing> m_folders;
};

// Where the cleaned copy of side goes: beside the image's output, under its name, with the
// side file's own ending: IMG_0001_cleaned.jpg takes IMG_0001.xmp as IMG_0001_cleaned.xmp and
// IMG_0001.jpg.xmp as IMG_0001_cleaned.jpg.xmp.
QString SideOutputPath(const QString& side, const QString& imageInput, const QString& imageOutput);

// THM files of paths whose photo or video (same folder and base name, another kind) is in
// paths too: they travel with it as its side file rather than being images of their own.
QStringList WithoutSideThumbnails(const QStringList& paths);
// True when thm is a THM and image another file of the same folder and base name.
bool IsThumbnailOf(const QString& thm, const QString& image);

// A drone's subtitle track with its positions blanked: the number of every latitude,
// longitude and altitude field ("[latitude: 22.5432]", "[rel_alt: 1.3 abs_alt: 132.9]") and of
// every "GPS(lon,lat,alt)" and "HOME(lon,lat)" becomes 0. The frame numbers, the timing lines
// and all other text stay byte for byte, so the track still plays with the video.
struct SrtBlanking
{
    QByteArray text;
    int positions = 0; // positions that held a coordinate other than 0
};
SrtBlanking BlankSrtPositions(const QByteArray& srt);

// How many positions (a latitude field, a GPS or HOME group) other than 0 the track holds.
int SrtPositionCount(const QByteArray& srt);

// What became of one side file.
enum class SideFate
{
    Kept,    // left as it was (its original is all there is)
    Cleaned, // a cleaned copy is in place (or the original was replaced by one)
    LeftOut, // not written beside the copies
    Failed,  // could not be cleaned: nothing written, the original untouched
};

// One fixed word for machine readers ("kept", "cleaned", "left-out", "failed").
QString SideFateName(SideFate fate);

struct SideFileResult
{
    QString image;  // the image it travels with, as listed
    QString path;   // the side file
    QString output; // its cleaned copy (Cleaned), else empty
    SideKind kind = SideKind::Xmp;
    SideFate fate = SideFate::Kept;
    QString reason; // why it failed, or why it was kept although the mode changes side files
    // What the file holds: the original for Kept and LeftOut, the copy for Cleaned; checked is
    // false when nothing was read.
    bool checked = false;
    FileFindings findings;
};

// The side files of the cleaned images of a run, each once (the first image that claims it),
// none that is listed as an image itself, with the fate the options give them before anything is
// written (Clean gives Cleaned, to be confirmed by the run). images and outputs are in the same
// order; an empty output is an image that was not cleaned. finder is the caller's, so folders
// it has listed already are not listed again.
std::vector<SideFileResult> PlanSideFiles(const QStringList& listed, const QStringList& images,
                                          const QStringList& outputs, const CleanOptions& options,
                                          SideFileFinder& finder);

// The result's lines on side files: which were kept, cleaned, left out or failed, and what the
// ones with findings hold. Empty when there were none.
QStringList SideFileNotes(const std::vector<SideFileResult>& files, const CleanOptions& options);

// Cleans the side files a plan gives Cleaned (XMP and THM through ExifTool with the run's
// category lines, SRT in Pelaro), each into the run's staging folder and from there into place, as
// the images are; then reads what every side file holds. Finished comes from the event loop.
class SideFileRun : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SideFileRun)

public:
    // runner and staging must outlive the run. categories are the ExifTool lines that clean;
    // replaceOutputs: existing copies may be replaced (the user said so).
    SideFileRun(IExifToolRunner& runner, StagingFolders& staging, QObject* parent = nullptr);
    ~SideFileRun() override;

    void Start(std::vector<SideFileResult> files, const CleanOptions& options, const QStringList& categories,
               bool replaceOutputs, bool check, const QString& exifToolVersion);
    std::vector<SideFileResult> TakeResults() { return std::move(m_files); }

signals:
    void Finished();

private:
    void CleanNext();
    void OnReply(int id, const ExifToolReply& reply);
    void Place(SideFileResult& file, const QString& written);
    void Fail(SideFileResult& file, const QString& written, const QString& why);
    void CheckAll();
    void CheckGroup(bool cleaned);
    void Done();

    IExifToolRunner& m_runner;
    StagingFolders& m_staging;
    CleanOptions m_options;
    QStringList m_categories;
    bool m_replace = false;
    bool m_check = true;
    QString m_version;
    std::vector<SideFileResult> m_files;
    size_t m_next = 0;
    int m_waiting = -1; // the id of the command in flight
    QString m_written;  // where it writes
    int m_serial = 0;   // keeps staging names apart
    bool m_checkingCleaned = false;
    std::vector<size_t> m_reading;
    std::unique_ptr<WhatIsLeftCheck> m_reader;
    QMetaObject::Connection m_replies;
};
