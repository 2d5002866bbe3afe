// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace namecard {

// The card a tooltip shows for one name: its 推荐 breakdown; per character and in total, the
// pinyin, meaning, tones, simplified and Kangxi strokes and level; then the notes and up to
// three lines of the classics that hold the given name. Rich text.
QString cardHtml(const chardata::NameAnalysis &name);

// The parts of the card that other documents of names share, as rich text: the table of the
// characters (per character and in total), the notes with the common words read like the
// name, and a line of the classics with the name's two characters marked and its citation.
QString characterTableHtml(const chardata::NameAnalysis &name);
QString soundNotesHtml(const chardata::NameAnalysis &name);
QString markedSourceHtml(const chardata::ClassicSource &source);

// A row of the table of the characters: its label, one cell per character and the total. Its
// cells keep to one line, but for a row of glosses, which may run to twenty characters.
struct CharacterRow {
    QString label;
    QStringList cells;
    QString total;
    bool wraps = false;
};
std::vector<CharacterRow> characterRows(const chardata::NameAnalysis &name);
QString characterTableHtml(const std::vector<CharacterRow> &rows);

// The name's 推荐 score and the parts it is made of, "推荐 86：出处成词 +28，…", as a paragraph.
QString recommendationHtml(const chardata::NameAnalysis &name);

// A line of the classics as the name table shows it: its marks, the sentence without its
// closing mark, then its citation, "【成词】青青子衿，悠悠我心 — 诗经·国风·郑风·子衿".
QString sourceText(const chardata::ClassicSource &source);

// One cell of a card table, its text escaped.
QString htmlCell(const QString &text, bool header = false);

} // namespace namecard
