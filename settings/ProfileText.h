// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <optional>
#include <vector>

// The settings file's text as the Windows profile functions see it, on bytes in
// code page 936. Section and key names match without regard to ASCII case; the first of
// two equal sections or keys wins; lines starting with ";" are comments.
namespace profile {

std::optional<std::string> findValue(std::string_view file, std::string_view section,
                                     std::string_view key);

// The file with section/key set to value. Every other line keeps its bytes and its
// place; a new key goes at the end of its section, a new section at the end of the file.
std::string withValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value);

struct KeyName {
    std::string_view section; // both view into the file
    std::string_view key;
};

// Every key line that lies in a section, in file order, named as the reader names it
// (blanks dropped); repeated keys and keys of repeated sections are listed each time.
std::vector<KeyName> listKeys(std::string_view file);

} // namespace profile
