// SPDX-License-Identifier: MIT
#pragma once

#include "core/Element.h"

#include <string>
#include <string_view>

namespace chardata {

// One pillar of the sexagenary cycle: a heavenly stem (0 甲 .. 9 癸) and an earthly branch
// (0 子 .. 11 丑 .. 11 亥); only pairs of the same parity occur.
struct Pillar {
    int stem = 0;
    int branch = 0;

    friend bool operator==(const Pillar &, const Pillar &) = default;
};

// The pillar at a place of the cycle, 0 甲子 .. 59 癸亥; any integer, counted round the cycle.
Pillar pillarAt(long long place);

std::string_view stemName(int stem); // 甲
std::string_view branchName(int branch); // 子
std::string pillarName(Pillar pillar); // 甲子

Element stemElement(int stem); // 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水
Element branchElement(int branch); // 寅卯 木, 巳午 火, 辰戌丑未 土, 申酉 金, 亥子 水

} // namespace chardata
