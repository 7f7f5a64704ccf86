#include "cli/WatchCommand.h"

#include "cli/CliExit.h"
#include "cli/CliOutput.h"
#include "cli/InputFiles.h"
#include "engine/CleaningPlan.h"
#include "engine/ImageFiles.h"
#include "platform/Console.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

QString CleanAbsolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// True when path is folder or lies below it.
bool IsInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (Platform::SameFileName(path, folder))
        return true;
    const QString withSeparator = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return Platform::FileNameKey(path).startsWith(Platform::FileNameKey(withSeparator));
}

// Where the record of a watched folder's cleaned originals is kept: one per folder, named by a
// hash of its path so any path gives a plain file name.
QString RecordPathFor(const QString& root)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QString();
    const QByteArray hash = QCryptographicHash::hash(root.toUtf8(), QCryptographicHash::Sha256).toHex();
    return data + QStringLiteral("/pelaro/watch/") + QString::fromLatin1(hash.left(32)) +
           QStringLiteral(".tsv");
}

} // namespace

WatchCommand::WatchCommand(const CliRequest& request) : m_request(request), m_clean(request) {}

int WatchCommand::Run()
{
    // Stop requests are counted from the start; the one object serves every batch.
    Platform::StopRequests stops;
    m_stops = &stops;
    const CleanOptions& options = m_request.options;
    m_root = CleanAbsolute(m_request.paths.first());
    if (options.optOutputMode == 1)
        m_outputFolder = CleanAbsolute(options.txtOutput);
    if (options.chkDeleteFileOnFail && options.optProcessingFail == 1)
        m_failFolder = CleanAbsolute(options.txtProcessingFailFolder);
    if (IsInside(m_root, m_outputFolder) || IsInside(m_root, m_failFolder)) {
        CliOutput::Message(QCoreApplication::translate(
                               "pelaro-cli", "watch: %1 would receive its own outputs; choose another folder")
                               .arg(QDir::toNativeSeparators(m_root)));
        return kExitUsage;
    }
    if (options.optOutputMode == 0) {
        m_recordPath = RecordPathFor(m_root);
        LoadRecord();
    }

    QEventLoop loop;
    m_loop = &loop;
    FolderWatch watch(
        m_root, [this](const QString& path) { return Accepts(path); },
        [this](const QString& path) { return SkipsFolder(path); }, kSettleMs, kRescanMs);
    m_watch = &watch;
    auto next = [this, &loop] {
        if (m_stopping && !m_busy)
            loop.quit();
        else
            CleanBatch();
    };
    QObject::connect(&watch, &FolderWatch::Settled, &loop, [this, next](const QStringList& paths) {
        m_queue << paths;
        next();
    });
    // A stop during a batch is the batch's to carry out (it finishes the files in hand); the
    // watch ends once the batch is over.
    QObject::connect(&stops, &Platform::StopRequests::Requested, &loop, [this, next](int) {
        m_stopping = true;
        if (m_exitCode == 0)
            m_exitCode = kExitInterrupted;
        next();
    });
    if (!m_request.quiet)
        CliOutput::Message(QCoreApplication::translate("pelaro-cli", "Watching %1; Ctrl-C stops.")
                               .arg(QDir::toNativeSeparators(m_root)));
    watch.Start();
    if (stops.Count() == 0)
        loop.exec();
    m_watch = nullptr;
    m_stops = nullptr;
    m_loop = nullptr;
    return m_exitCode == 0 ? kExitInterrupted : m_exitCode;
}

bool WatchCommand::Accepts(const QString& path) const
{
    return !QFileInfo(path).fileName().startsWith(QLatin1Char('.')) &&
           ImageFiles::IsSupportedImagePath(path) && !IsOwnOutput(path) && !DoneBefore(path);
}

bool WatchCommand::SkipsFolder(const QString& path) const
{
    return IsInside(path, m_outputFolder) || IsInside(path, m_failFolder);
}

bool WatchCommand::IsOwnOutput(const QString& path) const
{
    if (m_outputs.contains(Platform::FileNameKey(path)))
        return true;
    const CleanOptions& options = m_request.options;
    const QString text = options.optOutputMode == 2 ? options.txtPrefix : options.txtSuffix;
    if ((options.optOutputMode != 2 && options.optOutputMode != 3) || text.isEmpty())
        return false;
    // The copy of another image in the same folder, by the current naming: that image is
    // the name without the prefix, or without the suffix before the extension.
    const PathParts parts = SplitPath(path);
    QString source;
    if (options.optOutputMode == 2 && parts.baseName.startsWith(text))
        source = parts.folder + parts.baseName.mid(text.size()) + parts.extension;
    else if (options.optOutputMode == 3 && parts.baseName.endsWith(text))
        source = parts.folder + parts.baseName.left(parts.baseName.size() - text.size()) + parts.extension;
    if (source.isEmpty() || Platform::SameFileName(source, path) || !QFileInfo(source).isFile())
        return false;
    return Platform::SameFileName(OutputPathFor(options, source, Platform::ProgramFolder()), path);
}

