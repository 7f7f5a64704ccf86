#include "engine/ArgumentFile.h"

#include "platform/Platform.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Shows line breaks as \r and \n so a log line names the file on one line.
QString Printable(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

QString RandomTag()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

// ExifTool expands %d, %f, %e, %c and friends in the -o name and offers no escape for "%",
// so an output path holding "%" is written under a plain name first and renamed afterwards:
// beside the final file when its folder is free of "%", else in Pelaro's private folder.
QString StagingPathFor(const QString& output)
{
    const PathParts parts = SplitPath(output);
    QString extension = parts.extension;
    extension.replace(QLatin1Char('%'), QLatin1Char('_'));
    const QString name = QStringLiteral(".pelaro-") + RandomTag() + extension;
    if (!parts.folder.contains(QLatin1Char('%')))
        return parts.folder + name;
    const QString privateFolder = Platform::PrivateTempFolder();
    if (privateFolder.isEmpty() || privateFolder.contains(QLatin1Char('%')))
        return QString();
    return QDir::toNativeSeparators(privateFolder + QLatin1Char('/') + name.mid(1));
}

// Why cleaning a file as options say would be unsafe; empty when it is safe.
QString SkipReason(const CleanOptions& options, const PlannedFile& file, const QSet<QString>& inputs)
{
    if (HoldsLineBreak(file.input) || HoldsLineBreak(file.output))
        return QStringLiteral("File name holds a line break and cannot be handed to ExifTool, not cleaned");
    if (options.optOutputMode == 0)
        return QString();
    if (Platform::SameFileName(file.output, file.input))
        return QStringLiteral("Output would overwrite the original, not cleaned");
    if (inputs.contains(Platform::FileNameKey(file.output)))
        return QStringLiteral("Output would overwrite another image of this batch, not cleaned");
    return QString();
}

} // namespace

QStringList CategoryArguments(const CleanOptions& o)
{
    QStringList lines;
    // The three that no "-all=" covers: common IFD0 tags, GeoTIFF and the APP14 segment.
    auto addExtras = [&lines, &o] {
        if (o.chkCleanTiffIdf0)
            lines << QStringLiteral("-CommonIFD0=");
        if (o.chkCleanGeoTiff)
            lines << QStringLiteral("-geotiff*=");
        if (o.chkCleanAdobeApp14)
            lines << QStringLiteral("-Adobe:All=");
    };
    if (o.chkCleanAll) {
        // APP14 stays in this case: it describes the colour transform of the image data.
        lines << QStringLiteral("-all=") << QStringLiteral("-CommonIFD0=") << QStringLiteral("-geotiff*=");
    } else if (o.chkCleanOther && o.chkCleanPhotoshop && o.chkCleanICC && o.chkCleanExif && o.chkCleanXMP) {
        lines << QStringLiteral("-all=");
        addExtras();
    } else if (o.chkCleanOther) {
        // Delete everything, then exclude what the user keeps.
        lines << QStringLiteral("-all=");
        addExtras();
        if (!o.chkCleanExif) {
            lines << QStringLiteral("--exif:all");
            // After "--exif:all" a plain "-gps:all=" is excluded too and GPS would survive;
            // naming the GPS directory inside Exif removes it and keeps the rest of Exif.
            if (o.chkCleanExifGPS)
                lines << QStringLiteral("-exif:gps:all=");
            if (o.chkCleanThumbnail)
                lines << QStringLiteral("-ThumbnailImage=") << QStringLiteral("-PreviewImage=");
        }
        if (!o.chkCleanPhotoshop) {
            lines << QStringLiteral("--Photoshop:all");
            lines << (o.chkCleanIPTC ? QStringLiteral("-iptc:all=") : QStringLiteral("--iptc:all"));
        }
        if (!o.chkCleanICC)
            lines << QStringLiteral("--ICC_Profile:all");
        if (!o.chkCleanXMP)
            lines << QStringLiteral("--xmp:all");
    } else {
        if (o.chkCleanExif)
            lines << QStringLiteral("-exif:all=");
        if (o.chkCleanExifGPS)
            lines << QStringLiteral("-gps:all=");
        if (o.chkCleanThumbnail)
            lines << QStringLiteral("-ThumbnailImage=") << QStringLiteral("-PreviewImage=");
        if (o.chkCleanPhotoshop)
            lines << QStringLiteral("-Photoshop:all=");
        if (o.chkCleanIPTC)
            lines << QStringLiteral("-iptc:all=");
        if (o.chkCleanICC)
            lines << QStringLiteral("-ICC_Profile:all=");
        if (o.chkCleanXMP)
            lines << QStringLiteral("-xmp:all=");
        addExtras();
    }
    if (o.chkIgnoreMinorWarnings)
        lines << QStringLiteral("-m");
    return lines;
}

PathParts SplitPath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    const QChar separator = QDir::separator();
    const qsizetype slash = native.lastIndexOf(separator);
    PathParts parts;
    parts.folder = slash >= 0 ? native.left(slash + 1) : QString();
    if (!parts.folder.isEmpty() && !parts.folder.endsWith(separator))
        parts.folder += separator;
    const QString name = native.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    parts.extension = dot >= 0 ? name.mid(dot) : QString();
    parts.baseName = name.left(name.size() - parts.extension.size());
    return parts;
}

