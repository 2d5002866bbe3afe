// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

namespace settings {

// Replaces the file at path with bytes, whole or not at all: a temporary file beside it,
// flushed and synced, renamed over it. False when the system refuses any step; the file
// is then as it was and no temporary file is left.
bool saveChecked(const QString &path, QByteArrayView bytes);

} // namespace settings
