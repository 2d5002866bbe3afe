// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <functional>

class QMenu;
class TRzMemo;

// A box's context menu: the box's own entries, a separator, then those the features add,
// in the order added. at: the point of the box's viewport the menu was asked for.
using BoxMenuEntry = std::function<void(QMenu &menu, QPoint at)>;
void addBoxMenuEntry(TRzMemo *box, BoxMenuEntry entry);
