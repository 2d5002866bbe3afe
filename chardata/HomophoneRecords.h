// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// The embedded word tables, generated at build time from data/homophone-words.tsv and
// data/unwelcome-words.tsv (tools/embed_homophones.py). A reading is toneless syllables
// separated by spaces, spelt as the word list spells them ("fan tong", "nv hai").
namespace chardata::detail {

struct WordGroup {
    std::string_view reading;
    std::string_view words; // separated by spaces, most frequent first
};

struct UnwelcomeWord {
    std::string_view reading;
    std::string_view word;
    std::string_view tones; // one digit per syllable, 0 for the neutral tone
    std::string_view category; // 死亡, 疾病, ... as data/unwelcome-words.tsv names them
};

std::span<const WordGroup> commonWords(); // in reading order
std::span<const UnwelcomeWord> unwelcomeWords(); // in reading order

} // namespace chardata::detail
