#include "engine/WhatIsLeft.h"

#include "engine/RawFiles.h"
#include "engine/TagCounts.h"

#include "engine/ExifToolCommand.h"
#include "engine/ExifToolErrors.h"
#include "engine/IExifToolRunner.h"
#include "engine/JpegTrailer.h"
#include "engine/OutputNames.h"
#include "engine/WhatIsLeftTable.h"
#include "platform/ExtendedAttributes.h"
#include "platform/FileOps.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

const QString kAttributeGroup = QStringLiteral("xattr");
// Values longer than this are cut in the report.
constexpr int kShownValueLength = 60;

struct CompiledRule
{
    const LeftoverRule* rule;
    QRegularExpression groups;
    QRegularExpression tags;
    QRegularExpression value;
    QRegularExpression fileTypes;
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("WhatIsLeft", text);
}

QRegularExpression WholeName(const char* pattern)
{
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString::fromLatin1(pattern)),
                              QRegularExpression::CaseInsensitiveOption);
}

const std::vector<CompiledRule>& CompiledRules()
{
    static const std::vector<CompiledRule> compiled = [] {
        std::vector<CompiledRule> rules;
        for (const LeftoverRule& rule : LeftoverRules()) {
            rules.push_back(
                {&rule, WholeName(rule.groups), WholeName(rule.tags),
                 rule.value ? QRegularExpression(QString::fromLatin1(rule.value)) : QRegularExpression(),
                 rule.fileTypes ? WholeName(rule.fileTypes) : QRegularExpression()});
        }
        return rules;
    }();
    return compiled;
}

// The rows whose group and tag patterns take this tag, in table order. A check sees the same
// few dozen tags in file after file, so the answer is kept rather than matched anew each time.
const std::vector<const CompiledRule*>& RulesNaming(const QString& group0, const QString& group1,
                                                    const QString& tag)
{
    constexpr int kRemembered = 20000;
    thread_local QHash<QString, std::vector<const CompiledRule*>> remembered;
    const QString key = group0 + QLatin1Char(':') + group1 + QLatin1Char(':') + tag;
    const auto found = remembered.constFind(key);
    if (found != remembered.constEnd())
        return found.value();
    if (remembered.size() >= kRemembered)
        remembered.clear();
    std::vector<const CompiledRule*> rules;
    for (const CompiledRule& rule : CompiledRules()) {
        if ((rule.groups.match(group0).hasMatch() || rule.groups.match(group1).hasMatch()) &&
            rule.tags.match(tag).hasMatch())
            rules.push_back(&rule);
    }
    return remembered.insert(key, std::move(rules)).value();
}

// The first row that matches, or null.
const CompiledRule* RuleFor(const QString& group0, const QString& group1, const QString& tag,
                            const QString& value, const QString& fileType)
{
    for (const CompiledRule* rule : RulesNaming(group0, group1, tag)) {
        if (rule->rule->fileTypes && !rule->fileTypes.match(fileType).hasMatch())
            continue;
        if (!rule->rule->value || rule->value.match(value).hasMatch())
            return rule;
    }
    return nullptr;
}

bool AnyRemoves(const CleanOptions& o, unsigned boxes)
{
    for (unsigned box = 1; box != 0 && box <= boxes; box <<= 1) {
        if ((boxes & box) && CategoryRemoved(o, static_cast<CategoryBox>(box)))
            return true;
    }
    return false;
}

// The row that says from which version ExifTool can delete group0 from a file of fileType.
const RemovableSince* RemovableSinceFor(const QString& group0, const QString& fileType)
{
    static const std::vector<std::pair<QRegularExpression, QRegularExpression>> compiled = [] {
        std::vector<std::pair<QRegularExpression, QRegularExpression>> rows;
        for (const RemovableSince& row : RemovableSinceRows())
            rows.emplace_back(WholeName(row.groups), WholeName(row.fileTypes));
        return rows;
    }();
    for (size_t i = 0; i < compiled.size(); ++i) {
        if (compiled[i].first.match(group0).hasMatch() && compiled[i].second.match(fileType).hasMatch())
            return &RemovableSinceRows()[i];
    }
    return nullptr;
}

