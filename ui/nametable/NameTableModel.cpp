// SPDX-License-Identifier: MIT
#include "ui/nametable/NameTableModel.h"

#include "chardata/Recommendation.h"
#include "ui/namecard/NameCardText.h"
#include "ui/nametable/FilterParts.h"
#include "ui/widgets/ControlText.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// What the sortable columns sort by, where the header alone does not say.
QVariant headerTip(int section)
{
    switch (section) {
    case NameTableModel::Recommend:
        return ui::fromUtf8(chardata::recommendPartsText());
    case NameTableModel::Meaning:
        return QStringLiteral("名字每个字的字义：常用义在前，不宜入名的字义照直写出");
    case NameTableModel::Gender:
        return QStringLiteral(
            "名字读来偏男、偏女还是中性：有偏男的字而无偏女的字为偏男，反之偏女，两者并有为中性");
    case NameTableModel::FiveGrids:
        return QStringLiteral("按五格吉凶排序：每格吉2分、半吉1分、凶0分，五格合计");
    case NameTableModel::ThreeTalents:
        return QStringLiteral("按三才吉凶排序：吉、半吉、凶");
    case NameTableModel::SourceCount:
        return sourceBooks() + QStringLiteral("中，一个分句依次含有名字两字的句数");
    case NameTableModel::Source:
        return QStringLiteral(
            "第一处出处：含名字两字的一句及其篇目；双击一行，名片列出前三处并标出两字");
    default:
        return {};
    }
}

QString cellText(const chardata::NameAnalysis &name, int column)
{
    using ui::fromUtf8;
    switch (column) {
    case NameTableModel::Name:
        return ui::fromUtf32(name.name);
    case NameTableModel::Pinyin:
        return fromUtf8(name.pinyin());
    case NameTableModel::Meaning:
        return fromUtf8(name.meaningText());
    case NameTableModel::Gender:
        return fromUtf8(name.leanText());
    case NameTableModel::Tones:
        return fromUtf8(name.toneNumbers());
    case NameTableModel::Strokes:
        return fromUtf8(name.strokeList());
    case NameTableModel::KangxiStrokes:
        return fromUtf8(name.kangxiStrokeList());
    case NameTableModel::Level:
        return fromUtf8(name.levelText());
    case NameTableModel::FiveGrids:
        return name.grids ? fromUtf8(name.grids->figuresText()) : QString();
    case NameTableModel::ThreeTalents:
        return name.grids ? fromUtf8(name.grids->talentsJudgement()) : QString();
    case NameTableModel::SourceCount:
        return QString::number(name.sources.size());
    case NameTableModel::Source:
        return name.sources.empty() ? QString() : namecard::sourceText(name.sources.front());
    case NameTableModel::Notes:
        return fromUtf8(name.notesText());
    default:
        return {};
    }
}

bool sortsByNumber(int column)
{
    return column == NameTableModel::Strokes || column == NameTableModel::KangxiStrokes
        || column == NameTableModel::Level || column == NameTableModel::FiveGrids
        || column == NameTableModel::ThreeTalents || column == NameTableModel::SourceCount;
}

// The value a column of sortsByNumber sorts by.
int sortNumber(const chardata::NameAnalysis &name, int column)
{
    switch (column) {
    case NameTableModel::Strokes:
        return name.strokes;
    case NameTableModel::KangxiStrokes:
        return name.kangxiStrokes;
    case NameTableModel::Level:
        return name.rarestLevel;
    case NameTableModel::FiveGrids:
        return name.grids ? name.grids->score() : -1;
    case NameTableModel::ThreeTalents:
        return name.grids ? chardata::luckRank(name.grids->talents->luck) : -1;
    case NameTableModel::SourceCount:
        return int(name.sources.size());
    default:
        return 0;
    }
}

// The names of the order that the filter keeps, in that order.
std::vector<int> keptNames(const std::vector<int> &order,
                           const std::vector<chardata::NameAnalysis> &names,
                           const chardata::NameFilter &filter)
{
    std::vector<int> kept;
    for (const int name : order) {
        if (filter.accepts(names[std::size_t(name)]))
            kept.push_back(name);
    }
    return kept;
}

RemovedByPart removedBy(const chardata::NameFilter &filter,
                        const std::vector<chardata::NameAnalysis> &names)
{
    RemovedByPart removed;
    for (const chardata::FilterPart part : filter.activeParts()) {
        const auto count = std::count_if(names.begin(), names.end(), [&](const auto &name) {
            return !filter.passes(part, name);
        });
        removed.emplace_back(part, int(count));
    }
    return removed;
}

// Sorts the positions by their keys, keeping the order of equal ones either way.
template<typename Key>
void sortByKeys(std::vector<int> &order, const std::vector<Key> &keys, Qt::SortOrder direction)
{
    std::iota(order.begin(), order.end(), 0);
    if (direction == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return keys[b] < keys[a]; });
}

} // namespace

