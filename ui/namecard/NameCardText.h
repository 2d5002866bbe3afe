// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"

#include <QString>

namespace namecard {

// The card a tooltip shows for one name: per character and in total, the pinyin, meaning, tones,
// simplified and Kangxi strokes and level, then the notes and up to three lines of the
// classics that hold the given name. Rich text.
QString cardHtml(const chardata::NameAnalysis &name);

// The parts of the card that other documents of names share, as rich text: the table of the
// characters (per character and in total), the notes with the common words read like the
// name, and a line of the classics with the name's two characters marked and its citation.
QString characterTableHtml(const chardata::NameAnalysis &name);
QString soundNotesHtml(const chardata::NameAnalysis &name);
QString markedSourceHtml(const chardata::ClassicSource &source);

// A line of the classics as the name table shows it: its marks, the sentence without its
// closing mark, then its citation, "【成词】青青子衿，悠悠我心 — 诗经·国风·郑风·子衿".
QString sourceText(const chardata::ClassicSource &source);

// One cell of a card table, its text escaped.
QString htmlCell(const QString &text, bool header = false);

} // namespace namecard
