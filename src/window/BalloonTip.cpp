/*
 * Draws one tooltip popup, either as a rounded speech balloon with a stem or as a plain rectangle.
 * Measure lays out the optional title line and the text in body coordinates, and SizeFor adds the
 * stem's room for a balloon. Each content setter resizes the window to the new sizeHint. ShowAt
 * places the window on the anchor's screen, chooses the stem's direction and position, and masks
 * the window to Outline. paintEvent measures again and draws that outline, with the contents
 * shifted below a top stem.
 */
#include "window/BalloonTip.h"

#include "window/Icons.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr int kMargin = 8;
constexpr int kSymbolSize = 16;
constexpr int kGap = 6;
constexpr int kStemHeight = 12;
constexpr int kStemWidth = 14;
constexpr int kStemInset = 18; // from the balloon's side to the stem's foot
constexpr int kRadius = 7;

// Without a wrap width, both Measure and paintEvent drop the word-wrap flag, so the measured and
// drawn lines match.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

} // namespace

BalloonTip::BalloonTip(QWidget* target, bool balloon)
    : QWidget(target, Qt::ToolTip | Qt::FramelessWindowHint), m_balloon(balloon)
{
    // Showing the tip leaves focus and activation with the window beneath it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Opaque, cut to the balloon's shape by a mask: a see-through window needs a compositing
    // window manager, and without one its corners would show as a black rectangle.
    setObjectName(QStringLiteral("BalloonTip"));
    // Same font and colours as the system's own tooltips.
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
}

void BalloonTip::SetTitle(int symbol, const QString& title)
{
    m_symbol = symbol;
    m_title = title;
    resize(sizeHint());
    update();
}

void BalloonTip::SetText(const QString& text)
{
    m_text = text;
    resize(sizeHint());
    update();
}

void BalloonTip::SetForeColor(const QColor& color)
{
    m_fore = color;
    update();
}

void BalloonTip::SetBackColor(const QColor& color)
{
    m_back = color;
    update();
}

void BalloonTip::SetWrapWidth(int pixels)
{
    // A negative width counts as 0, which keeps every line whole.
    m_wrapWidth = qMax(0, pixels);
    resize(sizeHint());
    update();
}

QColor BalloonTip::ForeColor() const
{
    return m_fore.isValid() ? m_fore : palette().color(QPalette::ToolTipText);
}

QColor BalloonTip::BackColor() const
{
    return m_back.isValid() ? m_back : palette().color(QPalette::ToolTipBase);
}

QFont BalloonTip::TitleFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

bool BalloonTip::HasTitleLine() const
{
    // A symbol alone still makes a title line, and its title text then has zero width.
    return !m_title.isEmpty() || m_symbol != NoSymbol;
}

BalloonTip::Geometry BalloonTip::Measure() const
{
    // For example, with a symbol, a 13-pixel bold font and an 80-pixel title, the line is 16 high.
    // The icon sits at (8, 8), the title at x = 8+16+6 = 30, and the text starts at y = 30. A 150
    // by 40 text makes the body 150+16 = 166 wide and 30+40+8 = 78 high.
    Geometry g;
    int width = 0;
    int y = kMargin;
    if (HasTitleLine()) {
        const QFontMetrics bold(TitleFont());
        int x = kMargin;
        const int lineHeight = qMax(kSymbolSize, bold.height());
        if (m_symbol != NoSymbol) {
            g.titleIcon = QRect(x, y + (lineHeight - kSymbolSize) / 2, kSymbolSize, kSymbolSize);
            x += kSymbolSize + kGap;
        }
        const int titleWidth = bold.horizontalAdvance(m_title);
        g.titleText = QRect(x, y, titleWidth, lineHeight);
        width = x + titleWidth - kMargin;
        y += lineHeight + kGap;
    }
    const QFontMetrics metrics(font());
    // With no wrap width, the measuring box is very wide so that no line is cut; with one, lines
    // break at that width.
    const int limit = m_wrapWidth > 0 ? m_wrapWidth : QWIDGETSIZE_MAX / 4;
    const QRect text =
        m_text.isEmpty()
            ? QRect()
            : metrics.boundingRect(QRect(0, 0, limit, QWIDGETSIZE_MAX / 4),
                                   m_wrapWidth > 0 ? kTextFlags : (kTextFlags & ~Qt::TextWordWrap), m_text);
    g.text = QRect(kMargin, y, text.width(), text.height());
    width = qMax(width, text.width());
    y += text.height();
    // The gap under the title is removed when no text follows. With a 16-pixel title line and no
    // text, the height is 8+16+6+8-6 = 32.
    g.body = QSize(width + 2 * kMargin, y + kMargin - (m_text.isEmpty() && HasTitleLine() ? kGap : 0));
    return g;
}

QSize BalloonTip::sizeHint() const
{
    return SizeFor(Measure());
}

