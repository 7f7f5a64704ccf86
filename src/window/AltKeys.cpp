/*
 * Provides an application-wide event filter that drops Alt+printable key presses aimed at controls
 * that accept typed text. TakesTyping decides which controls count.
 */
#include "window/AltKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// True for a control that would take a printable key's text as typing.
bool TakesTyping(const QObject* object)
{
    if (qobject_cast<const QLineEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object))
        return true;
    // A combo box takes typing only when editable, and the text edits below only while writable.
    if (const auto* combo = qobject_cast<const QComboBox*>(object))
        return combo->isEditable();
    if (const auto* text = qobject_cast<const QTextEdit*>(object))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    return false;
}

} // namespace

AltKeyFilter::AltKeyFilter(QObject* parent) : QObject(parent) {}

bool AltKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Returning true keeps the press from the control. Alt+Tab passes because a tab is not
        // printable, and every other event goes to the base filter.
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty() &&
            key->text().at(0).isPrint() && TakesTyping(watched))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
