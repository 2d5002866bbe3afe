// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chardata {

// A line of the classics that holds a two-character given name xy: one clause holds x
// before y, next to each other or not; a doubled character (依依) only side by side.
struct ClassicSource {
    std::uint32_t clause; // in the embedded table
    std::uint16_t first; // where the name's characters stand in the sentence
    std::uint16_t second;
    bool adjacent;

    std::string_view citation() const; // "诗经·国风·郑风·子衿", UTF-8
    std::string_view book() const; // "诗经", UTF-8
    std::u32string sentence() const; // the whole sentence, "青青子衿，悠悠我心。"
};

// The sources of a given name in the order of the books (诗经, 楚辞, the Four Books, 唐诗三百首,
// 宋词三百首 and 千家诗, 千字文, 古文观止, then the rest, each of their poems by its
// popularity), within books of one rank side by side first, then in text order. A clause
// repeated in one work (a refrain) counts once. Empty unless the given name has two
// characters. The first call unpacks the lines.
std::vector<ClassicSource> classicSources(std::u32string_view givenName);

// The books, in the order of sources, UTF-8.
std::vector<std::string_view> classicBookNames();

} // namespace chardata