// Camera RAW formats (ExifTool's FileType): ExifTool keeps what the raw data needs.
bool IsRaw(const QString& fileType)
{
    return RawFiles::IsRawKind(fileType);
}

// Files whose IFD0 is the image's own directory (TIFF and the formats built on it).
bool IsTiffBased(const QString& fileType)
{
    static const QSet<QString> notTiff = {QStringLiteral("CR3"), QStringLiteral("CRW"), QStringLiteral("MRW"),
                                          QStringLiteral("RAF"), QStringLiteral("X3F")};
    return fileType == QLatin1String("TIFF") || fileType == QLatin1String("BTF") ||
           fileType == QLatin1String("DNG") || (IsRaw(fileType) && !notTiff.contains(fileType));
}

QString ValueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue& part : value.toArray())
            parts << ValueText(part);
        return parts.join(QStringLiteral("; "));
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    default:
        return value.toVariant().toString();
    }
}

// Builds the findings of one file, one tag at a time.
class FindingsBuilder
{
public:
    FindingsBuilder(const CleanOptions& options, CheckedFiles checked, const QString& fileType,
                    const QString& exifToolVersion)
        : m_options(options), m_checked(checked), m_fileType(fileType), m_version(exifToolVersion),
          m_raw(IsRaw(fileType)), m_tiffBased(IsTiffBased(fileType))
    {
    }

    void Add(const QString& group0, const QString& group1, const QString& tag, const QString& value)
    {
        if (value.trimmed().isEmpty())
            return;
        const CompiledRule* compiled = RuleFor(group0, group1, tag, value, m_fileType);
        if (!compiled || !*compiled->rule->kind)
            return;
        const LeftoverRule& rule = *compiled->rule;
        if (rule.block) {
            auto known = m_blocks.find(&rule);
            if (known != m_blocks.end()) {
                Block& block = known->second;
                ++block.count;
                if (!block.groups.contains(group1))
                    block.groups << group1;
                m_findings[block.index].value = QCoreApplication::translate("WhatIsLeft", "%1 tags in %2")
                                                    .arg(block.count)
                                                    .arg(block.groups.join(QStringLiteral(", ")));
                return;
            }
            m_blocks[&rule] = Block{m_findings.size(), 1, {group1}};
        }
        Finding finding;
        finding.group = rule.block ? group0 : group1;
        finding.tag = rule.block ? QString::fromLatin1(rule.block) : tag;
        finding.value = value;
        finding.kind = QString::fromLatin1(rule.kind);
        // A TIFF's IFD0 and its sub-images are the image's own directories: ExifTool cannot
        // delete them as a whole, so the Exif box does not reach them; only tags named one by one
        // leave them.
        const bool tiffStructure = m_tiffBased && !m_raw && IsTiffStructure(group1);
        const bool tiffIfd0 = m_tiffBased && group1 == QLatin1String("IFD0");
        // The pictures those directories hold are the file's own images, which no box takes.
        const unsigned structural = kBoxExif | (tiffStructure ? kBoxThumbnail : kNoBox);
        const unsigned boxes = tiffIfd0 || tiffStructure ? rule.boxes & ~structural : rule.boxes;
        finding.keptByChoice = boxes != kNoBox && !AnyRemoves(m_options, boxes);
        // Only what no box can take out of those directories stays for that reason.
        const QString cause = Cause(rule, group0, group1, (tiffIfd0 || tiffStructure) && boxes == kNoBox);
        if (finding.keptByChoice)
            finding.why = QCoreApplication::translate("WhatIsLeft", "kept by your choice");
        else if (cause.isEmpty())
            // Of a file taken as it is: nothing stops a run with these options from removing it.
            finding.why = QCoreApplication::translate("WhatIsLeft", "cleaning removes it");
        else
            finding.why = QCoreApplication::translate("WhatIsLeft", "could not be removed (%1)").arg(cause);
        m_findings.push_back(std::move(finding));
    }

