// SPDX-License-Identifier: MIT
#include "ui/worknames/WorkNamesModel.h"

#include "ui/widgets/ControlText.h"

// Serves a list of names as a read-only table of three columns, building each cell's text when a
// view asks for it. setNames() swaps surname and names inside a model reset, so views drop their
// old indexes before reading the new rows.
void WorkNamesModel::setNames(const QString &surname, std::vector<chardata::WorkName> names)
{
    beginResetModel();
    m_surname = surname;
    m_names = std::move(names);
    endResetModel();
}

int WorkNamesModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_names.size());
}

int WorkNamesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WorkNamesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The row is not range-checked, so an index must come from the current list.
    const chardata::WorkName &name = m_names[std::size_t(index.row())];
    switch (index.column()) {
    case Name:
        return m_surname + ui::fromUtf32(name.given);
    case Line:
        return ui::fromUtf32(name.source.sentence());
    default:
        return ui::fromUtf8(name.source.citation());
    }
}

QVariant WorkNamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers fall to the base class, which numbers them from 1.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return QStringLiteral("名字");
    case Line:
        return QStringLiteral("诗文");
    default:
        return QStringLiteral("出处");
    }
}
