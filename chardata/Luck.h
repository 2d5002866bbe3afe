// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace chardata {

enum class Luck : std::uint8_t { Good, Mixed, Bad }; // 吉 半吉 凶

std::string_view luckName(Luck luck);

// Rank for sorting, higher is luckier: 吉 2, 半吉 1, 凶 0.
int luckRank(Luck luck);

// The luck of a stroke figure in the 81-number table of the 熊崎 school, which most
// Chinese naming books follow (other books differ on about a dozen numbers). A figure
// above 81 counts as the figure less 80, as often as needed. Figures start at 1.
Luck figureLuck(int figure);

} // namespace chardata