    // The file's own name, when it tells when the picture was taken. No box removes a name:
    // it is the naming of the copies that keeps or drops it, so it counts as kept by choice,
    // a warning beside the tags rather than a tag left behind.
    void AddName(const QString& fileName)
    {
        if (!NameHoldsDate(fileName))
            return;
        Finding finding;
        finding.group = QStringLiteral("File");
        finding.tag = QStringLiteral("FileName");
        finding.value = fileName;
        finding.kind = QStringLiteral("date");
        finding.keptByChoice = true;
        finding.why = QCoreApplication::translate("WhatIsLeft", "the file name holds a date");
        m_findings.push_back(std::move(finding));
    }

    std::vector<Finding> Take() { return std::move(m_findings); }

private:
    struct Block
    {
        size_t index;
        int count;
        QStringList groups; // family 1
    };

    // The directories of a TIFF-based file that hold the images themselves.
    static bool IsTiffStructure(const QString& group1)
    {
        static const QRegularExpression structure(QStringLiteral("^(IFD0|SubIFD\\d*)$"));
        return structure.match(group1).hasMatch();
    }

    // What ExifTool keeps of a RAW file whatever it is asked: the directories and maker notes the
    // raw converters need, and the format's own header. Only the metadata added beside them
    // (GPS, XMP, IPTC, Photoshop's block, ICC, content credentials) goes.
    static bool KeptByRawFormat(const QString& group0, const QString& group1)
    {
        static const QRegularExpression removable(
            QStringLiteral("^(XMP.*|IPTC|Photoshop|ICC_Profile|JUMBF|Trailer|ImageData)$"));
        return group1 != QLatin1String("GPS") && !removable.match(group0).hasMatch();
    }

    QString Cause(const LeftoverRule& rule, const QString& group0, const QString& group1, bool tiffIfd0) const
    {
        if (group0 == kAttributeGroup)
            return QCoreApplication::translate(
                "WhatIsLeft", "an attribute the file system keeps beside the file, not image metadata");
        if (m_raw && KeptByRawFormat(group0, group1))
            return QCoreApplication::translate("WhatIsLeft", "part of the RAW format");
        if (tiffIfd0)
            return QCoreApplication::translate("WhatIsLeft", "part of the TIFF structure");
        if (const RemovableSince* since = RemovableSinceFor(group0, m_fileType)) {
            bool known = false;
            m_version.toDouble(&known);
            const QString needed = ExifToolSinceText(since->since);
            if (!known)
                return QCoreApplication::translate("WhatIsLeft", "ExifTool %1 or newer removes it")
                    .arg(needed);
            if (!ExifToolHas(since->since, m_version))
                return QCoreApplication::translate("WhatIsLeft",
                                                   "ExifTool %1 or newer removes it; this is %2")
                    .arg(needed, m_version);
            // This ExifTool was asked to remove it and could have: the plain reason below.
        } else if (rule.note) {
            return Tr(rule.note);
        }
        // Of a file taken as it is, nothing says that ExifTool ever tried.
        if (m_checked == CheckedFiles::AsTheyAre)
            return QString();
        return QCoreApplication::translate("WhatIsLeft",
                                           "ExifTool left it in the file although its category was ticked");
    }

    const CleanOptions& m_options;
    const CheckedFiles m_checked;
    const QString m_fileType;
    const QString m_version;
    bool m_raw;
    bool m_tiffBased;
    std::vector<Finding> m_findings;
    std::map<const LeftoverRule*, Block> m_blocks;
};

QString Shortened(QString value)
{
    value.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    value = value.trimmed();
    if (value.size() > kShownValueLength)
        value = value.left(kShownValueLength - 3) + QStringLiteral("...");
    return value;
}

