#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QWidget>

// The window of one tooltip: a popup with an optional title line (symbol and bold title)
// over a paragraph of text, drawn as a speech balloon whose stem points at the spot it
// explains, or as a plain rectangle. CTooltip drives it.
class BalloonTip : public QWidget
{
    Q_OBJECT

public:
    // Title symbols, as CTooltip's Icon numbers them.
    enum Symbol
    {
        NoSymbol = 0,
        Information = 1,
        Warning = 2,
        Error = 3,
    };

    BalloonTip(QWidget* target, bool balloon);

    void SetTitle(int symbol, const QString& title);
    void SetText(const QString& text);
    // An invalid colour means the system's tooltip colour.
    void SetForeColor(const QColor& color);
    void SetBackColor(const QColor& color);
    // Text wider than this many pixels is wrapped; 0 keeps every line whole.
    void SetWrapWidth(int pixels);

    // Pops up with the stem at anchor (global coordinates), below it when there is room.
    void ShowAt(const QPoint& anchor);

    bool IsBalloon() const { return m_balloon; }
    int TitleSymbol() const { return m_symbol; }
    QString TitleText() const { return m_title; }
    QString Text() const { return m_text; }
    int WrapWidth() const { return m_wrapWidth; }
    QColor ForeColor() const;
    QColor BackColor() const;
    // Where the stem points, in global coordinates, after the last ShowAt.
    QPoint Anchor() const { return m_anchor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Geometry
    {
        QRect titleIcon;
        QRect titleText;
        QRect text;
        QSize body;
    };
    // Measuring wraps the text, so each caller measures once and hands the result on.
    Geometry Measure() const;
    // The window's size for a measured body: the body and, for a balloon, its stem.
    QSize SizeFor(const Geometry& g) const;
    // The balloon's shape (with its stem) in the widget's coordinates.
    QPainterPath Outline(const Geometry& g) const;
    QFont TitleFont() const;
    bool HasTitleLine() const;

    bool m_balloon;
    int m_symbol = NoSymbol;
    QString m_title;
    QString m_text;
    QColor m_fore;
    QColor m_back;
    int m_wrapWidth = 0;
    QPoint m_anchor;
    bool m_stemUp = true;
    int m_stemX = 0;
};
