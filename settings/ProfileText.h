// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <optional>

// The settings file's text as the Windows profile functions see it, on bytes in
// code page 936. Section and key names match without regard to ASCII case; the first of
// two equal sections or keys wins; lines starting with ";" are comments.
namespace profile {

std::optional<GbkText> findValue(std::string_view file, std::string_view section,
                                 std::string_view key);

// The file with section/key set to value. Every other line keeps its bytes and its
// place; a new key goes at the end of its section, a new section at the end of the file.
std::string withValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value);

} // namespace profile