// ExifTool names a file in its SourceFile in its own spelling (with "/" on every system); the
// key is the same for Pelaro's spelling of the name.
QString SourceName(const QString& path)
{
    return Platform::PathSpellingKey(path);
}

} // namespace

QStringList WhatIsLeftReadArguments(const QStringList& files)
{
    // -G0:1 tells a maker's notes (family 0 MakerNotes) from Exif.
    // No -e: the embedded images (a thumbnail, a RAW file's previews) are tags ExifTool makes from
    // the offsets it finds, and a preview is a second copy of the picture.
    QStringList arguments{QStringLiteral("-j"), QStringLiteral("-a"), QStringLiteral("-G0:1"),
                          QStringLiteral("-n"), QStringLiteral("-u")};
    // -fast stops reading a JPEG where its compressed image begins (WithJpegTrailer looks
    // past its end instead). In a GIF it would also stop at the first comment and miss what
    // follows, so a command with a GIF reads in full.
    const bool hasGif = std::any_of(files.begin(), files.end(), [](const QString& path) {
        return path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
    });
    if (!hasGif)
        arguments << QStringLiteral("-fast");
    return arguments;
}

QJsonObject WithJpegTrailer(QJsonObject tags, const QString& path)
{
    return WithJpegTrailer(std::move(tags), JpegHiddenPartsOf(path));
}

QJsonObject WithJpegTrailer(QJsonObject tags, const JpegHiddenParts& parts)
{
    const QString key = QStringLiteral("Trailer:File:Trailer");
    if (parts.trailingBytes > 0 && !tags.contains(key))
        tags.insert(key, QStringLiteral("(Binary data %1 bytes)").arg(parts.trailingBytes));
    // Each segment once, under its marker's name ("APP1", "COM"), numbered when there are more.
    QHash<QString, int> seen;
    for (const auto& [marker, bytes] : parts.lateSegments) {
        const QString name =
            marker == 0xfe ? QStringLiteral("COM") : QStringLiteral("APP%1").arg(marker - 0xe0);
        const int number = ++seen[name];
        const QString tag = number == 1 ? name : QStringLiteral("%1-%2").arg(name).arg(number);
        tags.insert(QStringLiteral("ImageData:ImageData:") + tag, QStringLiteral("(%1 bytes)").arg(bytes));
    }
    return tags;
}

std::vector<Finding> FindingsFor(const QJsonObject& tags, const QMap<QString, QString>& attributes,
                                 const CleanOptions& options, CheckedFiles checked,
                                 const QString& exifToolVersion)
{
    FindingsBuilder builder(options, checked, tags.value(QStringLiteral("File:FileType")).toString(),
                            exifToolVersion);
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue; // SourceFile
        const QString& group0 = parts.front();
        const QString& group1 = parts.size() > 2 ? parts.at(1) : group0;
        builder.Add(group0, group1, parts.back(), ValueText(it.value()));
    }
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        builder.Add(kAttributeGroup, kAttributeGroup, it.key(), it.value());
    builder.AddName(QFileInfo(tags.value(QStringLiteral("SourceFile")).toString()).fileName());
    return builder.Take();
}

bool HasAlarms(const FileFindings& file)
{
    for (const Finding& finding : file.findings) {
        if (!finding.keptByChoice)
            return true;
    }
    return false;
}

bool KeepsByChoice(const FileFindings& file)
{
    for (const Finding& finding : file.findings) {
        if (finding.keptByChoice)
            return true;
    }
    return false;
}

QString WhatIsLeftSummary(const std::vector<FileFindings>& files, CheckedFiles checked)
{
    std::vector<const FileFindings*> pointers;
    pointers.reserve(files.size());
    for (const FileFindings& file : files)
        pointers.push_back(&file);
    return WhatIsLeftSummary(pointers, checked);
}

