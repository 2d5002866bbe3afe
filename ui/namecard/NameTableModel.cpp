// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTableModel.h"

#include "ui/namecard/NameCardText.h"

NameTableModel::NameTableModel(std::vector<chardata::NameAnalysis> names, QObject *parent)
    : QAbstractTableModel(parent)
{
    m_rows.reserve(names.size());
    for (const auto &name : names) {
        const QString firstSource = name.sources.empty()
            ? QString()
            : namecard::fromUtf8(std::string(name.sources.front().citation()));
        m_rows.push_back(
            { { QString::fromStdU32String(name.name), namecard::fromUtf8(name.pinyin()),
                namecard::fromUtf8(name.toneNumbers()), namecard::fromUtf8(name.strokeList()),
                namecard::fromUtf8(name.kangxiStrokeList()), namecard::fromUtf8(name.levelText()),
                QString::number(name.sources.size()), firstSource,
                namecard::fromUtf8(name.notesText()) },
              name.strokes,
              name.kangxiStrokes,
              name.rarestLevel,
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
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const QString titles[ColumnCount] = {
        QStringLiteral("名字"),   QStringLiteral("拼音"),     QStringLiteral("声调"),
        QStringLiteral("笔画"),   QStringLiteral("康熙笔画"), QStringLiteral("字级"),
        QStringLiteral("出处数"), QStringLiteral("出处"),     QStringLiteral("提示"),
    };
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}
