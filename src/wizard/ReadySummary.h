#pragma once

#include "settings/SettingsRecord.h"

#include <QString>

// What pressing Start will do, in a few plain lines for the ready page: how many files, where
// the cleaned files go (in overwrite mode, plainly that the originals will be replaced), what
// is removed, and the date and failure rules when they are on.
QString ReadySummary(int files, const SettingsRecord& settings);
