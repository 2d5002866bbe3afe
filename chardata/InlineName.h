// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace chardata {

// A name's characters, held in place when there are few of them, as there are in nearly
// every name: the name table reads the characters of 20,000 names at each filter change,
// and one more memory block per name to fetch makes that several times slower.
class InlineName {
public:
    InlineName() = default;
    explicit InlineName(std::u32string_view text);

    std::u32string_view view() const;
    std::size_t size() const { return m_size; }
    operator std::u32string_view() const { return view(); }
    friend bool operator==(const InlineName &a, const InlineName &b)
    {
        return a.view() == b.view();
    }

private:
    // A two-character surname with a two-character given name, and one more.
    static constexpr std::size_t inPlace = 5;

    std::array<char32_t, inPlace> m_short {};
    std::uint32_t m_size = 0;
    std::vector<char32_t> m_long; // for a longer name only
};

} // namespace chardata
