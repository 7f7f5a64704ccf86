#pragma once

#include "engine/ResetDateFields.h"
#include "platform/Categories.h"

#include <QString>

// Every option of one cleaning job, filled from the stored settings or the option pages when a
// run starts. The fields carry the names of the controls they mirror, which are also the
// settings keys; the window and the command line fill them from their settings record.
struct CleanOptions
{
    // 0 overwrite the original, 1 save into txtOutput, 2 add txtPrefix, 3 add txtSuffix.
    int optOutputMode = 3;
    QString txtOutput;
    QString txtPrefix;
    QString txtSuffix;
    // How the copies are named (RenameMode): 0 as the original, 1 numbered, 2 random. Copies
    // only: cleaning in place never renames an original.
    int optRename = 0;
    // What becomes of the side files beside each image (SideFileMode): 0 kept as they are, 1
    // cleaned beside the output, 2 left out of the copies.
    int optSideFiles = 0;

    bool chkCleanAll = true;
    // The category boxes, ticked as on a first run.
    CategoryFlags categories = CategoryFlags::Defaults();
    bool chkIgnoreMinorWarnings = true;
    // Writes IFD0's Orientation back when the categories remove Exif, so photos stay upright.
    bool chkKeepOrientation = true;

    bool chkResetFileDates = false;
    // 0 the fixed date below, 1 a random date for every file.
    int optDate = 1;
    ResetDateFields SetDate;

    bool chkDeleteFileOnFail = false;
    // 0 the trash, 1 txtProcessingFailFolder.
    int optProcessingFail = 0;
    QString txtProcessingFailFolder;

    // True during an unattended run: existing outputs are overwritten without asking.
    bool bAutoRun = false;
};
