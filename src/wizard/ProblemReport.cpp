/*
 * Builds the plain text of the problem log: failed files, then skipped files, each as an indented
 * listed path with its reason indented further on the next line, then the run's log decoded from
 * UTF-8 with CRLF turned into LF.
 */
#include "wizard/ProblemReport.h"

#include "engine/CleaningRun.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The heading is written only when some file has this outcome, followed by its lines and a blank
// line; e.g. two failed files give the heading, four lines and a blank line.
void AddFiles(QString& text, const CleanResult& result, FileOutcome outcome, const QString& heading)
{
    QString lines;
    for (const FileResult& file : result.files) {
        if (file.outcome != outcome)
            continue;
        lines += QStringLiteral("  ") + QDir::toNativeSeparators(file.listed) + QLatin1Char('\n');
        lines += QStringLiteral("      ") + file.reason + QLatin1Char('\n');
    }
    if (!lines.isEmpty())
        text += heading + QLatin1Char('\n') + lines + QLatin1Char('\n');
}

} // namespace

QString ProblemReport(const CleanResult* result, const std::optional<QByteArray>& log)
{
    QString text;
    // Without a result both file lists are left out, but the log section is always appended.
    if (result) {
        AddFiles(text, *result, FileOutcome::Failed,
                 QCoreApplication::translate("ProblemReport", "Files that could not be cleaned:"));
        AddFiles(text, *result, FileOutcome::Skipped,
                 QCoreApplication::translate("ProblemReport", "Files that were left out:"));
    }
    text += QCoreApplication::translate("ProblemReport", "The log of the run:\n");
    if (!log)
        text += QCoreApplication::translate("ProblemReport",
                                            "(There is no log: the last run reported no problems.)\n");
    else
        text += QString::fromUtf8(*log).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
