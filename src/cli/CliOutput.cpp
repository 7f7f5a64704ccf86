#include "cli/CliOutput.h"

#include <QJsonDocument>

#include <algorithm>
#include <cstdio>

namespace CliOutput {

namespace {

// Text goes out as UTF-8 on every system (Platform::Utf8Console makes a Windows console show it),
// as file names and JSON do: a Windows code page cannot hold every name.
void Write(FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void Out(const QString& line)
{
    Write(stdout, (line + QLatin1Char('\n')).toUtf8());
}

void OutRaw(const QByteArray& bytes)
{
    Write(stdout, bytes);
}

void Message(const QString& line)
{
    Write(stderr, (QStringLiteral("pelaro-cli: ") + line + QLatin1Char('\n')).toUtf8());
}

void Json(const QJsonObject& object)
{
    // JSON is UTF-8 whatever the locale says.
    Write(stdout, QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}

QJsonArray FindingsJson(const std::vector<Finding>& findings)
{
    QJsonArray array;
    for (const Finding& finding : findings) {
        array.append(QJsonObject{
            {QStringLiteral("group"), finding.group},
            {QStringLiteral("tag"), finding.tag},
            {QStringLiteral("value"), finding.value},
            {QStringLiteral("kind"), finding.kind},
            {QStringLiteral("keptByChoice"), finding.keptByChoice},
            {QStringLiteral("why"), finding.why},
        });
    }
    return array;
}

QJsonValue TextOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

ProgressLine::ProgressLine(bool enabled) : m_enabled(enabled) {}

ProgressLine::~ProgressLine()
{
    Clear();
}

void ProgressLine::SetStatus(const QString& text)
{
    if (text.isEmpty() || text == m_status)
        return;
    m_status = text;
    Draw();
}

void ProgressLine::SetCount(int done, int total)
{
    if (m_drawn && done == m_done && total == m_total)
        return;
    m_done = std::max(0, done);
    m_total = std::max(0, total);
    Draw();
}

void ProgressLine::Clear()
{
    if (!m_drawn)
        return;
    // Back to the line's start and erase it.
    Write(stderr, "\r\x1b[K");
    m_drawn = false;
}

void ProgressLine::Draw()
{
    if (!m_enabled)
        return;
    constexpr int kWidth = 30;
    const int percent =
        m_total > 0 ? static_cast<int>(static_cast<qint64>(std::min(m_done, m_total)) * 100 / m_total) : 0;
    const int filled = percent * kWidth / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(kWidth - filled, QLatin1Char('-'));
    // The files as a count once the run knows them: "[###---]  40% 812/2048 Cleaning images...".
    const QString count = m_total > 0 ? QStringLiteral(" %1/%2").arg(m_done).arg(m_total) : QString();
    const QString line = QStringLiteral("\r[%1] %2%%3 %4").arg(bar).arg(percent, 3).arg(count, m_status);
    Write(stderr, line.toUtf8() + "\x1b[K");
    m_drawn = true;
}

} // namespace CliOutput
