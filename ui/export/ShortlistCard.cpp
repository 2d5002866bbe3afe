// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistCard.h"

#include "ui/namecard/FiveGridsCard.h"
#include "ui/namecard/NameCardText.h"
#include "ui/widgets/ControlText.h"

#include <QLocale>

namespace namecard {

using ui::fromUtf32;
using ui::fromUtf8;

namespace {

QString gridsHtml(const chardata::FiveGrids &grids)
{
    return QStringLiteral("<p><b>五格</b>　%1<br><b>三才</b>　%2：%3</p>")
        .arg(fromUtf8(grids.figuresText()).toHtmlEscaped(),
             fromUtf8(grids.talentsJudgement()).toHtmlEscaped(),
             fromUtf8(grids.talents->reason).toHtmlEscaped());
}

QString sourceHtml(const std::vector<chardata::ClassicSource> &sources)
{
    if (sources.empty())
        return {};
    const QString more = sources.size() > 1
        ? QStringLiteral("（共 %1 处，此为第一处）").arg(sources.size())
        : QString();
    return QStringLiteral("<p><b>出处</b>%1　%2</p>").arg(more, markedSourceHtml(sources.front()));
}

} // namespace

QString shortlistTitleHtml(const std::vector<chardata::NameAnalysis> &names, QDate date,
                           const QString &baziLine)
{
    const auto surname = names.empty()
        ? std::u32string_view()
        : names.front().name.view().substr(0, names.front().surnameLength);
    const QString who = surname.empty()
        ? QStringLiteral("起名候选名单")
        : QStringLiteral("%1家宝宝 起名候选名单").arg(fromUtf32(surname).toHtmlEscaped());
    const QString when =
        QLocale(QLocale::Chinese, QLocale::China).toString(date, QStringLiteral("yyyy年M月d日"));
    return QStringLiteral("<p style=\"font-size:20pt\"><b>%1</b></p><p>共 %2 个名字　%3</p>")
               .arg(who)
               .arg(names.size())
               .arg(when)
        + (baziLine.isEmpty() ? QString()
                              : QStringLiteral("<p>%1</p>").arg(baziLine.toHtmlEscaped()))
        + fiveGridsNoticeHtml();
}

QString shortlistCardHtml(const chardata::NameAnalysis &name, int number)
{
    QString html =
        QStringLiteral("<p><span style=\"font-size:12pt;color:#808080\">%1.</span>　"
                       "<span style=\"font-size:26pt\"><b>%2</b></span>　"
                       "<span style=\"font-size:16pt\">%3</span></p>")
            .arg(number)
            .arg(fromUtf32(name.name).toHtmlEscaped(), fromUtf8(name.pinyin()).toHtmlEscaped());
    html += recommendationHtml(name);
    html += characterTableHtml(name);
    if (name.grids)
        html += gridsHtml(*name.grids);
    return html + sourceHtml(name.sources) + soundNotesHtml(name);
}

} // namespace namecard
