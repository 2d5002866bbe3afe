// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CharAnalysis.h"
#include "chardata/Note.h"

#include <vector>

namespace chardata {

// The notes on a name's characters and on how it sounds as a whole, in reading order.
std::vector<Note> nameNotes(const std::vector<CharAnalysis> &characters);

} // namespace chardata
