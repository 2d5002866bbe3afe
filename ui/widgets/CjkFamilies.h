// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The faces that stand for one of the window's Windows faces ("宋体", "MS Sans Serif", "黑体"),
// best first: on Linux the Debian CJK face (CjkFamiliesLinux.cpp), on Windows the face itself
// and its usual stand-ins (CjkFamiliesWindows.cpp). Any other name is used as it is.
QStringList cjkFamilies(const QString &layoutName);
