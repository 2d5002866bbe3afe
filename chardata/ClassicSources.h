// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chardata {

// How a name's two characters stand in its line, best first.
enum class SourceFit : std::uint8_t {
    Word, // 成词: side by side and a word of the line, or part of one (俊杰在位)
    Touching, // 相连: side by side across two words (湖青 in 明湖青黛)
    Apart, // 同句: in one clause, apart
};

// A line of the classics that holds a two-character given name xy: one clause holds x
// before y, next to each other or not; a doubled character (依依) only side by side.
struct ClassicSource {
    std::uint32_t clause; // in the embedded table
    std::uint16_t first; // where the name's characters stand in the sentence
    std::uint16_t second;
    SourceFit fit;

    bool adjacent() const { return fit != SourceFit::Apart; }
    // 伤感: the sentence speaks of death, mourning, illness, war's dead, exile or bitter
    // parting, or its work is a lament (data/sad-lines.tsv).
    bool sad() const;
    // A line a family is glad to read aloud: 成词 or 相连, and not 伤感 (有佳句).
    bool fine() const { return adjacent() && !sad(); }
    // The marks shown before the line, "【成词】", "【同句·伤感】", UTF-8.
    std::string marks() const;
    std::string_view citation() const; // "诗经·国风·郑风·子衿", UTF-8
    std::string_view book() const; // "诗经", UTF-8
    // The other books that hold the same poem, counted once here: "花间集", UTF-8; may be empty.
    std::string_view alsoIn() const;
    std::u32string sentence() const; // the whole sentence, "青青子衿，悠悠我心。"
};

// The citation with the other books that hold the poem:
// "花间集·孙光宪《浣溪沙·乌帽斜欹倒佩鱼》（又见全唐诗）", UTF-8.
std::string citationText(const ClassicSource &source);

// The source of two characters that stand side by side from where in the sentence of a
// clause: how they stand there, 成词 or 相连.
ClassicSource sideBySide(std::uint32_t clause, std::uint16_t first);

// The sources of a given name, the best line first: those not 伤感 before those that are,
// then 成词 before 相连 before 同句, then in the order of the books (诗经, 楚辞, the Four
// Books, 唐诗三百首, 宋词三百首 and 千家诗, 千字文, 古文观止, then the rest, each of their
// poems by its popularity), then in text order. A clause repeated in one work (a refrain)
// counts once. Empty unless the given name has two characters.
std::vector<ClassicSource> classicSources(std::u32string_view givenName);

// The books, in the order of sources, UTF-8.
std::vector<std::string_view> classicBookNames();

} // namespace chardata
