#include "wizard/frmReport.h"

#include "engine/ConsoleRunner.h"
#include "window/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QFont ReportFont()
{
    // Consolas where the system has it, the system's fixed font otherwise.
    if (QFontDatabase::families().contains(QStringLiteral("Consolas"))) {
        QFont consolas(QStringLiteral("Consolas"));
        consolas.setPointSizeF(9.75);
        return consolas;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

} // namespace

frmReport::frmReport(const QString& output, QWidget* parent)
    : QDialog(parent), m_txtReport(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Metadata Viewer"));
    m_txtReport->setObjectName(QStringLiteral("txtReport"));
    m_txtReport->setReadOnly(true);
    m_txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtReport->setFont(ReportFont());
    m_txtReport->setPlainText(ReportText(output));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtReport);
    resize(745, 593);
}

QString frmReport::ReportText(const QString& output)
{
    // ExifTool ends lines with LF here and CR LF on Windows.
    const qsizetype lineEnd = output.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return output;
    return output.mid(lineEnd + 1);
}

frmReport* ShowMetadataViewer(QWidget* parent, const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString exifTool = FindExifTool();
    ConsoleResult result;
    if (!exifTool.isEmpty())
        // Absolute, so a name that starts with "-" is never read as an option.
        result =
            RunConsoleCommand(exifTool, {QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-s"),
                                         QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())});
    QApplication::restoreOverrideCursor();

    if (exifTool.isEmpty() || result.status != 0) {
        Prompts().Message(parent, QStringLiteral("There was an error reading the file..."),
                          IPrompt::Icon::Warning);
        return nullptr;
    }
    auto* viewer = new frmReport(result.sConsoleOutput, parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // Modal without a nested event loop: the main window stays disabled until it is closed.
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->show();
    return viewer;
}
