// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

// Keeps a table's first column, the names, in view while the other columns scroll: a second
// view of that column laid over the table's own and scrolled with it. It shares the table's
// model, selection and delegate, and passes clicks on its header, double clicks and context
// menus on to the table.
class FrozenNameColumn : public QTableView {
    Q_OBJECT
public:
    // After the table has its model and delegate.
    explicit FrozenNameColumn(QTableView *table);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followTable();

    QTableView *m_table;
};
