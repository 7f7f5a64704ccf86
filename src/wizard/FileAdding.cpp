/*
 * Holds the path rules that the add buttons, drops and folder walks share. These are the
 * open-dialog filter text, separator tests, the file-name and folder parts of a path, and display
 * names that tell apart files with the same name. It also keeps a set of listed paths compared as
 * the file system compares names, and asks for a folder while resolving shortcuts. The extension
 * check and the folder walk are passed on to ImageFiles.
 */
#include "wizard/FileAdding.h"

#include "engine/ImageFiles.h"
#include "engine/clsListEmu.h"
#include "platform/Platform.h"
#include "window/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <QStringList>
#include <algorithm>

namespace FileAdding {

// The list lives with the folder walk in the engine, so the command line adds the same files.
const char* const kSupportedExtensions = ImageFiles::kSupportedExtensions;

// Patterns are separated by ';' and end with one; the trailing ';' leaves an empty part that
// OpenFileFilter drops.
const char* const kOpenFilePatterns =
    "*.jpg;*.jpe;*.jpeg;*.jp2;*.tif;*.tiff;*.png;*.miff;*.hdp;*.ps;*.psd;*.dng;*.CR2;*.CRW;*.CIFF;*.CS1;"
    "*.ERF;*.FFF;*.HDP;*.WDP;*.MEF;*.MIE;*.MOS;*.MRW;*.NEF;*.ORF;*.ORI;*.PEF;*.RAF;*.RAW;*.DCP;*.NRW;*.RW2;"
    "*.RWL;*.ARW;*.IND;*.INDD;*.INDT;*.MPO;*.PSB;*.SR2;*.SRW;*.EPS;*.EPSF;*.JPX;*.THM;*.VRD;*.ARQ;*.CR3;"
    "*.EXIF;*.EXV;*.FLIF;*.HEIC;*.HEIF;*.HIF;*.IIQ;*.INSP;*.JXL;*.QTIF;*.QTI;*.QIF;*.X3F;*.WEBP;*.AVIF;*.GIF;"
    "*.APNG;*.MP4;*.MOV;*.M4V;*.3GP;*.3G2;";

QString OpenFileFilter()
{
    // Qt's dialogs separate patterns with blanks; the list itself stays as written.
    const QStringList patterns =
        QString::fromLatin1(kOpenFilePatterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The first filter pair lists the patterns joined with blanks; the second pair offers every
    // file.
    return QCoreApplication::translate("FileAdding", "Supported image types (%1);;All files (*.*)")
        .arg(patterns.join(QLatin1Char(' ')));
}

bool IsSupportedImagePath(const QString& path)
{
    return ImageFiles::IsSupportedImagePath(path);
}

bool IsPathSeparator(QChar c)
{
    // Where the native separator is '/', both tests are the same; where it is '\', either
    // character counts.
    return c == QLatin1Char('/') || c == QDir::separator();
}

namespace {

qsizetype LastSeparator(const QString& path)
{
    // Scans from the end; -1 for a path without a separator makes FileNamePart's mid(0) return the
    // whole path.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsPathSeparator(path.at(i)))
            return i;
    }
    return -1;
}

} // namespace

QString FileNamePart(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QStringList DistinctNames(const QStringList& paths)
{
    QStringList names;
    names.reserve(paths.size());
    // Maps each file name to the indices of the paths that carry it, in list order, so only names
    // shared by two or more paths get extra folders.
    QHash<QString, QList<int>> byName;
    for (int i = 0; i < paths.size(); ++i) {
        names << FileNamePart(paths.at(i));
        byName[names.last()].append(i);
    }
    // The last depth + 1 parts of a path ("b/IMG.jpg" at depth 1).
    auto tail = [&paths](int i, int depth) {
        // For "/x/a/IMG.jpg" the parts are "", "x", "a", "IMG.jpg"; depth 1 keeps them from index
        // 4 - 1 - 1 = 2, giving "a/IMG.jpg".
        const QStringList parts = QDir::fromNativeSeparators(paths.at(i)).split(QLatin1Char('/'));
        return QDir::toNativeSeparators(
            parts.mid(std::max<qsizetype>(0, parts.size() - 1 - depth)).join(QLatin1Char('/')));
    };
    for (auto group = byName.cbegin(); group != byName.cend(); ++group) {
        if (group.value().size() < 2)
            continue;
        // Each file gets as few folders as set it apart from the others of its name (the same
        // path listed twice is not told apart from itself).
        for (int i : group.value()) {
            // Depth grows one folder at a time and stops at the first depth that sets the file
            // apart, with 63 as the limit.
            for (int depth = 1; depth < 64; ++depth) {
                const QString mine = tail(i, depth);
                bool unique = true;
                for (int j : group.value())
                    unique = unique && (paths.at(j) == paths.at(i) || tail(j, depth) != mine);
                // Once the tail is the whole path, going deeper adds nothing, so the full path is
                // used even when it is not unique.
                if (unique || mine == QDir::toNativeSeparators(paths.at(i))) {
                    names[i] = mine;
                    break;
                }
            }
        }
    }
    return names;
}

QString GetFolderPart(const QString& path)
{
    QString text = path;
    // Dropping a trailing separator first makes "/a/b/" give "/a/", the folder holding b, rather
    // than "/a/b/".
    if (!text.isEmpty() && IsPathSeparator(text.back()))
        text.chop(1);
    const qsizetype last = LastSeparator(text);
    return last < 0 ? QString() : text.left(last + 1);
}

QString WithoutTrailingSeparator(const QString& path)
{
    // The size check keeps a lone "/" as it is instead of turning it into an empty string.
    if (path.size() > 1 && IsPathSeparator(path.back()))
        return path.left(path.size() - 1);
    return path;
}

void RecursiveGetFolderContent(const QString& sFol, clsListEmu& OutputList, bool bFiles, bool bFolders,
                               bool bRecurse)
{
    ImageFiles::WalkFolder(sFol, OutputList, bFiles, bFolders, bRecurse);
}

ListedPathSet::ListedPathSet(const clsListEmu& list)
{
    // Keys are built once from the list, so each Contains is a single hash lookup.
    m_keys.reserve(list.ListCount());
    for (int i = 0; i < list.ListCount(); ++i)
        m_keys.insert(Key(list.List(i)));
}

bool ListedPathSet::Contains(const QString& path) const
{
    return m_keys.contains(Key(path));
}

QString ListedPathSet::Key(const QString& path)
{
    // Names differing only in case are one file on Windows but two files elsewhere.
    static const bool ignoreCase = Platform::SameFileName(QStringLiteral("/A"), QStringLiteral("/a"));
    return ignoreCase ? path.toCaseFolded() : path;
}

QString GetShortcutTarget(const QString& path)
{
    const QFileInfo info(path);
    // A path that is not a symbolic link gives an empty target, so the caller keeps the path it
    // has.
    if (!info.isSymLink())
        return QString();
    return info.symLinkTarget();
}

QString ShowFolderBrowser(QWidget* owner, const QString& title, const QString& initialFolder,
                          bool hideNewFolderButton, const QString& shortcutRoot)
{
    // Qt's folder dialog has no way to hide its new-folder button.
    Q_UNUSED(hideNewFolderButton)
    const QString caption =
        title.isEmpty() ? QCoreApplication::translate("FileAdding", "Select A Directory") : title;
    const QString path = Prompts().Folder(owner, caption, initialFolder);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return QString();

    QString target;
    // A folder under shortcutRoot is resolved through the target.lnk inside it; a chosen path
    // ending in ".lnk" is resolved directly. When neither gives a target, the chosen path is
    // returned.
    if (!shortcutRoot.isEmpty() && path.startsWith(shortcutRoot))
        target = GetShortcutTarget(QDir(path).filePath(QStringLiteral("target.lnk")));
    else if (path.endsWith(QStringLiteral(".lnk")))
        target = GetShortcutTarget(path);
    return target.isEmpty() ? path : target;
}

} // namespace FileAdding
