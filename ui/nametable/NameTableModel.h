// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "chardata/NameFilter.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// How many names each part of a filter in use removes on its own.
using RemovedByPart = std::vector<std::pair<chardata::FilterPart, int>>;

// The names of a table with their 推荐 scores, the order it opens in and those its filter
// keeps there, made before its model: off the window's thread for a table of many.
struct ScoredNames {
    // Scores them; not explicit, so that analyses stand for a table wherever one is made.
    ScoredNames(std::vector<chardata::NameAnalysis> analysed, chardata::NameFilter kept = {});
    std::vector<chardata::NameAnalysis> names;
    std::vector<int> scores; // per name
    std::vector<int> bestFirst; // the names by 推荐, best first, equal scores in their order
    chardata::NameFilter filter;
    std::vector<int> shown; // those of bestFirst that the filter keeps
    // When few are kept, how many of all the names each part of the filter removes on its own.
    std::optional<RemovedByPart> removed;
};

// One row per name that the filter keeps: 名字, 推荐 (the score), 拼音, 字义 (of the given name),
// 性别, 声调, 笔画, 康熙笔画, 字级, 五格, 三才, 出处数, 出处 (the first line found and its work),
// 提示. Strokes sort by their totals, levels by rank, 五格 by its score, 三才 by its judgement and
// sources by their number, 推荐 by its score; the rest by their texts. Each name is analysed once,
// before the model is made, and scored once when it is made; filtering and sorting work over the
// analyses, and only the rows painted are turned into text.
class NameTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Name,
        Recommend,
        Pinyin,
        Meaning,
        Gender,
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

    // With fewer names shown than this, a parent needs to know what to loosen.
    static constexpr int fewShown = 10;

    explicit NameTableModel(ScoredNames names, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Column -1 is the order the names came in.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setFilter(const chardata::NameFilter &filter);
    // The names the pick list holds: their name cells are checked.
    void setPicked(const QStringList &names);
    int totalCount() const { return int(m_names.size()); }
    // For each part of the filter in use, how many of all the names it removes on its own.
    RemovedByPart removedByPart() const;
    const chardata::NameAnalysis &analysis(int row) const;
    int score(int row) const { return m_scores[std::size_t(m_shown[std::size_t(row)])]; }

private:
    // Makes the change to the order or the filter and shows its result.
    template<typename Change> void rearrange(Change change);

    std::vector<chardata::NameAnalysis> m_names;
    std::vector<int> m_scores; // 推荐, per name
    std::vector<bool> m_picked; // per name
    std::vector<int> m_order; // every name, in the order sorted
    // What m_order is sorted by: sorting by it again would give the same order.
    std::pair<int, Qt::SortOrder> m_sortedBy { Recommend, Qt::DescendingOrder };
    std::vector<int> m_shown; // the names the filter keeps, in that order
    chardata::NameFilter m_filter;
    // removedByPart() for m_filter, when it was counted before the model was made.
    std::optional<RemovedByPart> m_removed;
};
