// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace chardata {

enum class NoteKind {
    Polyphonic, // a character with several readings
    HardToEnter, // a level 3 character of the 2013 table
    OutsideTable, // not in the 2013 table at all
    SameTone, // every character in one tone
    ThreeThirdTones, // three third tones in a row
    SameInitial, // every character with one initial
    SameFinal, // every character with one final
    Homophone, // the name sounds like an unwelcome word
    Popular, // the given name is in the published top lists of recent years
    MixedLean, // a boy's character beside a girl's
};

struct Note {
    NoteKind kind;
    std::string text; // UTF-8, for the card and the table
};

} // namespace chardata
