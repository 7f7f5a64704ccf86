#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Colours that follow the desktop's palette. Pelaro was drawn for light desktops: white pages,
// dark blue links that turn red under the mouse. Those stay exactly so under a light palette;
// under a dark one (a dark desktop theme, Fusion with a dark palette) the pages take the
// palette's own background and the links colours that can be read on it.
namespace Theme {

// True when the palette draws light text on a dark window.
bool IsDark(const QPalette& palette);

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The link colours under a light palette.
inline const QColor kLightLink{0, 0, 192};
inline const QColor kLightHover{255, 0, 0};

// The colour of a link, and of a link under the mouse, on a background of palette.
QColor LinkColor(const QPalette& palette);
QColor HoverColor(const QPalette& palette);

// Gives widget the page background of the header band, the welcome and the finished page:
// white with black text under a light palette, the palette's base colours under a dark one.
void PageBackground(QWidget* widget);

} // namespace Theme
