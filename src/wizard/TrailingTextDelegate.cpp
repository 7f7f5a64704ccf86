#include "wizard/TrailingTextDelegate.h"

#include <QApplication>
#include <QPainter>

void TrailingTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const QString trailing = index.data(kTextRole).toString();
    if (trailing.isEmpty())
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString name = item.text;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection, icon and focus as the style draws them; the two texts here.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    item.text = name;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = item.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    const int trailingWidth = item.fontMetrics.horizontalAdvance(trailing) + 2 * margin;
    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : item.state & QStyle::State_Active   ? QPalette::Active
                                                                             : QPalette::Inactive;
    const QRect nameRect = textRect.adjusted(0, 0, -trailingWidth, 0);
    const Qt::Alignment left =
        (item.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(nameRect, left, item.fontMetrics.elidedText(name, Qt::ElideMiddle, nameRect.width()));
    if (!selected)
        painter->setPen(item.palette.color(group, QPalette::PlaceholderText));
    painter->drawText(textRect.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, trailing);
    painter->restore();
}
