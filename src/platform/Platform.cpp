/*
 * Answers each platform question with a compile-time branch, Windows code under Q_OS_WIN and POSIX
 * code otherwise, so callers get one function per question and never test the system themselves.
 * Most functions stand alone and keep no state between calls. PathSpellingKey and EndsWithPath
 * share WithSlashesAlike, so a path and ExifTool's echo of it are normalised the same way.
 * PrivateTempFolder and WriteOwnFile check type and owner with lstat or fstat on POSIX and refuse
 * a link in place of what they expect. The Windows branches lean on Qt and Win32 calls instead.
 */
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

bool IsWindows()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString ExifToolFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("exiftool.exe");
#else
    return QStringLiteral("exiftool");
#endif
}

QStringList ExifToolCharsetArguments()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("-charset"), QStringLiteral("filename=utf8")};
#else
    return {};
#endif
}

OsVersionRecord CurrentOsVersion()
{
    OsVersionRecord record;
#ifdef Q_OS_WIN
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    // ok is true only when Qt identifies the running system as Windows; platformId is set to 2,
    // the NT family in the record's numbering, either way.
    record.ok = current.type() == QOperatingSystemVersion::Windows;
    record.platformId = 2;
    record.major = current.majorVersion();
    record.minor = current.minorVersion();
#endif
    return record;
}

QString ReadRegistryText(const QString& root, const QString& subKey, const QString& valueName)
{
#ifdef Q_OS_WIN
    QSettings registry(root + QLatin1Char('\\') + subKey, QSettings::NativeFormat);
    const QVariant value = registry.value(valueName);
    // Anything but a string value gives an empty text, a number or binary value as much as a
    // missing one, whose QVariant is invalid.
    if (value.typeId() != QMetaType::QString)
        return QString();
    QString text = value.toString();
    // A registry string may carry an embedded NUL; only the text before the first one is kept, so
    // "abc\0def" becomes "abc".
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
#else
    Q_UNUSED(root)
    Q_UNUSED(subKey)
    Q_UNUSED(valueName)
    return QString();
#endif
}

QString PrivateTempFolder()
{
    // Falls back to ~/.cache when Qt reports no cache location; the folder used is
    // <base>/Pelaro/tmp.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/Pelaro/tmp"));
    // mkpath also succeeds when the folder already exists, so the checks below apply as well to a
    // folder made earlier, by anyone.
    if (!QDir().mkpath(folder))
        return QString();
#ifndef Q_OS_WIN
    // The folder must belong to this user and be closed to everybody else, or another user
    // could plant files or links in it.
    struct stat info;
    const QByteArray native = QFile::encodeName(folder);
    // lstat rather than stat, so a link standing in the folder's place counts as no folder and is
    // refused, not followed.
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return QString();
    // chmod runs only when group or others have any access bit: 0755 & 0077 is 0055, so the mode
    // becomes 0700; 0700 or 0500 give 0 and are left alone.
    if ((info.st_mode & 0077) != 0 && chmod(native.constData(), 0700) != 0)
        return QString();
#endif
    return folder;
}

bool SameFileName(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    // Both paths are cleaned first, so "C:/a/./B" and "c:/a/b" compare equal here; on POSIX they
    // must match exactly after cleaning.
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
#else
    return QDir::cleanPath(a) == QDir::cleanPath(b);
#endif
}

QString ForbiddenFileNameCharacters()
{
#ifdef Q_OS_WIN
    return QStringLiteral("<>:\"|?*");
#else
    return QString();
#endif
}

QString FileNameKey(const QString& path)
{
    // absoluteFilePath resolves a relative path against the current folder; cleanPath removes ".",
    // ".." and doubled separators lexically, without resolving links.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#ifdef Q_OS_WIN
    return clean.toCaseFolded();
#else
    return clean;
#endif
}

PathSpelling NativePathSpelling()
{
#ifdef Q_OS_WIN
    return {true, true};
#else
    return {};
#endif
}