QSize BalloonTip::SizeFor(const Geometry& g) const
{
    const QSize body = g.body;
    // A balloon is at least 2*18+14 = 50 wide so its stem fits between the corners, and it is 12
    // taller to hold the stem.
    return m_balloon ? QSize(qMax(body.width(), 2 * kStemInset + kStemWidth), body.height() + kStemHeight)
                     : body;
}

void BalloonTip::ShowAt(const QPoint& anchor)
{
    m_anchor = anchor;
    const Geometry g = Measure();
    const QSize size = SizeFor(g);
    resize(size);
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    // When no screen lies under the anchor, a 16384-pixel square from the origin is used as the
    // available area.
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 14, 1 << 14));

    // The stem sits near the balloon's left end and points at the anchor; near the right edge
    // of the screen the balloon moves left, the stem keeps pointing.
    int left = m_balloon ? anchor.x() - kStemInset - kStemWidth / 2 : anchor.x();
    // This keeps the window on screen. On a screen spanning 0..1919, a 300-wide balloon anchored
    // at x 1900 starts at 1875 and is pulled back to 1620. A window wider than the screen starts
    // at its left edge.
    left = qBound(area.left(), left, qMax(area.left(), area.right() + 1 - size.width()));
    // The window goes below the anchor, with the stem up, when it fits there or when it would not
    // fit above either.
    m_stemUp = anchor.y() + size.height() <= area.bottom() + 1 || anchor.y() - size.height() < area.top();
    const int top = m_stemUp ? anchor.y() : anchor.y() - size.height();
    // This keeps the stem clear of the rounded corners. In the example, 1900-1620 = 280 lies
    // within 14..286 and is kept.
    m_stemX = qBound(kRadius + kStemWidth / 2, anchor.x() - left, size.width() - kRadius - kStemWidth / 2);
    move(left, top);
    // The mask removes the pixels outside the outline from the window, so the opaque widget shows
    // only the balloon's shape.
    setMask(QRegion(Outline(g).toFillPolygon().toPolygon()));
    show();
    raise();
    update();
}

QPainterPath BalloonTip::Outline(const Geometry& g) const
{
    const int bodyTop = m_balloon && m_stemUp ? kStemHeight : 0;
    // The half-pixel offset lays the 1-pixel border on whole pixels. The width comes from the
    // window, which for a narrow balloon can exceed the measured body.
    const QRectF body(0.5, bodyTop + 0.5, width() - 1.0, g.body.height() - 1.0);

    QPainterPath outline;
    if (m_balloon) {
        outline.addRoundedRect(body, kRadius, kRadius);
        QPainterPath stem;
        const qreal tipY = m_stemUp ? 0.5 : height() - 0.5;
        // The stem's base sits one pixel inside the body, so the union joins them without a seam.
        const qreal baseY = m_stemUp ? body.top() + 1 : body.bottom() - 1;
        stem.moveTo(m_stemX - kStemWidth / 2.0, baseY);
        stem.lineTo(m_stemX, tipY);
        stem.lineTo(m_stemX + kStemWidth / 2.0, baseY);
        stem.closeSubpath();
        outline = outline.united(stem);
    } else {
        outline.addRect(body);
    }
    return outline;
}

void BalloonTip::paintEvent(QPaintEvent*)
{
    const Geometry g = Measure();
    const int bodyTop = m_balloon && m_stemUp ? kStemHeight : 0;
    const QPainterPath outline = Outline(g);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = ForeColor();
    // The border uses the text colour at partial opacity.
    border.setAlpha(150);
    painter.setPen(QPen(border, 1));
    painter.setBrush(BackColor());
    painter.drawPath(outline);

    painter.setPen(ForeColor());
    // Measured rectangles start at the body's top, so they move down by the stem's height when the
    // stem is on top.
    const QPoint offset(0, bodyTop);
    if (!g.titleIcon.isNull()) {
        QIcon symbol;
        switch (m_symbol) {
        case Information:
            symbol = Icons::Picture(QStringLiteral("info"));
            break;
        case Warning:
            symbol = Icons::Picture(QStringLiteral("warning"));
            break;
        default:
            // Error, and any symbol number other than 1 and 2, draws the style's critical-message
            // icon.
            symbol = style()->standardIcon(QStyle::SP_MessageBoxCritical);
            break;
        }
        symbol.paint(&painter, g.titleIcon.translated(offset));
    }
    if (!m_title.isEmpty()) {
        painter.setFont(TitleFont());
        painter.drawText(g.titleText.translated(offset), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }
    painter.setFont(font());
    // These flags match the ones Measure used, so the text fills exactly the rectangle measured
    // for it.
    painter.drawText(g.text.translated(offset),
                     m_wrapWidth > 0 ? kTextFlags : (kTextFlags & ~Qt::TextWordWrap), m_text);
}

void BalloonTip::mousePressEvent(QMouseEvent* event)
{
    // A click on the balloon dismisses it, as with the system's tooltips.
    hide();
    event->accept();
}
