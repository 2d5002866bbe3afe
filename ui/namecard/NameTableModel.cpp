// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTableModel.h"

#include "ui/namecard/FiveGridsCard.h"
#include "ui/namecard/NameCardText.h"

namespace {

// What the sortable columns sort by, where the header alone does not say.
QVariant headerTip(int section)
{
    switch (section) {
    case NameTableModel::FiveGrids:
        return QStringLiteral("按五格吉凶排序：每格吉2分、半吉1分、凶0分，五格合计");
    case NameTableModel::ThreeTalents:
        return QStringLiteral("按三才吉凶排序：吉、半吉、凶");
    case NameTableModel::SourceCount:
        return QStringLiteral(
            "诗经、楚辞、唐诗三百首、宋词三百首中，一个分句依次含有名字两字的句数");
    default:
        return {};
    }
}

} // namespace

NameTableModel::NameTableModel(std::vector<chardata::NameAnalysis> names, QObject *parent)
    : QAbstractTableModel(parent)
    , m_names(std::move(names))
{
    m_rows.reserve(m_names.size());
    for (const auto &name : m_names) {
        const auto &grids = name.grids;
        const QString firstSource = name.sources.empty()
            ? QString()
            : namecard::fromUtf8(std::string(name.sources.front().citation()));
        m_rows.push_back(
            { { QString::fromStdU32String(name.name), namecard::fromUtf8(name.pinyin()),
                namecard::fromUtf8(name.toneNumbers()), namecard::fromUtf8(name.strokeList()),
                namecard::fromUtf8(name.kangxiStrokeList()), namecard::fromUtf8(name.levelText()),
                grids ? namecard::fromUtf8(grids->figuresText()) : QString(),
                grids ? namecard::threeTalentsText(*grids) : QString(),
                QString::number(name.sources.size()), firstSource,
                namecard::fromUtf8(name.notesText()) },
              name.strokes,
              name.kangxiStrokes,
              name.rarestLevel,
              grids ? grids->score() : -1,
              grids ? chardata::luckRank(grids->talents->luck) : -1,
              int(name.sources.size()),
              name.allCommon() });
    }
}

int NameTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NameTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NameTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return row.texts[index.column()];
    case SortRole:
        switch (index.column()) {
        case Strokes:
            return row.strokes;
        case KangxiStrokes:
            return row.kangxiStrokes;
        case Level:
            return row.level;
        case FiveGrids:
            return row.gridsScore;
        case ThreeTalents:
            return row.talentsRank;
        case SourceCount:
            return row.sources;
        default:
            return row.texts[index.column()];
        }
    case CommonRole:
        return row.common;
    default:
        return {};
    }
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
        QStringLiteral("名字"), QStringLiteral("拼音"),     QStringLiteral("声调"),
        QStringLiteral("笔画"), QStringLiteral("康熙笔画"), QStringLiteral("字级"),
        QStringLiteral("五格"), QStringLiteral("三才"),     QStringLiteral("出处数"),
        QStringLiteral("出处"), QStringLiteral("提示"),
    };
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}
