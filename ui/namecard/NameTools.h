// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "ui/namecard/NameContext.h"
#include "ui/nametable/NameTableDialog.h"

#include <QList>
#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QString;
class TRzMemo;

namespace namecard {

using ContextSource = std::function<NameContext()>;

// Gives a box the name card (a tooltip over each name) and, in its context menu, "名字分析…",
// which opens the name table of the box, and "朗读" of the name under the mouse. context is
// asked each time, so it follows the surname and fixed character as they are then. links:
// what the table reaches; moreActions: entries of the box's own, after those.
void installNameTools(TRzMemo *box, ContextSource context, NameTableDialog::Links links = {},
                      QList<QAction *> moreActions = {});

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