ScoredNames::ScoredNames(std::vector<chardata::NameAnalysis> analysed, chardata::NameFilter kept)
    : names(std::move(analysed))
    , filter(std::move(kept))
{
    scores.reserve(names.size());
    for (const auto &name : names)
        scores.push_back(chardata::recommendScore(chardata::nameFacts(name)));
    // The order the table opens in, so that the window's thread need not sort them.
    bestFirst.resize(names.size());
    sortByKeys(bestFirst, scores, Qt::DescendingOrder);
    shown = keptNames(bestFirst, names, filter);
    if (shown.size() < std::size_t(NameTableModel::fewShown))
        removed = removedBy(filter, names);
}

NameTableModel::NameTableModel(ScoredNames names, QObject *parent)
    : QAbstractTableModel(parent)
    , m_names(std::move(names.names))
    , m_scores(std::move(names.scores))
    , m_picked(m_names.size())
    , m_order(std::move(names.bestFirst))
    , m_shown(std::move(names.shown))
    , m_filter(std::move(names.filter))
    , m_removed(std::move(names.removed))
{
}

int NameTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int NameTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const chardata::NameAnalysis &NameTableModel::analysis(int row) const
{
    return m_names[std::size_t(m_shown[std::size_t(row)])];
}

QVariant NameTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::CheckStateRole) {
        const bool picked = m_picked[std::size_t(m_shown[std::size_t(index.row())])];
        return index.column() == Name && picked ? QVariant(Qt::Checked) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (index.column() == Recommend)
        return QString::number(score(index.row()));
    return cellText(analysis(index.row()), index.column());
}

QVariant NameTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal)
        return headerTip(section);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const QString titles[ColumnCount] = {
        QStringLiteral("名字"), QStringLiteral("推荐"),     QStringLiteral("拼音"),
        QStringLiteral("字义"), QStringLiteral("性别"),     QStringLiteral("声调"),
        QStringLiteral("笔画"), QStringLiteral("康熙笔画"), QStringLiteral("字级"),
        QStringLiteral("五格"), QStringLiteral("三才"),     QStringLiteral("出处数"),
        QStringLiteral("出处"), QStringLiteral("提示"),
    };
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}

void NameTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        column = -1;
    // The table asks for the order it opens in as its sorting is turned on.
    if (m_sortedBy == std::pair(column, order))
        return;
    m_sortedBy = { column, order };
    rearrange([&] {
        if (column < 0) {
            std::iota(m_order.begin(), m_order.end(), 0);
            return;
        }
        if (column == Recommend) {
            sortByKeys(m_order, m_scores, order);
        } else if (sortsByNumber(column)) {
            std::vector<int> keys;
            keys.reserve(m_names.size());
            for (const auto &name : m_names)
                keys.push_back(sortNumber(name, column));
            sortByKeys(m_order, keys, order);
        } else {
            std::vector<QString> keys;
            keys.reserve(m_names.size());
            for (const auto &name : m_names)
                keys.push_back(cellText(name, column));
            sortByKeys(m_order, keys, order);
        }
    });
}

void NameTableModel::setPicked(const QStringList &names)
{
    // Looked up by the analyses' own text, so that a large table converts none of its names.
    std::set<std::u32string, std::less<>> picked;
    for (const QString &name : names)
        picked.insert(name.toStdU32String());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_picked[i] = !picked.empty() && picked.contains(m_names[i].name.view());
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, Name), index(rowCount() - 1, Name), { Qt::CheckStateRole });
}

void NameTableModel::setFilter(const chardata::NameFilter &filter)
{
    // The table sets the filter it opens with, which its names may have been filtered by.
    if (filter == m_filter)
        return;
    m_removed.reset();
    rearrange([&] { m_filter = filter; });
}

RemovedByPart NameTableModel::removedByPart() const
{
    return m_removed ? *m_removed : removedBy(m_filter, m_names);
}

template<typename Change> void NameTableModel::rearrange(Change change)
{
    // Selected names stay selected wherever they move; those filtered out are let go.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> namesBefore;
    for (const QModelIndex &index : before)
        namesBefore.push_back(m_shown[std::size_t(index.row())]);

    change();
    m_shown = keptNames(m_order, m_names, m_filter);

    std::vector<int> rowOfName(m_names.size(), -1);
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        rowOfName[std::size_t(m_shown[row])] = int(row);
    QModelIndexList after;
    for (std::size_t i = 0; i < namesBefore.size(); ++i) {
        const int row = rowOfName[std::size_t(namesBefore[i])];
        after << (row < 0 ? QModelIndex() : index(row, before[qsizetype(i)].column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
