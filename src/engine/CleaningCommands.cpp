#include "engine/CleaningCommands.h"

#include "engine/ImageFiles.h"
#include "engine/StagingFolders.h"

#include <QDir>

namespace {

bool HoldsPercent(const QString& text)
{
    return text.contains(QLatin1Char('%'));
}

// ExifTool (12.57 at least) judges an exact output name by its suffix before it reads the
// input, takes ".webp" for a RIFF file and refuses to write it. "%e", the input's own suffix,
// gives the same name without that judgement.
QString OutputArgumentFor(const QString& output, const QStringList& inputs)
{
    if (inputs.size() != 1 || HoldsPercent(output))
        return output;
    const QString suffix = ImageFiles::Suffix(output);
    if (suffix.compare(QLatin1String("webp"), Qt::CaseInsensitive) != 0 ||
        ImageFiles::Suffix(inputs.front()) != suffix)
        return output;
    return output.chopped(suffix.size()) + QStringLiteral("%e");
}

} // namespace

StagingNames::StagingNames(QString tag, QString workFolder)
    : m_tag(std::move(tag)), m_workFolder(std::move(workFolder))
{
}

QString StagingNames::Pattern(const CleanOptions& options, const PlannedFile& file) const
{
    // %d is the source file's folder (with its separator), %f its name without the extension
    // and %e the extension; ExifTool puts them in literally, "%" and all.
    const QString name = StagingFolders::FolderName(m_tag) + QStringLiteral("/%f.%e");
    if (options.optOutputMode == 1)
        // Every output of the run goes to this one folder.
        return SplitPath(file.output).folder + name;
    return QStringLiteral("%d") + name;
}

QString StagingNames::BatchName(const CleanOptions& options, const PlannedFile& file) const
{
    const PathParts input = SplitPath(file.input);
    const PathParts output = SplitPath(file.output);
    // ExifTool writes "name." for a name without an extension, which is not the name planned.
    if (input.extension.size() < 2)
        return QString();
    // ExifTool reads "%c" and its kin in what the pattern gave as a copy number, so a "%" in the
    // input's folder or name would change the name.
    if (HoldsPercent(input.folder) || HoldsPercent(input.baseName) || HoldsPercent(input.extension))
        return QString();
    // The pattern derives the name from the input's; an output renamed to avoid a clash has a
    // name of its own.
    if (!file.warning.isEmpty())
        return QString();
    // A folder typed into the pattern must not hold ExifTool's "%" codes.
    if (options.optOutputMode == 1 && HoldsPercent(output.folder))
        return QString();
    return output.folder + StagingFolders::FolderName(m_tag) + QDir::separator() + input.baseName +
           input.extension;
}

QString StagingNames::SingleName(const PlannedFile& file, int serial) const
{
    if (file.output.isEmpty())
        return QString();
    const PathParts output = SplitPath(file.output);
    // The name is handed to ExifTool as its -o pattern, so it must hold no "%"; the extension
    // stays, since ExifTool picks the type it writes from it. The number keeps it short, so a
    // name as long as the file system allows still fits.
    QString extension = output.extension;
    extension.replace(QLatin1Char('%'), QLatin1Char('_'));
    const QString name = QString::number(serial) + extension;
    if (!HoldsPercent(output.folder))
        return output.folder + StagingFolders::FolderName(m_tag) + QDir::separator() + name;
    if (m_workFolder.isEmpty() || HoldsPercent(m_workFolder))
        return QString();
    return QDir::toNativeSeparators(m_workFolder + QStringLiteral("/pelaro-") + m_tag + QLatin1Char('-') +
                                    name);
}

ExifToolCommand MakeCleaningCommand(const QStringList& categories, bool overwrite,
                                    const QString& outputArgument, const QStringList& inputs,
                                    const std::vector<qint64>& bytes, const QString& errorsFile)
{
    ExifToolCommand command;
    command.arguments = categories;
    // -P keeps the modification date; -progress names each file as ExifTool starts it, so a
    // crash or a stall can be pinned on the file in hand; the list names the files that failed.
    // Whether a file was changed is judged from the copy on disk, never from ExifTool's list of
    // unchanged files: newer versions put every file they wrote into that list too.
    command.arguments << QStringLiteral("-P") << QStringLiteral("-progress") << QStringLiteral("-efile!")
                      << errorsFile;
    if (overwrite)
        command.arguments << QStringLiteral("-overwrite_original");
    else
        command.arguments << QStringLiteral("-o") << OutputArgumentFor(outputArgument, inputs);
    command.arguments << inputs;
    command.files = inputs;
    command.fileBytes = bytes;
    return command;
}
