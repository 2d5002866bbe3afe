// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// A byte string in code page 936: ASCII bytes stand for themselves, every other
// character is a lead byte 0x81-0xFE followed by a trail byte. Lengths count bytes.
// A type of its own so that it never passes for UTF-8 (or UTF-8 for it) unnoticed: bytes
// become GbkText only by an explicit construction, and are read back through bytes()/view().
class GbkText {
public:
    GbkText() = default;
    explicit GbkText(std::string bytes)
        : m_bytes(std::move(bytes))
    {
    }
    explicit GbkText(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    explicit GbkText(const char *bytes)
        : m_bytes(bytes)
    {
    }

    const std::string &bytes() const & { return m_bytes; }
    std::string bytes() && { return std::move(m_bytes); }
    std::string_view view() const { return m_bytes; }

    std::size_t size() const { return m_bytes.size(); } // in bytes
    bool empty() const { return m_bytes.empty(); }
    const char *data() const { return m_bytes.data(); }
    char *data() { return m_bytes.data(); }
    void resize(std::size_t size) { m_bytes.resize(size); }
    void reserve(std::size_t size) { m_bytes.reserve(size); }

    GbkText &operator+=(const GbkText &text)
    {
        m_bytes += text.m_bytes;
        return *this;
    }
    // Bytes that are code page 936 already: ASCII, or a piece of another GbkText.
    GbkText &appendBytes(std::string_view bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    friend GbkText operator+(GbkText left, const GbkText &right)
    {
        left += right;
        return left;
    }

    friend bool operator==(const GbkText &, const GbkText &) = default;

private:
    std::string m_bytes;
};

namespace gbk {

constexpr bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

constexpr bool isTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// Bytes taken by the character that starts at pos: 2 for a lead byte followed by a
// trail byte, else 1. A lead byte without its trail (stray, or at the very end) is one
// byte on its own, so scanning never reads past the end.
constexpr std::size_t charLengthAt(std::string_view text, std::size_t pos)
{
    return pos + 1 < text.size() && isLeadByte(static_cast<unsigned char>(text[pos]))
            && isTrailByte(static_cast<unsigned char>(text[pos + 1]))
        ? 2
        : 1;
}

} // namespace gbk
