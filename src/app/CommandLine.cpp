#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kAutoPrefix = QStringLiteral("-auto ");

QString Normalised(const QString& commandLine)
{
    QString text = commandLine.trimmed();
    text.remove(QLatin1Char('"'));
    return text;
}

} // namespace

QString CommandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

CommandLineRequest ParseCommandLine(const QString& commandLine)
{
    CommandLineRequest request;
    const QString text = Normalised(commandLine);
    if (text.isEmpty())
        return request;

    if (text.startsWith(kAutoPrefix)) {
        QString folder = text.mid(kAutoPrefix.size());
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
            folder += QDir::separator();
        if (QFileInfo(folder).isDir()) {
            request.kind = CommandLineRequest::Kind::AutoRun;
            request.folder = folder;
        }
        return request;
    }

    if (QFileInfo(text).isDir()) {
        request.kind = CommandLineRequest::Kind::AddFolder;
        request.folder = text;
    }
    return request;
}

bool AsksForAutoRun(const QStringList& arguments)
{
    return Normalised(CommandLineText(arguments)).startsWith(kAutoPrefix);
}

bool ShouldWarnAboutFontSize(bool windows7OrLater, const QString& sansSerifFontFile, int dotsPerInch,
                             bool bFontSizeWarningShown)
{
    if (!windows7OrLater || bFontSizeWarningShown)
        return false;
    return sansSerifFontFile.left(11).toUpper() == QLatin1String("SSERIFF.FON") && dotsPerInch == 96;
}
