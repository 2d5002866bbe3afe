// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/FigureElement.h"
#include "chardata/Luck.h"

#include <span>
#include <string_view>

namespace chardata {

// One arrangement of 三才, the elements of 天格, 人格 and 地格, with its judgement and why.
struct ThreeTalents {
    Element heaven;
    Element person;
    Element earth;
    Luck luck;
    std::string_view reason; // how 天 meets 人 and 人 meets 地: "金生水，水克火"
};

// All 125 arrangements, 天 slowest, then 人, then 地, each in the order of Element.
std::span<const ThreeTalents> threeTalentsTable();

const ThreeTalents &threeTalents(Element heaven, Element person, Element earth);

} // namespace chardata
