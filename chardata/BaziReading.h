// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/FourPillars.h"
#include "core/Element.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace chardata {

// What a chart says about the five elements.
struct BaziReading {
    std::array<int, elementCount> counts {}; // per element, in the order of allElements
    std::vector<Element> missing; // 缺: none of its characters
    int dayMaster = 0; // 日主: the day pillar's stem
    std::vector<Element> suggested; // the missing ones, else the fewest
};

BaziReading readBazi(const BaziChart &chart);

// The method, for the window and the copied text.
constexpr std::string_view baziMethod =
    "方法：数八字中金木水火土各有几个字（天干、地支各算一个，不计藏干），缺哪一行就建议用哪一行；"
    "都不缺时，建议个数最少的一行。";
constexpr std::string_view baziCaveat =
    "说明：各派算法不同（有看日主强弱、喜用神者），结果仅供参考，请结合自己的判断。";

// The whole result as plain text, for 复制: the dates, the pillars in order year, month, day,
// hour with their elements, the counts, what is missing, the day master, the suggestion, the
// notes that apply (晚子时, 真太阳时, summer time, a 节 close by, an unknown hour) and the method.
std::string baziText(const BaziChart &chart);

// The result in one line, for the top of a shortlist: "生辰八字：辛丑 庚寅 壬午 辛亥 金3 木1 水2
// 火1 土1，五行不缺，建议用字五行：木、火、土".
std::string baziSummary(const BaziChart &chart);

} // namespace chardata
