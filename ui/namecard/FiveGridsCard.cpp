// SPDX-License-Identifier: MIT
#include "ui/namecard/FiveGridsCard.h"

#include "ui/namecard/NameCardText.h"
#include "ui/widgets/ControlText.h"

#include <utility>

namespace namecard {

using ui::fromUtf8;

QString fiveGridsHtml(const chardata::FiveGrids &grids)
{
    // One row per figure keeps the table narrow enough for the side card.
    QString html = QStringLiteral("<p><b>三才五格</b></p><table cellspacing=\"0\" "
                                  "cellpadding=\"3\" border=\"1\"><tr>")
        + htmlCell({}, true) + htmlCell(QStringLiteral("数（吉凶）"), true)
        + htmlCell(QStringLiteral("五行"), true) + QStringLiteral("</tr>");
    for (const auto &[title, figure] : { std::pair { u"天格", &grids.heaven },
                                         { u"人格", &grids.person },
                                         { u"地格", &grids.earth },
                                         { u"外格", &grids.outer },
                                         { u"总格", &grids.total } })
        html += QStringLiteral("<tr>") + htmlCell(QString::fromUtf16(title), true)
            + htmlCell(fromUtf8(figure->text()))
            + htmlCell(fromUtf8(chardata::elementName(figure->element))) + QStringLiteral("</tr>");
    html +=
        QStringLiteral("</table><p>三才 %1：%2（%3）</p>")
            .arg(fromUtf8(grids.talentsText()), fromUtf8(chardata::luckName(grids.talents->luck)),
                 fromUtf8(grids.talents->reason));
    return html + fiveGridsNoticeHtml();
}

QString fiveGridsNotice()
{
    return QStringLiteral("按康熙笔画，用五格剖象法计算；数理吉凶依熊崎氏81数理（超过81的减去80），"
                          "三才依五行生克。这是一种习俗，仅供参考，不是定论。");
}

QString fiveGridsNoticeHtml()
{
    return QStringLiteral("<p><small>%1</small></p>").arg(fiveGridsNotice());
}

} // namespace namecard
