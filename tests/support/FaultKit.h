#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>

// Faults on demand for the tests of the cleaning engine: permissions that bind root too, a
// full disk (a file size limit), ExifTool stand-ins, names that are not valid UTF-8, and the
// checks every fault test makes afterwards (what is left in a folder, byte for byte).
namespace FaultKit {

// Makes permission bits count for this process and every program it starts, also when it runs
// as root: drops CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER from the bounding set and
// from the effective, permitted and inheritable sets, for good. Then checks that a file cannot
// be created in a folder without write permission. True when permissions count (at once when
// not root); error says why not.
bool DropRootFileOverrides(QString* error = nullptr);

// Gives the owner read, write and search permission on root and every folder below it again,
// and takes back what was handed to another user, so a QTemporaryDir can remove it.
void MakeRemovable(const QString& root);

// Removes root and everything below it, whatever its permissions, owners and name encodings.
void RemoveTree(const QString& root);

// A shell script in folder that runs program (ExifTool) under a file size limit of about
// limitBytes (rounded up to the shell's 512-byte blocks): a write past the limit fails with
// EFBIG when survive is true, and otherwise the kernel ends the program with SIGXFSZ in the
// middle of the file. Each call makes a new path, so the engine asks its version afresh.
// Empty when the script cannot be written.
QString WriteFileSizeLimitedExifTool(const QString& folder, const QString& program, qint64 limitBytes,
                                     bool survive);

// The stand-in for ExifTool (tests/support/fake-exiftool.pl).
QString FakeExifToolScript();

// A shell script in folder that runs the stand-in reporting version to -ver, and that adds a
// line "PID FILE" to trace (when given) for every file it starts. Each call makes a new path.
QString WriteStandInExifTool(const QString& folder, const QString& version = QStringLiteral("12.57"),
                             const QString& trace = QString());

// The lines of a stand-in's trace file: the process ids in the order files were started, by file.
QMap<QString, qint64> TraceProcesses(const QString& trace);

// Limits the size of the files this process writes to limitBytes and ignores SIGXFSZ while it
// exists, so a write past the limit fails with EFBIG as on a full disk; the old limit and
// signal action come back when it goes.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(qint64 limitBytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    bool IsActive() const { return m_active; }

private:
    rlimit m_oldLimit{};
    struct sigaction m_oldAction
    {
    };
    bool m_active = false;
};

// Creates folder/rawName with bytes through POSIX calls, so the name reaches the disk exactly
// (also when it is not valid UTF-8); returns the path as a file list would hold it
// (QFile::decodeName), or empty on failure.
QString MakeFileWithRawName(const QString& folder, const QByteArray& rawName, const QByteArray& bytes);

// The names in folder exactly as the disk holds them (QDir leaves out names that are not valid
// in the locale's encoding), without "." and "..", sorted.
QList<QByteArray> RawNames(const QString& folder);

// Files, links and folders below folder (hidden ones included) that a run must never leave
// behind: staging folders and names (".pelaro-*" and what is in them), ExifTool's temporary
// files ("*_exiftool_tmp") and partial copies (".*.pelaro-*"). Relative paths, sorted.
QStringList Leftovers(const QString& folder);

// Everything below folder, hidden entries included: relative path -> contents for files,
// "link -> TARGET" for links, "folder" for folders. Two equal snapshots mean nothing changed.
QMap<QString, QByteArray> Snapshot(const QString& folder);

// The file system path lives on; 0 when it cannot be read.
dev_t DeviceOf(const QString& path);

// Creates a FIFO at path; true on success.
bool MakeFifo(const QString& path);

// True when path is a FIFO (not followed when it is a link).
bool IsFifo(const QString& path);

// True when path is a symbolic link whose target text is target.
bool IsLinkTo(const QString& path, const QString& target);

// The user id and group id of "nobody"; false when there is no such user.
bool NobodyIds(uid_t* uid, gid_t* gid);

// The helper processes of a test (another user's shell, a race driver), each started in a
// process group of its own, so that the test ends them together with everything they started:
// ending runuser alone leaves its shell running. A test ends them in cleanup(), which also runs
// when the test failed half-way; they end at the latest with this object.
class HelperProcesses
{
public:
    HelperProcesses() = default;
    ~HelperProcesses();
    HelperProcesses(const HelperProcesses&) = delete;
    HelperProcesses& operator=(const HelperProcesses&) = delete;

    // Starts program with arguments in process, in a new process group; false when it did not
    // start.
    bool Start(QProcess& process, const QString& program, const QStringList& arguments);
    // Ends every process of every group started (SIGKILL) and forgets the groups.
    void EndAll();

private:
    QList<qint64> m_groups;
};

// True when the process pid is there and has not ended (a process that ended but was not yet
// reaped counts as ended).
bool IsRunning(qint64 pid);

} // namespace FaultKit
