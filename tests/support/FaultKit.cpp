#include "FaultKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <functional>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace FaultKit {

namespace {

// error may be null for callers that do not want the text.
void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString SystemError()
{
    // Reads errno as it is now, so it must be called right after the failing call.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A path in single quotes for a shell script.
QString ShellQuoted(const QString& text)
{
    QString quoted = text;
    // Each quote becomes close-quote, escaped quote, reopen: it's turns into 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A name in folder that no earlier call gave out.
QString FreshScriptPath(const QString& folder, const QString& stem)
{
    // A number whose folder already exists (from an earlier run in the same folder, say) is
    // skipped, so the loop ends at the first unused folder/stem-N/exiftool.
    static std::atomic<int> serial{0};
    for (;;) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2/exiftool").arg(stem).arg(++serial));
        if (!QFileInfo::exists(QFileInfo(path).absolutePath()))
            return path;
    }
}

QString WriteScript(const QString& path, const QByteArray& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return QString();
    file.close();
    // Mode 0755, so sh can run the script directly.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                             QFileDevice::ExeOther))
        return QString();
    return path;
}

// True when creating a file in a folder without write permission fails as it should.
bool ReadOnlyFolderHolds(QString* error)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        SetError(error, QStringLiteral("no temporary folder to check in"));
        return false;
    }
    const QByteArray folder = QFile::encodeName(dir.path());
    // The probe runs in a throwaway folder set to 0555, which goes back to 0700 before returning
    // so QTemporaryDir can remove it.
    chmod(folder.constData(), 0555);
    const QByteArray probe = folder + "/probe";
    const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // errno is saved before close or unlink can change it.
    const int openError = errno;
    if (fd >= 0) {
        close(fd);
        unlink(probe.constData());
    }
    chmod(folder.constData(), 0700);
    if (fd >= 0) {
        SetError(error, QStringLiteral("a file could still be created in a read-only folder"));
        return false;
    }
    // Only EACCES shows that permissions held; any other error leaves the question open.
    if (openError != EACCES) {
        SetError(error, QStringLiteral("the check failed for another reason: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(openError))));
        return false;
    }
    return true;
}

// The names in the folder at path, by their bytes.
QList<QByteArray> NamesIn(const QByteArray& path)
{
    QList<QByteArray> names;
    DIR* dir = opendir(path.constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    closedir(dir);
    // "." and ".." are skipped, and sorting gives a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

// Calls visit for everything below top (links not followed) with its path relative to top, by
// the names' bytes, so that names in no known encoding are reached too.
void WalkBelow(const QByteArray& top, const std::function<void(const QByteArray&, const struct stat&)>& visit,
               const QByteArray& relative = QByteArray())
{
    // Depth first: each entry is visited before the contents of a folder it names.
    for (const QByteArray& name : NamesIn(relative.isEmpty() ? top : top + '/' + relative)) {
        const QByteArray child = relative.isEmpty() ? name : relative + '/' + name;
        struct stat info;
        if (lstat((top + '/' + child).constData(), &info) != 0)
            continue;
        visit(child, info);
        if (S_ISDIR(info.st_mode))
            WalkBelow(top, visit, child);
    }
}

// Gives path back to this user with owner access (folders searchable), then does the same for
// everything below it, by the names' bytes so that names in no known encoding are reached too.
// With remove, everything below path and path itself is removed on the way back up.
void Reclaim(const QByteArray& path, bool remove)
{
    struct stat info;
    if (lstat(path.constData(), &info) != 0)
        return;
    // Links are left alone, since chmod would act on the target instead.
    if (!S_ISLNK(info.st_mode)) {
        // Best effort: a file that stays another user's is reported by the removal below.
        if (info.st_uid != geteuid()) {
            [[maybe_unused]] const int ignored = lchown(path.constData(), geteuid(), getegid());
        }
        // Folders get 0700 so they can be listed and emptied; files gain owner read and write only
        // when owner write was missing, keeping their other bits.
        if (S_ISDIR(info.st_mode))
            chmod(path.constData(), 0700);
        else if ((info.st_mode & S_IWUSR) == 0)
            chmod(path.constData(), (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
    }
    // lstat never reports a link as a folder, so a link is unlinked, not descended into.
    if (S_ISDIR(info.st_mode)) {
        for (const QByteArray& name : NamesIn(path))
            Reclaim(path + '/' + name, remove);
        if (remove)
            rmdir(path.constData());
    } else if (remove) {
        unlink(path.constData());
    }
}

} // namespace

bool DropRootFileOverrides(QString* error)
{
    // Without root there is nothing to drop, and only the probe runs.
    if (geteuid() != 0)
        return ReadOnlyFolderHolds(error);
    // These three let root read, write and change files regardless of permission bits and
    // ownership.
    const int dropped[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    // The bounding set first: programs started later (ExifTool) get no more than it holds.
    for (const int capability : dropped) {
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
            SetError(error,
                     QStringLiteral("prctl(PR_CAPBSET_DROP, %1): %2").arg(capability).arg(SystemError()));
            return false;
        }
    }
    // Then this process itself.
    __user_cap_header_struct header{};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        SetError(error, QStringLiteral("capget: %1").arg(SystemError()));
        return false;
    }
    for (const int capability : dropped) {
        // Capabilities are packed 32 per word, bit capability % 32 in word capability / 32; the
        // three here all land in word 0.
        const __u32 bit = __u32(1) << (capability % 32);
        __user_cap_data_struct& word = data[capability / 32];
        word.effective &= ~bit;
        word.permitted &= ~bit;
        word.inheritable &= ~bit;
    }
    if (syscall(SYS_capset, &header, data) != 0) {
        SetError(error, QStringLiteral("capset: %1").arg(SystemError()));
        return false;
    }
    // The probe confirms that the drop took effect.
    return ReadOnlyFolderHolds(error);
}

void MakeRemovable(const QString& root)
{
    if (!root.isEmpty())
        Reclaim(QFile::encodeName(root), false);
}

void RemoveTree(const QString& root)
{
    if (!root.isEmpty())
        Reclaim(QFile::encodeName(root), true);
}

QString WriteFileSizeLimitedExifTool(const QString& folder, const QString& program, qint64 limitBytes,
                                     bool survive)
{
    // POSIX sh counts "ulimit -f" in 512-byte blocks (bash counts 1024-byte blocks, but not as
    // sh); no core file either, as a killed ExifTool would otherwise leave one behind.
    const qint64 blocks = std::max<qint64>(1, (limitBytes + 511) / 512);
    QByteArray text = "#!/bin/sh\nulimit -c 0\nulimit -f " + QByteArray::number(blocks) + "\n";
    // With survive, SIGXFSZ is ignored and stays ignored across exec, so writes past the limit
    // fail with EFBIG instead of killing the program.
    if (survive)
        text += "trap '' XFSZ\n";
    // exec replaces the shell, so the started process ID is the program's own.
    text += "exec " + ShellQuoted(program).toUtf8() + " \"$@\"\n";
    return WriteScript(FreshScriptPath(folder, QStringLiteral("limited")), text);
}

QString FakeExifToolScript()
{
    return QStringLiteral(PELARO_FAKE_EXIFTOOL);
}

QString WriteStandInExifTool(const QString& folder, const QString& version, const QString& trace)
{
    QString perl = QStandardPaths::findExecutable(QStringLiteral("perl"));
    // Falls back to /usr/bin/perl when perl is not found on PATH.
    if (perl.isEmpty())
        perl = QStringLiteral("/usr/bin/perl");
    QByteArray text = "#!/bin/sh\nFAKE_EXIFTOOL_VERSION=" + ShellQuoted(version).toUtf8() + "\n";
    text += "FAKE_EXIFTOOL_TRACE=" + ShellQuoted(trace).toUtf8() + "\n";
    text += "export FAKE_EXIFTOOL_VERSION FAKE_EXIFTOOL_TRACE\n";
    text +=
        "exec " + ShellQuoted(perl).toUtf8() + " " + ShellQuoted(FakeExifToolScript()).toUtf8() + " \"$@\"\n";
    return WriteScript(FreshScriptPath(folder, QStringLiteral("stand-in-") + version), text);
}

QMap<QString, qint64> TraceProcesses(const QString& trace)
{
    QMap<QString, qint64> processes;
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return processes;
    // Each line is "number name", keyed by the text after the first space, so a later line for the
    // same name replaces an earlier one; lines with no space, or starting with one, are skipped.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            processes.insert(QString::fromUtf8(line.mid(space + 1)), line.left(space).toLongLong());
    }
    return processes;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(qint64 limitBytes)
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // Each step that fails undoes the ones before it and leaves m_active false, so the destructor
    // does nothing and no limit is in force.
    if (sigaction(SIGXFSZ, &ignore, &m_oldAction) != 0)
        return;
    if (getrlimit(RLIMIT_FSIZE, &m_oldLimit) != 0) {
        sigaction(SIGXFSZ, &m_oldAction, nullptr);
        return;
    }
    rlimit limit = m_oldLimit;
    limit.rlim_cur = static_cast<rlim_t>(limitBytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        sigaction(SIGXFSZ, &m_oldAction, nullptr);
        return;
    }
    m_active = true;
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    if (!m_active)
        return;
    setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    sigaction(SIGXFSZ, &m_oldAction, nullptr);
}

QString MakeFileWithRawName(const QString& folder, const QByteArray& rawName, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + rawName;
    // O_EXCL makes this fail if the name already exists; any failure, including a short write,
    // gives an empty string.
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return QString();
    const bool written = write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    if (close(fd) != 0 || !written)
        return QString();
    return QFile::decodeName(path);
}

QList<QByteArray> RawNames(const QString& folder)
{
    return NamesIn(QFile::encodeName(folder));
}

QStringList Leftovers(const QString& folder)
{
    QStringList found;
    WalkBelow(QFile::encodeName(folder), [&found](const QByteArray& relative, const struct stat& info) {
        const QByteArray name = relative.mid(relative.lastIndexOf('/') + 1);
        // A run's private staging folder, with whatever is in it.
        if (S_ISDIR(info.st_mode)) {
            if (name.startsWith(".pelaro-"))
                found << QFile::decodeName(relative);
            return;
        }
        // Listed: names starting .pelaro-, anything below such a folder, names ending
        // _exiftool_tmp, and dot names holding .pelaro-.
        if (name.startsWith(".pelaro-") || relative.contains("/.pelaro-") ||
            relative.startsWith(".pelaro-") || name.endsWith("_exiftool_tmp") ||
            (name.startsWith('.') && name.contains(".pelaro-")))
            found << QFile::decodeName(relative);
    });
    found.sort();
    return found;
}

QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> snapshot;
    const QByteArray top = QFile::encodeName(folder);
    WalkBelow(top, [&snapshot, &top](const QByteArray& relative, const struct stat& info) {
        const QByteArray path = top + '/' + relative;
        QByteArray value;
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t n = readlink(path.constData(), target, sizeof target);
            // readlink adds no terminating NUL, so the length it returns is used; on failure n is
            // -1 and the target is empty.
            value = "link -> " + QByteArray(target, static_cast<int>(std::max<ssize_t>(0, n)));
        } else if (S_ISDIR(info.st_mode)) {
            value = "folder";
        } else if (!S_ISREG(info.st_mode)) {
            value = "(special file)";
        } else {
            QFile file;
            // O_NOFOLLOW keeps a link swapped in after lstat from being followed.
            const int fd = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                value = file.readAll();
            else
                value = "(unreadable)";
        }
        snapshot.insert(QFile::decodeName(relative), value);
    });
    return snapshot;
}

dev_t DeviceOf(const QString& path)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    // Gives 0 when stat fails.
    return stat(native.constData(), &info) == 0 ? info.st_dev : 0;
}

