// SPDX-License-Identifier: MIT
#include "ui/namecard/FiveGridsCard.h"

#include "ui/namecard/NameCardText.h"

namespace namecard {

namespace {

template<typename Field>
QString figureRow(const QString &label, const chardata::FiveGrids &grids, Field field)
{
    QString html = QStringLiteral("<tr>") + htmlCell(label, true);
    for (const chardata::Figure *figure :
         { &grids.heaven, &grids.person, &grids.earth, &grids.outer, &grids.total })
        html += htmlCell(field(*figure));
    return html + QStringLiteral("</tr>");
}

} // namespace

QString fiveGridsHtml(const chardata::FiveGrids &grids)
{
    using chardata::Figure;
    QString html = QStringLiteral("<p><b>三才五格</b></p><table cellspacing=\"0\" "
                                  "cellpadding=\"3\" border=\"1\"><tr>")
        + htmlCell({}, true);
    for (const char16_t *title : { u"天格", u"人格", u"地格", u"外格", u"总格" })
        html += htmlCell(QString::fromUtf16(title), true);
    html += QStringLiteral("</tr>");
    html += figureRow(QStringLiteral("数"), grids,
                      [](const Figure &figure) { return QString::number(figure.value); });
    html += figureRow(QStringLiteral("五行"), grids, [](const Figure &figure) {
        return fromUtf8(chardata::elementName(figure.element));
    });
    html += figureRow(QStringLiteral("吉凶"), grids, [](const Figure &figure) {
        return fromUtf8(chardata::luckName(figure.luck));
    });
    html +=
        QStringLiteral("</table><p>三才 %1：%2（%3）</p>")
            .arg(fromUtf8(grids.talentsText()), fromUtf8(chardata::luckName(grids.talents->luck)),
                 fromUtf8(grids.talents->reason));
    html += QStringLiteral(
        "<p><small>按康熙笔画，用五格剖象法计算；数理吉凶依熊崎氏81数理（超过81的减去80），"
        "三才依五行生克。这是一种习俗，仅供参考，不是定论。</small></p>");
    return html;
}

QString threeTalentsText(const chardata::FiveGrids &grids)
{
    return QStringLiteral("%1（%2）")
        .arg(fromUtf8(grids.talentsText()), fromUtf8(chardata::luckName(grids.talents->luck)));
}

} // namespace namecard
