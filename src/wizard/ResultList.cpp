#include "wizard/ResultList.h"

#include "engine/CleaningRun.h"
#include "window/Icons.h"
#include "wizard/FileAdding.h"
#include "wizard/TrailingTextDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

namespace {

QString PictureFor(FileVerdict verdict)
{
    switch (verdict) {
    case FileVerdict::Clean:
        return QStringLiteral("result-clean");
    case FileVerdict::NotRemoved:
        return QStringLiteral("warning");
    case FileVerdict::Failed:
    case FileVerdict::Skipped:
        return QStringLiteral("result-failed");
    case FileVerdict::NotCleaned:
    case FileVerdict::Declined:
        return QStringLiteral("result-not-cleaned");
    case FileVerdict::Unchecked:
    case FileVerdict::KeptByChoice:
        return QStringLiteral("info");
    case FileVerdict::Duplicate:
        break;
    }
    return QStringLiteral("image-file");
}

// "24 → 2 tags": what the file held before and what its cleaned file holds; only the number
// that is known when the other is not; nothing when neither is.
QString CountsText(const FileResult& file)
{
    if (file.tagsBefore >= 0 && file.tagsAfter >= 0)
        return QCoreApplication::translate("ResultList", "%1 → %2 tags")
            .arg(file.tagsBefore)
            .arg(file.tagsAfter);
    if (file.tagsBefore >= 0)
        return QCoreApplication::translate("ResultList", "tags before: %1").arg(file.tagsBefore);
    if (file.tagsAfter >= 0)
        return QCoreApplication::translate("ResultList", "tags left: %1").arg(file.tagsAfter);
    return QString();
}

QString Absolute(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

namespace ResultList {

QString ShownPath(const FileResult& file)
{
    return file.outcome == FileOutcome::Cleaned ? file.output : file.listed;
}

QString Note(const FileResult& file)
{
    const FileVerdict verdict = VerdictOf(file);
    QStringList lines;
    lines << QCoreApplication::translate("ResultList", "This run: %1").arg(VerdictText(verdict));
    if (!file.reason.isEmpty())
        lines << file.reason;
    if (file.checked) {
        const QStringList findings = FindingLines(file.findings);
        if (findings.isEmpty())
            lines << QCoreApplication::translate("ResultList", "The check found nothing identifying.");
        for (const QString& line : findings)
            lines << QStringLiteral("    ") + line;
    }
    return lines.join(QLatin1Char('\n'));
}

QHash<QString, QString> Notes(const CleanResult& result)
{
    QHash<QString, QString> notes;
    for (const FileResult& file : result.files) {
        // A second listing of a file says less than its first.
        if (file.outcome != FileOutcome::Duplicate && !ShownPath(file).isEmpty())
            notes.insert(Absolute(ShownPath(file)), Note(file));
    }
    return notes;
}

QHash<QString, Platform::FileIdentity> Written(const CleanResult& result)
{
    QHash<QString, Platform::FileIdentity> written;
    for (const FileResult& file : result.files) {
        if (file.outcome == FileOutcome::Cleaned)
            written.insert(Absolute(file.output), file.written);
    }
    return written;
}

void Fill(QListWidget& list, const CleanResult& result)
{
    list.clear();
    std::vector<size_t> order(result.files.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // What needs a look comes first; within a kind the list order stays.
    std::stable_sort(order.begin(), order.end(), [&result](size_t a, size_t b) {
        return static_cast<int>(VerdictOf(result.files[a])) < static_cast<int>(VerdictOf(result.files[b]));
    });
    QStringList paths;
    for (size_t i : order)
        paths << ShownPath(result.files[i]);
    // Files of one name from several folders are told apart by their folders.
    const QStringList names = FileAdding::DistinctNames(paths);
    list.setUpdatesEnabled(false);
    for (size_t n = 0; n < order.size(); ++n) {
        const FileResult& file = result.files[order[n]];
        const FileVerdict verdict = VerdictOf(file);
        const QString text = QStringLiteral("%1 \u2013 %2").arg(names.at(int(n)), VerdictText(verdict));
        auto* item = new QListWidgetItem(Icons::Picture(PictureFor(verdict)), text, &list);
        item->setData(TrailingTextDelegate::kTextRole, CountsText(file));
        item->setData(kPathRole, paths.at(int(n)));
        item->setData(kVerdictRole, static_cast<int>(verdict));
        // Only a cleaned copy is taken on from the list (dragged out, copied); a file the run did
        // not clean, and a second listing of one it did, stay behind.
        if (file.outcome != FileOutcome::Cleaned)
            item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
        else
            item->setData(kWrittenRole, QVariant::fromValue(file.written));
        // The whole row, which the list may show cut short, with where the file is and why.
        QString tip = text + QLatin1Char('\n') + QDir::toNativeSeparators(paths.at(int(n)));
        if (!file.reason.isEmpty())
            tip += QLatin1Char('\n') + file.reason;
        item->setToolTip(tip);
    }
    list.setUpdatesEnabled(true);
}

} // namespace ResultList
