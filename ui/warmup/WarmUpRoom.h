// SPDX-License-Identifier: MIT
#pragma once

class FormHost;

// What the first name card and the first 名字分析 would otherwise do while the user waits:
// the character data's tables, the cards' and the table's fonts and glyphs, the table's
// widgets. Done on names of the candidate list once the window is shown.
void installWarmUp(FormHost &host);
