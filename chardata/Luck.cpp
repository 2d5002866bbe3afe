// SPDX-License-Identifier: MIT
#include "chardata/Luck.h"

#include <array>

namespace chardata {

namespace {

constexpr Luck G = Luck::Good;
constexpr Luck M = Luck::Mixed;
constexpr Luck B = Luck::Bad;

// Figures 1 to 81, ten to a row.
constexpr std::array<Luck, 81> figureTable = {
    G, B, G, B, G, G, G, G, B, B, // 1-10
    G, B, G, B, G, G, G, G, B, B, // 11-20
    G, B, G, G, G, B, M, B, G, M, // 21-30
    G, G, G, B, G, B, G, M, G, M, // 31-40
    G, M, B, B, G, B, G, G, M, B, // 41-50
    M, G, B, B, M, B, G, M, B, B, // 51-60
    G, B, G, B, G, B, G, G, B, B, // 61-70
    M, B, M, B, M, B, M, M, B, B, // 71-80
    G, // 81
};

} // namespace

std::string_view luckName(Luck luck)
{
    switch (luck) {
    case Luck::Good:
        return "吉";
    case Luck::Mixed:
        return "半吉";
    case Luck::Bad:
        return "凶";
    }
    return {};
}

int luckRank(Luck luck)
{
    return 2 - int(luck);
}

Luck figureLuck(int figure)
{
    while (figure > 81)
        figure -= 80;
    return figureTable[std::size_t(figure - 1)];
}

} // namespace chardata
