// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/WorkNames.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The table of 从作品取名: each name with its line and where the line stands, made into text
// only for the rows on screen, so that half a million names cost little more than their
// characters.
class WorkNamesModel : public QAbstractTableModel {
public:
    enum Column { Name, Line, Citation, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setNames(const QString &surname, std::vector<chardata::WorkName> names);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString m_surname;
    std::vector<chardata::WorkName> m_names;
};
