// SPDX-License-Identifier: MIT
#include "ui/FormTexts.h"

#include "core/Element.h"

namespace texts {
namespace {

// No personal contact: the README that comes with the program explains it and says where
// to report a problem.
constexpr char16_t readMore[] = u"说明与问题反馈：见软件附带的 README.md";

} // namespace

QString title()
{
    return QStringLiteral(u"Velquor辅助起名软件V1.0");
}

QString usage()
{
    // The line feed, carriage return and ten spaces indent the second line under the first
    // line's text, past "使用说明：".
    return QStringLiteral(
        u"使用说明：在使用前，你要先清楚孩子生辰八字五行的情况，确定了要用那些五行属性的字来"
        u"起名，再通过本程序帮助你进行任意组合来选择满意的名字。列表默认五行用字不保证完全准"
        u"确仅供参考，\n\r          用户在使用前请认真核实和整理筛选，保存时不要有空格和回车。"
        u"（五行用字都可以在列表中修改，先进行用字整理和筛选，删除不用的字后再点击保存。）");
}

QString statement()
{
    return QStringLiteral(u"声    明：本软件免费使用，所列用字与组合仅供参考，请家长自行斟酌。"
                          u"     版本：V1.0  ")
        + QString::fromUtf16(readMore);
}

QStringList bannerLines()
{
    return { QStringLiteral(u"<Center>『Velquor』  助你称心！"), QString(),
             // Shorter than the statement's: the banner is 296 px wide.
             QStringLiteral(u"<Center>Velquor 说明与反馈：见 README.md") };
}

QStringList elementItems()
{
    QStringList items;
    for (const Element element : allElements)
        items << QString::fromUtf8(elementName(element));
    return items;
}

QStringList positionItems()
{
    return { QStringLiteral(u"作为第一个字"), QStringLiteral(u"作为第二个字") };
}

std::u16string_view referencePrefix()
{
    return u"参考用字(";
}

std::u16string_view candidatePrefix()
{
    return u"指定用字(";
}

QString countCaption(std::u16string_view prefix, int count)
{
    return QString::fromUtf16(prefix.data(), qsizetype(prefix.size())) + QString::number(count)
        + QLatin1Char(')');
}

} // namespace texts
