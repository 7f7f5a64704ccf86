/*
 * Accepts drops on watched widgets and passes the dropped data to one handler. Watch turns on
 * drops and installs the filter. The filter accepts enter and move events with URLs or text as
 * copies, then calls the handler on the drop.
 */
#include "wizard/FileDropFilter.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

bool Acceptable(const QMimeData* data)
{
    // Text is accepted too: a text dropped on the welcome page still moves the wizard on.
    return data && (data->hasUrls() || data->hasText());
}

} // namespace

FileDropFilter::FileDropFilter(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

void FileDropFilter::Watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The cast is valid for both event types because QDragEnterEvent derives from
        // QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!Acceptable(drag->mimeData()))
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!Acceptable(drop->mimeData()))
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The handler runs only after the drop is accepted, and once for each drop.
        m_handler(*drop->mimeData());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
