#pragma once

#include "engine/WhatIsLeft.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Where pelaro-cli's texts go: results on standard output, messages, progress and the summary
// on standard error, each line written and flushed at once so the two streams interleave in
// the order things happened.
namespace CliOutput {

// One line of results on standard output.
void Out(const QString& line);

// Text on standard output exactly as given (no line end added).
void OutRaw(const QByteArray& bytes);

// One message line on standard error, after "pelaro-cli: ".
void Message(const QString& line);

// One JSON Lines record on standard output: the object on a single line, in UTF-8.
void Json(const QJsonObject& object);

// The findings of a what-is-left check as JSON objects (group, tag, value, kind, keptByChoice,
// why), in their order.
QJsonArray FindingsJson(const std::vector<Finding>& findings);

// A text as a JSON value: null when empty, so "no error" reads as null.
QJsonValue TextOrNull(const QString& text);

// A progress bar redrawn in place on standard error; does nothing unless switched on (a
// terminal, and --quiet not given).
class ProgressLine
{
public:
    explicit ProgressLine(bool enabled);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // The text after the bar (the run's status line); an empty text keeps the last one.
    void SetStatus(const QString& text);
    // How far the run is: done of total files (total 0: not known yet).
    void SetCount(int done, int total);
    // Removes the bar, so the next message starts on a clean line.
    void Clear();

private:
    void Draw();

    bool m_enabled = false;
    bool m_drawn = false;
    int m_done = 0;
    int m_total = 0;
    QString m_status;
};

} // namespace CliOutput