namespace {

QString WithSlashesAlike(QString path, PathSpelling spelling)
{
    // Backslashes become slashes only under slashesAlike; a slash is never turned into a
    // backslash, so such a key always spells separators with slashes.
    if (spelling.slashesAlike)
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace

QString PathSpellingKey(const QString& path, PathSpelling spelling)
{
    const QString key = WithSlashesAlike(path, spelling);
    // Case is folded after the slashes are replaced: on Windows "C:\Photos\A.jpg" becomes
    // "c:/photos/a.jpg".
    return spelling.caseBlind ? key.toCaseFolded() : key;
}

bool EndsWithPath(const QString& text, const QString& path, PathSpelling spelling)
{
    // An empty path never matches, although every text trivially ends with it; e.g. text "Error:
    // C:/x/a.jpg" and path "C:\x\a.jpg" compare their last 10 letters and match on Windows.
    if (path.isEmpty() || text.size() < path.size())
        return false;
    // Letter by letter, as the file system compares: the tail of text is exactly as long as path.
    return QString::compare(WithSlashesAlike(text.right(path.size()), spelling),
                            WithSlashesAlike(path, spelling),
                            spelling.caseBlind ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

QString WindowsFolder()
{
#ifdef Q_OS_WIN
    // Empty when the variable is unset in the environment.
    return QString::fromLocal8Bit(qgetenv("SystemRoot"));
#else
    return QString();
#endif
}

QString ProgramFilesFolder()
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(qgetenv("ProgramFiles"));
#else
    return QString();
#endif
}

QString NetworkShortcutsFolder()
{
#ifdef Q_OS_WIN
    // The network shortcuts live beside the other per-user shell folders.
    const QString appData = QString::fromLocal8Bit(qgetenv("APPDATA"));
    if (appData.isEmpty())
        return QString();
    return QDir::toNativeSeparators(appData + QStringLiteral("\\Microsoft\\Windows\\Network Shortcuts"));
#else
    return QString();
#endif
}

#ifdef Q_OS_WIN
static FILETIME ToFileTime(const QDateTime& when)
{
    // FILETIME counts 100 ns steps since 1601-01-01 UTC.
    const qint64 msecs = when.toMSecsSinceEpoch();
    // Adds the fixed millisecond distance from the Unix epoch to FILETIME's origin, then
    // multiplies by 10000 because one millisecond is ten thousand 100 ns steps.
    const qint64 ticks = (msecs + Q_INT64_C(11644473600000)) * 10000;
    FILETIME result;
    // The 64-bit tick count is split into the two 32-bit halves FILETIME stores, low word first.
    result.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
    result.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return result;
}
#endif

bool SetFileTimes(const QString& path, const QDateTime& created, const QDateTime& accessed,
                  const QDateTime& modified)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // The read-only attribute is cleared only for the time it takes to stamp the file and is put
    // back afterwards, whether the times were set or not.
    const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly)
        SetFileAttributesW(native.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    // Opened for attribute writes only, sharing read and write so a file another program holds
    // open can still be stamped; OPEN_EXISTING never creates a file.
    HANDLE file = CreateFileW(native.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = false;
    if (file != INVALID_HANDLE_VALUE) {
        const FILETIME c = ToFileTime(created), a = ToFileTime(accessed), m = ToFileTime(modified);
        ok = SetFileTime(file, &c, &a, &m) != 0;
        CloseHandle(file);
    }
    if (readOnly)
        SetFileAttributesW(native.c_str(), attributes);
    return ok;
#else
    Q_UNUSED(created)
    // utimensat needs no write permission for the owner, so a read-only file stays read-only
    // and still gets its times.
    struct timespec times[2];
    // Milliseconds are split into seconds and nanoseconds: 1500 ms gives 1 s and 500000000 ns.
    const qint64 a = accessed.toMSecsSinceEpoch();
    const qint64 m = modified.toMSecsSinceEpoch();
    times[0].tv_sec = static_cast<time_t>(a / 1000);
    times[0].tv_nsec = static_cast<long>((a % 1000) * 1000000);
    times[1].tv_sec = static_cast<time_t>(m / 1000);
    times[1].tv_nsec = static_cast<long>((m % 1000) * 1000000);
    const QByteArray native = QFile::encodeName(path);
    // Flags 0 make utimensat follow a link at path, and AT_FDCWD resolves a relative path against
    // the current folder.
    return utimensat(AT_FDCWD, native.constData(), times, 0) == 0;
#endif
}

bool WriteOwnFile(const QString& path, const QByteArray& data, bool append)
{
#ifdef Q_OS_WIN
    QFile file(path);
    const QIODevice::OpenMode mode =
        append ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate);
    // On Windows a link at path is refused by asking QFileInfo before the open.
    if (QFileInfo(path).isSymLink() || !file.open(mode))
        return false;
    // True only when every byte was written and the flush succeeded.
    return file.write(data) == data.size() && file.flush();
#else
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO planted under this name would otherwise wait for ever.
    const int fd =
        open(native.constData(),
             O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0), 0600);
    // O_NOFOLLOW makes the open fail on a link at path; a new file is made 0600 and an existing
    // one keeps its mode; there is no O_TRUNC, so nothing is cut before fstat has vetted the file.
    if (fd < 0)
        return false;
    struct stat info;
    // S_ISREG refuses a FIFO or device opened without blocking; st_nlink == 1 refuses a file that
    // another name also leads to; st_uid refuses another user's file.
    bool ok =
        fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1;
    if (ok && !append)
        ok = ftruncate(fd, 0) == 0;
    qsizetype written = 0;
    // write may store fewer bytes than asked, so the loop resumes at written; EINTR retries, while
    // an error or a write of 0 bytes ends the loop with false.
    while (ok && written < data.size()) {
        const ssize_t n = write(fd, data.constData() + written, static_cast<size_t>(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += n;
    }
    // A failing close makes the result false even when every write succeeded.
    if (close(fd) != 0)
        ok = false;
    return ok;
#endif
}

bool HasDisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    // Either variable set and non-empty counts; no connection to the display is attempted.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

} // namespace Platform
