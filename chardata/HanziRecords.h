// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Syllable.h"

#include <cstdint>
#include <span>
#include <string_view>

// The embedded tables, generated at build time from data/hanzi.tsv and
// data/surname-readings.tsv (tools/embed_chardata.py). A record's readings are positions
// in readingSyllables(), which holds numbers of syllables().
namespace chardata::detail {

// Only what the program reads; fields ordered so a record packs into 12 bytes.
struct HanziRecord {
    char32_t code;
    std::uint16_t firstReading;
    std::uint8_t readingCount; // usual first
    std::uint8_t strokes;
    std::uint8_t kangxiStrokes;
    std::uint8_t tableLevel; // 0 outside the 2013 table
};

struct SurnameRecord {
    std::u32string_view surname;
    std::uint16_t firstReading; // one reading per character
};

std::span<const Syllable> syllables(); // each reading once
std::span<const std::uint16_t> readingSyllables();
std::span<const HanziRecord> hanziRecords(); // in code point order
std::span<const SurnameRecord> surnameRecords(); // in code point order of the surname

} // namespace chardata::detail
