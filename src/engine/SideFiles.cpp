/*
 * Handles the side files that sit beside listed images (XMP, AAE, THM, SRT and C2PA). It finds
 * them, gives each a fate from the options, cleans the ones marked for cleaning and reports what
 * each still holds. SideFileFinder keeps one filtered listing per folder, and PlanSideFiles uses
 * it to pair every image with its side files and decide each one's fate and output path.
 * SideFileRun then walks those results one at a time. SRT tracks get their positions zeroed in
 * process, while XMP and THM go through an ExifTool command; each copy is written into a staging
 * folder and moved into place. Afterwards CheckAll reads what remains: natively for SRT, AAE and
 * C2PA, through WhatIsLeftCheck for XMP and THM. SideFileNotes turns the results into report
 * lines.
 */
#include "engine/SideFiles.h"

#include "engine/CleaningPlan.h"
#include "engine/ExifToolCommand.h"
#include "engine/IExifToolRunner.h"
#include "engine/ImageFiles.h"
#include "engine/StagingFolders.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

namespace {

// Endings a side file adds to the image's base name, lower case.
const char* const kSideEndings[] = {".xmp", ".aae", ".thm", ".srt", ".c2pa"};

// The name patterns of every side file, for listing a folder.
QStringList SideFileNameFilters()
{
    QStringList filters;
    for (const char* ending : kSideEndings)
        filters << QLatin1Char('*') + QLatin1String(ending);
    return filters;
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The part of a name up to its first dot, lower case: every side file of an image shares it.
QString Stem(const QString& name)
{
    // Cuts at the first dot, so "IMG_0001.jpg.xmp" and "IMG_0001.xmp" share the stem "img_0001".
    // One lookup in byStem therefore finds both naming forms.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return (dot >= 0 ? name.left(dot) : name).toLower();
}

QString BaseName(const QString& name)
{
    // Cuts at the last dot. A name whose only dot leads it (".xmp") is returned whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

// A number in a field of a drone's track: "22.5432", "-3", "+0.50".
const QString kNumber = QStringLiteral("[-+]?\\d+(?:\\.\\d+)?");

// "[latitude: 22.5432]", "[longtitude : 113.95]" (some models spell it so), "rel_alt: 1.3",
// "abs_alt: 132.9", "altitude: 15": the name, then the number.
const QRegularExpression& FieldPattern()
{
    // Group 3 is the number that gets replaced, and groups 1 and 2 stay as written. The \b stops a
    // match inside a longer word: "flat: 3" does not match, because "f" and "l" have no boundary
    // between them.
    static const QRegularExpression pattern(
        QStringLiteral(
            "\\b(latitude|longitude|longtitude|lat|lon|lng|altitude|rel_alt|abs_alt|alt)(\\s*:\\s*)(") +
            kNumber + QStringLiteral(")"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "GPS(113.9512,22.5432,15)", "GPS (120.35, 23.12, 26)", "HOME(113.95,22.54)".
const QRegularExpression& GroupPattern()
{
    // Group 3 takes everything between the parentheses that is made of signs, digits, dots, commas
    // and spaces. The numbers inside it are zeroed one by one later.
    static const QRegularExpression pattern(QStringLiteral("\\b(GPS|HOME)(\\s*\\()([-+0-9.,\\s]*)\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Text that does not parse, or a zero, gives false. A track already blanked to "0" therefore
// counts no positions.
bool NonZero(const QString& number)
{
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && value != 0.0;
}

Finding SideFinding(const char* group, const char* tag, const QString& value, const char* kind)
{
    Finding finding;
    finding.group = QLatin1String(group);
    finding.tag = QLatin1String(tag);
    finding.value = value;
    finding.kind = QLatin1String(kind);
    return finding;
}

// What a side file Pelaro reads itself holds: the positions of a track, an edit record, a
// manifest. XMP and THM are read by ExifTool instead.
std::vector<Finding> NativeFindings(const SideFileResult& file, const QString& path)
{
    // AAE and C2PA files yield one finding whatever their contents. An SRT yields one only when it
    // holds a non-zero position, so a blanked copy reads as holding nothing.
    switch (file.kind) {
    case SideKind::Srt: {
        QFile track;
        if (!Platform::OpenRegularFile(track, path))
            return {};
        const int positions = SrtPositionCount(track.readAll());
        if (positions == 0)
            return {};
        const QString count =
            positions == 1
                ? QCoreApplication::translate("SideFiles", "1 position in a subtitle track")
                : QCoreApplication::translate("SideFiles", "%1 positions in a subtitle track").arg(positions);
        return {SideFinding("SRT", "GPS", count, QT_TRANSLATE_NOOP("WhatIsLeft", "location"))};
    }
    case SideKind::Aae:
        return {
            SideFinding("AAE", "Adjustments", QString(), QT_TRANSLATE_NOOP("WhatIsLeft", "edit history"))};
    case SideKind::C2pa:
        return {
            SideFinding("JUMBF", "C2PA", QString(), QT_TRANSLATE_NOOP("WhatIsLeft", "content credentials"))};
    case SideKind::Xmp:
    case SideKind::Thm:
        break;
    }
    return {};
}

QString Entry(const SideFileResult& file, bool output)
{
    // For a cleaned file the copy's name is shown. Any reason follows in parentheses, for example
    // "clip.srt (never rewritten)".
    const QString name = PrintablePath(FileName(output && !file.output.isEmpty() ? file.output : file.path));
    return file.reason.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, file.reason);
}

} // namespace

bool HasSideFileEnding(const QString& path)
{
    for (const char* ending : kSideEndings) {
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString SideFileModeName(int mode)
{
    switch (mode) {
    case static_cast<int>(SideFileMode::Keep):
        return QStringLiteral("keep");
    case static_cast<int>(SideFileMode::Clean):
        return QStringLiteral("clean");
    case static_cast<int>(SideFileMode::LeaveOut):
        return QStringLiteral("leave-out");
    default:
        return QString();
    }
}

int SideFileModeFromName(const QString& name)
{
    // Inverts SideFileModeName by trying each mode up to kLastSideFileMode. A word that names no
    // mode gives -1.
    for (int mode = 0; mode <= kLastSideFileMode; ++mode) {
        if (name == SideFileModeName(mode))
            return mode;
    }
    return -1;
}

bool IsSideFileName(const QString& sideName, const QString& imageName)
{
    const QString side = sideName.toLower();
    const QString image = imageName.toLower();
    // The comparison ignores case. The image's own name, or an empty image name, never counts as a
    // side file.
    if (side == image || image.isEmpty())
        return false;
    // Only XMP may follow the image's whole name ("img_0001.jpg.xmp"). Every ending may follow the
    // base name: for "clip.mp4", "clip.srt" matches but "clip.mp4.srt" does not.
    if (side == image + QStringLiteral(".xmp"))
        return true;
    const QString base = BaseName(image);
    for (const char* ending : kSideEndings) {
        if (side == base + QLatin1String(ending))
            return true;
    }
    return false;
}

SideKind SideKindOf(const QString& path)
{
    // Any suffix other than aae, thm, srt or c2pa is taken for XMP.
    const QString suffix = ImageFiles::Suffix(path).toLower();
    if (suffix == QLatin1String("aae"))
        return SideKind::Aae;
    if (suffix == QLatin1String("thm"))
        return SideKind::Thm;
    if (suffix == QLatin1String("srt"))
        return SideKind::Srt;
    if (suffix == QLatin1String("c2pa"))
        return SideKind::C2pa;
    return SideKind::Xmp;
}

QStringList SideFileFinder::Find(const QString& imagePath)
{
    const QFileInfo image(imagePath);
    const QString folder = image.absolutePath();
    // The cache is keyed by the absolute folder and rebuilt when the folder's modification time
    // differs from the one stored with its listing.
    const QDateTime changed = QFileInfo(folder).lastModified();
    auto listing = m_folders.find(folder);
    if (listing == m_folders.end() || listing->changed != changed) {
        Listing fresh;
        fresh.changed = changed;
        // Only names with a side file's ending are kept: a folder of a hundred thousand photos
        // costs one pass over it, not a second list of its names. Regular files only: a link in
        // a photo's folder is not taken for its side file, so cleaning one can never lead
        // elsewhere.
        QDirIterator entries(folder, SideFileNameFilters(), QDir::Files | QDir::NoSymLinks);
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            fresh.byStem[Stem(name)] << name;
        }
        // insert replaces the stale listing for the folder, if there was one.
        listing = m_folders.insert(folder, std::move(fresh));
    }
    QStringList names;
    const QString imageName = image.fileName();
    // Only names with the image's stem are tested. For "IMG_0001.JPG" that is the bucket
    // "img_0001", so "IMG_0001.jpg.xmp" and "img_0001.thm" are both candidates.
    for (const QString& name : listing->byStem.value(Stem(imageName))) {
        if (IsSideFileName(name, imageName))
            names << name;
    }
    // The case-insensitive sort gives a fixed order whatever order the directory listed its
    // entries in.
    names.sort(Qt::CaseInsensitive);
    QStringList found;
    for (const QString& name : names)
        found << QDir::toNativeSeparators(QDir(folder).filePath(name));
    return found;
}

QString SideOutputPath(const QString& side, const QString& imageInput, const QString& imageOutput)
{
    const QString sideName = FileName(side);
    const QString imageName = FileName(imageInput);
    const PathParts output = SplitPath(imageOutput);
    // "IMG_0001.jpg.xmp" follows the image's whole name; "IMG_0001.xmp" its base name.
    if (sideName.size() > imageName.size() && sideName.startsWith(imageName, Qt::CaseInsensitive))
        return output.folder + output.baseName + output.extension + sideName.mid(imageName.size());
    // Otherwise the remainder after the image's base name follows the output's base name.
    // "IMG_0001.xmp" keeps ".xmp".
    return output.folder + output.baseName + sideName.mid(BaseName(imageName).size());
}

QStringList WithoutSideThumbnails(const QStringList& paths)
{
    // The key is the folder (through FileNameKey) and the base name, both in lower case.
    // "D:/a/MVI_1.MP4" and "D:/a/mvi_1.thm" therefore share a key.
    auto key = [](const QString& path) {
        const QFileInfo info(path);
        return Platform::FileNameKey(info.absolutePath()).toLower() + QLatin1Char('/') +
               BaseName(info.fileName()).toLower();
    };
    QSet<QString> others;
    // A THM is dropped when a non-THM path with the same key is in the list. Given MVI_1.MP4 and
    // MVI_1.THM, only the MP4 is kept; a THM on its own stays.
    for (const QString& path : paths) {
        if (SideKindOf(path) != SideKind::Thm)
            others.insert(key(path));
    }
    QStringList kept;
    kept.reserve(paths.size());
    for (const QString& path : paths) {
        if (SideKindOf(path) != SideKind::Thm || !others.contains(key(path)))
            kept << path;
    }
    return kept;
}

bool IsThumbnailOf(const QString& thm, const QString& image)
{
    // WithoutSideThumbnails leaves one path of this pair exactly when the THM shares the image's
    // folder and base name.
    return SideKindOf(thm) == SideKind::Thm && SideKindOf(image) != SideKind::Thm &&
           WithoutSideThumbnails({image, thm}).size() == 1;
}

SrtBlanking BlankSrtPositions(const QByteArray& srt)
{
    // Latin-1 gives every byte a character of its own and back, so whatever the track's encoding,
    // the text around the numbers comes out byte for byte.
    const QString text = QString::fromLatin1(srt);
    SrtBlanking blanked;
    QString out;
    out.reserve(text.size());
    // from marks how much of the source has already been copied into out; copyTo appends the text
    // up to a position and moves it there.
    qsizetype from = 0;
    auto copyTo = [&](qsizetype to) {
        out += QStringView(text).mid(from, to - from);
        from = to;
    };
    // The two patterns never overlap ("GPS(" has no field name before a colon), so they are
    // applied one after the other to the text as it grows.
    QString fieldsBlanked;
    {
        // The first pass zeroes every field's number. Only a non-zero lat… field counts as a
        // position, so one fix counts once. "[latitude: 22.5] [longitude: 113.9] rel_alt: 1.3"
        // becomes "[latitude: 0] [longitude: 0] rel_alt: 0", with positions 1.
        auto matches = FieldPattern().globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            copyTo(match.capturedStart(3));
            out += QLatin1Char('0');
            from = match.capturedEnd(3);
            if (match.captured(1).startsWith(QLatin1String("lat"), Qt::CaseInsensitive) &&
                NonZero(match.captured(3)))
                ++blanked.positions;
        }
        copyTo(text.size());
        fieldsBlanked = std::move(out);
    }
    out = QString();
    out.reserve(fieldsBlanked.size());
    from = 0;
    auto copyFieldsTo = [&](qsizetype to) {
        out += QStringView(fieldsBlanked).mid(from, to - from);
        from = to;
    };
    // The second pass works on the first pass's result. Every number inside GPS(...) or HOME(...)
    // becomes "0", and a group counts one position when any of its numbers was non-zero.
    // "GPS(113.9512,22.5432,15)" becomes "GPS(0,0,0)" and counts 1.
    auto groups = GroupPattern().globalMatch(fieldsBlanked);
    while (groups.hasNext()) {
        const QRegularExpressionMatch match = groups.next();
        copyFieldsTo(match.capturedStart(3));
        QString numbers = match.captured(3);
        bool any = false;
        static const QRegularExpression number(kNumber);
        auto found = number.globalMatch(numbers);
        QString zeroed;
        qsizetype at = 0;
        while (found.hasNext()) {
            const QRegularExpressionMatch n = found.next();
            zeroed += QStringView(numbers).mid(at, n.capturedStart() - at);
            zeroed += QLatin1Char('0');
            at = n.capturedEnd();
            any = any || NonZero(n.captured());
        }
        // Whatever follows the last number inside the parentheses (spaces, a trailing comma) is
        // kept as it was.
        zeroed += QStringView(numbers).mid(at);
        out += zeroed;
        from = match.capturedEnd(3);
        if (any)
            ++blanked.positions;
    }
    copyFieldsTo(fieldsBlanked.size());
    // Only ASCII "0"s were inserted, so toLatin1 gives back every other byte exactly as it was
    // read.
    blanked.text = out.toLatin1();
    return blanked;
}

int SrtPositionCount(const QByteArray& srt)
{
    // Counting runs the full blanking and throws the blanked text away.
    return BlankSrtPositions(srt).positions;
}

QString SideFateName(SideFate fate)
{
    switch (fate) {
    case SideFate::Kept:
        return QStringLiteral("kept");
    case SideFate::Cleaned:
        return QStringLiteral("cleaned");
    case SideFate::LeftOut:
        return QStringLiteral("left-out");
    case SideFate::Failed:
        return QStringLiteral("failed");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return QString();
}

std::vector<SideFileResult> PlanSideFiles(const QStringList& listed, const QStringList& images,
                                          const QStringList& outputs, const CleanOptions& options,
                                          SideFileFinder& finder)
{
    // Only a listed file with a side file's ending (a THM) can be some image's side file.
    QSet<QString> listedImages;
    // Keyed through FileNameKey, the same way as the side paths found below, so a listed THM is
    // recognised even under different spelling.
    for (const QString& image : images) {
        if (HasSideFileEnding(image))
            listedImages.insert(Platform::FileNameKey(image));
    }
    QSet<QString> claimed;
    std::vector<SideFileResult> files;
    const bool inPlace = options.optOutputMode == 0;
    // The loop stops at the shortest of the three lists. An image whose output is empty gets no
    // side files.
    for (qsizetype i = 0; i < images.size() && i < outputs.size() && i < listed.size(); ++i) {
        if (outputs.at(i).isEmpty())
            continue;
        for (const QString& side : finder.Find(images.at(i))) {
            const QString key = Platform::FileNameKey(side);
            // A listed file is cleaned as an image; a side file shared by a RAW and its JPEG
            // goes with the first of them.
            if (listedImages.contains(key) || claimed.contains(key))
                continue;
            claimed.insert(key);
            SideFileResult file;
            file.image = listed.at(i);
            file.path = side;
            file.kind = SideKindOf(side);
            // Leave-out in place keeps the file, because nothing is copied anywhere. For a cleaned
            // file in place, the output is the side file itself.
            switch (static_cast<SideFileMode>(options.optSideFiles)) {
            case SideFileMode::Keep:
                file.fate = SideFate::Kept;
                break;
            case SideFileMode::LeaveOut:
                file.fate = inPlace ? SideFate::Kept : SideFate::LeftOut;
                if (inPlace)
                    file.reason =
                        QCoreApplication::translate("SideFiles", "cleaning in place leaves it where it is");
                break;
            case SideFileMode::Clean:
                if (file.kind == SideKind::Aae || file.kind == SideKind::C2pa) {
                    // Neither can be cleaned without losing what it is for: the edits, the
                    // signed record. They are never rewritten, nor copied beside clean photos.
                    file.fate = inPlace ? SideFate::Kept : SideFate::LeftOut;
                    file.reason = QCoreApplication::translate("SideFiles", "never rewritten");
                } else {
                    file.fate = SideFate::Cleaned;
                    file.output = inPlace ? side : SideOutputPath(side, images.at(i), outputs.at(i));
                }
                break;
            }
            files.push_back(std::move(file));
        }
    }
    return files;
}

QStringList SideFileNotes(const std::vector<SideFileResult>& files, const CleanOptions& options)
{
    // The notes depend only on each file's fate, output, reason and findings.
    Q_UNUSED(options)
    QStringList kept, cleaned, leftOut, failed, holding;
    for (const SideFileResult& file : files) {
        switch (file.fate) {
        case SideFate::Kept:
            kept << Entry(file, false);
            break;
        case SideFate::Cleaned:
            cleaned << Entry(file, true);
            break;
        case SideFate::LeftOut:
            leftOut << Entry(file, false);
            break;
        case SideFate::Failed:
            failed << Entry(file, false);
            break;
        }
        // Only files that were read successfully and still hold something get a "holds" line.
        if (!file.checked || file.findings.findings.empty())
            continue;
        QStringList kinds;
        for (const Finding& finding : file.findings.findings) {
            // For an SRT the finding's value, such as "3 positions in a subtitle track", is shown.
            // Other files show their translated kind, each kind once.
            const QString kind =
                finding.group == QLatin1String("SRT")
                    ? finding.value
                    : QCoreApplication::translate("WhatIsLeft", finding.kind.toUtf8().constData());
            if (!kinds.contains(kind))
                kinds << kind;
        }
        holding << QCoreApplication::translate("SideFiles", "%1 holds: %2")
                       .arg(PrintablePath(FileName(file.fate == SideFate::Cleaned ? file.output : file.path)),
                            kinds.join(QStringLiteral(", ")));
    }
    QStringList notes;
    const QString separator = QStringLiteral(", ");
    if (!kept.isEmpty())
        notes << QCoreApplication::translate("SideFiles", "Side files kept as they were: %1")
                     .arg(kept.join(separator));
    if (!cleaned.isEmpty())
        notes << QCoreApplication::translate("SideFiles", "Side files cleaned: %1")
                     .arg(cleaned.join(separator));
    if (!leftOut.isEmpty())
        notes << QCoreApplication::translate("SideFiles", "Side files left out: %1")
                     .arg(leftOut.join(separator));
    if (!failed.isEmpty())
        notes << QCoreApplication::translate("SideFiles", "Side files that could not be cleaned: %1")
                     .arg(failed.join(separator));
    // The summary lines by fate come first, then one "holds" line per file.
    return notes + holding;
}

SideFileRun::SideFileRun(IExifToolRunner& runner, StagingFolders& staging, QObject* parent)
    : QObject(parent), m_runner(runner), m_staging(staging)
{
    // The connection is stored so the destructor can cut exactly this one. OnReply ignores replies
    // to commands it did not submit.
    m_replies = connect(&m_runner, &IExifToolRunner::Finished, this, &SideFileRun::OnReply);
}

SideFileRun::~SideFileRun()
{
    disconnect(m_replies);
}

void SideFileRun::Start(std::vector<SideFileResult> files, const CleanOptions& options,
                        const QStringList& categories, bool replaceOutputs, bool check,
                        const QString& exifToolVersion)
{
    m_files = std::move(files);
    m_options = options;
    m_categories = categories;
    m_replace = replaceOutputs;
    m_check = check;
    m_version = exifToolVersion;
    m_next = 0;
    // Deferred through the event loop, so Finished is never emitted from inside Start, even with
    // no files and no check.
    QTimer::singleShot(0, this, &SideFileRun::CleanNext);
}

// One side file at a time: they are few, and each waits for its own command.
void SideFileRun::CleanNext()
{
    // m_next moves on before the file is handled, so OnReply finds its file at m_next - 1.
    while (m_next < m_files.size()) {
        SideFileResult& file = m_files[m_next++];
        if (file.fate != SideFate::Cleaned)
            continue;
        const bool inPlace = m_options.optOutputMode == 0;
        // When not cleaning in place, a file already at the output is kept, and this side file
        // fails unless outputs may be replaced.
        if (!inPlace && Platform::PathExists(file.output) && !m_replace) {
            Fail(file, QString(),
                 QCoreApplication::translate("SideFiles",
                                             "a file of that name is there already and was kept"));
            continue;
        }
        QString error;
        const QString staging = m_staging.In(QFileInfo(file.output).absolutePath(), &error);
        if (staging.isEmpty()) {
            Fail(file, QString(), error);
            continue;
        }
        // A short name of the run's own making: ExifTool reads "%" in an output name as a code.
        const QString written = staging + QDir::separator() + QStringLiteral("side-%1.").arg(++m_serial) +
                                ImageFiles::Suffix(file.path).toLower();
        // SRT tracks never go through ExifTool: the positions are zeroed here and the result is
        // placed directly.
        if (file.kind == SideKind::Srt) {
            QFile original;
            if (!Platform::OpenRegularFile(original, file.path)) {
                Fail(file, QString(), QCoreApplication::translate("SideFiles", "it could not be read"));
                continue;
            }
            const SrtBlanking blanked = BlankSrtPositions(original.readAll());
            QFile out(written);
            // NewOnly refuses to open over an existing file. On a short write or a failed flush,
            // Fail removes the partial copy.
            if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                out.write(blanked.text) != blanked.text.size() || !out.flush()) {
                out.close();
                Fail(file, written, out.errorString());
                continue;
            }
            out.close();
            Place(file, written);
            continue;
        }
        // Checked only on the ExifTool path, since the run's own name has no "%", but the staging
        // folder's path might.
        if (written.contains(QLatin1Char('%'))) {
            Fail(file, QString(),
                 QCoreApplication::translate(
                     "SideFiles", "its folder's name holds \"%\", which ExifTool cannot be given"));
            continue;
        }
        ExifToolCommand command;
        // The option arguments come first. -P keeps the modification time, and -o writes the copy
        // to written instead of changing the original. The return after Submit waits for OnReply,
        // which schedules the next CleanNext.
        command.arguments = m_categories;
        command.arguments << QStringLiteral("-P") << QStringLiteral("-o") << written << file.path;
        command.files = QStringList{file.path};
        command.fileBytes = {QFileInfo(file.path).size()};
        m_written = written;
        m_waiting = m_runner.Submit(command);
        return;
    }
    // Every file has been handled, so reading what is left begins.
    CheckAll();
}

void SideFileRun::OnReply(int id, const ExifToolReply& reply)
{
    if (id != m_waiting)
        return;
    // Cleared at once, so a second reply carrying the same id is not handled twice.
    m_waiting = -1;
    SideFileResult& file = m_files[m_next - 1];
    const QFileInfo staged(m_written);
    // A run that did not complete, or a copy that is missing or is a symbolic link, counts as a
    // failure. The reason comes from ExifTool's errors, else its failure text, else a fixed line,
    // and only its first line is kept.
    if (reply.ending != ExifToolReply::Ending::Completed || !staged.isFile() || staged.isSymLink()) {
        QString why = reply.errors.trimmed();
        if (why.isEmpty())
            why = reply.failureText;
        if (why.isEmpty())
            why = QCoreApplication::translate("SideFiles", "ExifTool wrote no cleaned copy");
        Fail(file, staged.exists() ? m_written : QString(),
             PrintablePath(why.section(QLatin1Char('\n'), 0, 0)));
    } else {
        Place(file, m_written);
    }
    // The next file is started from the event loop rather than from inside this slot.
    QTimer::singleShot(0, this, &SideFileRun::CleanNext);
}

// Moves a cleaned copy into place as the images' copies go: from the run's own folder only,
// with the original's permissions, over an original only while it is still the file it was.
void SideFileRun::Place(SideFileResult& file, const QString& written)
{
    QString error;
    // If the staged copy cannot be confirmed, it is not passed to Fail, so it is not removed
    // through it.
    if (!m_staging.StillMade(written, &error))
        return Fail(file, QString(), error);
    const bool inPlace = m_options.optOutputMode == 0;
    if (inPlace) {
        const QFileInfo original(file.path);
        if (original.isSymLink() || !original.isFile())
            return Fail(
                file, written,
                QCoreApplication::translate("SideFiles", "it was replaced by something else during the run"));
        // When the cleaned copy matches the original byte for byte, the copy is discarded and the
        // original stays untouched; the fate stays Cleaned.
        if (Platform::SameContents(written, file.path)) {
            m_staging.RemoveWritten(written);
            return;
        }
        // In place, the copy takes the original's owner and permissions. A new copy elsewhere has
        // its permissions narrowed from the original's.
        if (!Platform::CopyOwnerAndPermissions(file.path, written, &error))
            return Fail(file, written, error);
    } else if (!Platform::NarrowPermissions(file.path, written, &error)) {
        return Fail(file, written, error);
    }
    // In place always replaces the original. Elsewhere an existing output is replaced only when
    // the run allows it.
    const bool replace = inPlace || m_replace;
    QDir().mkpath(QFileInfo(file.output).absolutePath());
    if (!m_staging.MoveIntoPlace(written, file.output, replace, &error))
        return Fail(file, written, error);
}

void SideFileRun::Fail(SideFileResult& file, const QString& written, const QString& why)
{
    // Clearing output makes the notes name the original, and reason carries why it failed.
    if (!written.isEmpty())
        m_staging.RemoveWritten(written);
    file.fate = SideFate::Failed;
    file.output.clear();
    file.reason = why;
}

void SideFileRun::CheckAll()
{
    // Without a check, the run finishes straight away.
    if (!m_check)
        return Done();
    for (SideFileResult& file : m_files) {
        // XMP and THM are read by ExifTool in CheckGroup. The other kinds are read here from the
        // cleaned copy or from the original, and count as checked even when nothing could be read.
        if (file.kind == SideKind::Xmp || file.kind == SideKind::Thm)
            continue;
        const QString path = file.fate == SideFate::Cleaned ? file.output : file.path;
        file.findings.path = path;
        file.findings.findings = NativeFindings(file, path);
        file.checked = true;
    }
    CheckGroup(false);
}

// Reads the XMP and THM side files with ExifTool: first the ones left as they are, then the
// cleaned copies (whose findings are judged against the options that cleaned them).
void SideFileRun::CheckGroup(bool cleaned)
{
    m_checkingCleaned = cleaned;
    m_reading.clear();
    QStringList paths;
    for (size_t i = 0; i < m_files.size(); ++i) {
        const SideFileResult& file = m_files[i];
        if ((file.kind != SideKind::Xmp && file.kind != SideKind::Thm) ||
            (file.fate == SideFate::Cleaned) != cleaned)
            continue;
        m_reading.push_back(i);
        paths << (cleaned ? file.output : file.path);
    }
    // An empty group moves straight on: the untouched group is followed by the cleaned group, and
    // the cleaned group by Done.
    if (paths.isEmpty())
        return cleaned ? Done() : CheckGroup(true);
    m_reader = std::make_unique<WhatIsLeftCheck>(m_runner);
    m_reader->SetExifToolVersion(m_version);
    connect(m_reader.get(), &WhatIsLeftCheck::Finished, this, [this] {
        std::vector<FileFindings> read = m_reader->TakeResults();
        // Results are matched to m_reading by position. A file counts as checked only when it was
        // reached and gave no error.
        for (size_t r = 0; r < read.size() && r < m_reading.size(); ++r) {
            SideFileResult& file = m_files[m_reading[r]];
            file.findings = std::move(read[r]);
            file.checked = !file.findings.notReached && file.findings.error.isEmpty();
        }
        const bool wasCleaned = m_checkingCleaned;
        // The next group starts from the event loop, so the make_unique in the next CheckGroup
        // does not destroy this reader while its Finished signal is still running.
        QTimer::singleShot(0, this, [this, wasCleaned] { wasCleaned ? Done() : CheckGroup(true); });
    });
    // Cleaned copies are judged against the options that cleaned them; the rest are judged as they
    // are.
    m_reader->Start(paths, m_options, cleaned ? CheckedFiles::CleanedWithOptions : CheckedFiles::AsTheyAre);
}

void SideFileRun::Done()
{
    emit Finished();
}
