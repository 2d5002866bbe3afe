// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CharAnalysis.h"
#include "chardata/Note.h"

#include <string>
#include <vector>

namespace chardata {

// What a name sounds like, heard whole, as its given name, and as surname plus first given
// character, each with the readings the name is read with and compared without tones.
struct SoundsLike {
    // An unwelcome word heard in the name: "谐音：饭桶（同音）", 近音 when the tones differ;
    // a villain's name as "谐音：和珅（反面人物，同音）".
    std::vector<Note> warnings;
    // A few common words read like the name but written otherwise, as information.
    std::vector<std::string> words;
};

SoundsLike soundsLike(const std::vector<CharAnalysis> &characters, std::size_t surnameLength);

} // namespace chardata
