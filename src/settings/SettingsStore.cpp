#include "settings/SettingsStore.h"

#include "platform/FileOps.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {

bool g_portableDecided = false;
bool bPortableMode = false;

const QString kIniName = QStringLiteral("settings.ini");

// The store's file must exist before it is read, as the first read of a portable start
// creates it. An existing file is only read: nothing here changes its permissions, so a file
// that is read-only stays so.
bool EnsureIniFile(const QString& filePath)
{
    if (QFileInfo::exists(filePath))
        return true;
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(filePath);
    file.close();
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

bool IsSectionHeaderLine(const QString& line)
{
    return line.startsWith(QLatin1Char('['));
}

bool IsControl(QChar c)
{
    return c.unicode() <= 13;
}

} // namespace

bool IniFile::Load(const QString& filePath, bool* tooLarge)
{
    m_lines.clear();
    if (tooLarge)
        *tooLarge = false;
    if (!EnsureIniFile(filePath))
        return false;
    // A FIFO or a device would block the read (and so the window) for ever.
    if (Platform::IsSpecialFile(filePath))
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than allowed tells a file too large from one just large enough, also when
    // it grows while read.
    const QByteArray bytes = file.read(kMaxSettingsFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (bytes.size() > kMaxSettingsFileBytes) {
        if (tooLarge)
            *tooLarge = true;
        return false;
    }
    Parse(QString::fromUtf8(bytes));
    return true;
}

void IniFile::Parse(const QString& text)
{
    m_lines = SplitIniLines(text);
}

qsizetype IniFile::HeaderLine(const QString& section) const
{
    const QString header = QLatin1Char('[') + section.toLower() + QLatin1Char(']');
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (IsSectionHeaderLine(m_lines.at(i)) && m_lines.at(i).toLower() == header)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const
{
    const QString header = QLatin1Char('[') + section.toLower() + QLatin1Char(']');
    const QString prefix = key.toLower() + QLatin1Char('=');
    bool inSection = false;
    for (const QString& line : m_lines) {
        if (IsSectionHeaderLine(line)) {
            inSection = line.toLower() == header;
            continue;
        }
        if (inSection && line.toLower().startsWith(prefix))
            return line.mid(key.size() + 1);
    }
    return std::nullopt;
}

bool IniFile::Set(const QString& section, const QString& key, const QString& value)
{
    if (key.isEmpty() || HoldsLineBreak(key) || HoldsLineBreak(value) || HoldsLineBreak(section) ||
        key.contains(QLatin1Char('=')) || IsSectionHeaderLine(key))
        return false;

    const QString prefix = key.toLower() + QLatin1Char('=');
    const QString keyLine = key + QLatin1Char('=') + value;
    const qsizetype headerLine = HeaderLine(section);
    if (headerLine >= 0) {
        for (qsizetype i = headerLine + 1; i < m_lines.size() && !IsSectionHeaderLine(m_lines.at(i)); ++i) {
            if (m_lines.at(i).toLower().startsWith(prefix)) {
                m_lines[i] = keyLine;
                return true;
            }
        }
        m_lines.insert(headerLine + 1, keyLine);
    } else {
        m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(keyLine);
    }
    return true;
}

QString IniFile::Text() const
{
    // Tidy: at most one blank line in a row, and no blank lines at either end of the file. A
    // line of control characters only counts as blank; a line with text keeps all of it, so a
    // value that ends in a tab reads back as it was written.
    auto blank = [](const QString& line) { return std::all_of(line.begin(), line.end(), IsControl); };
    qsizetype first = 0;
    qsizetype last = m_lines.size();
    while (first < last && blank(m_lines.at(first)))
        ++first;
    while (last > first && blank(m_lines.at(last - 1)))
        --last;
    QString result = m_lines.mid(first, last - first).join(QStringLiteral("\r\n"));
    const QString three = QStringLiteral("\r\n\r\n\r\n");
    const QString two = QStringLiteral("\r\n\r\n");
    while (result.contains(three))
        result.replace(three, two);
    return result + QStringLiteral("\r\n");
}

bool IniFile::Save(const QString& filePath, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(filePath);
    // A file the user made read-only is read, never replaced.
    if (info.exists() && !info.isWritable())
        return fail(QCoreApplication::translate("Settings", "%1 is read-only")
                        .arg(QDir::toNativeSeparators(filePath)));
    // Written to a temporary file beside it and renamed over it only when every byte is on
    // disk, so a crash or a full disk leaves the old file as it was.
    // Unbuffered, so a write the disk refuses fails here: a buffered write would report every
    // byte taken, fail only in the flush inside commit(), and commit() would then still rename
    // the short file over the old one.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const QByteArray bytes = Text().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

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

QString SettingsFileTooLargeForReading(const QString& filePath)
{
    return QCoreApplication::translate("Settings",
                                       "%1 is larger than %2 KB, far more than Pelaro's settings take; "
                                       "it was not read, and the default settings are used.")
        .arg(QDir::toNativeSeparators(filePath))
        .arg(kMaxSettingsFileBytes / 1024);
}

QString SettingsFileTooLargeForWriting(const QString& filePath)
{
    return QCoreApplication::translate("Settings",
                                       "%1 is larger than %2 KB, far more than Pelaro's settings take; "
                                       "it is left as it is.")
        .arg(QDir::toNativeSeparators(filePath))
        .arg(kMaxSettingsFileBytes / 1024);
}

QString NativeStoreFile(const QString& appName, const QString& section)
{
    if (Platform::IsWindows())
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           appName + QLatin1Char('/') + section + QStringLiteral(".conf");
}

bool NativeStoreIsTooLarge(const QString& appName, const QString& section)
{
    const QString file = NativeStoreFile(appName, section);
    return !file.isEmpty() && QFileInfo(file).size() > kMaxSettingsFileBytes;
}

bool NativeStoreIsNoFile(const QString& appName, const QString& section)
{
    const QString file = NativeStoreFile(appName, section);
    return !file.isEmpty() && Platform::IsSpecialFile(file);
}

std::optional<QString> ReadSetting(const QString& appName, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    if (bPortableMode)
        return ReadIniValue(PortableSettingsFile(), section, key, defaultValue);

    if (NativeStoreIsNoFile(appName, section) || NativeStoreIsTooLarge(appName, section))
        return std::nullopt;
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

    if (NativeStoreIsNoFile(appName, section) || NativeStoreIsTooLarge(appName, section))
        return false;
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
    IniFile file;
    if (!file.Load(filePath))
        return std::nullopt;
    return file.Value(section, key).value_or(defaultValue);
}

bool WriteIniValue(const QString& filePath, const QString& section, const QString& key, const QString& value)
{
    IniFile file;
    return file.Load(filePath) && file.Set(section, key, value) && file.Save(filePath);
}
