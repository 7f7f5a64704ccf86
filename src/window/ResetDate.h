#pragma once

#include "engine/ResetDateFields.h"

#include <QString>

class QWidget;

// The date-change dialog behind the "(change)" link: six input boxes through the prompt
// interface, one per field. Cancel or an empty answer keeps a field, an invalid one is
// reported and keeps it too, and the next question is asked in every case. Returns the
// reset-date text for lblResetDateTo.
QString ChangeResetDate(QWidget* parent, ResetDateFields& fields);

// The fields as "yyyy-mm-dd HH:MM:SS" (1980, 1, 1, 0, 0, 0 gives "1980-01-01 00:00:00").
// Fields that are whole numbers are zero-padded; any other text is shown as typed, so a
// date that is no calendar date (31 February) still reads as the user entered it.
QString ResetDateText(const ResetDateFields& fields);

// True when text is a number in decimal notation (sign, fraction, exponent and blanks around
// it allowed) within [low, high].
bool IsNumberInRange(const QString& text, double low, double high);
