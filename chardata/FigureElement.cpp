// SPDX-License-Identifier: MIT
#include "chardata/FigureElement.h"

namespace chardata {

Element elementOfFigure(int figure)
{
    // The elements in the order each gives rise to the next, two digits each.
    constexpr Element byDigits[] = { Element::Wood, Element::Fire, Element::Earth, Element::Metal,
                                     Element::Water };
    const int digit = figure % 10 == 0 ? 10 : figure % 10;
    return byDigits[(digit - 1) / 2];
}

} // namespace chardata
