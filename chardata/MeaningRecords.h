// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// The embedded glosses, generated at build time from data/meanings.tsv
// (tools/embed_meanings.py), in code point order.
namespace chardata::detail {

struct MeaningRecord {
    char32_t character;
    std::string_view meaning; // UTF-8, "柔顺，美好"
};

std::span<const MeaningRecord> meaningRecords();

} // namespace chardata::detail
