// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <optional>

// How one value sits in the file. A value is read as the Windows profile functions read
// it: blanks around it dropped, then one matching outer pair of quotes removed. Writing
// quotes a value only when that reading would change it, so everything else stays
// byte for byte what Windows writes.
//
// Line breaks, which a one-line-per-key layout cannot hold, go into continuation lines
// right after the key line: ";~" plus w (CR LF), u (LF) or m (CR), then the next piece
// verbatim. To anything that reads the file the Windows way they are comment lines, so
// the key reads as its first line there and nothing else in the file changes meaning.
namespace profile {

std::string readValue(std::string_view afterEquals);

// The piece of the value that the continuation line carries, and the line break in
// front of it; nothing when the line is not a continuation.
std::optional<std::string> readContinuation(std::string_view line);

// The entry lines for key=value, each ending in CR LF.
std::string writeEntry(std::string_view keyText, std::string_view value);

} // namespace profile
