// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Lean.h"

#include <string>
#include <string_view>
#include <vector>

namespace chardata {

// A place of a given name in the published top lists of the 全国姓名报告.
struct TopNameListing {
    int year;
    Lean sex; // Boy or Girl: whose list
    int rank; // 1 is the most used
};

// Every listing of the given name, the most recent year first; none for a name not listed.
std::vector<TopNameListing> topNameListings(std::u32string_view givenName);

// "热门：2021年男孩名第2、2020年男孩名第3"; empty when there are none.
std::string popularText(const std::vector<TopNameListing> &listings);

} // namespace chardata
