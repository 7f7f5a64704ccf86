#include "engine/CleaningPlan.h"

#include "engine/OptionRules.h"
#include "engine/OutputNames.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// True for a name the directory listing gave but that cannot be turned back into the bytes on
// disk: names that are not valid UTF-8 come through with U+FFFD in place of the odd bytes.
bool NameCannotBeCarried(const QString& path)
{
    return path.contains(QChar(QChar::ReplacementCharacter)) && !Platform::PathExists(path);
}

// A free name in folder for name: "base (2).ext", "base (3).ext" ... (a name without an
// extension gets the number at its end), avoiding what exists there and what taken holds.
QString FreeName(const QString& folder, const QString& name, const QSet<QString>& taken)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (qint64 n = 2;; ++n) {
        const QString candidate = base + QStringLiteral(" (%1)").arg(n) + extension;
        const QString path = folder + candidate;
        if (!Platform::PathExists(path) && !taken.contains(Platform::FileNameKey(path)))
            return path;
    }
}

// Why the file cannot be cleaned as planned; empty when it can.
QString SkipReason(const CleanOptions& options, const PlannedFile& file, const QSet<QString>& inputs)
{
    if (NameCannotBeCarried(file.listed))
        return QCoreApplication::translate(
            "CleaningPlan", "The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; "
                            "rename the file, not cleaned");
    if (HoldsLineBreak(file.input) || HoldsLineBreak(file.output))
        return QCoreApplication::translate(
            "CleaningPlan", "File name holds a line break and cannot be handed to ExifTool, not cleaned");
    if (Platform::IsSpecialFile(file.input))
        return QCoreApplication::translate("CleaningPlan",
                                           "Not a regular file (a FIFO or a device), not cleaned");
    if (!QFileInfo(file.input).isFile())
        return QCoreApplication::translate("CleaningPlan", "File not found, not cleaned");
    if (options.optOutputMode == 0)
        return QString();
    if (Platform::SameFileName(file.output, file.input))
        return QCoreApplication::translate("CleaningPlan",
                                           "Output would overwrite the original, not cleaned");
    if (inputs.contains(Platform::FileNameKey(file.output)))
        return QCoreApplication::translate("CleaningPlan",
                                           "Output would overwrite another image of this batch, not cleaned");
    return QString();
}

// The output of the number-th file (from 1) under a new name, made by the output mode as it
// would make it of an original of that name. Empty when the copies keep their names.
QString RenamedOutput(const CleanOptions& options, const QString& input, int number,
                      const QString& programFolder)
{
    if (options.optOutputMode == 0 || options.optRename == static_cast<int>(RenameMode::Keep))
        return QString();
    const PathParts parts = SplitPath(input);
    const QString base = options.optRename == static_cast<int>(RenameMode::Counter) ? CounterBaseName(number)
                                                                                    : RandomBaseName();
    return OutputPathFor(options, parts.folder + base + parts.extension, programFolder);
}

} // namespace

QString PrintablePath(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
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
    QString path = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(output).absoluteFilePath()));
    // Kept for every file of a run, so without the room to grow that joining the parts left.
    path.squeeze();
    return path;
}

QString NamePartProblem(const QString& text)
{
    if (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("CleaningPlan", "holds a folder separator (\"/\" or \"\\\")");
    if (!text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('.'); }))
        return QCoreApplication::translate("CleaningPlan", "is only dots");
    for (const QChar c : text) {
        if (c.unicode() < 32)
            return QCoreApplication::translate("CleaningPlan", "holds a control character");
        if (Platform::ForbiddenFileNameCharacters().contains(c))
            return QCoreApplication::translate("CleaningPlan",
                                               "holds \"%1\", which file names cannot hold here")
                .arg(c);
    }
    if (HoldsLineBreak(text))
        return QCoreApplication::translate("CleaningPlan", "holds a line break");
    return QString();
}

QString OptionsProblem(const CleanOptions& options)
{
    const RunCheck check = CheckOutput(options);
    if (check.block == RunBlock::BadPrefix)
        return QCoreApplication::translate("CleaningPlan",
                                           "The prefix \"%1\" %2; it must be a plain part of a file name.")
            .arg(PrintablePath(options.txtPrefix), check.detail);
    if (check.block == RunBlock::BadSuffix)
        return QCoreApplication::translate("CleaningPlan",
                                           "The suffix \"%1\" %2; it must be a plain part of a file name.")
            .arg(PrintablePath(options.txtSuffix), check.detail);
    return QString();
}

