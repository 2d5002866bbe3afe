// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The five elements, in the order the settings file keeps their lists and the window
// offers them: 金 木 水 火 土. How they give rise to and overcome one another is the name
// analysis's business, not this order's.
enum class Element : std::uint8_t { Metal, Wood, Water, Fire, Earth };

constexpr int elementCount = 5;

constexpr std::array<Element, elementCount> allElements = {
    Element::Metal, Element::Wood, Element::Water, Element::Fire, Element::Earth,
};

// 金 木 水 火 土, in UTF-8.
constexpr std::string_view elementName(Element element)
{
    constexpr std::string_view names[elementCount] = { "金", "木", "水", "火", "土" };
    return names[std::size_t(element)];
}

// The element at a place of that order (an item of an element choice); none for -1 (no
// choice) or any other number outside it.
constexpr std::optional<Element> elementAt(int index)
{
    if (index < 0 || index >= elementCount)
        return std::nullopt;
    return allElements[std::size_t(index)];
}
