// SPDX-License-Identifier: MIT
#pragma once

#include <QSortFilterProxyModel>

// Sorts the name table by its sort keys and, when asked, keeps only the names whose
// characters are all common (levels 1 and 2 of the 2013 table).
class NameTableFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit NameTableFilter(QObject *parent = nullptr);

    void setCommonOnly(bool on);
    bool commonOnly() const { return m_commonOnly; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_commonOnly = false;
};
