// SPDX-License-Identifier: MIT
#include "ui/export/CardText.h"

namespace namecard {

namespace {

QString runHtml(const TextRun &run)
{
    const QString text =
        run.text.toHtmlEscaped().replace(QChar::LineSeparator, QStringLiteral("<br>"));
    switch (run.style) {
    case RunStyle::Body:
        return text;
    case RunStyle::Strong:
        return QStringLiteral("<b>%1</b>").arg(text);
    case RunStyle::Marked:
        return QStringLiteral("<b><font color=\"#b22222\">%1</font></b>").arg(text);
    case RunStyle::Citation:
        return QStringLiteral("<font color=\"#606060\">%1</font>").arg(text);
    case RunStyle::Small:
        return QStringLiteral("<small>%1</small>").arg(text);
    case RunStyle::Number:
        return QStringLiteral("<span style=\"font-size:12pt;color:#808080\">%1</span>").arg(text);
    case RunStyle::Name:
        return QStringLiteral("<span style=\"font-size:26pt\"><b>%1</b></span>").arg(text);
    case RunStyle::Pinyin:
        return QStringLiteral("<span style=\"font-size:16pt\">%1</span>").arg(text);
    case RunStyle::Heading:
        return QStringLiteral("<span style=\"font-size:20pt\"><b>%1</b></span>").arg(text);
    }
    return text;
}

QString paragraphHtml(const CardParagraph &paragraph)
{
    QString html;
    for (const TextRun &run : paragraph.runs)
        html += runHtml(run);
    return paragraph.bullet ? QStringLiteral("<li>%1</li>").arg(html)
                            : QStringLiteral("<p>%1</p>").arg(html);
}

} // namespace

QString richText(const CardText &text)
{
    QString html;
    bool inList = false;
    for (const CardBlock &block : text) {
        const auto *paragraph = std::get_if<CardParagraph>(&block);
        const bool bullet = paragraph && paragraph->bullet;
        if (bullet != inList)
            html += bullet ? QStringLiteral("<ul style=\"margin-left:12px;-qt-list-indent:0\">")
                           : QStringLiteral("</ul>");
        inList = bullet;
        html +=
            paragraph ? paragraphHtml(*paragraph) : characterTableHtml(std::get<CardTable>(block));
    }
    return inList ? html + QStringLiteral("</ul>") : html;
}

} // namespace namecard
