/*
 * Derives colours from a palette by WCAG relative luminance: a palette counts as dark when its
 * window is less luminous than its window text. Light palettes get the fixed light link colours
 * and white pages; dark ones keep their own link colour only at 4.5:1 contrast with the window,
 * and their pages take the base colours.
 */
#include "window/Theme.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Theme {

namespace {

// WCAG 2 relative luminance.
double Luminance(const QColor& color)
{
    const auto channel = [](double value) {
        // Linearizes an sRGB channel in 0..1; 0.5 gives about 0.214.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// What a normal text needs to be read comfortably.
constexpr double kReadable = 4.5;

// Light blue and light red, for a palette whose own link colour is too dark for its background.
const QColor kDarkLink{0x8a, 0xb4, 0xf8};
const QColor kDarkHover{0xff, 0x8a, 0x80};

} // namespace

bool IsDark(const QPalette& palette)
{
    return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 offsets set the range: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LinkColor(const QPalette& palette)
{
    if (!IsDark(palette))
        return kLightLink;
    const QColor own = palette.color(QPalette::Link);
    return ContrastRatio(own, palette.color(QPalette::Window)) >= kReadable ? own : kDarkLink;
}

QColor HoverColor(const QPalette& palette)
{
    return IsDark(palette) ? kDarkHover : kLightHover;
}

void PageBackground(QWidget* widget)
{
    QPalette palette = widget->palette();
    if (IsDark(palette)) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    } else {
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    widget->setPalette(palette);
    // Without autofill the widget would not paint its Window colour, and the parent would show
    // through.
    widget->setAutoFillBackground(true);
}

} // namespace Theme
