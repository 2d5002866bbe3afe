// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CharAnalysis.h"
#include "chardata/ClassicSources.h"
#include "chardata/FiveGrids.h"
#include "chardata/GenderLean.h"
#include "chardata/InlineName.h"
#include "chardata/Note.h"
#include "chardata/Utf8.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chardata {

struct NameAnalysis {
    InlineName name;
    std::size_t surnameLength = 0; // at most the name's length
    std::vector<CharAnalysis> characters;
    std::vector<Note> homophoneWarnings; // unwelcome words the name sounds like
    int strokes = 0;
    int kangxiStrokes = 0;
    int rarestLevel = 0; // highest 2013 table level among the characters, 4 outside it
    std::optional<FiveGrids> grids; // over the Kangxi counts; none when they do not apply
    std::vector<std::string> soundsLike; // common words read like the name, as information
    std::vector<ClassicSource> sources; // lines of the classics holding the given name
    GivenNameLean lean; // how the given name reads: a boy's, a girl's or either

    Utf8Text pinyin() const; // "zēng zǐ hán"; "?" for an unknown character
    Utf8Text toneNumbers() const; // "1 3 2"
    Utf8Text numberedPinyin() const; // "zeng1 zi3 han2", as speech synthesis reads it
    Utf8Text strokeList() const; // "12+3+11=26"
    Utf8Text kangxiStrokeList() const;
    Utf8Text levelText() const; // 一级 二级 三级 表外
    // The given name's characters that have a gloss: "婉：柔顺，美好；楠：楠木，一种良材".
    Utf8Text meaningText() const;
    Utf8Text leanText() const; // 偏男, 偏女, 中性; empty without a given name
    // The homophone warnings, the name's places in the top lists (热门), a boy's character
    // beside a girl's, then the notes on the characters and on how they sound together.
    // Made when asked for: only the rows shown need them.
    std::vector<Note> notes() const;
    // The notes joined by "；", then the common words read like the name, as the table's
    // 提示 column shows them: "多音字：乐（lè、yuè）；读音同：黎明".
    Utf8Text notesText() const;
    bool hasHomophoneWarning() const { return !homophoneWarnings.empty(); }
};

// The first surnameLength characters are the surname: read with its surname reading
// where the surname table gives one (曾 zēng, 尉迟 yùchí); the rest is the given name.
NameAnalysis analyzeName(std::u32string_view name, std::size_t surnameLength);

} // namespace chardata
