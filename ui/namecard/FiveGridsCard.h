// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/FiveGrids.h"

#include <QString>

namespace namecard {

// The card's 三才五格 part: the five figures with their elements and luck, the 三才 and
// its judgement, and how they were worked out. Rich text.
QString fiveGridsHtml(const chardata::FiveGrids &grids);

// How the figures were worked out, and that they are a custom: said once under them, as text
// and as rich text.
QString fiveGridsNotice();
QString fiveGridsNoticeHtml();

} // namespace namecard
