// SPDX-License-Identifier: MIT
#include "ui/namecard/NameCardText.h"

#include "chardata/Recommendation.h"
#include "ui/namecard/FiveGridsCard.h"
#include "ui/widgets/ControlText.h"

#include <QStringList>
#include <algorithm>

namespace namecard {

using ui::fromUtf32;
using ui::fromUtf8;

namespace {

constexpr std::size_t shownSources = 3;

// One row of the card: a label, one cell per character, and the total; the cells of glosses
// narrow, as a gloss runs to twenty characters.
QString rowHtml(const CharacterRow &row)
{
    QString html = QStringLiteral("<tr>") + htmlCell(row.label, true);
    for (const QString &cell : row.cells)
        html += row.wraps ? QStringLiteral("<td width=\"96\">%1</td>").arg(cell.toHtmlEscaped())
                          : htmlCell(cell);
    return html + (row.wraps ? QStringLiteral("<td></td>") : htmlCell(row.total))
        + QStringLiteral("</tr>");
}

template<typename Field>
CharacterRow row(const QString &label, const chardata::NameAnalysis &name, Field field,
                 const QString &total = {})
{
    CharacterRow made { label, {}, total };
    for (const auto &character : name.characters)
        made.cells.push_back(field(character));
    return made;
}

// Common words read like the name: information, not a warning, so small and apart.
QString soundsLikeHtml(const std::vector<std::string> &words)
{
    QStringList list;
    for (const auto &word : words)
        list << fromUtf8(word).toHtmlEscaped();
    return QStringLiteral("<p><small>读音同：%1</small></p>").arg(list.join(QStringLiteral("、")));
}

QString sourceLine(const chardata::ClassicSource &source)
{
    return QStringLiteral("<li>%1</li>").arg(markedSourceHtml(source));
}

QString sourcesHtml(const std::vector<chardata::ClassicSource> &sources)
{
    if (sources.empty())
        return {};
    QString html = sources.size() > shownSources
        ? QStringLiteral("<p>出处（共 %1 处，列出前 %2 处）</p>")
              .arg(sources.size())
              .arg(shownSources)
        : QStringLiteral("<p>出处</p>");
    html += QStringLiteral("<ul style=\"margin-left:12px;-qt-list-indent:0\">");
    for (std::size_t i = 0; i < std::min(sources.size(), shownSources); ++i)
        html += sourceLine(sources[i]);
    return html + QStringLiteral("</ul>");
}

} // namespace

QString htmlCell(const QString &text, bool header)
{
    const auto tag = header ? QStringLiteral("th") : QStringLiteral("td");
    // A cell never wraps: the side card is narrow, and 天格 split over two lines reads as two.
    // An attribute rather than a style, which would be parsed again for every cell.
    return QStringLiteral("<%1 align=\"center\" nowrap>%2</%1>").arg(tag, text.toHtmlEscaped());
}

QString markedSourceHtml(const chardata::ClassicSource &source)
{
    const std::u32string sentence = source.sentence();
    QString text;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const QString character = QString::fromStdU32String({ sentence[i] }).toHtmlEscaped();
        text += i == source.first || i == source.second
            ? QStringLiteral("<b><font color=\"#b22222\">%1</font></b>").arg(character)
            : character;
    }
    return fromUtf8(source.marks()).toHtmlEscaped() + text
        + QStringLiteral("<br><font color=\"#606060\">——%1</font>")
              .arg(fromUtf8(chardata::citationText(source)).toHtmlEscaped());
}

std::vector<CharacterRow> characterRows(const chardata::NameAnalysis &name)
{
    using chardata::CharAnalysis;
    std::vector<CharacterRow> rows;
    rows.push_back(row(
        QStringLiteral("字"), name,
        [](const CharAnalysis &c) { return QString::fromStdU32String({ c.info.character }); },
        QStringLiteral("合计")));
    rows.push_back(row(QStringLiteral("拼音"), name,
                       [](const CharAnalysis &c) { return fromUtf8(c.readingText()); }));
    if (std::ranges::any_of(name.characters,
                            [](const CharAnalysis &c) { return !c.meaning().empty(); })) {
        rows.push_back(row(QStringLiteral("字义"), name,
                           [](const CharAnalysis &c) { return fromUtf8(c.meaning()); }));
        rows.back().wraps = true;
    }
    rows.push_back(row(
        QStringLiteral("性别"), name,
        [&](const CharAnalysis &c) {
            // A surname has no lean: only the given name's characters are judged.
            const bool inSurname = std::size_t(&c - name.characters.data()) < name.surnameLength;
            return inSurname ? QString() : fromUtf8(chardata::leanName(c.lean()));
        },
        fromUtf8(name.leanText())));
    rows.push_back(row(QStringLiteral("声调"), name,
                       [](const CharAnalysis &c) { return fromUtf8(c.toneText()); }));
    rows.push_back(row(
        QStringLiteral("笔画"), name,
        [](const CharAnalysis &c) { return fromUtf8(c.countText(c.info.strokes)); },
        QString::number(name.strokes)));
    rows.push_back(row(
        QStringLiteral("康熙笔画"), name,
        [](const CharAnalysis &c) { return fromUtf8(c.countText(c.info.kangxiStrokes)); },
        QString::number(name.kangxiStrokes)));
    rows.push_back(row(
        QStringLiteral("字级"), name,
        [](const CharAnalysis &c) { return fromUtf8(c.info.levelName()); },
        fromUtf8(name.levelText())));
    return rows;
}

QString characterTableHtml(const std::vector<CharacterRow> &rows)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">");
    for (const CharacterRow &row : rows)
        html += rowHtml(row);
    return html + QStringLiteral("</table>");
}

QString characterTableHtml(const chardata::NameAnalysis &name)
{
    return characterTableHtml(characterRows(name));
}

QString soundNotesHtml(const chardata::NameAnalysis &name)
{
    QString html;
    if (const auto notes = name.notes(); !notes.empty()) {
        html += QStringLiteral("<ul style=\"margin-left:12px;-qt-list-indent:0\">");
        for (const auto &note : notes)
            html += QStringLiteral("<li>%1</li>").arg(fromUtf8(note.text).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    if (!name.soundsLike.empty())
        html += soundsLikeHtml(name.soundsLike);
    return html;
}

QString cardHtml(const chardata::NameAnalysis &name)
{
    QString html =
        QStringLiteral("<p><b><big>%1</big></b>　%2</p>")
            .arg(fromUtf32(name.name).toHtmlEscaped(), fromUtf8(name.pinyin()).toHtmlEscaped());
    html += recommendationHtml(name);
    html += characterTableHtml(name) + soundNotesHtml(name);
    if (name.grids)
        html += namecard::fiveGridsHtml(*name.grids);
    return html + sourcesHtml(name.sources);
}

QString recommendationHtml(const chardata::NameAnalysis &name)
{
    return QStringLiteral("<p>%1</p>")
        .arg(fromUtf8(chardata::recommend(chardata::nameFacts(name)).breakdownText())
                 .toHtmlEscaped());
}

QString sourceText(const chardata::ClassicSource &source)
{
    // The marks that close a clause; a closing quote stays, with its opening one.
    constexpr std::u32string_view closingMarks = U"，。！？；：、";
    const std::u32string sentence = source.sentence();
    std::u32string_view line = sentence;
    while (!line.empty() && closingMarks.find(line.back()) != std::u32string_view::npos)
        line.remove_suffix(1);
    return fromUtf8(source.marks()) + fromUtf32(line) + QStringLiteral(" — ")
        + fromUtf8(chardata::citationText(source));
}

} // namespace namecard
