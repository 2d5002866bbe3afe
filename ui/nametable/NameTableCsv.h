// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QAbstractItemModel;

namespace namecard {

// The model's header and rows as shown, as CSV (RFC 4180: CR LF line ends; a field holding
// a comma, a quote or a line break is quoted, its quotes doubled), in UTF-8 with a
// byte-order mark, so spreadsheet programs read the Chinese text right. A cell that
// begins with = + - @, a tab or a carriage return gets a leading apostrophe, so that a
// spreadsheet shows it instead of running it as a formula.
// goOn, told how many of how many rows are done every few thousand, may say to stop: empty
// then.
using CsvGoOn = std::function<bool(int rowsDone, int rows)>;
QByteArray tableCsv(const QAbstractItemModel &model, const CsvGoOn &goOn = {});

// Writes tableCsv to path whole or not at all; a refused write's failure when it cannot.
// Nothing is written when goOn says to stop.
[[nodiscard]] Outcome writeTableCsv(const QAbstractItemModel &model, const QString &path,
                                    const CsvGoOn &goOn = {});

} // namespace namecard
