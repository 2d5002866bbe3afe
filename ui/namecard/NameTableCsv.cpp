// SPDX-License-Identifier: MIT
#include "ui/namecard/NameTableCsv.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

namespace namecard {

namespace {

QString field(QString text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quote)
        return text;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

ExportError::ExportError(const QString &path)
    : std::runtime_error("Unable to write to " + QDir::toNativeSeparators(path).toStdString())
{
}

QByteArray tableCsv(const QAbstractItemModel &model)
{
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
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void writeTableCsv(const QAbstractItemModel &model, const QString &path)
{
    QSaveFile file(path);
    const QByteArray bytes = tableCsv(model);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ExportError(QDir(path).absolutePath());
}

} // namespace namecard
