#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct CleanResult;

// What the problem log window shows: each file of the last run that could not be cleaned, or
// was left out, with the reason in plain words, then the log itself as ExifTool and Pelaro
// wrote it (or why it cannot be shown).
QString ProblemReport(const CleanResult* result, const std::optional<QByteArray>& log);
