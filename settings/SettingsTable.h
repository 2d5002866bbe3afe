// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

// Every stored setting, with its section, key and default, in one table.
namespace settings {

enum class Setting {
    Surname, // [查询] 姓氏
    FixedCharacter, // [查询] 指字
    Spaces, // [查询] 空格, an integer
    MetalList, // [五行] 属金, 属木, 属水, 属火, 属土: the element lists, in element order
    WoodList,
    WaterList,
    FireList,
    EarthList,
    PickList, // [选中] 姓名
    AvoidedCharacters, // [分析] 避用字: the name table's filters
    RequiredCharacters, // [分析] 必含字
    StrokeCounting, // [分析] 笔画计法, an integer: 0 Kangxi, 1 simplified
    MinimumStrokes, // [分析] 最少笔画, an integer; 0 for no bound
    MaximumStrokes, // [分析] 最多笔画
    HighestLevel, // [分析] 字级, an integer: 0 any, 1 level 1 only, 2 levels 1 and 2
    GoodFigures, // [分析] 人地总格吉, an integer: 1 on, 0 off
    GoodTalents, // [分析] 三才吉
    WithSource, // [分析] 有出处
    NoHomophoneWarning, // [分析] 无谐音提示
};

struct Entry {
    GbkText section;
    GbkText name;
    GbkText defaultText; // what a text setting reads when it is missing
    int defaultInteger = 0; // what an integer setting reads when it is missing or not a number
};

const Entry &entry(Setting setting);

constexpr int elementCount = 5;
// The list of element 0 (金) to 4 (土); throws std::out_of_range for any other index.
Setting elementList(int element);

} // namespace settings
