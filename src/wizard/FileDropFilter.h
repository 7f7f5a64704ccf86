#pragma once

#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

// Lets a widget take drops of files, folders or text and hands the dropped data to one
// handler. Installed on every widget that should accept a drop; for a list view, on its
// viewport, where the drag events arrive.
class FileDropFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QMimeData&)>;

    FileDropFilter(Handler handler, QObject* parent);
    Q_DISABLE_COPY(FileDropFilter)

    void Watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};
