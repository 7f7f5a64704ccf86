#pragma once

#include <QSet>
#include <QString>

class clsListEmu;
class QWidget;

// The rules every way of adding images shares: which names count as images, how a folder is
// walked, how a path is split, and the folder-browse dialog with its shortcut resolution.
namespace FileAdding {

// The supported extensions, one comma-separated literal (63 entries, "FFF" twice).
extern const char* const kSupportedExtensions;
// The open-file dialog's pattern list, exactly as the first filter pair names it.
extern const char* const kOpenFilePatterns;

// The filter text for the open-file dialog: "Supported image types" with the pattern list,
// then "All files (*.*)".
QString OpenFileFilter();

// True when the last three characters of path, upper-cased, equal the last three of an
// entry; an entry shorter than three ("ps") needs a dot before it. So ".mpeg" matches "jpeg"
// and ".gps" does not match "ps".
bool IsSupportedImagePath(const QString& path);

// True for the separators a path may use here: "/" everywhere, "\" where it is the native one.
bool IsPathSeparator(QChar c);

// The part after the last separator; the whole path when it has none.
QString FileNamePart(const QString& path);

// The names a list shows for paths: the file name, or for files that share their name, as
// many folders before it as tell them apart ("a/IMG.jpg", "b/IMG.jpg").
QStringList DistinctNames(const QStringList& paths);

// One trailing separator removed, then everything up to and including the last separator;
// empty when there is none.
QString GetFolderPart(const QString& path);

// Appends sFol's files (not hidden ones) and/or sub-folders to OutputList: a folder's own
// files first, then each sub-folder, depth first when bRecurse. Unreadable folders add
// nothing and the walk goes on; a folder reached a second time (a link cycle) is not entered.
void RecursiveGetFolderContent(const QString& sFol, clsListEmu& OutputList, bool bFiles, bool bFolders,
                               bool bRecurse = false);

// The paths already listed, compared the way the file system compares names.
class ListedPathSet
{
public:
    explicit ListedPathSet(const clsListEmu& list);
    bool Contains(const QString& path) const;

private:
    static QString Key(const QString& path);
    QSet<QString> m_keys;
};

// The target of a shortcut (a symbolic link here, a .lnk file on Windows); empty when path
// is none or cannot be resolved.
QString GetShortcutTarget(const QString& path);

// Asks for a folder through the prompt interface; empty when cancelled. A shortcut below
// shortcutRoot, or a chosen name ending in ".lnk", gives its target when it resolves.
QString ShowFolderBrowser(QWidget* owner, const QString& title, const QString& initialFolder,
                          bool hideNewFolderButton, const QString& shortcutRoot);

// Removes one trailing separator, keeping a lone root separator.
QString WithoutTrailingSeparator(const QString& path);

} // namespace FileAdding
