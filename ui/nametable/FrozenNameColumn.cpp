// SPDX-License-Identifier: MIT
#include "ui/nametable/FrozenNameColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

FrozenNameColumn::FrozenNameColumn(QTableView *table)
    : QTableView(table)
    , m_table(table)
{
    setObjectName(QStringLiteral("NameColumn"));
    // Before the rows come: set after, the height is told to each row in turn.
    verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    setModel(table->model());
    setSelectionModel(table->selectionModel());
    setItemDelegate(table->itemDelegate());
    setSelectionBehavior(table->selectionBehavior());
    setSelectionMode(table->selectionMode());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(table->verticalScrollMode());
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSortIndicatorShown(table->horizontalHeader()->isSortIndicatorShown());
    for (int column = 1; column < model()->columnCount(); ++column)
        setColumnHidden(column, true);
    setColumnWidth(0, table->columnWidth(0));

    // Scrolled together; the table's column sets the width.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (column == 0) {
                    setColumnWidth(0, width);
                    followTable();
                }
            });
    connect(table->verticalHeader(), &QHeaderView::geometriesChanged, this,
            &FrozenNameColumn::followTable);

    // Its header sorts the table as the table's own would; the indicator follows the table.
    QHeaderView *tableHeader = table->horizontalHeader();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, tableHeader, [tableHeader] {
        const bool ascending = tableHeader->sortIndicatorSection() == 0
            && tableHeader->sortIndicatorOrder() == Qt::AscendingOrder;
        tableHeader->setSortIndicator(0, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    connect(tableHeader, &QHeaderView::sortIndicatorChanged, horizontalHeader(),
            &QHeaderView::setSortIndicator);
    horizontalHeader()->setSortIndicator(tableHeader->sortIndicatorSection(),
                                         tableHeader->sortIndicatorOrder());

    connect(this, &QTableView::doubleClicked, table, &QTableView::doubleClicked);
    setContextMenuPolicy(table->contextMenuPolicy());
    connect(this, &QWidget::customContextMenuRequested, table, [this](QPoint at) {
        Q_EMIT m_table->customContextMenuRequested(
            m_table->viewport()->mapFromGlobal(viewport()->mapToGlobal(at)));
    });

    table->installEventFilter(this);
    table->viewport()->stackUnder(this);
    followTable();
    show();
}

bool FrozenNameColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::Resize)
        followTable();
    return QTableView::eventFilter(watched, event);
}

void FrozenNameColumn::followTable()
{
    const int frame = m_table->frameWidth();
    setGeometry(m_table->verticalHeader()->width() + frame, frame, m_table->columnWidth(0),
                m_table->viewport()->height() + m_table->horizontalHeader()->height());
}
