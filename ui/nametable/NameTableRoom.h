// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"

class TRzMemo;

namespace nametable {

// The table of the box's names, or of the names selected in it, shown without blocking; it
// closes itself when closed. A table of many names is made off the window's thread with
// progress; none when the user cancelled that.
NameTableDialog *openNameTable(TRzMemo *box, const NameContext &context,
                               NameTableDialog::Links links = {});

// "名字分析…" in the box's context menu, which opens the table of the box. links: what the
// table reaches.
void addNameAnalysis(TRzMemo *box, namecard::ContextSource context,
                     NameTableDialog::Links links = {});

// The table of the window's result box, as 名字分析 opens it: its names go to the pick list.
NameTableDialog *openResultTable(FormHost &host);

} // namespace nametable

// 名字分析 (its button and Ctrl+T, for the result box) and "名字分析…" in the context menus
// of the result box and the pick list; the tables' names go to the pick list.
void installNameTable(FormHost &host);
