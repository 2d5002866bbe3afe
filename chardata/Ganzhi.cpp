// SPDX-License-Identifier: MIT
#include "chardata/Ganzhi.h"

#include <array>

namespace chardata {

namespace {

constexpr std::array<std::string_view, 10> stems = {
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
};
constexpr std::array<std::string_view, 12> branches = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥",
};
constexpr std::array<Element, 12> branchElements = {
    Element::Water, Element::Earth, Element::Wood,  Element::Wood,  Element::Earth, Element::Fire,
    Element::Fire,  Element::Earth, Element::Metal, Element::Metal, Element::Earth, Element::Water,
};

} // namespace

Pillar pillarAt(long long place)
{
    const auto inCycle = int((place % 60 + 60) % 60);
    return { inCycle % 10, inCycle % 12 };
}

std::string_view stemName(int stem)
{
    return stems.at(std::size_t(stem));
}

std::string_view branchName(int branch)
{
    return branches.at(std::size_t(branch));
}

std::string pillarName(Pillar pillar)
{
    return std::string(stemName(pillar.stem)) + std::string(branchName(pillar.branch));
}

Element stemElement(int stem)
{
    constexpr std::array<Element, 5> byPair = {
        Element::Wood, Element::Fire, Element::Earth, Element::Metal, Element::Water,
    };
    return byPair.at(std::size_t(stem / 2));
}

Element branchElement(int branch)
{
    return branchElements.at(std::size_t(branch));
}

} // namespace chardata
