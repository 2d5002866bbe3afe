// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Lean.h"

#include <cstdint>
#include <span>
#include <string_view>

// The embedded top names of the 全国姓名报告, generated at build time from
// data/top-names.tsv (tools/embed_top_names.py): sorted by name, then the most recent year
// first, boys before girls.
namespace chardata::detail {

struct TopNameRecord {
    std::u32string_view name; // the given name, "浩宇"
    std::uint16_t year;
    Lean sex; // Boy or Girl: whose list it is on
    std::uint8_t rank; // 1 is the most used
};

std::span<const TopNameRecord> topNameRecords();

} // namespace chardata::detail
