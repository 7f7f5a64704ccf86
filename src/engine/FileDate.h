#pragma once

#include "engine/CleanOptions.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The new date for one file: the fixed date of the options (optDate 0) or a fresh random
// date (optDate 1), as a local date and time. Empty when the fixed date is no calendar date
// or not a number.
std::optional<QDateTime> PickFileDate(const CleanOptions& options);

// A random local date between 1980-01-01 00:00:00 and 2010-12-28 23:59:59.
QDateTime RandomFileDate();

// Local date and time to UTC with the offset in force now (not the one at that date).
QDateTime LocalToUtcWithCurrentOffset(const QDate& date, const QTime& time);

// Gives the file the picked date as its modified and accessed time (and created time where
// the system has one). A read-only file stays read-only. False, with nothing changed, when
// the file is missing, the date is invalid or the times cannot be set.
bool SetFileDate(const QString& path, const CleanOptions& options);
