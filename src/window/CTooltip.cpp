#include "window/CTooltip.h"

#include "window/BalloonTip.h"

#include <QColor>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

QColor ColorFromBgr(quint32 bgr)
{
    if (bgr == 0)
        return QColor();
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

CTooltip::CTooltip(QObject* parent) : QObject(parent)
{
    m_delayTimer.setSingleShot(true);
    m_visibleTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, &CTooltip::ShowTip);
    connect(&m_visibleTimer, &QTimer::timeout, this, &CTooltip::HideTip);
}

CTooltip::~CTooltip()
{
    Destroy();
}

BalloonTip* CTooltip::TipWindow() const
{
    return m_window.data();
}

void CTooltip::Create(QWidget* ParentHwnd)
{
    Destroy();
    m_target = ParentHwnd;
    if (!ParentHwnd)
        return;
    m_window = new BalloonTip(ParentHwnd, m_style == 1);
    m_window->SetText(m_tipText);
    if (!m_title.isEmpty() || m_icon != 0)
        m_window->SetTitle(m_icon, m_title);
    if (m_foreColor != 0)
        m_window->SetForeColor(ColorFromBgr(m_foreColor));
    if (m_backColor != 0)
        m_window->SetBackColor(ColorFromBgr(m_backColor));
    m_window->SetWrapWidth(m_wrapText && m_wrapLength > 32 ? m_wrapLength : 0);
    ParentHwnd->installEventFilter(this);
}

void CTooltip::Destroy()
{
    m_delayTimer.stop();
    m_visibleTimer.stop();
    if (m_target)
        m_target->removeEventFilter(this);
    delete m_window.data();
    m_window = nullptr;
}

void CTooltip::SetIcon(qint32 icon)
{
    m_icon = icon;
    ApplyTitle();
}

void CTooltip::SetTitle(const QString& title)
{
    m_title = title;
    ApplyTitle();
}

void CTooltip::ApplyTitle()
{
    // Only a complete title line (text and symbol) replaces the one shown; writing Icon 0
    // leaves the old title in place.
    if (!m_title.isEmpty() && m_window && m_icon != 0)
        m_window->SetTitle(m_icon, m_title);
}

void CTooltip::SetForeColor(quint32 color)
{
    m_foreColor = color;
    if (m_window)
        m_window->SetForeColor(ColorFromBgr(color));
}

void CTooltip::SetBackColor(quint32 color)
{
    m_backColor = color;
    if (m_window)
        m_window->SetBackColor(ColorFromBgr(color));
}

void CTooltip::SetTipText(const QString& text)
{
    m_tipText = text;
    if (m_window)
        m_window->SetText(text);
}

bool CTooltip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target || !m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        m_mouse = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
        if (!m_window->isVisible())
            m_delayTimer.start(qMax(0, m_delayTime));
        break;
    case QEvent::MouseMove:
        // The mouse has to rest: every move before the tip shows starts the wait anew.
        m_mouse = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!m_window->isVisible())
            m_delayTimer.start(qMax(0, m_delayTime));
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        HideTip();
        break;
    case QEvent::ToolTip:
        // This object is the target's tooltip; the plain one would cover the balloon.
        return true;
    case QEvent::KeyPress: {
        // From the keyboard: Space or Return on a focused information icon shows its balloon
        // under it at once (a button keeps these keys for clicking).
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (qobject_cast<QLabel*>(m_target) &&
            (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            m_mouse = m_target->mapToGlobal(QPoint(m_target->width() / 2, m_target->height() - 18));
            ShowTip();
            return true;
        }
        if (key == Qt::Key_Escape && m_window->isVisible()) {
            HideTip();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        HideTip();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CTooltip::ShowTip()
{
    if (!m_window || !m_target || !m_target->isVisible())
        return;
    // A tool without text has nothing to say and shows nothing.
    if (m_tipText.isEmpty())
        return;
    QPoint anchor;
    if (m_centered) {
        anchor = m_target->mapToGlobal(QPoint(m_target->width() / 2, m_target->height()));
    } else {
        // Below the mouse pointer's picture, so the tip never sits under the pointer itself.
        anchor = m_mouse + QPoint(0, 18);
    }
    m_window->ShowAt(anchor);
    m_visibleTimer.start(qMax(0, m_visibleTime));
}

void CTooltip::HideTip()
{
    m_delayTimer.stop();
    m_visibleTimer.stop();
    if (m_window)
        m_window->hide();
}
