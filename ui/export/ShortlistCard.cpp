// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistCard.h"

#include "chardata/Recommendation.h"
#include "ui/namecard/FiveGridsCard.h"
#include "ui/widgets/ControlText.h"

#include <QLocale>
#include <QStringList>

namespace namecard {

using ui::fromUtf32;
using ui::fromUtf8;

namespace {

// Words are parted by plain spaces, as the rich text of the cards showed them: a space as wide
// as a character parts a line into columns for a reader of the PDF's text.
CardParagraph paragraph(const QString &text, RunStyle style = RunStyle::Body)
{
    return { { { text, style } } };
}

CardParagraph gridsParagraph(const chardata::FiveGrids &grids)
{
    return { { { QStringLiteral("五格"), RunStyle::Strong },
               { QStringLiteral(" %1").arg(fromUtf8(grids.figuresText())) + QChar::LineSeparator },
               { QStringLiteral("三才"), RunStyle::Strong },
               { QStringLiteral(" %1：%2").arg(fromUtf8(grids.talentsJudgement()),
                                               fromUtf8(grids.talents->reason)) } } };
}

// The first line of the classics, the name's two characters marked, its work under it.
CardParagraph sourceParagraph(const std::vector<chardata::ClassicSource> &sources)
{
    const chardata::ClassicSource &source = sources.front();
    const QString more = sources.size() > 1
        ? QStringLiteral("（共 %1 处，此为第一处）").arg(sources.size())
        : QString();
    CardParagraph made { { { QStringLiteral("出处"), RunStyle::Strong },
                           { more + QStringLiteral(" ") + fromUtf8(source.marks()) } } };
    const std::u32string sentence = source.sentence();
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const bool marked = i == source.first || i == source.second;
        const RunStyle style = marked ? RunStyle::Marked : RunStyle::Body;
        if (made.runs.back().style != style)
            made.runs.push_back({ {}, style });
        made.runs.back().text += QString::fromStdU32String({ sentence[i] });
    }
    made.runs.push_back({ QString(QChar::LineSeparator) });
    made.runs.push_back(
        { QStringLiteral("——") + fromUtf8(chardata::citationText(source)), RunStyle::Citation });
    return made;
}

} // namespace

CardText shortlistTitle(const std::vector<chardata::NameAnalysis> &names, QDate date,
                        const QString &baziLine)
{
    const auto surname = names.empty()
        ? std::u32string_view()
        : names.front().name.view().substr(0, names.front().surnameLength);
    const QString who = surname.empty()
        ? QStringLiteral("起名候选名单")
        : QStringLiteral("%1家宝宝 起名候选名单").arg(fromUtf32(surname));
    const QString when =
        QLocale(QLocale::Chinese, QLocale::China).toString(date, QStringLiteral("yyyy年M月d日"));
    CardText title { paragraph(who, RunStyle::Heading),
                     paragraph(QStringLiteral("共 %1 个名字 %2").arg(names.size()).arg(when)) };
    if (!baziLine.isEmpty())
        title.push_back(paragraph(baziLine));
    title.push_back(paragraph(fiveGridsNotice(), RunStyle::Small));
    return title;
}

CardText shortlistCard(const chardata::NameAnalysis &name, int number)
{
    CardText card { CardParagraph { { { QStringLiteral("%1.").arg(number), RunStyle::Number },
                                      { QStringLiteral(" ") },
                                      { fromUtf32(name.name), RunStyle::Name },
                                      { QStringLiteral(" ") },
                                      { fromUtf8(name.pinyin()), RunStyle::Pinyin } } },
                    paragraph(
                        fromUtf8(chardata::recommend(chardata::nameFacts(name)).breakdownText())),
                    characterRows(name) };
    if (name.grids)
        card.push_back(gridsParagraph(*name.grids));
    if (!name.sources.empty())
        card.push_back(sourceParagraph(name.sources));
    for (const auto &note : name.notes()) {
        card.push_back(paragraph(fromUtf8(note.text)));
        std::get<CardParagraph>(card.back()).bullet = true;
    }
    if (!name.soundsLike.empty()) {
        QStringList words;
        for (const auto &word : name.soundsLike)
            words << fromUtf8(word);
        card.push_back(paragraph(QStringLiteral("读音同：%1").arg(words.join(QStringLiteral("、"))),
                                 RunStyle::Small));
    }
    return card;
}

} // namespace namecard
