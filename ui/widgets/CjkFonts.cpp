// SPDX-License-Identifier: MIT
#include "ui/widgets/CjkFonts.h"

#include "ui/widgets/CjkFamilies.h"

QFont layoutFont(const QString &layoutName, int pixelHeight)
{
    QFont font;
    font.setFamilies(cjkFamilies(layoutName));
    font.setPixelSize(pixelHeight);
    // Should the named faces be missing, the fallback keeps the serif or sans look.
    font.setStyleHint(layoutName == QStringLiteral("宋体") ? QFont::Serif : QFont::SansSerif);
    return font;
}
