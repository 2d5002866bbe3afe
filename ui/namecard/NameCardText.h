// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "ui/namecard/NameContext.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <string_view>

class TRzMemo;

namespace namecard {

// The card a tooltip shows for one name: per character and in total, the pinyin, tones,
// simplified and Kangxi strokes and level, then the notes and up to three lines of the
// classics that hold the given name. Rich text.
QString cardHtml(const chardata::NameAnalysis &name);

// A line of the classics as the name table shows it: the sentence without its closing mark,
// then its citation, "青青子衿，悠悠我心 — 诗经·国风·郑风·子衿".
QString sourceText(const chardata::ClassicSource &source);

// The name under a point of the box's viewport, analysed; none over blanks or empty room.
std::optional<chardata::NameAnalysis> nameAtPoint(const TRzMemo &box, QPoint viewportPoint,
                                                  const NameContext &context);

// One cell of a card table, its text escaped.
QString htmlCell(const QString &text, bool header = false);

// Text as Qt holds it, and back, for the analysis.
std::u16string_view utf16(const QString &text);
QString fromUtf8(std::string_view text);
QString fromUtf32(std::u32string_view text);

} // namespace namecard
