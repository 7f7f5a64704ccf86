/*
 * Collects the folder paths the program uses and answers questions about the running system.
 * GetSystemFolders fills a SystemFolders record, normally the shared one from AppSystemFolders,
 * using the Platform layer and QStandardPaths. It puts each folder in native separators with one
 * trailing separator. Temporary and work folders come from TEMP or, without it, from a per-user
 * folder made by the Platform layer. The version tests take a record, and their parameterless
 * overloads pass the current system's record.
 */
#include "settings/SystemFolders.h"

#include "platform/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// Converts to native separators and adds a separator only when one is missing. On Windows
// "C:/Windows" becomes "C:\Windows\", and an empty path becomes the separator alone.
QString WithSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (native.endsWith(QDir::separator()))
        return native;
    return native + QDir::separator();
}

} // namespace

SystemFolders& AppSystemFolders()
{
    // Built on the first call and shared by every later caller. Its fields are empty strings until
    // GetSystemFolders fills them.
    static SystemFolders folders;
    return folders;
}

QString GetShellFolderPath(int csidl)
{
    // Every case either assigns this or returns, so the final read always sees an assigned value.
    QStandardPaths::StandardLocation location;
    switch (csidl) {
    case CSIDL_PERSONAL:
        location = QStandardPaths::DocumentsLocation;
        break;
    case CSIDL_MYPICTURES:
        location = QStandardPaths::PicturesLocation;
        break;
    case CSIDL_PROGRAM_FILES:
        return Platform::ProgramFilesFolder();
    case CSIDL_NETHOOD:
        return Platform::NetworkShortcutsFolder();
    default:
        return QString();
    }
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(location));
}

QString ResolveTempDir()
{
    // A set TEMP is returned as it stands, with no separator conversion and no trailing separator.
    const QString temp = qEnvironmentVariable("TEMP");
    if (!temp.isEmpty())
        return temp;
    return QDir::toNativeSeparators(Platform::PrivateTempFolder());
}

QString WorkFolder(QString* error)
{
    const QString temp = qEnvironmentVariable("TEMP");
    if (temp.isEmpty()) {
        const QString own = Platform::PrivateTempFolder();
        // The error text is written only when the fallback folder could not be made and the caller
        // passed a place for it.
        if (own.isEmpty() && error)
            *error = QCoreApplication::translate(
                "Settings", "no private folder could be made in the user's cache folder");
        return QDir::toNativeSeparators(own);
    }
    return QDir::toNativeSeparators(Platform::PrivateFolderIn(temp, error));
}

void GetSystemFolders(SystemFolders& folders)
{
    if (Platform::IsWindows()) {
        folders.WindowsDir = WithSeparator(Platform::WindowsFolder());
        folders.SystemDir = folders.WindowsDir + QStringLiteral("System32\\");
        // The drive root is the first three characters, for example "C:\" from "C:\Windows\".
        folders.SystemDrive = folders.WindowsDir.left(3);
        folders.ProgramFilesDir = GetShellFolderPath(CSIDL_PROGRAM_FILES);
        if (folders.ProgramFilesDir.isEmpty())
            folders.ProgramFilesDir = QStringLiteral("c:\\Program Files");
        folders.ProgramFilesDir = WithSeparator(folders.ProgramFilesDir);
        // An empty Windows folder leaves only the added separator, so its size is 1 and all three
        // paths fall back to drive C. The program-files path already had its own default.
        if (folders.WindowsDir.size() <= 1) {
            folders.WindowsDir = QStringLiteral("c:\\Windows\\");
            folders.SystemDir = QStringLiteral("c:\\Windows\\System32\\");
            folders.SystemDrive = QStringLiteral("c:\\");
        }
    } else {
        // These systems have no Windows, system or program-files folders; nothing reads them.
        folders.WindowsDir.clear();
        folders.SystemDir.clear();
        folders.ProgramFilesDir.clear();
        folders.SystemDrive = QStringLiteral("/");
    }
    folders.TempDir = ResolveTempDir();
    const QString documents = GetShellFolderPath(CSIDL_PERSONAL);
    const QString pictures = GetShellFolderPath(CSIDL_MYPICTURES);
    const QString netHood = GetShellFolderPath(CSIDL_NETHOOD);
    // A folder the system lacks stays empty instead of becoming a lone separator.
    folders.MyDocumentsDir = documents.isEmpty() ? QString() : WithSeparator(documents);
    folders.MyPicturesDir = pictures.isEmpty() ? QString() : WithSeparator(pictures);
    folders.NetHoodDir = netHood.isEmpty() ? QString() : WithSeparator(netHood);
}

bool IsWin2000MeOrLater(const Platform::OsVersionRecord& version)
{
    // An unreadable record answers false. For platform 1 both parts must pass, so 4.90 is accepted
    // and 4.10 is not.
    if (!version.ok)
        return false;
    if (version.platformId == 2)
        return version.major >= 5;
    if (version.platformId == 1)
        return version.major >= 4 && version.minor >= 90;
    return false;
}

bool IsWindows7OrLater(const Platform::OsVersionRecord& version)
{
    if (!version.ok || version.platformId != 2)
        return false;
    // 6.1 and any major version of 7 or above pass; 6.0 and 5.x fail.
    return (version.major == 6 && version.minor >= 1) || version.major >= 7;
}

bool IsWin2000MeOrLater()
{
    return IsWin2000MeOrLater(Platform::CurrentOsVersion());
}

bool IsWindows7OrLater()
{
    return IsWindows7OrLater(Platform::CurrentOsVersion());
}

QString ReadRegistryString(const QString& root, const QString& subKey, const QString& valueName)
{
    return Platform::ReadRegistryText(root, subKey, valueName);
}

QString GetSansSerifFontFile()
{
    return ReadRegistryString(QStringLiteral("HKEY_LOCAL_MACHINE"),
                              QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"),
                              QStringLiteral("MS Sans Serif 8,10,12,14,18,24"));
}