bool WatchCommand::DoneBefore(const QString& path) const
{
    const CleanOptions& options = m_request.options;
    if (options.optOutputMode == 0) {
        const auto recorded = m_record.constFind(path);
        return recorded != m_record.constEnd() && *recorded == StampOf(path);
    }
    // A copy keeps its original's time, to the second (or gets a date of its own when dates are
    // reset): one older than the image by a second or more was made from an earlier image of
    // that name.
    const QFileInfo output(OutputPathFor(options, path, Platform::ProgramFolder()));
    if (!output.isFile())
        return false;
    return options.chkResetFileDates ||
           output.lastModified().toSecsSinceEpoch() >= QFileInfo(path).lastModified().toSecsSinceEpoch();
}

void WatchCommand::CleanBatch()
{
    if (m_busy || m_stopping || m_queue.isEmpty() || m_stops->Count() > 0)
        return;
    std::vector<InputFile> files;
    for (const QString& path : std::exchange(m_queue, {})) {
        // What changed its mind since it settled (gone, now an output, done meanwhile) is left.
        if (StampOf(path).size >= 0 && !IsOwnOutput(path) && !DoneBefore(path))
            files.push_back(InputFile{path, QString()});
    }
    if (files.empty())
        return;
    m_busy = true;
    const int code = m_clean.Clean(files, *m_stops);
    const CleanResult& result = m_clean.Result();
    const bool overwrite = m_request.options.optOutputMode == 0;
    for (const FileResult& file : result.files) {
        const bool made = file.outcome == FileOutcome::Cleaned || file.outcome == FileOutcome::Declined ||
                          file.outcome == FileOutcome::Duplicate;
        if (made && !overwrite)
            m_outputs.insert(Platform::FileNameKey(file.output));
        // As it is now: reported again only once it changes.
        const FileStamp stamp = StampOf(file.listed);
        m_watch->SetDone(file.listed, stamp);
        if (overwrite && file.outcome == FileOutcome::Cleaned && stamp.size >= 0)
            m_record.insert(file.listed, stamp);
    }
    if (overwrite)
        SaveRecord();
    m_busy = false;
    if (code == kExitUsage && result.internalError) {
        // ExifTool missing or too old: no later batch would fare better.
        m_exitCode = kExitUsage;
        m_stopping = true;
    }
    // The end of the watch, or whatever settled meanwhile.
    if (m_stopping)
        m_loop->quit();
    else if (!m_queue.isEmpty())
        QTimer::singleShot(0, m_watch, [this] { CleanBatch(); });
}

void WatchCommand::LoadRecord()
{
    QFile file(m_recordPath);
    if (m_recordPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().chopped(1).split('\t');
        if (fields.size() != 3)
            continue;
        FileStamp stamp;
        bool sizeOk = false, timeOk = false;
        stamp.size = fields[0].toLongLong(&sizeOk);
        stamp.modified = QDateTime::fromMSecsSinceEpoch(fields[1].toLongLong(&timeOk));
        const QString path = QString::fromUtf8(fields[2]);
        if (sizeOk && timeOk && IsInside(path, m_root))
            m_record.insert(path, stamp);
    }
}

void WatchCommand::SaveRecord() const
{
    if (m_recordPath.isEmpty() || !QDir().mkpath(QFileInfo(m_recordPath).absolutePath()))
        return;
    QSaveFile file(m_recordPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (auto it = m_record.constBegin(); it != m_record.constEnd(); ++it) {
        // A name with a line break or tab cannot be kept in the record; it is cleaned again
        // after a restart, which changes nothing in a clean file.
        if (it.key().contains(QLatin1Char('\n')) || it.key().contains(QLatin1Char('\t')) ||
            StampOf(it.key()).size < 0)
            continue;
        file.write(QByteArray::number(it->size) + '\t' +
                   QByteArray::number(it->modified.toMSecsSinceEpoch()) + '\t' + it.key().toUtf8() + '\n');
    }
    if (!file.commit())
        CliOutput::Message(QCoreApplication::translate("pelaro-cli", "watch: %1 cannot be written (%2)")
                               .arg(QDir::toNativeSeparators(m_recordPath), file.errorString()));
}
