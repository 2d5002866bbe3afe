// SPDX-License-Identifier: MIT
#include "ui/warmup/WarmUpRoom.h"

#include "chardata/CharInfo.h"
#include "ui/host/FormHost.h"
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameContext.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/warmup/WindowWarmUp.h"
#include "ui/widgets/ControlText.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QToolTip>
#include <memory>

namespace {

// Enough names for a card and a table's rows: each name's sources bring more of the data's
// pages into memory, which the idle window would then hold.
constexpr qsizetype sampleNames = 4;
// Characters measured in one step, in each font: a few milliseconds.
constexpr qsizetype charactersPerStep = 500;

QString surnameOf(const FormHost &host)
{
    const QString surname = host.query().surname.trimmed();
    return surname.isEmpty() ? QStringLiteral("李") : surname;
}

// Names of the surname and two characters of the candidate list, as a combination gives
// them; a few characters of their own when the list is short.
QString sampleText(const FormHost &host)
{
    QString characters;
    for (const QChar character :
         ui::fromGbk(host.panelList(FormHost::Panel::Candidate)) + QStringLiteral("子涵铭"))
        if (!character.isSpace())
            characters += character;
    QStringList names;
    for (qsizetype i = 0; i + 1 < characters.size() && names.size() < sampleNames; ++i)
        names << surnameOf(host) + characters.mid(i, 2);
    return names.join(u' ');
}

// Painted where nobody sees it: the font engines keep the glyphs, and the window's own
// painting shares them.
void paintHidden(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
}

// The card as its tooltip lays it out: a label of the tooltip's kind, font and colours.
void paintCard(const chardata::NameAnalysis &name)
{
    QLabel card(nullptr, Qt::ToolTip);
    card.setFont(QToolTip::font());
    card.setPalette(QToolTip::palette());
    card.setWordWrap(true);
    card.setText(namecard::cardHtml(name));
    card.resize(card.sizeHint());
    paintHidden(card);
}

// The font of its cells.
QFont paintTable(std::vector<chardata::NameAnalysis> names, QWidget &window)
{
    NameTableDialog table(std::move(names), {}, &window);
    paintHidden(table);
    return table.findChild<QTableView *>()->font();
}

// The characters of the data's table, in the basic plane's blocks of hanzi.
QString knownCharacters()
{
    QString characters;
    for (char32_t code = 0x3400; code < 0xA000; ++code)
        if (chardata::lookup(code).known())
            characters += QChar(char16_t(code));
    return characters;
}

struct WarmUpState {
    std::vector<chardata::NameAnalysis> names;
    QList<QFont> fonts;
    QString characters;
    qsizetype measured = 0;
};

} // namespace

void installWarmUp(FormHost &host)
{
    // The panels and the query are asked at the first step, once the window has read them.
    auto state = std::make_shared<WarmUpState>();
    new WindowWarmUp(&host.window(),
                     {
                         // The data's tables that are made at their first use.
                         [&host, state] {
                             state->names = namecard::analyzeNames(
                                 sampleText(host),
                                 NameContext::fromTexts(surnameOf(host), QStringLiteral("子")));
                             return false;
                         },
                         // The rich text's fonts and the tooltip's style.
                         [state] {
                             if (!state->names.empty())
                                 paintCard(state->names.front());
                             return false;
                         },
                         // The table's widgets, its style and its fonts.
                         [&host, state] {
                             state->fonts = { paintTable(std::move(state->names), host.window()) };
                             if (!state->fonts.contains(QToolTip::font()))
                                 state->fonts << QToolTip::font();
                             state->characters = knownCharacters();
                             return false;
                         },
                         // A glyph's advance comes from the font files the first time a font lays
                         // it out: the table sizes its columns on 200 rows of names, meanings and
                         // sources, and would wait for hundreds of them. Advances only: the glyphs'
                         // pictures would take memory for characters that may never be shown.
                         [state] {
                             const QString slice =
                                 state->characters.mid(state->measured, charactersPerStep);
                             for (const QFont &font : std::as_const(state->fonts))
                                 QFontMetrics(font).horizontalAdvance(slice);
                             state->measured += slice.size();
                             return state->measured < state->characters.size();
                         },
                     });
}
