#include "window/LinkLabels.h"

#include "window/Theme.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

QUrl HomePageUrl()
{
    return QUrl(MakerHost + QStringLiteral("/script/redirect.asp?app=pelaro"));
}

QString DestinationFolderTarget(bool folderMode, const QString& txtOutput, const QString& sFirstFileFolder)
{
    return folderMode ? txtOutput : sFirstFileFolder;
}

bool OpenLinkTarget(const QString& target)
{
    if (target.isEmpty())
        return false;
    const QUrl asUrl(target);
    const bool web = asUrl.scheme() == QLatin1String("http") || asUrl.scheme() == QLatin1String("https");
    if (web)
        return QDesktopServices::openUrl(asUrl);
    // A relative file URL would open nothing: a relative path counts from the current folder.
    // Callers that mean another folder (the window: the program folder) make it absolute.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().filePath(target)));
}

LinkLabels::LinkLabels(QObject* parent) : QObject(parent), m_cursor([] { return QCursor::pos(); })
{
    m_restoreTimer.setObjectName(QStringLiteral("tmrRestoreLinkLabels"));
    m_restoreTimer.setInterval(50);
    connect(&m_restoreTimer, &QTimer::timeout, this, &LinkLabels::RestoreTick);
    // Running from the start: its first tick finds nothing hovered and stops it.
    m_restoreTimer.start();
}

void LinkLabels::AddLink(int index, QLabel* label)
{
    if (!label)
        return;
    m_links.insert(index, label);
    label->setMouseTracking(true);
    label->setAutoFillBackground(false);
    // In the Tab order, and Space or Return clicks it, as with a button.
    label->setFocusPolicy(Qt::StrongFocus);
    SetColor(label, Theme::LinkColor(label->palette()));
    label->installEventFilter(this);
}

QLabel* LinkLabels::Link(int index) const
{
    return m_links.value(index);
}

bool LinkLabels::IsHovered(int index) const
{
    const QLabel* label = Link(index);
    return label && ColorOf(label) != Theme::LinkColor(label->palette());
}

void LinkLabels::SetCursorSource(std::function<QPoint()> source)
{
    m_cursor = std::move(source);
}

void LinkLabels::RestoreTick()
{
    int hovered = 0;
    for (const QPointer<QLabel>& label : qAsConst(m_links)) {
        if (!label || ColorOf(label) == Theme::LinkColor(label->palette()))
            continue;
        // The label's own rectangle in its container's coordinates, the right and bottom
        // edges counting as inside.
        const QRect box = label->geometry();
        const QPoint global = m_cursor();
        const QPoint at = label->parentWidget() ? label->parentWidget()->mapFromGlobal(global) : global;
        const bool outside = at.x() < box.left() || at.x() > box.left() + box.width() || at.y() < box.top() ||
                             at.y() > box.top() + box.height();
        if (outside)
            SetColor(label, Theme::LinkColor(label->palette()));
        else
            ++hovered;
    }
    if (hovered == 0)
        m_restoreTimer.stop();
}

bool LinkLabels::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || !label->isEnabled())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        Hover(label);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            Click(label);
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Click(label);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The link with the keyboard focus is underlined, so the user can see where it is.
        QFont font = label->font();
        font.setUnderline(event->type() == QEvent::FocusIn);
        label->setFont(font);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LinkLabels::Click(QLabel* label)
{
    const int index = m_links.key(label, -1);
    if (index < 0)
        return;
    // What the click opens (a dialog, another window) takes the mouse away without the label
    // seeing it leave; the link goes back to its colour now rather than staying red.
    SetColor(label, Theme::LinkColor(label->palette()));
    emit LinkClicked(index);
}

void LinkLabels::Hover(QLabel* label)
{
    label->setCursor(Qt::PointingHandCursor);
    SetColor(label, Theme::HoverColor(label->palette()));
    if (!m_restoreTimer.isActive())
        m_restoreTimer.start();
}

void LinkLabels::SetColor(QLabel* label, const QColor& color)
{
    if (ColorOf(label) == color)
        return;
    // The disabled look stays the system's, so a link that cannot be clicked (the date link
    // while its box is clear) reads as disabled.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    label->setPalette(palette);
}

QColor LinkLabels::ColorOf(const QLabel* label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}
