#include "cli/InputFiles.h"

#include "cli/CliRequest.h"
#include "engine/ImageFiles.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace {

// The entries of a --files-from list: NUL-separated, or one a line (a CR before the line end
// belongs to the line end, as in lists written on Windows). Empty entries are skipped.
QStringList ListEntries(const QByteArray& data, bool nullSeparated)
{
    QStringList entries;
    for (QByteArray entry : data.split(nullSeparated ? '\0' : '\n')) {
        if (!nullSeparated && entry.endsWith('\r'))
            entry.chop(1);
        if (!entry.isEmpty())
            entries << QFile::decodeName(entry);
    }
    return entries;
}

bool ReadList(const QString& name, bool nullSeparated, QStringList& entries, QString* error)
{
    QFile file;
    bool opened = false;
    if (name == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(name);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        *error = QCoreApplication::translate("pelaro-cli", "--files-from: %1 cannot be read (%2)")
                     .arg(name, file.errorString());
        return false;
    }
    entries = ListEntries(file.readAll(), nullSeparated);
    return true;
}

} // namespace

bool CollectInputFiles(const CliRequest& request, bool refuseUnsupported, std::vector<InputFile>& files,
                       QString* error, ImageFiles::FolderImages* leftOut)
{
    // A check reads what it is given; only a clean writes, so only a clean is kept from links
    // and from cleaning its own outputs again.
    ImageFiles::FolderRules rules;
    const bool cleaning = request.command == CliCommand::Clean;
    rules.followLinks = !cleaning || request.followLinks;
    rules.includeOutputs = !cleaning || request.includeOutputs;
    rules.options = &request.options;
    QStringList paths = request.paths;
    if (!request.filesFrom.isEmpty()) {
        QStringList listed;
        if (!ReadList(request.filesFrom, request.nullSeparated, listed, error))
            return false;
        paths << listed;
    }
    // A file reached twice (named and inside a named folder) is cleaned once, as the window
    // lists it once.
    QSet<QString> seen;
    auto add = [&files, &seen](const QString& path, const QString& refusal) {
        const QString key = Platform::FileNameKey(path);
        if (seen.contains(key))
            return;
        seen.insert(key);
        files.push_back(InputFile{path, refusal});
    };
    for (const QString& given : paths) {
        const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(given));
        const QFileInfo info(path);
        if (info.isDir()) {
            const ImageFiles::FolderImages found = ImageFiles::ImagesInFolder(path, rules);
            for (const QString& image : found.images)
                add(image, QString());
            if (leftOut) {
                leftOut->links += found.links;
                leftOut->outputs += found.outputs;
            }
        } else if (refuseUnsupported && info.exists() && !ImageFiles::IsSupportedImagePath(path)) {
            add(path, QCoreApplication::translate("pelaro-cli", "Not a supported image type, not cleaned"));
        } else {
            // A path that names nothing goes on too: the run reports it as not found.
            add(path, QString());
        }
    }
    // Kept for the whole run, one entry per file: without the room the list grew into.
    files.shrink_to_fit();
    return true;
}
