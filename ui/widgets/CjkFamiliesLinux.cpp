// SPDX-License-Identifier: MIT
#include "ui/widgets/CjkFamilies.h"

// The Windows faces have no glyphs here: 宋体 becomes a serif CJK face, "MS Sans Serif" and
// 黑体 a sans CJK face, so Chinese never shows as boxes.
QStringList cjkFamilies(const QString &layoutName)
{
    if (layoutName == QStringLiteral("宋体"))
        return { QStringLiteral("Noto Serif CJK SC") };
    if (layoutName == QStringLiteral("MS Sans Serif") || layoutName == QStringLiteral("黑体"))
        return { QStringLiteral("Noto Sans CJK SC") };
    return { layoutName };
}
