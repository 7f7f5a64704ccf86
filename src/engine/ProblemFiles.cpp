#include "engine/ProblemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QStringList ProblemFilePaths(const QString& problemText)
{
    QStringList paths;
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    for (const QString& line : problemText.split(lineEnd)) {
        if (!line.left(6).toLower().startsWith(QLatin1String("error:")))
            continue;
        const QStringList parts = line.split(QStringLiteral(" - "));
        if (parts.size() != 2)
            continue;
        QString path = parts.at(1);
        if (path.endsWith(QLatin1Char('\r')))
            path.chop(1);
        if (!path.isEmpty())
            paths << QDir::toNativeSeparators(path);
    }
    return paths;
}

QString GetFileNameFromPath(const QString& path)
{
    QString text = QDir::toNativeSeparators(path);
    if (text.endsWith(QDir::separator()))
        text.chop(1);
    return text.mid(text.lastIndexOf(QDir::separator()) + 1);
}

bool RecycleFile(const QString& path)
{
    return QFile::moveToTrash(path);
}

QString GetUniqueFileName(const QString& folder, const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name;
    const QString base = name.left(dot);
    const QString extension = name.mid(dot + 1);
    QString candidate = name;
    for (qint64 n = 2; QFileInfo::exists(folder + candidate) || QFileInfo(folder + candidate).isSymLink();
         ++n)
        candidate = base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").") + extension;
    return candidate;
}

QString DisposeProblemFiles(const QString& problemText, const CleanOptions& options)
{
    const bool toFolder = options.optProcessingFail == 1;
    QString folder = QDir::toNativeSeparators(options.txtProcessingFailFolder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();

    for (const QString& path : ProblemFilePaths(problemText)) {
        if (!QFileInfo(path).isFile())
            continue;
        if (!toFolder) {
            RecycleFile(path);
            continue;
        }
        // One missing level is created; a missing parent means nothing is moved.
        if (!QFileInfo(folder).isDir())
            QDir().mkdir(folder);
        if (!QFileInfo(folder).isDir())
            continue;
        const QString target = folder + GetUniqueFileName(folder, GetFileNameFromPath(path));
        // QFile::rename never replaces an existing file, so a taken name stays untouched.
        QFile::rename(path, target);
    }
    return toFolder ? QStringLiteral("Problem files were moved to specified folder.")
                    : QStringLiteral("Problem files were moved to recycle bin.");
}
