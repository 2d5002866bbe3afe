// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

namespace namecard {

// The model's header and rows as shown, as CSV (RFC 4180: CR LF line ends; a field holding
// a comma, a quote or a line break is quoted, its quotes doubled), in UTF-8 with a
// byte-order mark, so spreadsheet programs read the Chinese text right. A cell that
// begins with = + - @, a tab or a carriage return gets a leading apostrophe, so that a
// spreadsheet shows it instead of running it as a formula.
QByteArray tableCsv(const QAbstractItemModel &model);

// Writes tableCsv to path whole or not at all; a refused write's failure when it cannot.
[[nodiscard]] Outcome writeTableCsv(const QAbstractItemModel &model, const QString &path);

} // namespace namecard
