#pragma once

#include <QString>

#include <memory>
#include <vector>

class CTooltip;
class QWidget;

// The explanations behind the information icons of the option pages and the two add buttons
// of the files page.
struct TooltipEntry
{
    QString target; // objectName of the widget the balloon belongs to
    QString title;
    QString text;
};

// objectName of information icon index ("picTooltip7").
QString TooltipIconName(int index);

// Information icons 0 to 16 in index order, then cmdInput and cmdAddFolder, then icon 17 (beside
// "Keep image orientation"). Icon 14 (beside the hidden chkIgnoreMinorWarnings) has neither
// title nor text.
const std::vector<TooltipEntry>& TooltipTable();

// Makes one balloon per table entry for the widgets of window (found by objectName) and adds
// them to tooltips, which the window keeps for its whole life. A widget that is missing still
// gets its CTooltip object, without a window. Every balloon shows after 200 ms, stays up to
// 30 s and wraps at 320 pixels.
void CreateTooltips(QWidget* window, std::vector<std::unique_ptr<CTooltip>>& tooltips);

// The one-line tooltips of the picture buttons cmdRemoveAll, cmdRemoveSelected,
// cmdOutputBrowse and cmdProcessingFailBrowse.
void SetPictureButtonTooltips(QWidget* window);
