// SPDX-License-Identifier: MIT
#include "settings/IniInteger.h"

namespace {

std::optional<std::uint32_t> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return std::uint32_t(c - '0');
    if (c >= 'a' && c <= 'f')
        return std::uint32_t(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return std::uint32_t(c - 'A' + 10);
    return std::nullopt;
}

std::optional<std::uint64_t> parseDigits(std::string_view digits, std::uint32_t base,
                                         std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = hexDigit(c);
        if (!digit || *digit >= base)
            return std::nullopt;
        value = value * base + *digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> parseIniInteger(std::string_view text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const auto value = parseDigits(text.substr(2), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }

    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.starts_with('$')) {
        const auto value = parseDigits(text.substr(1), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(*value);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = parseDigits(text, 10, limit);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*value)
                                              : static_cast<std::int64_t>(*value));
}