bool MakeFifo(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    return mkfifo(native.constData(), 0600) == 0;
}

bool IsFifo(const QString& path)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    return lstat(native.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool IsLinkTo(const QString& path, const QString& target)
{
    char buffer[4096];
    const QByteArray native = QFile::encodeName(path);
    const ssize_t n = readlink(native.constData(), buffer, sizeof buffer);
    // False when path is not a link, since readlink then fails; otherwise the raw target bytes are
    // compared.
    return n >= 0 && QByteArray(buffer, static_cast<int>(n)) == QFile::encodeName(target);
}

bool NobodyIds(uid_t* uid, gid_t* gid)
{
    const passwd* entry = getpwnam("nobody");
    if (!entry)
        return false;
    *uid = entry->pw_uid;
    *gid = entry->pw_gid;
    return true;
}

HelperProcesses::~HelperProcesses()
{
    EndAll();
}

bool HelperProcesses::Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    // The child makes itself leader of a new process group whose ID is its PID, so EndAll reaches
    // anything it starts too.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    m_groups << process.processId();
    return true;
}

void HelperProcesses::EndAll()
{
    for (const qint64 group : std::as_const(m_groups))
        ::kill(-static_cast<pid_t>(group), SIGKILL);
    m_groups.clear();
}

bool IsRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the state follows the last parenthesis.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    // The name may hold ')' or blanks, hence the last parenthesis; a zombie 'Z' or dead 'X' counts
    // as not running.
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) != 'Z' && line.at(close + 2) != 'X';
}

} // namespace FaultKit
