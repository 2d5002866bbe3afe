// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// The window keeps the Windows faces of its earlier version ("宋体", "MS Sans Serif", "黑体");
// this gives the font of one of them at a height, by the faces of the platform that stand for
// it (CjkFamilies.h); any other name is used as it is.
QFont layoutFont(const QString &layoutName, int pixelHeight);
