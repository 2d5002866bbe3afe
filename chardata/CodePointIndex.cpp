// SPDX-License-Identifier: MIT
#include "chardata/CodePointIndex.h"

#include <algorithm>
#include <stdexcept>

namespace chardata {

CodePointIndex::CodePointIndex(std::vector<char32_t> sorted)
    : m_codes(std::move(sorted))
    , m_direct(directEnd - directFirst)
{
    if (m_codes.size() >= UINT16_MAX)
        throw std::length_error("too many code points for 16-bit positions");
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        if (m_codes[i] >= directFirst && m_codes[i] < directEnd)
            m_direct[m_codes[i] - directFirst] = std::uint16_t(i + 1);
    }
}

std::optional<std::size_t> CodePointIndex::find(char32_t code) const
{
    if (code >= directFirst && code < directEnd) {
        const std::uint16_t position = m_direct[code - directFirst];
        return position ? std::optional<std::size_t>(position - 1u) : std::nullopt;
    }
    const auto found = std::lower_bound(m_codes.begin(), m_codes.end(), code);
    if (found == m_codes.end() || *found != code)
        return std::nullopt;
    return std::size_t(found - m_codes.begin());
}

} // namespace chardata