QString OutputPathFor(const CleanOptions& options, const QString& input, const QString& programFolder)
{
    const PathParts parts = SplitPath(input);
    QString output;
    switch (options.optOutputMode) {
    case 1: {
        QString folder = QDir::fromNativeSeparators(options.txtOutput);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        output = folder + parts.baseName + parts.extension;
        if (QDir::isRelativePath(output))
            output = QDir(programFolder).filePath(output);
        break;
    }
    case 2:
        output = parts.folder + options.txtPrefix + parts.baseName + parts.extension;
        break;
    case 3:
        output = parts.folder + parts.baseName + options.txtSuffix + parts.extension;
        break;
    default:
        return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(input).absoluteFilePath()));
    }
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(output).absoluteFilePath()));
}

bool RunPlan::AnyOutputExists() const
{
    return std::any_of(files.begin(), files.end(), [](const PlannedFile& file) {
        return file.skipReason.isEmpty() && file.outputExists;
    });
}

RunPlan PlanRun(const clsListEmu& fileList, const CleanOptions& options, const QString& programFolder)
{
    RunPlan plan;
    // Every input of the batch: an output that would land on one of them is never written,
    // whatever the answer to the overwrite question, so no original is ever replaced in the
    // modes that promise to keep the originals.
    QSet<QString> inputs;
    const int count = fileList.ListCount();
    inputs.reserve(count);
    for (int i = 0; i < count; ++i)
        inputs.insert(Platform::FileNameKey(fileList.List(i)));

    plan.files.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        PlannedFile file;
        // ExifTool must see absolute paths: a relative one could start with "-" or "#".
        file.input =
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(fileList.List(i)).absoluteFilePath()));
        if (i == 0)
            plan.firstFileFolder = SplitPath(file.input).folder;
        file.output = OutputPathFor(options, file.input, programFolder);
        file.skipReason = SkipReason(options, file, inputs);
        if (file.skipReason.isEmpty() && options.optOutputMode != 0) {
            file.outputExists = Exists(file.output);
            if (file.output.contains(QLatin1Char('%'))) {
                file.staged = StagingPathFor(file.output);
                if (file.staged.isEmpty() || HoldsLineBreak(file.staged))
                    file.skipReason = QStringLiteral("No safe place to write the output, not cleaned");
            }
        }
        const QFileInfo info(file.input);
        file.bytes = info.exists() ? info.size() : -1;
        plan.files.push_back(std::move(file));
    }
    return plan;
}

ArgumentBlocks BuildArgumentBlocks(const RunPlan& plan, const CleanOptions& options,
                                   const std::function<bool()>& askOverwrite)
{
    ArgumentBlocks result;
    result.firstFileFolder = plan.firstFileFolder;
    const QString categories = CategoryArguments(options).join(kCrLf) + kCrLf;
    const QString execute = QStringLiteral("-execute") + kCrLf + kCrLf;

    // The one question of a run, asked only when it matters.
    bool overwrite = options.bAutoRun;
    if (!overwrite && plan.AnyOutputExists())
        overwrite = askOverwrite ? askOverwrite() : false;

    for (const PlannedFile& file : plan.files) {
        if (!file.skipReason.isEmpty()) {
            ++result.skipped;
            result.problemLines
                << QStringLiteral("Warning: %1 - %2").arg(file.skipReason, Printable(file.input));
            continue;
        }
        QString block = categories + file.input + kCrLf + QStringLiteral("-P") + kCrLf;
        if (options.optOutputMode == 0)
            block += QStringLiteral("-overwrite_original") + kCrLf;
        else
            block +=
                QStringLiteral("-o") + kCrLf + (file.staged.isEmpty() ? file.output : file.staged) + kCrLf;
        QString staged = file.staged;
        if (file.outputExists) {
            if (overwrite) {
                QFile::remove(file.output);
            } else {
                block.clear();
                staged.clear();
                ++result.declined;
            }
        }
        result.blocks.AddItem(block + execute);
        result.outputs.AddItem(file.output);
        result.stagedOutputs.push_back(staged);
        if (file.bytes >= 0)
            result.inputBytes += file.bytes;
    }
    return result;
}

std::vector<ArgumentChunk> ChunkArgumentBlocks(const clsListEmu& blocks, int perChunk)
{
    std::vector<ArgumentChunk> chunks;
    const int count = blocks.ListCount();
    for (int first = 0; first < count; first += perChunk) {
        ArgumentChunk chunk;
        chunk.firstBlock = first;
        chunk.lastBlock = std::min(first + perChunk, count) - 1;
        for (int i = chunk.firstBlock; i <= chunk.lastBlock; ++i)
            chunk.text += blocks.List(i);
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

bool SaveTextToFile(const QString& FileFullPath, const QString& sText, bool Overwrite)
{
    return Platform::WriteOwnFile(FileFullPath, (sText + kCrLf).toUtf8(), !Overwrite);
}
