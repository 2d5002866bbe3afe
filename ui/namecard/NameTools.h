// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "ui/namecard/NameContext.h"

#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

class QString;
class TRzMemo;

namespace namecard {

using ContextSource = std::function<NameContext()>;

// Gives a box the name card: a tooltip over each name. context is asked each time, so it
// follows the surname and fixed character as they are then.
void showCardsOver(TRzMemo *box, ContextSource context);

// Every name of the text (split at blanks and line breaks, and by the name length where
// names touch), analysed.
std::vector<chardata::NameAnalysis> analyzeNames(const QString &text, const NameContext &context);

// The name under a point of the box's viewport, analysed; none over blanks or empty room.
std::optional<chardata::NameAnalysis> nameAtPoint(const TRzMemo &box, QPoint viewportPoint,
                                                  const NameContext &context);

} // namespace namecard
