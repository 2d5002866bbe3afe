// SPDX-License-Identifier: MIT
#pragma once

#include "core/Blank.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Finding names in a box's text (UTF-16, as the boxes hold it). A name is a run of
// non-blank text (isBlank). When names touch (combined with no spaces), a run whose length is a
// multiple of the name length is taken as that many names side by side.
namespace chardata {

struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// The name that covers text[index]; none when that is blank or past the end. A
// nameLength of 0 never splits a run.
std::optional<TextSpan> nameAt(std::u16string_view text, std::size_t index, std::size_t nameLength);

// Every name of the text, in order.
std::vector<TextSpan> splitNames(std::u16string_view text, std::size_t nameLength);

} // namespace chardata
