// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The embedded tables, generated at build time from data/hanzi.tsv and
// data/surname-readings.tsv (tools/embed_chardata.py).
namespace chardata::detail {

struct HanziRecord {
    char32_t code;
    const char *readings; // UTF-8, space-separated, usual first
    std::uint8_t strokes;
    std::uint8_t kangxiStrokes;
    char32_t radical;
    std::uint8_t gbLevel; // 0 outside GB2312
    std::uint16_t tableNumber; // 0 outside the 2013 table
    std::uint8_t tableLevel; // 0 outside the 2013 table
};

struct SurnameRecord {
    std::u32string_view surname;
    const char *readings; // one syllable per character, space-separated
};

std::span<const HanziRecord> hanziRecords(); // in code point order
std::span<const SurnameRecord> surnameRecords(); // in code point order of the surname

} // namespace chardata::detail