QString WhatIsLeftSummary(const std::vector<const FileFindings*>& files, CheckedFiles checked)
{
    qsizetype alarms = 0;
    qsizetype kept = 0;
    qsizetype unread = 0;
    qsizetype notReached = 0;
    for (const FileFindings* each : files) {
        const FileFindings& file = *each;
        if (file.notReached) {
            ++notReached;
        } else if (!file.error.isEmpty()) {
            ++unread;
        } else {
            alarms += HasAlarms(file);
            kept += KeepsByChoice(file);
        }
    }
    QStringList sentences;
    if (checked == CheckedFiles::AsTheyAre && alarms > 0) {
        sentences << (alarms == 1 ? QCoreApplication::translate("WhatIsLeft",
                                                                "1 file still holds identifying metadata.")
                                  : QCoreApplication::translate("WhatIsLeft",
                                                                "%1 files still hold identifying metadata.")
                                        .arg(alarms));
    } else if (checked == CheckedFiles::CleanedWithOptions) {
        // What the user kept is no failure, but neither is it "free" of anything.
        if (kept > 0)
            sentences << (kept == 1 ? QCoreApplication::translate("WhatIsLeft",
                                                                  "1 file keeps data you chose to keep.")
                                    : QCoreApplication::translate("WhatIsLeft",
                                                                  "%1 files keep data you chose to keep.")
                                          .arg(kept));
        if (alarms > 0)
            sentences << (alarms == 1 ? QCoreApplication::translate(
                                            "WhatIsLeft", "1 file holds data that could not be removed.")
                                      : QCoreApplication::translate(
                                            "WhatIsLeft", "%1 files hold data that could not be removed.")
                                            .arg(alarms));
    }
    if (sentences.isEmpty()) {
        if (unread == 0 && notReached == 0)
            sentences << QCoreApplication::translate("WhatIsLeft",
                                                     "All cleaned files are free of identifying metadata.");
        else if (notReached < static_cast<qsizetype>(files.size()))
            sentences << QCoreApplication::translate(
                "WhatIsLeft", "No file that could be checked holds identifying metadata.");
    }
    if (unread > 0)
        sentences << (unread == 1
                          ? QCoreApplication::translate("WhatIsLeft", "1 file could not be checked.")
                          : QCoreApplication::translate("WhatIsLeft", "%1 files could not be checked.")
                                .arg(unread));
    if (notReached > 0)
        sentences << (notReached == 1 ? QCoreApplication::translate(
                                            "WhatIsLeft", "The check was stopped before 1 file was read.")
                                      : QCoreApplication::translate(
                                            "WhatIsLeft", "The check was stopped before %1 files were read.")
                                            .arg(notReached));
    return sentences.join(QLatin1Char(' '));
}

QStringList FindingLines(const FileFindings& file)
{
    QStringList lines;
    if (!file.error.isEmpty())
        lines << QCoreApplication::translate("WhatIsLeft", "could not be checked: %1").arg(file.error);
    for (const Finding& finding : file.findings) {
        lines << QStringLiteral("%1: %2:%3 = %4 - %5")
                     .arg(Tr(finding.kind.toUtf8().constData()), finding.group, finding.tag,
                          Shortened(finding.value), finding.why);
    }
    return lines;
}

