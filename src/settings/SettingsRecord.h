#pragma once

#include "platform/Categories.h"

#include <QString>

#include <optional>

// Everything Pelaro remembers between runs, as the program uses it. The members bear the names
// of the settings keys, which are also the names of the controls they feed; the initialisers
// are what a first run shows. How each member is stored and checked is the key table's matter
// (SettingsKeys.h).
struct SettingsRecord
{
    // Output page: 0 overwrite the original, 1 into txtOutput, 2 add txtPrefix, 3 add txtSuffix.
    int optOutputMode = 3;
    QString txtOutput;
    QString txtPrefix = QStringLiteral("cleaned_");
    QString txtSuffix = QStringLiteral("_cleaned");
    // 0 the copies keep the original's name, 1 numbered ("photo-0001"), 2 random names.
    int optRename = 0;
    // Side files beside each image: 0 kept as they are, 1 cleaned, 2 left out of the copies.
    int optSideFiles = 0;

    // Where the add dialogs start; empty until a folder that exists is remembered.
    QString sLastDir;
    QString sLastAddDir;
    bool bFontSizeWarningShown = false;

    // The window's top left corner in twips; none centres the window on the screen.
    std::optional<double> Left;
    std::optional<double> Top;

    // Metadata page: "All supported" and the category boxes, which a first run ticks all but
    // APP14 of (it describes how the image's colours are coded).
    bool chkCleanAll = true;
    // The category boxes, each stored under its row's key (platform/Categories.h).
    CategoryFlags categories = CategoryFlags::Defaults();

    bool chkResetFileDates = false;
    bool chkSkipReadyPage = false;

    // The fixed date file dates are reset to, each field as the user typed it.
    QString SetDate_Year = QStringLiteral("1980");
    QString SetDate_Month = QStringLiteral("1");
    QString SetDate_Day = QStringLiteral("1");
    QString SetDate_Hour = QStringLiteral("0");
    QString SetDate_Min = QStringLiteral("0");
    QString SetDate_Sec = QStringLiteral("0");
    // 0 the fixed date above, 1 a random date for every file.
    int SetDate_Mode = 1;

    // A hidden box that only the stored setting changes.
    bool chkIgnoreMinorWarnings = true;
    bool chkDeleteFileOnFail = false;
    // 0 the trash, 1 txtProcessingFailFolder.
    int optProcessingFail = 0;
    QString txtProcessingFailFolder;

    // Read and written back unchanged; 1 gives the window a sizable frame.
    int resizableWindow = 0;

    // Write a photo's Orientation back after removing Exif, so it stays upright.
    bool chkKeepOrientation = true;
};

// The cleaning choices of a record, copied into an options record of the cleaning engine. The
// settings do not know the engine, so this fills any record whose fields bear the settings'
// names (CleanOptions does); the window and the command line both fill their runs through it.
template <typename Options> Options CleaningOptionsFrom(const SettingsRecord& s)
{
    Options o;
    o.optOutputMode = s.optOutputMode;
    o.txtOutput = s.txtOutput;
    o.txtPrefix = s.txtPrefix;
    o.txtSuffix = s.txtSuffix;
    o.optRename = s.optRename;
    o.optSideFiles = s.optSideFiles;
    o.chkCleanAll = s.chkCleanAll;
    o.categories = s.categories;
    o.chkIgnoreMinorWarnings = s.chkIgnoreMinorWarnings;
    o.chkResetFileDates = s.chkResetFileDates;
    o.optDate = s.SetDate_Mode == 0 ? 0 : 1;
    o.SetDate.SetDate_Year = s.SetDate_Year;
    o.SetDate.SetDate_Month = s.SetDate_Month;
    o.SetDate.SetDate_Day = s.SetDate_Day;
    o.SetDate.SetDate_Hour = s.SetDate_Hour;
    o.SetDate.SetDate_Min = s.SetDate_Min;
    o.SetDate.SetDate_Sec = s.SetDate_Sec;
    o.chkDeleteFileOnFail = s.chkDeleteFileOnFail;
    o.optProcessingFail = s.optProcessingFail == 1 ? 1 : 0;
    o.txtProcessingFailFolder = s.txtProcessingFailFolder;
    o.chkKeepOrientation = s.chkKeepOrientation;
    return o;
}
