#include "settings/SettingsStore.h"

#include "platform/Platform.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

namespace {

bool g_portableDecided = false;
bool bPortableMode = false;

const QString kIniName = QStringLiteral("settings.ini");

// The store's file must exist before it is read, as the first read of a portable start
// creates it; a read-only file is made writable so the later save can replace it.
bool EnsureIniFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    file.close();
    const QFile::Permissions permissions = file.permissions();
    if (!(permissions & QFile::WriteOwner))
        file.setPermissions(permissions | QFile::WriteOwner | QFile::WriteUser);
    return true;
}

// Lines as the reader sees them: a line ends at CR LF or at a lone CR; a lone LF belongs to
// the line.
QStringList SplitIniLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (text.at(i) == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            if (i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

bool ReadIniText(const QString& filePath, QString& text)
{
    if (!EnsureIniFile(filePath))
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return file.error() == QFileDevice::NoError;
}

bool IsSectionHeaderLine(const QString& line)
{
    return line.startsWith(QLatin1Char('['));
}

bool IsControl(QChar c)
{
    return c.unicode() <= 13;
}

} // namespace

void InitPortableMode(const QString& programFolder)
{
    if (g_portableDecided)
        return;
    const QFileInfo marker(QDir(programFolder).filePath(QStringLiteral("PORTABLE")));
    bPortableMode = marker.exists() && !marker.isDir();
    g_portableDecided = true;
}

void InitPortableMode()
{
    InitPortableMode(Platform::ProgramFolder());
}

bool IsPortableMode()
{
    return bPortableMode;
}

void ResetPortableModeForTesting()
{
    g_portableDecided = false;
    bPortableMode = false;
}

QString PortableSettingsFile()
{
    return QDir(Platform::ProgramFolder()).filePath(kIniName);
}

std::optional<QString> ReadSetting(const QString& appName, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    if (bPortableMode)
        return ReadIniValue(PortableSettingsFile(), section, key, defaultValue);

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, appName, section);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

bool WriteSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    if (bPortableMode)
        return WriteIniValue(PortableSettingsFile(), section, key, value);

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, appName, section);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QString> ReadIniValue(const QString& filePath, const QString& section, const QString& key,
                                    const QString& defaultValue)
{
    QString text;
    if (!ReadIniText(filePath, text))
        return std::nullopt;

    const QString header = QLatin1Char('[') + section.toLower() + QLatin1Char(']');
    const QString prefix = key.toLower() + QLatin1Char('=');
    bool inSection = false;
    for (const QString& line : SplitIniLines(text)) {
        const QString lower = line.toLower();
        if (IsSectionHeaderLine(line)) {
            inSection = lower == header;
            continue;
        }
        if (inSection && lower.startsWith(prefix))
            return line.mid(key.size() + 1);
    }
    return defaultValue;
}

bool WriteIniValue(const QString& filePath, const QString& section, const QString& key, const QString& value)
{
    if (key.isEmpty() || HoldsLineBreak(key) || HoldsLineBreak(value) || HoldsLineBreak(section) ||
        key.contains(QLatin1Char('=')) || IsSectionHeaderLine(key))
        return false;

    QString text;
    if (!ReadIniText(filePath, text))
        return false;
    QStringList lines = SplitIniLines(text);

    const QString header = QLatin1Char('[') + section.toLower() + QLatin1Char(']');
    const QString prefix = key.toLower() + QLatin1Char('=');
    const QString keyLine = key + QLatin1Char('=') + value;

    qsizetype headerLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsSectionHeaderLine(lines.at(i)) && lines.at(i).toLower() == header) {
            headerLine = i;
            break;
        }
    }

    if (headerLine >= 0) {
        qsizetype found = -1;
        for (qsizetype i = headerLine + 1; i < lines.size() && !IsSectionHeaderLine(lines.at(i)); ++i) {
            if (lines.at(i).toLower().startsWith(prefix)) {
                found = i;
                break;
            }
        }
        if (found >= 0)
            lines[found] = keyLine;
        else
            lines.insert(headerLine + 1, keyLine);
    } else {
        lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(keyLine);
    }

    // Tidy: at most one blank line in a row, and no blank or control characters at either
    // end of the file.
    QString result = lines.join(QStringLiteral("\r\n"));
    const QString three = QStringLiteral("\r\n\r\n\r\n");
    const QString two = QStringLiteral("\r\n\r\n");
    while (result.contains(three))
        result.replace(three, two);
    while (!result.isEmpty() && IsControl(result.back()))
        result.chop(1);
    while (!result.isEmpty() && IsControl(result.front()))
        result.remove(0, 1);
    result += QStringLiteral("\r\n");

    // Written to a temporary file beside it and renamed over it, so a crash or a full disk
    // leaves either the old file or the new one.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(result.toUtf8());
    return file.commit();
}
