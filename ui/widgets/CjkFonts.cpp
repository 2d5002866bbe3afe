// SPDX-License-Identifier: MIT
#include "ui/widgets/CjkFonts.h"

namespace {

QString cjkFamily(const QString &layoutName)
{
    if (layoutName == QStringLiteral("宋体"))
        return QStringLiteral("Noto Serif CJK SC");
    if (layoutName == QStringLiteral("MS Sans Serif") || layoutName == QStringLiteral("黑体"))
        return QStringLiteral("Noto Sans CJK SC");
    return layoutName;
}

} // namespace

QFont layoutFont(const QString &layoutName, int pixelHeight)
{
    QFont font(cjkFamily(layoutName));
    font.setPixelSize(pixelHeight);
    // Should the named face be missing, the fallback keeps the serif or sans look.
    font.setStyleHint(layoutName == QStringLiteral("宋体") ? QFont::Serif : QFont::SansSerif);
    return font;
}
