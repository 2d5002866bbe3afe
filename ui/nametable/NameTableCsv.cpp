// SPDX-License-Identifier: MIT
#include "ui/nametable/NameTableCsv.h"

#include "settings/CheckedSave.h"
#include "settings/RefusedWrite.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QStringList>

namespace namecard {

namespace {

// A spreadsheet runs a cell that begins with one of these as a formula; the names come
// from text the parent typed or pasted, so such a cell is written as text.
bool startsLikeAFormula(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front());
}

QString field(QString text)
{
    if (startsLikeAFormula(text))
        text.prepend(QLatin1Char('\''));
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quote)
        return text;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QByteArray tableCsv(const QAbstractItemModel &model, const CsvGoOn &goOn)
{
    constexpr int rowsAStep = 5000;
    QString text;
    QStringList fields;
    for (int column = 0; column < model.columnCount(); ++column)
        fields << field(model.headerData(column, Qt::Horizontal).toString());
    text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int row = 0; row < model.rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < model.columnCount(); ++column)
            fields << field(model.index(row, column).data().toString());
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        if (goOn && (row + 1) % rowsAStep == 0 && !goOn(row + 1, model.rowCount()))
            return {};
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Outcome writeTableCsv(const QAbstractItemModel &model, const QString &path, const CsvGoOn &goOn)
{
    const QByteArray csv = tableCsv(model, goOn);
    if (csv.isEmpty())
        return Done {};
    if (!settings::saveChecked(path, csv))
        return refusedWrite(QDir(path).absolutePath());
    return Done {};
}

} // namespace namecard
