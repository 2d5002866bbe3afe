// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

// Bytes in a heap block of exactly their size, so AddressSanitizer reports a read one byte
// past the end (a std::string's terminator and spare capacity would hide it).
class ExactText {
public:
    explicit ExactText(std::string_view text)
        : m_bytes(text.begin(), text.end())
    {
    }

    std::string_view view() const { return { m_bytes.data(), m_bytes.size() }; }

private:
    std::vector<char> m_bytes;
};
