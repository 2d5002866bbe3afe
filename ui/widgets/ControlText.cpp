// SPDX-License-Identifier: MIT
#include "ui/widgets/ControlText.h"

#include "core/CodePage936.h"

#include <QStringView>

namespace ui {

std::u16string_view utf16(QStringView text)
{
    return { text.utf16(), std::size_t(text.size()) };
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString fromUtf8(const chardata::Utf8Text &text)
{
    return fromUtf8(text.view());
}

QString fromUtf32(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

GbkText toGbk(const QString &text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    unified.replace(QChar::LineSeparator, QLatin1Char('\n'));
    unified.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return gbk::encode(utf16(unified)).text;
}

QString fromGbk(const GbkText &text)
{
    const std::u16string unicode = gbk::decode(text.view());
    QString result = QString::fromUtf16(unicode.data(), qsizetype(unicode.size()));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

ScreenedText screenText(const QString &text, const QString &tolerated)
{
    // Nearly every text is plain code page 936: one conversion settles it.
    if (gbk::encode(utf16(text)).unrepresentable == 0)
        return { text, {} };
    ScreenedText result;
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size();) {
        const bool pair =
            view[i].isHighSurrogate() && i + 1 < view.size() && view[i + 1].isLowSurrogate();
        const QStringView character = view.mid(i, pair ? 2 : 1);
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(view[i], view[i + 1]) : view[i].unicode();
        if (gbk::isRepresentable(codePoint) || tolerated.contains(character))
            result.kept += character;
        else if (!result.refused.contains(character))
            result.refused += character;
        i += character.size();
    }
    return result;
}

QString unrepresentableCharacters(const QString &text)
{
    return screenText(text).refused;
}

} // namespace ui
