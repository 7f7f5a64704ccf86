#include "wizard/frmReport.h"

#include <QFileInfo>
#include <QPlainTextEdit>

frmReport::frmReport(const QString& path, const QString& output, QWidget* parent, const QString& note)
    // The title names the file, so viewers of an original and its cleaned copy can be told
    // apart side by side.
    : TextViewer(tr("Metadata Viewer - %1").arg(QFileInfo(path).fileName()),
                 note.isEmpty() ? ReportText(output) : note + QStringLiteral("\n\n") + ReportText(output),
                 parent)
{
    setObjectName(QStringLiteral("frmReport"));
    Text()->setObjectName(QStringLiteral("txtReport"));
}

QString frmReport::ReportText(const QString& output)
{
    // ExifTool ends lines with LF here and CR LF on Windows.
    const qsizetype lineEnd = output.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return WithReadableBinaryData(output);
    return WithReadableBinaryData(output.mid(lineEnd + 1));
}
