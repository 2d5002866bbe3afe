// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace chardata {

// In the order each gives rise to the next: 木生火, 火生土, 土生金, 金生水, 水生木; each
// overcomes the one two steps on: 木克土, 土克水, 水克火, 火克金, 金克木.
enum class Element : std::uint8_t { Wood, Fire, Earth, Metal, Water };

constexpr int elementCount = 5;

std::string_view elementName(Element element); // 木 火 土 金 水

// A figure's element by its last digit: 1-2 木, 3-4 火, 5-6 土, 7-8 金, 9 and 0 水.
Element elementOfFigure(int figure);

} // namespace chardata
