#include "engine/ExifToolCommand.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// ExifTool's argument reader drops leading white space and reads a dash or a minus sign (U+2212)
// in front of an option name.
QString OptionName(const QString& argument)
{
    qsizetype start = 0;
    while (start < argument.size() && argument.at(start).isSpace())
        ++start;
    if (start < argument.size() &&
        (argument.at(start) == QLatin1Char('-') || argument.at(start) == QChar(0x2212)))
        return argument.mid(start + 1).toLower();
    return QString();
}

} // namespace

QString ExifToolRefusal(const ExifToolCommand& command)
{
    // -execute ends the command early, -stay_open ends the session, -@ reads more arguments from
    // a file (which may hold either), and -common_args would carry over into later commands.
    static const QRegularExpression protocolOption(QStringLiteral("^(execute\\d*|stay_open|@|common_args)$"));
    for (qsizetype i = 0; i < command.arguments.size(); ++i) {
        const QString& argument = command.arguments.at(i);
        if (argument.contains(QLatin1Char('\n')) || argument.contains(QLatin1Char('\r')))
            return QCoreApplication::translate("ExifToolCommand",
                                               "Not sent to ExifTool: argument %1 holds a line break.")
                .arg(i + 1);
        const QString option = OptionName(argument);
        if (!option.isEmpty() && protocolOption.match(option).hasMatch())
            return QCoreApplication::translate(
                       "ExifToolCommand",
                       "Not sent to ExifTool: argument %1 (%2) would change how the commands "
                       "are separated.")
                .arg(i + 1)
                .arg(argument);
    }
    return QString();
}

bool ExifToolHasProgressLines(const QStringList& arguments)
{
    // "-progress:TITLE" only sets a window title; the lines come with the plain form.
    static const QRegularExpression progress(QStringLiteral("^progress\\d*$"));
    return std::any_of(arguments.cbegin(), arguments.cend(), [](const QString& argument) {
        return progress.match(OptionName(argument)).hasMatch();
    });
}

qint64 ExifToolStallLimitMs(const ExifToolCommand& command, bool progressLines, int filesStarted,
                            const ExifToolSetup& setup)
{
    const qint64 base = std::max(0, setup.stallBaseMs);
    const qint64 rate = std::max(0, setup.stallMsPerMegabyte);
    qint64 bytes = 0;
    if (command.files.isEmpty()) {
        bytes = 0;
    } else if (progressLines) {
        // Until the first line arrives ExifTool has not opened any file yet.
        const qsizetype inHand = filesStarted - 1;
        if (inHand >= 0 && inHand < static_cast<qsizetype>(command.fileBytes.size()))
            bytes = command.fileBytes.at(static_cast<size_t>(inHand));
    } else {
        for (const qint64 size : command.fileBytes)
            bytes += std::max<qint64>(0, size);
    }
    return base + std::max<qint64>(0, bytes) / 1000 * rate / 1000;
}

ExifToolCommand ExifToolVersionQuestion()
{
    ExifToolCommand command;
    command.arguments << QStringLiteral("-ver");
    return command;
}

bool ReadExifToolVersion(const ExifToolReply& reply, QString* version, QString* failure)
{
    if (failure)
        *failure = reply.failureText.isEmpty() ? reply.errors.trimmed() : reply.failureText;
    if (reply.ending != ExifToolReply::Ending::Completed || reply.status != 0)
        return false;
    if (version)
        *version = reply.output.trimmed();
    return true;
}