QString WhatIsLeftReport(const std::vector<FileFindings>& files, CheckedFiles checked)
{
    QStringList lines;
    lines << WhatIsLeftSummary(files, checked);
    qsizetype clean = 0;
    for (const FileFindings& file : files) {
        // The summary says once how many the stopped check did not reach.
        if (file.notReached)
            continue;
        if (file.error.isEmpty() && file.findings.empty()) {
            ++clean;
            continue;
        }
        lines << QString() << QDir::toNativeSeparators(file.path);
        for (const QString& line : FindingLines(file))
            lines << QStringLiteral("    ") + line;
    }
    if (clean > 0) {
        lines << QString()
              << (clean == 1 ? QCoreApplication::translate("WhatIsLeft", "1 file holds nothing identifying.")
                             : QCoreApplication::translate("WhatIsLeft", "%1 files hold nothing identifying.")
                                   .arg(clean));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

WhatIsLeftCheck::WhatIsLeftCheck(IExifToolRunner& runner, QObject* parent) : QObject(parent), m_runner(runner)
{
    connect(&m_runner, &IExifToolRunner::Finished, this, &WhatIsLeftCheck::OnFinished);
    connect(&m_runner, &IExifToolRunner::FilesStarted, this, [this](int id, int started) {
        const auto found = m_sent.find(id);
        if (found != m_sent.end())
            found->started = std::max(found->started, started);
    });
}

void WhatIsLeftCheck::Start(const QStringList& files, const CleanOptions& options, CheckedFiles checked)
{
    const quint64 generation = ++m_generation;
    m_sent.clear();
    m_options = options;
    m_checked = checked;
    m_results.assign(static_cast<size_t>(files.size()), FileFindings());
    m_doneWhenTaken = -1;
    m_running = true;
    // As the cleaning does: a few files go to every worker rather than all to one.
    const int capacity = std::max(1, m_runner.Capacity());
    const int perCommand =
        std::clamp((static_cast<int>(files.size()) + capacity - 1) / capacity, 1, kFilesPerCommand);
    m_stopped = false;
    std::vector<int> chunk;
    for (int i = 0; i < files.size(); ++i) {
        m_results[static_cast<size_t>(i)].path = files.at(i);
        // A FIFO would make ExifTool wait for a writer, and a device holds no image: neither is
        // read, and neither is called missing.
        if (Platform::IsSpecialFile(files.at(i))) {
            m_results[static_cast<size_t>(i)].error =
                tr("it is not a regular file (a FIFO, a device or a socket)");
            continue;
        }
        chunk.push_back(i);
        if (static_cast<int>(chunk.size()) == perCommand) {
            Submit(chunk, 0);
            chunk.clear();
        }
    }
    if (!chunk.empty())
        Submit(chunk, 0);
    if (m_sent.isEmpty()) {
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                FinishIfDone();
        });
    }
}

void WhatIsLeftCheck::Submit(const std::vector<int>& files, int attempt)
{
    ExifToolCommand command;
    for (int i : files) {
        const QString& path = m_results[static_cast<size_t>(i)].path;
        command.files << path;
        command.fileBytes.push_back(QFileInfo(path).size());
    }
    // The progress lines (on the error output, beside the JSON) count the files as they are read.
    command.arguments =
        WhatIsLeftReadArguments(command.files) + QStringList{QStringLiteral("-progress")} + command.files;
    m_sent.insert(m_runner.Submit(command), Sent{files, attempt});
}

std::vector<FileFindings> WhatIsLeftCheck::TakeResults()
{
    m_doneWhenTaken = FilesDone();
    return std::move(m_results);
}

int WhatIsLeftCheck::FilesDone() const
{
    if (m_doneWhenTaken >= 0)
        return m_doneWhenTaken;
    qsizetype waiting = 0;
    for (const Sent& sent : m_sent)
        waiting += static_cast<qsizetype>(sent.files.size()) - std::max(0, sent.started - 1);
    // Only a stop leaves files unread.
    const auto notReached = m_stopped
                                ? std::count_if(m_results.begin(), m_results.end(),
                                                [](const FileFindings& file) { return file.notReached; })
                                : 0;
    return static_cast<int>(static_cast<qsizetype>(m_results.size()) - waiting - notReached);
}

void WhatIsLeftCheck::Stop()
{
    if (!m_running || m_stopped)
        return;
    m_stopped = true;
    // The runner answers the commands it had not handed out yet at once, as not sent.
    m_runner.CancelPending();
}

void WhatIsLeftCheck::OnFinished(int id, const ExifToolReply& reply)
{
    const auto found = m_sent.find(id);
    if (found == m_sent.end())
        return;
    const Sent sent = found.value();
    m_sent.erase(found);
    ReadReply(sent, reply);
    FinishIfDone();
}

