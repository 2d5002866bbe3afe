// SPDX-License-Identifier: MIT
#include "ui/nametable/ColumnWidths.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Below the first screen, the rows of each column measured: those with the longest texts.
constexpr std::size_t longestRows = 4;

// A text's width in half-width characters, with no font asked: the CJK characters and the
// full-width forms take two.
int halfWidths(const QString &text)
{
    int width = 0;
    for (const QChar unit : text)
        width += unit.unicode() >= 0x2E80 && !unit.isLowSurrogate() ? 2 : 1;
    return width;
}

// The rows below the first screen whose texts in the column are the longest.
std::vector<int> rowsOfLongestTexts(const QAbstractItemModel &model, int column, int first,
                                    int last)
{
    std::vector<std::pair<int, int>> lengths; // the text's, its row
    for (int row = first; row < last; ++row)
        lengths.emplace_back(halfWidths(model.index(row, column).data().toString()), row);
    const auto longest = lengths.begin() + qsizetype(std::min(longestRows, lengths.size()));
    std::partial_sort(lengths.begin(), longest, lengths.end(), std::greater<>());
    std::vector<int> rows;
    for (auto entry = lengths.begin(); entry != longest; ++entry)
        rows.push_back(entry->second);
    return rows;
}

} // namespace

void fitColumnsToTexts(QTableView &table, int rows, int widest)
{
    const QAbstractItemModel &model = *table.model();
    rows = std::min(rows, model.rowCount());
    const int screenRows = std::min(rows,
                                    table.screen()->availableGeometry().height()
                                            / table.verticalHeader()->defaultSectionSize()
                                        + 1);
    QHeaderView &header = *table.horizontalHeader();
    const int grid = table.showGrid() ? 1 : 0;
    for (int column = 0; column < model.columnCount(); ++column) {
        std::vector<int> measured = rowsOfLongestTexts(model, column, screenRows, rows);
        for (int row = 0; row < screenRows; ++row)
            measured.push_back(row);
        // As the view sizes a column to its contents: the header's text, or the widest cell.
        int width = header.sectionSizeHint(column);
        for (const int row : measured)
            width =
                std::max(width, table.sizeHintForIndex(model.index(row, column)).width() + grid);
        width = std::clamp(width, header.minimumSectionSize(), header.maximumSectionSize());
        table.setColumnWidth(column, std::min(width, widest));
    }
}
