// SPDX-License-Identifier: MIT
#include "ui/widgets/CjkFamilies.h"

// Windows has the faces themselves, by their Chinese names and their English ones; a system
// without them (an edition without the Chinese fonts) gets the face Windows 10 and 11 ship.
// MS Sans Serif has no Chinese: its Chinese comes from the 宋体 the earlier program showed.
QStringList cjkFamilies(const QString &layoutName)
{
    if (layoutName == QStringLiteral("宋体"))
        return { layoutName, QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                 QStringLiteral("Microsoft YaHei") };
    if (layoutName == QStringLiteral("黑体"))
        return { layoutName, QStringLiteral("SimHei"), QStringLiteral("Microsoft YaHei") };
    if (layoutName == QStringLiteral("MS Sans Serif"))
        return { layoutName, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("SimSun"),
                 QStringLiteral("Microsoft YaHei") };
    return { layoutName };
}
