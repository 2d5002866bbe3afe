// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>

// Row numbers in a column as wide as the largest number the table can show. A plain
// header measures its first and last hundred rows each time a filter changes how many
// there are, and moves the table's cells when the number of digits changes.
class RowNumberHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit RowNumberHeader(int largestRow, QWidget *parent = nullptr);

    QSize sizeHint() const override;

private:
    int m_largestRow;
};
