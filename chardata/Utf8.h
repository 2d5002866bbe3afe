// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace chardata {

// Text that chardata hands out, in UTF-8. A type of its own so that it never passes for the
// window's code page 936 text (GbkText) or for bytes of it: the window shows it through its
// one conversion of control texts, and compares it only with UTF-8 (the program's literals).
class Utf8Text {
public:
    Utf8Text() = default;
    explicit Utf8Text(std::string bytes)
        : m_bytes(std::move(bytes))
    {
    }

    const std::string &bytes() const { return m_bytes; }
    std::string_view view() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }
    std::size_t size() const { return m_bytes.size(); } // in bytes

    friend bool operator==(const Utf8Text &, const Utf8Text &) = default;
    friend bool operator==(const Utf8Text &text, std::string_view utf8)
    {
        return text.m_bytes == utf8;
    }
    friend std::ostream &operator<<(std::ostream &out, const Utf8Text &text)
    {
        return out << text.m_bytes;
    }

private:
    std::string m_bytes;
};

// One code point in UTF-8, for notes that quote a character of a name, which may be any
// code point: one that is not a character (a surrogate, beyond U+10FFFF) becomes U+FFFD.
std::string utf8(char32_t character);

} // namespace chardata
