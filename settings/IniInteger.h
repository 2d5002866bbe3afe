// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A stored integer as the settings file's integers are read: "0x"/"0X" followed by
// hexadecimal digits when the text is longer than two characters; otherwise an optionally
// signed decimal number, or a hexadecimal one after "$". Hexadecimal takes up to 32 bits
// (FFFFFFFF is -1). Nothing when the text is not such a number or is out of range.
std::optional<std::int32_t> parseIniInteger(std::string_view text);
