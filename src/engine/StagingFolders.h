#pragma once

#include <QString>

#include <map>
#include <memory>

class QLockFile;

namespace Platform {
class HeldFolder;
}

// The private folders a run writes its cleaned copies into before they are moved into place:
// one in each folder that receives outputs (so the move is a rename on the same file system),
// named ".pelaro-TAG" with the run's unpredictable tag, made by the run itself with owner-only
// access, so nobody else can plant a link or a file in it or learn a name in advance. Beside
// each is its lock (".pelaro-TAG.lock"), taken before the folder is made and held as long as the
// run; a later run that stages in the same folder removes the folders of its own user whose run
// is gone (killed, or the machine went down): only names of the exact form it makes, only a
// folder of its own user beside a lock of that user whose process is gone, and never through a
// link, so a folder of the user's own that merely looks alike is never touched.
class StagingFolders
{
public:
    explicit StagingFolders(QString tag);
    ~StagingFolders(); // removes every folder made, with whatever is still in it
    StagingFolders(const StagingFolders&) = delete;
    StagingFolders& operator=(const StagingFolders&) = delete;

    // The folder's name for a run with tag.
    static QString FolderName(const QString& tag);
    // Whether name is what FolderName gives for some tag: a folder walk never takes a run's
    // half-written copies for images.
    static bool IsFolderName(const QString& name);

    // The staging folder inside folder (native separators, no trailing one), made on first
    // use together with folder itself when that is missing; empty, with error saying why, when
    // it cannot be made or something already has its name.
    QString In(const QString& folder, QString* error = nullptr);

    // True when written does not lie in one of the run's staging folders, or lies in one that
    // is still the folder made: not renamed away and replaced by a link or another folder, still
    // the run's own with owner-only access. why says what changed.
    bool StillMade(const QString& written, QString* why = nullptr) const;

    // Moves the file written to output. From a staging folder in output's own folder, the move
    // goes between the two folders as they were opened, after the checks of StillMade and that
    // the output folder's path still leads to the folder opened; otherwise it is
    // Platform::MoveFileSafely. replace and error as there.
    bool MoveIntoPlace(const QString& written, const QString& output, bool replace,
                       QString* error = nullptr) const;

    // Removes the file written when it lies where StillMade says it may be used; never through
    // a link or folder put in the place of a staging folder.
    void RemoveWritten(const QString& written) const;

    // The form of a run's tag: a 64-bit number written in base 36, as the run makes it.
    static bool IsTag(const QString& text);

    // Removes the staging folders in folder that belong to this user and to no live run.
    static void RemoveStale(const QString& folder);

private:
    static void RemoveStale(const Platform::HeldFolder& folder);

    struct Made;
    // The staging folder written lies in, when it is one of the run's: found says so, and made
    // is null when it was never made.
    const Made* MadeFor(const QString& written, bool* found) const;

    QString m_tag;
    std::map<QString, std::unique_ptr<Made>> m_made; // by the folder it was made in
    std::map<QString, QString> m_refused;            // why no folder could be made, by folder
};
