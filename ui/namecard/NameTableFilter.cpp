// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTableFilter.h"

#include "ui/namecard/NameTableModel.h"

NameTableFilter::NameTableFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(NameTableModel::SortRole);
    setSortLocaleAware(false);
}

void NameTableFilter::setCommonOnly(bool on)
{
    if (on == m_commonOnly)
        return;
    m_commonOnly = on;
    invalidateRowsFilter();
}

bool NameTableFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return !m_commonOnly
        || sourceModel()
               ->index(sourceRow, 0, sourceParent)
               .data(NameTableModel::CommonRole)
               .toBool();
}
