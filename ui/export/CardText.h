// SPDX-License-Identifier: MIT
#pragma once

#include "ui/namecard/NameCardText.h"

#include <QString>
#include <variant>
#include <vector>

namespace namecard {

// How a run of a card's text is set: the body, bold, a marked character of a line of the
// classics, a citation, small print, and the card's number, name and pinyin, the list's title.
enum class RunStyle { Body, Strong, Marked, Citation, Small, Number, Name, Pinyin, Heading };

struct TextRun {
    QString text;
    RunStyle style = RunStyle::Body;
};

// A paragraph of runs, a line of a list when it has a bullet; QChar::LineSeparator in a run
// breaks its line.
struct CardParagraph {
    std::vector<TextRun> runs;
    bool bullet = false;
};

using CardTable = std::vector<CharacterRow>;
using CardBlock = std::variant<CardParagraph, CardTable>;

// A card, or the list's title, as the blocks it is made of, top to bottom: known in its
// structure, so it is laid out without parsing rich text.
using CardText = std::vector<CardBlock>;

} // namespace namecard
