#include "wizard/TrailingTextDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

// Room on either side of the trailing text.
int Margin(const QStyleOptionViewItem& option)
{
    return option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
}

} // namespace

void TrailingTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const QString trailing = index.data(kTextRole).toString();
    // At the right end of the row where the list shows it; the text before it ends short of it,
    // elided as the list says (its full text is the row's tooltip).
    int right = option.rect.right();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        right = std::min(right, view->viewport()->width() - 1);
    const int margin = Margin(option);
    const int width = trailing.isEmpty() ? 0 : option.fontMetrics.horizontalAdvance(trailing) + 2 * margin;
    QStyleOptionViewItem text(option);
    text.rect.setRight(right - width);
    QStyledItemDelegate::paint(painter, text, index);
    if (trailing.isEmpty())
        return;
    const QRect area(right - width + 1, option.rect.top(), width, option.rect.height());
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : option.state & QStyle::State_Active   ? QPalette::Active
                                                                               : QPalette::Inactive;
    painter->save();
    painter->fillRect(area, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->setFont(option.font);
    // The text colour, softened: a theme's placeholder colour can all but vanish on a dark base.
    QColor pen = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected)
        pen.setAlphaF(0.6f);
    painter->setPen(pen);
    painter->drawText(area.adjusted(margin, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, trailing);
    painter->restore();
}

QSize TrailingTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString trailing = index.data(kTextRole).toString();
    if (!trailing.isEmpty())
        size.rwidth() += option.fontMetrics.horizontalAdvance(trailing) + 3 * Margin(option);
    return size;
}
