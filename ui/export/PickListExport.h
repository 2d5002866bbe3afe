// SPDX-License-Identifier: MIT
#pragma once

#include "ui/host/FormHost.h"

// 导出名单… (Ctrl+P) and 打印… (Ctrl+Shift+P), in the pick list's context menu: its names
// as cards, to a PDF or a long picture, or on paper, under the kept birth's 八字 line.
void installPickListExport(FormHost &host);
