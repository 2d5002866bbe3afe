// SPDX-License-Identifier: MIT
#include "ui/nametable/NameCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

void NameCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // The style draws the background, the selection and the focus; the text comes here.
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty())
        return;

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, widget) + 1;
    const QRect bounds = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextLayout layout(text, cell.font, painter->device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    painter->save();
    painter->setPen(cell.palette.color(
        colorGroup(cell),
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(bounds);
    if (line.naturalTextWidth() <= bounds.width()) {
        const QSize size(qCeil(line.naturalTextWidth()), qCeil(line.height()));
        layout.draw(
            painter,
            QStyle::alignedRect(cell.direction, cell.displayAlignment, size, bounds).topLeft());
    } else {
        painter->setFont(cell.font);
        painter->drawText(bounds, int(cell.displayAlignment) | Qt::TextSingleLine,
                          cell.fontMetrics.elidedText(text, cell.textElideMode, bounds.width()));
    }
    painter->restore();
}
