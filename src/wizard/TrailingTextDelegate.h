#pragma once

#include <QStyledItemDelegate>

// Draws a list item as usual, and a short text of its own (a tag count) at the right end of its
// row as the list shows it, in a softer colour than its text. The item's text stays what it was,
// for everything that reads it.
class TrailingTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The role that holds an item's trailing text; items without one are drawn as usual.
    static constexpr int kTextRole = Qt::UserRole + 16;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Wide enough for the name and the trailing text side by side.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
