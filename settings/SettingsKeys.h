// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

// Every stored value's section and key, and the defaults, in one place.
namespace settings {

struct Key {
    GbkText section;
    GbkText name;
};

const Key &surnameKey(); // [查询] 姓氏
const Key &fixedKey(); // [查询] 指字
const Key &spacesKey(); // [查询] 空格
const Key &pickListKey(); // [选中] 姓名
const Key &elementKey(int element); // [五行] 属金 属木 属水 属火 属土, element 0 to 4

constexpr int elementCount = 5;
constexpr int defaultSpaces = 2;
const GbkText &defaultElementList(); // 无

} // namespace settings
