// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// The window keeps the Windows faces of its earlier version ("宋体", "MS Sans Serif", "黑体"),
// which have no glyphs here; this gives the Debian CJK face that stands in for each, so
// Chinese never shows as boxes.
// 宋体 becomes a serif CJK face, "MS Sans Serif" and 黑体 a sans CJK face; any other name
// is used as it is.
QFont layoutFont(const QString &layoutName, int pixelHeight);
