// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

struct CombineRequest {
    GbkText surname;
    GbkText fixed;
    GbkText list;
    int position = 0; // 0: the fixed character comes first in the given name; else second
    int spaces = 0;
};

struct CombineResult {
    int count = 0;
    GbkText text;
    GbkText caption; // "组合结果(" count ")"
};

// "组合结果(" count ")": the result box's caption after a combination.
GbkText combineCaption(int count);

// One name per double-byte character of the list, in list order, joined by `spaces`
// ASCII spaces. Whatever else the list holds (ASCII, blanks, line breaks) is skipped.
CombineResult CombineNames(const CombineRequest &request);
