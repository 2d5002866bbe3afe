// SPDX-License-Identifier: MIT
#include "chardata/FiveElements.h"

namespace chardata {

std::string_view elementName(Element element)
{
    static constexpr std::string_view names[elementCount] = { "木", "火", "土", "金", "水" };
    return names[int(element)];
}

Element elementOfFigure(int figure)
{
    const int digit = figure % 10 == 0 ? 10 : figure % 10;
    return Element((digit - 1) / 2);
}

} // namespace chardata
