#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class BalloonTip;
class QWidget;

// One tooltip for one target widget: after the mouse has rested DelayTime ms on the target
// it pops up (a balloon when Style is 1) with an optional bold title and symbol over TipText,
// and goes again after VisibleTime ms, when the mouse leaves or when the target is clicked.
//
// Properties that shape the window (Style, Centered, WrapLength, WrapText, VisibleTime,
// DelayTime) take effect at the next Create; the colours, title, symbol and text reach a
// window that already exists at once. Colours are 0x00BBGGRR values; 0 keeps the system
// colour, so black cannot be chosen.
class CTooltip : public QObject
{
    Q_OBJECT

public:
    explicit CTooltip(QObject* parent = nullptr);
    ~CTooltip() override;
    Q_DISABLE_COPY(CTooltip)

    // 1 draws a balloon; any other value the standard rectangular tip.
    void SetStyle(qint32 style) { m_style = style; }
    qint32 Style() const { return m_style; }

    // Centre the tip under the target instead of at the mouse.
    void SetCentered(bool centered) { m_centered = centered; }
    bool Centered() const { return m_centered; }

    // Widest text line in pixels while WrapText is on; 32 or less keeps lines unwrapped.
    void SetWrapLength(qint16 pixels) { m_wrapLength = pixels; }
    qint16 WrapLength() const { return static_cast<qint16>(m_wrapLength); }

    void SetWrapText(bool wrap) { m_wrapText = wrap; }
    bool WrapText() const { return m_wrapText; }

    // (Re)creates the tooltip window for ParentHwnd, the target widget; an earlier window of
    // this object goes first, so there is never more than one. A null target creates nothing.
    void Create(QWidget* ParentHwnd);

    // Title symbol: 0 none, 1 information, 2 warning, 3 error.
    void SetIcon(qint32 icon);
    qint32 Icon() const { return m_icon; }

    void SetForeColor(quint32 color);
    quint32 ForeColor() const { return m_foreColor; }

    void SetTitle(const QString& title);
    QString Title() const { return m_title; }

    void SetBackColor(quint32 color);
    quint32 BackColor() const { return m_backColor; }

    void SetTipText(const QString& text);
    QString TipText() const { return m_tipText; }

    // Removes the tooltip window; the properties stay.
    void Destroy();

    qint32 VisibleTime() const { return m_visibleTime; }
    void SetVisibleTime(qint32 ms) { m_visibleTime = ms; }

    qint32 DelayTime() const { return m_delayTime; }
    void SetDelayTime(qint32 ms) { m_delayTime = ms; }

    // The tooltip window, or nullptr before Create and after Destroy.
    BalloonTip* TipWindow() const;
    QWidget* Target() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyTitle();
    void ShowTip();
    void HideTip();

    qint32 m_style = 0;
    bool m_centered = false;
    qint32 m_wrapLength = 320;
    bool m_wrapText = true;
    qint32 m_icon = 0;
    quint32 m_foreColor = 0;
    QString m_title;
    quint32 m_backColor = 0;
    QString m_tipText;
    qint32 m_visibleTime = 5000;
    qint32 m_delayTime = 500;

    QPointer<QWidget> m_target;
    QPointer<BalloonTip> m_window;
    QTimer m_delayTimer;
    QTimer m_visibleTimer;
    QPoint m_mouse; // last mouse position over the target, global
};

// 0x00BBGGRR as a colour; 0 gives an invalid colour (the system's).
QColor ColorFromBgr(quint32 bgr);
