#pragma once

#include "engine/ResetDateFields.h"

#include <QString>

class QWidget;

// The date-change dialog behind the "(change)" link: one date and time editor through the
// prompt interface, limited to 1980-01-01 00:00:00 to 2100-12-31 23:59:59, opened at the date
// the fields hold (the first possible one when they hold none). Cancel keeps the fields.
// Returns the reset-date text for lblResetDateTo.
QString ChangeResetDate(QWidget* parent, ResetDateFields& fields);

// The fields as "yyyy-mm-dd HH:MM:SS" (1980, 1, 1, 0, 0, 0 gives "1980-01-01 00:00:00").
// Fields that are whole numbers are zero-padded; any other text is shown as typed, so a
// date that is no calendar date (31 February) still reads as the user entered it.
QString ResetDateText(const ResetDateFields& fields);

// True when text is a number in decimal notation (sign, fraction, exponent and blanks around
// it allowed) within [low, high].
bool IsNumberInRange(const QString& text, double low, double high);
