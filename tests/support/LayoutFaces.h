// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

// The face a font of the window shows, and the one a Windows face of the layout must show.
// On Linux the font resolves to the Debian CJK face standing in; on Windows the font asks for
// the Windows face by its name, which the machine the tests run on (Wine) need not have.
#ifdef _WIN32
inline QString faceOf(const QFont &font)
{
    return font.family();
}
inline QString expectedFace(const QString &layoutName)
{
    return layoutName;
}
#else
inline QString faceOf(const QFont &font)
{
    return QFontInfo(font).family();
}
inline QString expectedFace(const QString &layoutName)
{
    return layoutName == QStringLiteral("宋体") ? QStringLiteral("Noto Serif CJK SC")
                                                : QStringLiteral("Noto Sans CJK SC");
}
#endif
