// SPDX-License-Identifier: MIT
#pragma once

#include "core/Element.h"

namespace chardata {

using ::Element;
using ::elementCount;
using ::elementName;

// A figure's element by its last digit: 1-2 木, 3-4 火, 5-6 土, 7-8 金, 9 and 0 水.
Element elementOfFigure(int figure);

} // namespace chardata
