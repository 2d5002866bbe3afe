// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"

#include <QAbstractTableModel>
#include <vector>

// One row per name: 名字, 拼音, 声调, 笔画, 康熙笔画, 字级, 出处数, 出处 (the first line of the
// classics found), 提示. Strokes sort by their totals, levels by rank and sources by their
// number (SortRole); CommonRole tells whether every character is common.
class NameTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Name,
        Pinyin,
        Tones,
        Strokes,
        KangxiStrokes,
        Level,
        SourceCount,
        Source,
        Notes,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int CommonRole = Qt::UserRole + 1;

    explicit NameTableModel(std::vector<chardata::NameAnalysis> names, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The shown texts, made once: sorting and painting ask for them again and again.
    struct Row {
        QString texts[ColumnCount];
        int strokes;
        int kangxiStrokes;
        int level;
        int sources;
        bool common;
    };
    std::vector<Row> m_rows;
};
