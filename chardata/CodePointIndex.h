// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace chardata {

// Where each code point of a sorted list stands: found in one step in the blocks names
// are written in (CJK Extension A and the Unified Ideographs), by binary search elsewhere.
// The name table looks up every character of 20,000 names.
class CodePointIndex {
public:
    explicit CodePointIndex(std::vector<char32_t> sorted);

    std::optional<std::size_t> find(char32_t code) const;
    std::span<const char32_t> codes() const { return m_codes; }

private:
    static constexpr char32_t directFirst = 0x3400;
    static constexpr char32_t directEnd = 0xA000;

    std::vector<char32_t> m_codes;
    std::vector<std::uint16_t> m_direct; // per code point of the blocks, position + 1; 0: none
};

} // namespace chardata
