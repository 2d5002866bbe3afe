// SPDX-License-Identifier: MIT
#pragma once

#include "core/Element.h"
#include "ui/host/FormHost.h"

#include <vector>

// 用建议五行取名: the surname with two characters of the saved lists of the elements
// suggested, joined into one list and paired as 两字组合 pairs one list (every ordered pair,
// 叠字 as its option says), shown in the result box and opened in the name table. The panels
// are not changed. A refused write of the query stops it before the table opens.
Outcome nameFromElements(FormHost &host, const std::vector<Element> &elements);
