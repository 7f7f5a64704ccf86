/*
 * File helpers for the tests: read and write whole files, make a file along with its folders, and
 * capture a folder tree as relative path to bytes, so a test can compare a whole folder before and
 * after a run.
 */
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

QString BinDir()
{
    // The folder comes from a macro the build has to define as a string literal.
    return QStringLiteral(PELARO_TEST_BIN_DIR);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Truncate drops any old bytes past the new size, and a short write counts as failure.
    return file.write(bytes) == bytes.size();
}

QString MakeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, so path may point into folders that do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteAll(path, bytes);
    return path;
}

QMap<QString, QByteArray> FileTree(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    const QDir base(folder);
    // Folders are not keys, so an empty folder leaves no entry in the map.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(base.relativeFilePath(path), ReadAll(path));
    }
    return tree;
}

} // namespace TestSupport
