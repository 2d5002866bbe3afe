// SPDX-License-Identifier: MIT
#include "chardata/InlineName.h"

#include <algorithm>

namespace chardata {

InlineName::InlineName(std::u32string_view text)
    : m_size(std::uint32_t(text.size()))
{
    if (text.size() <= inPlace)
        std::copy(text.begin(), text.end(), m_short.begin());
    else
        m_long.assign(text.begin(), text.end());
}

std::u32string_view InlineName::view() const
{
    return m_size <= inPlace ? std::u32string_view(m_short.data(), m_size)
                             : std::u32string_view(m_long.data(), m_long.size());
}

} // namespace chardata
