// SPDX-License-Identifier: MIT
#include "ui/nametable/RowNumberHeader.h"

#include <QStyleOptionHeader>

RowNumberHeader::RowNumberHeader(int largestRow, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
    , m_largestRow(largestRow)
{
    setSectionResizeMode(QHeaderView::Fixed);
}

QSize RowNumberHeader::sizeHint() const
{
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.text = QString::number(m_largestRow);
    const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, this);
    return { size.width(), length() };
}