void WhatIsLeftCheck::ReadReply(const Sent& sent, const ExifToolReply& reply)
{
    using Ending = ExifToolReply::Ending;
    if (m_stopped && reply.ending == Ending::NotSent) {
        for (int i : sent.files)
            m_results[static_cast<size_t>(i)].notReached = true;
        return;
    }
    QString failure;
    if (reply.ending == Ending::Completed) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(reply.output.toUtf8(), &parseError);
        // No output at all: ExifTool could read none of the files, and said why on its error output.
        if (document.isArray() || reply.output.trimmed().isEmpty()) {
            QStringList names;
            for (int i : sent.files)
                names << m_results[static_cast<size_t>(i)].path;
            const std::vector<std::optional<QJsonObject>> entries = EntriesOfFiles(document.array(), names);
            QSet<int> read;
            for (size_t k = 0; k < entries.size(); ++k) {
                if (!entries[k])
                    continue;
                const QJsonObject& tags = *entries[k];
                const int index = sent.files[k];
                read.insert(index);
                FileFindings& result = m_results[static_cast<size_t>(index)];
                const QString error = tags.value(QStringLiteral("ExifTool:Error")).toString();
                if (!error.isEmpty()) {
                    result.error = PlainReason(error, result.path);
                    continue;
                }
                result.tagCount = TagCount(tags);
                result.findings =
                    FindingsFor(WithJpegTrailer(tags, result.path), Platform::ExtendedAttributes(result.path),
                                m_options, m_checked, m_exifToolVersion);
            }
            const QHash<QString, QString> messages = ErrorMessagesByFile(reply.errors, names);
            for (int i : sent.files) {
                FileFindings& result = m_results[static_cast<size_t>(i)];
                if (read.contains(i))
                    continue;
                const QString message = messages.value(result.path);
                result.error = message.isEmpty() ? tr("ExifTool gave no information about this file")
                                                 : PlainReason(message, result.path);
            }
            return;
        }
        failure = tr("ExifTool's answer could not be read (%1)").arg(parseError.errorString());
    } else if (reply.ending == Ending::Crashed) {
        failure = tr("ExifTool ended abnormally while reading this file");
    } else if (reply.ending == Ending::Stalled) {
        failure = tr("ExifTool made no progress on this file for too long and was stopped");
    } else if (reply.ending == Ending::NotStarted) {
        failure = tr("ExifTool could not be started (%1)").arg(reply.failureText);
    } else {
        failure = tr("The check was not sent to ExifTool (%1)").arg(reply.failureText);
    }
    // One file can bring ExifTool down; the others of its command deserve their own try.
    const bool retry = reply.ending == Ending::Completed || reply.ending == Ending::Crashed ||
                       reply.ending == Ending::Stalled;
    if (retry && sent.attempt == 0 && sent.files.size() > 1 && !m_stopped) {
        for (int i : sent.files)
            Submit({i}, 1);
        return;
    }
    for (int i : sent.files)
        m_results[static_cast<size_t>(i)].error = failure;
}

std::vector<std::optional<QJsonObject>> EntriesOfFiles(const QJsonArray& entries, const QStringList& files)
{
    QMultiHash<QString, size_t> byName;
    for (qsizetype i = 0; i < files.size(); ++i)
        byName.insert(SourceName(files.at(i)), static_cast<size_t>(i));
    std::vector<std::optional<QJsonObject>> matched(static_cast<size_t>(files.size()));
    for (const QJsonValue& entry : entries) {
        const QJsonObject tags = entry.toObject();
        const QString name = SourceName(tags.value(QStringLiteral("SourceFile")).toString());
        for (auto it = byName.find(name); it != byName.end() && it.key() == name; ++it) {
            if (!matched[it.value()]) {
                matched[it.value()] = tags;
                break;
            }
        }
    }
    return matched;
}

void WhatIsLeftCheck::FinishIfDone()
{
    if (!m_running || !m_sent.isEmpty())
        return;
    m_running = false;
    emit Finished();
}
