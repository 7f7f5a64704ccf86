#pragma once

#include <QByteArray>

// One output stream of ExifTool during one command: collects the bytes as they arrive, counts
// the progress lines and finds the marker line that ends the command's part of the stream.
// Lines are only ever matched whole, so a file name that holds a marker or a progress count
// cannot be mistaken for one.
class ExifToolStream
{
public:
    // Starts over for a new command. marker is the whole line that ends the command's part,
    // e.g. "{ready7}"; with markerHasValue it is the head of a line that goes on with a whole
    // number and "}", e.g. "{done7:" for "{done7:1}". An empty marker expects none. The command
    // is expected to ask for a line end in front of the marker, so that the marker stands on a
    // line of its own even when the command's output does not end with one.
    void Reset(const QByteArray& marker = QByteArray(), bool markerHasValue = false);

    // Takes the next bytes of the stream.
    void Append(const QByteArray& data);

    bool MarkerSeen() const { return m_markerAt >= 0; }
    // The number in the marker line; -1 when there is none.
    int MarkerValue() const { return m_markerValue; }
    // The highest count i of the "======== FILE [i/n]" (or "-------- FILE ... [i/n]") lines seen.
    int FilesStarted() const { return m_filesStarted; }
    // The command's part of the stream: everything before the marker and its line end, or
    // everything so far while the marker has not come.
    QByteArray Text() const;

private:
    void ReadLine(qsizetype start, qsizetype end);

    QByteArray m_data;
    QByteArray m_marker;
    bool m_markerHasValue = false;
    qsizetype m_lineStart = 0;
    qsizetype m_markerAt = -1;
    int m_markerValue = -1;
    int m_filesStarted = 0;
};
