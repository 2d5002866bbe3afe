// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"
#include "ui/namecard/NameTools.h"

class TRzMemo;

namespace voice {

// "朗读" in the box's context menu: the name whose card shows under the mouse, read aloud.
void addReadAloud(TRzMemo *box, namecard::ContextSource context);

} // namespace voice

// 朗读 in the context menus of the result box and the pick list.
void installReadAloud(FormHost &host);
