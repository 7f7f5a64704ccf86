#include "engine/ExifToolStream.h"

#include <QByteArrayView>

namespace {

// The value of a run of decimal digits, or -1 when the text is anything else.
int Digits(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

void ExifToolStream::Reset(const QByteArray& marker, bool markerHasValue)
{
    m_data.clear();
    m_marker = marker;
    m_markerHasValue = markerHasValue;
    m_lineStart = 0;
    m_markerAt = -1;
    m_markerValue = -1;
    m_filesStarted = 0;
}

void ExifToolStream::Append(const QByteArray& data)
{
    // Only the bytes that arrived can end a line, so every byte is looked at once however
    // finely the stream is cut.
    qsizetype from = m_data.size();
    m_data += data;
    while (m_markerAt < 0) {
        const qsizetype end = m_data.indexOf('\n', from);
        if (end < 0)
            break;
        ReadLine(m_lineStart, end);
        m_lineStart = end + 1;
        from = end + 1;
    }
}

void ExifToolStream::ReadLine(qsizetype start, qsizetype end)
{
    QByteArrayView line(m_data.constData() + start, end - start);
    if (line.endsWith('\r'))
        line.chop(1);

    if (!m_marker.isEmpty() && line.startsWith(m_marker)) {
        if (!m_markerHasValue && line.size() == m_marker.size()) {
            m_markerAt = start;
            return;
        }
        if (m_markerHasValue && line.endsWith('}')) {
            const int value = Digits(line.sliced(m_marker.size(), line.size() - m_marker.size() - 1));
            if (value >= 0) {
                m_markerAt = start;
                m_markerValue = value;
                return;
            }
        }
    }

    // "======== /path/name.jpg [2/5]"; the count is the last bracket, so a name that holds
    // brackets of its own does not matter.
    if (!(line.startsWith("======== ") || line.startsWith("-------- ")) || !line.endsWith(']'))
        return;
    const qsizetype open = line.lastIndexOf(" [");
    if (open < 0)
        return;
    const QByteArrayView count = line.sliced(open + 2, line.size() - open - 3);
    const qsizetype slash = count.indexOf('/');
    if (slash <= 0)
        return;
    const int started = Digits(count.first(slash));
    const int total = Digits(count.sliced(slash + 1));
    if (started > 0 && total >= started && started > m_filesStarted)
        m_filesStarted = started;
}

QByteArray ExifToolStream::Text() const
{
    if (m_markerAt < 0)
        return m_data;
    // Drop the line end that was asked for in front of the marker.
    qsizetype end = m_markerAt;
    if (end > 0 && m_data.at(end - 1) == '\n')
        --end;
    if (end > 0 && m_data.at(end - 1) == '\r')
        --end;
    return m_data.left(end);
}
