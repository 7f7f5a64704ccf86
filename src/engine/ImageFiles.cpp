#include "engine/ImageFiles.h"

#include "engine/CleanOptions.h"
#include "engine/CleaningPlan.h"
#include "engine/StagingFolders.h"
#include "engine/clsListEmu.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace ImageFiles {

namespace {

bool IsInside(const QString& canonical, const QString& root)
{
    return canonical == root ||
           canonical.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// Folders already entered by one walk, by their resolved path, so links that lead back up
// the tree cannot make the walk go round for ever. A link to a folder outside the folder
// being added is not followed: adding a folder adds what is in it, not the whole disk.
void Walk(const QString& folder, clsListEmu& list, bool files, bool folders, bool recurse,
          QSet<QString>& entered, const QString& root)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return;
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || entered.contains(canonical))
        return;
    entered.insert(canonical);

    const QDir dir(folder);
    if (files) {
        // Hidden (and, on Windows, system) files are left out.
        const QStringList names =
            SortedNames(folder, QDir::Files | QDir::NoDotAndDotDot, Qt::CaseInsensitive);
        for (const QString& name : names)
            list.AddItem(dir.filePath(name));
        // Names Qt cannot decode are left out of its listing; they are listed all the same so
        // the run can say why they cannot be cleaned.
        for (const QString& name : Platform::UndecodableFileNames(folder))
            list.AddItem(dir.filePath(name));
    }
    const QStringList subFolders =
        SortedNames(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, Qt::CaseInsensitive);
    for (const QString& name : subFolders) {
        // A run's staging folder holds copies it has not finished; a killed run may leave one.
        if (StagingFolders::IsFolderName(name))
            continue;
        const QString sub = dir.filePath(name);
        const QFileInfo subInfo(sub);
        if (subInfo.isSymLink() && !IsInside(subInfo.canonicalFilePath(), root))
            continue;
        if (folders)
            list.AddItem(sub);
        if (recurse)
            Walk(sub, list, files, folders, recurse, entered, root);
    }
}

QSet<QString> ExtensionSet(const char* list)
{
    const QStringList entries = QString::fromLatin1(list).toUpper().split(QLatin1Char(','));
    return QSet<QString>(entries.begin(), entries.end());
}

} // namespace

QStringList SortedNames(const QString& folder, QDir::Filters filters, Qt::CaseSensitivity order)
{
    QStringList names;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    std::sort(names.begin(), names.end(), [order](const QString& a, const QString& b) {
        const int byName = a.compare(b, order);
        return byName != 0 ? byName < 0 : a < b;
    });
    return names;
}

QString Suffix(const QString& path)
{
    qsizetype start = path.size();
    while (start > 0 && path.at(start - 1) != QLatin1Char('/') && path.at(start - 1) != QDir::separator())
        --start;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= start ? path.mid(dot + 1) : QString();
}

bool IsSupportedImagePath(const QString& path)
{
    static const QSet<QString> entries = ExtensionSet(kSupportedExtensions);
    return entries.contains(Suffix(path).toUpper());
}

bool IsVideoPath(const QString& path)
{
    static const QSet<QString> entries = ExtensionSet(kVideoExtensions);
    return entries.contains(Suffix(path).toUpper());
}

bool IsJpegPath(const QString& path)
{
    const QString suffix = Suffix(path).toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
           suffix == QLatin1String("jpe");
}

bool IsPngPath(const QString& path)
{
    return Suffix(path).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

bool IsWebpPath(const QString& path)
{
    return Suffix(path).compare(QLatin1String("webp"), Qt::CaseInsensitive) == 0;
}

bool IsListableImage(const QString& path)
{
    const QFileInfo info(path);
    // A name that is not valid UTF-8 arrives with U+FFFD in place of its odd bytes and cannot be
    // found under that name.
    const bool undecodable =
        path.contains(QChar(QChar::ReplacementCharacter)) && QFileInfo(info.path()).isDir();
    return (info.isFile() || undecodable) && IsSupportedImagePath(path);
}

void WalkFolder(const QString& folder, clsListEmu& list, bool files, bool folders, bool recurse)
{
    QSet<QString> entered;
    Walk(folder, list, files, folders, recurse, entered, QFileInfo(folder).canonicalFilePath());
}

FolderImages SelectImages(const QStringList& candidates, const FolderRules& rules)
{
    FolderImages found;
    QStringList images;
    for (const QString& path : candidates) {
        if (!IsListableImage(path))
            continue;
        if (!rules.followLinks && QFileInfo(path).isSymLink()) {
            ++found.links;
            continue;
        }
        images << path;
    }
    // Only the naming that puts outputs beside their originals makes names that a later
    // add-folder would take for originals.
    const CleanOptions* options = rules.options;
    const bool besideOriginals = options && (options->optOutputMode == 2 || options->optOutputMode == 3);
    if (rules.includeOutputs || !besideOriginals) {
        found.images = images;
        return found;
    }
    QSet<QString> outputs;
    for (const QString& path : images) {
        const QString output = OutputPathFor(*options, path, QString());
        if (!Platform::SameFileName(output, QDir::toNativeSeparators(QDir::cleanPath(path))))
            outputs.insert(Platform::FileNameKey(output));
    }
    for (const QString& path : images) {
        if (outputs.contains(Platform::FileNameKey(QDir::toNativeSeparators(QDir::cleanPath(path)))))
            ++found.outputs;
        else
            found.images << path;
    }
    return found;
}

QString LeftOutText(const FolderImages& found)
{
    QStringList parts;
    if (found.outputs == 1)
        parts << QCoreApplication::translate("ImageFiles",
                                             "1 file left out that is a cleaned copy of another image there");
    else if (found.outputs > 1)
        parts << QCoreApplication::translate(
                     "ImageFiles", "%1 files left out that are cleaned copies of other images there")
                     .arg(found.outputs);
    if (found.links == 1)
        parts << QCoreApplication::translate("ImageFiles",
                                             "1 link left out, as a link in a folder may lead anywhere");
    else if (found.links > 1)
        parts << QCoreApplication::translate("ImageFiles",
                                             "%1 links left out, as a link in a folder may lead anywhere")
                     .arg(found.links);
    return parts.join(QStringLiteral("; "));
}

FolderImages ImagesInFolder(const QString& folder, const FolderRules& rules)
{
    clsListEmu walked;
    WalkFolder(folder, walked, true, false, true);
    QStringList candidates;
    for (int i = 0; i < walked.ListCount(); ++i)
        candidates << walked.List(i);
    return SelectImages(candidates, rules);
}

} // namespace ImageFiles
