// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/FigureElement.h"
#include "chardata/Luck.h"
#include "chardata/ThreeTalents.h"

#include <optional>
#include <span>
#include <string>

namespace chardata {

struct Figure {
    int value = 0;
    Element element = Element::Wood;
    Luck luck = Luck::Bad;

    std::string text() const; // "10（凶）"
};

// The five figures of 五格剖象法 over Kangxi stroke counts, and the 三才 they make.
struct FiveGrids {
    Figure heaven; // 天格
    Figure person; // 人格
    Figure earth; // 地格
    Figure outer; // 外格
    Figure total; // 总格
    const ThreeTalents *talents = nullptr;

    // 吉 2, 半吉 1, 凶 0 summed over the five figures: 0 to 10.
    int score() const;
    std::string figuresText() const; // "天8（吉） 人10（凶） 地13（吉） 外11（吉） 总20（凶）"
    std::string talentsText() const; // "金水火"
    std::string talentsJudgement() const; // "金水火（半吉）"
};

// For a surname and a given name of one or two characters each, every stroke count known
// (above 0); none otherwise.
std::optional<FiveGrids> fiveGrids(std::span<const int> surnameStrokes,
                                   std::span<const int> givenStrokes);

} // namespace chardata
