// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"

#include <QAbstractTableModel>
#include <vector>

// One row per name: 名字, 拼音, 声调, 笔画, 康熙笔画, 字级, 五格, 三才, 出处数, 出处 (the first
// line of the classics found), 提示. Strokes sort by their totals, levels by rank, 五格 by its
// score, 三才 by its judgement and sources by their number (SortRole); CommonRole tells
// whether every character is common.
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
        FiveGrids,
        ThreeTalents,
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

    const chardata::NameAnalysis &analysis(int row) const { return m_names[std::size_t(row)]; }

private:
    // The shown texts, made once: sorting and painting ask for them again and again.
    struct Row {
        QString texts[ColumnCount];
        int strokes;
        int kangxiStrokes;
        int level;
        int gridsScore; // -1 where the figures do not apply
        int talentsRank;
        int sources;
        bool common;
    };
    std::vector<chardata::NameAnalysis> m_names;
    std::vector<Row> m_rows;
};
