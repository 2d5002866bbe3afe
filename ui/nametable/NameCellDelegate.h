// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

// Paints a cell of the name table as the style does, shaping its text once: the style
// shapes a cell's text to place it, again to draw it and again to elide it, and a filter
// change repaints a page of eleven columns of Chinese and pinyin.
class NameCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
