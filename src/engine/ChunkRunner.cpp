#include "engine/ChunkRunner.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

ExifToolChunkRunner::ExifToolChunkRunner(QString exifTool, QString tempFolder, std::function<void()> idle)
    : m_exifTool(std::move(exifTool)), m_tempFolder(std::move(tempFolder)), m_idle(std::move(idle))
{
}

QStringList ExifToolChunkRunner::Arguments(const QString& argumentFile)
{
    // The argument file is UTF-8.
    QStringList arguments = Platform::ExifToolCharsetArguments();
    arguments << QStringLiteral("-@") << argumentFile;
    return arguments;
}

bool ExifToolChunkRunner::RunChunks(const std::vector<QString>& texts,
                                    const std::function<void(int, const ConsoleResult&)>& done)
{
    ConsoleOptions options;
    options.idle = m_idle;
    for (size_t i = 0; i < texts.size(); ++i) {
        // QTemporaryFile creates the file exclusively with owner-only access, so a file or
        // link that someone else planted under a guessed name is never written through.
        QTemporaryFile argumentFile(QDir(m_tempFolder).filePath(QStringLiteral("pelaro_args_XXXXXX.txt")));
        if (!argumentFile.open())
            return false;
        const QByteArray bytes = (texts[i] + QStringLiteral("\r\n")).toUtf8();
        if (argumentFile.write(bytes) != bytes.size() || !argumentFile.flush())
            return false;
        argumentFile.close();
        const ConsoleResult result = RunConsoleCommand(
            m_exifTool, Arguments(QDir::toNativeSeparators(argumentFile.fileName())), options);
        argumentFile.remove();
        done(static_cast<int>(i), result);
    }
    return true;
}