bool RunPlan::AnyOutputExists() const
{
    return std::any_of(files.begin(), files.end(), [](const PlannedFile& file) {
        return file.skipReason.isEmpty() && !file.duplicate && file.outputExists;
    });
}

RunPlan PlanRun(const clsListEmu& fileList, const CleanOptions& options, const QString& programFolder)
{
    RunPlan plan;
    const int count = fileList.ListCount();
    plan.files.reserve(static_cast<size_t>(count));

    // Every input of the batch: an output that would land on one of them is never written,
    // whatever the answer to the overwrite question, so no original is ever replaced in the
    // modes that promise to keep the originals.
    QSet<QString> inputs;
    inputs.reserve(count);
    for (int i = 0; i < count; ++i) {
        PlannedFile file;
        file.listed = fileList.List(i);
        // ExifTool must see absolute paths: a relative one could start with "-" or "#".
        file.input = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(file.listed).absoluteFilePath()));
        if (i == 0)
            plan.firstFileFolder = SplitPath(file.input).folder;
        inputs.insert(Platform::FileNameKey(file.input));
        plan.files.push_back(std::move(file));
    }

    QSet<QString> cleaned; // overwriting: the files cleaned so far, by what they really are
    QSet<QString> outputs; // the outputs given out so far
    int number = 0;
    for (PlannedFile& file : plan.files) {
        ++number;
        if (options.optOutputMode == 0) {
            // Overwriting through a link would replace the link with a cleaned copy and leave
            // the photo it points to as it was: the photo itself is cleaned.
            const QString real = QFileInfo(file.input).canonicalFilePath();
            if (!real.isEmpty()) {
                file.throughLink = !Platform::SameFileName(QDir::toNativeSeparators(real), file.input);
                file.input = QDir::toNativeSeparators(real);
            }
        }
        file.output = OutputPathFor(options, file.input, programFolder);
        const QString renamed = RenamedOutput(options, file.input, number, programFolder);
        if (!renamed.isEmpty()) {
            // A name Pelaro made up never replaces a file: the user did not choose it, so
            // the overwrite question would be about a file they never meant to touch. A taken
            // name (an earlier run's copy, another image) gets a free one beside it.
            const PathParts parts = SplitPath(renamed);
            file.output = Platform::PathExists(renamed) || outputs.contains(Platform::FileNameKey(renamed))
                              ? FreeName(parts.folder, parts.baseName + parts.extension, outputs)
                              : renamed;
        }
        file.skipReason = SkipReason(options, file, inputs);
        // A link named on purpose is the user's choice, but the file it leads to is replaced
        // only when it is theirs: a link somebody else planted must not lead the run to a file
        // the user never chose.
        if (file.skipReason.isEmpty() && file.throughLink && !Platform::IsOwnedByCurrentUser(file.input))
            file.skipReason = QCoreApplication::translate(
                "CleaningPlan",
                "The link leads to a file of another user, which is not replaced; not cleaned");
        if (!file.skipReason.isEmpty())
            continue;
        file.bytes = QFileInfo(file.input).size();

        // A file listed twice (or once more through a link) is cleaned once. In the other modes
        // each gets an output of its own.
        if (options.optOutputMode == 0) {
            const QString real = Platform::FileNameKey(file.input);
            if (cleaned.contains(real)) {
                file.duplicate = true;
                continue;
            }
            cleaned.insert(real);
        }

        if (options.optOutputMode != 0 && outputs.contains(Platform::FileNameKey(file.output))) {
            // Two inputs with one output name (the same name in two folders added to one output
            // folder): the later one gets a free name instead of failing or replacing the first.
            const PathParts parts = SplitPath(file.output);
            const QString natural = file.output;
            file.output = FreeName(parts.folder, parts.baseName + parts.extension, outputs);
            file.warning =
                QCoreApplication::translate(
                    "CleaningPlan", "Another image of this batch has the same output name %1; saved as %2")
                    .arg(PrintablePath(natural), PrintablePath(file.output));
        }
        outputs.insert(Platform::FileNameKey(file.output));
        if (options.optOutputMode != 0)
            file.outputExists = Platform::PathExists(file.output);
    }
    return plan;
}
