// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "ui/namecard/NameContext.h"
#include "ui/namecard/NameTableDialog.h"

#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

class QString;
class TRzMemo;

namespace namecard {

using ContextSource = std::function<NameContext()>;

// Gives a box the name card (a tooltip over each name) and the entry "名字分析…" in its
// context menu, which opens the name table of the box. context is asked each time, so it
// follows the surname and fixed character as they are then. links: what the table reaches.
void installNameTools(TRzMemo *box, ContextSource context, NameTableDialog::Links links = {});

// Every name of the text (split at blanks and line breaks, and by the name length where
// names touch), analysed.
std::vector<chardata::NameAnalysis> analyzeNames(const QString &text, const NameContext &context);

// The name under a point of the box's viewport, analysed; none over blanks or empty room.
std::optional<chardata::NameAnalysis> nameAtPoint(const TRzMemo &box, QPoint viewportPoint,
                                                  const NameContext &context);

// The table of the box's names, or of the names selected in it, shown without blocking; it
// closes itself when closed.
NameTableDialog *openNameTable(TRzMemo *box, const NameContext &context,
                               NameTableDialog::Links links = {});

} // namespace namecard
