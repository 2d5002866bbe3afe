// SPDX-License-Identifier: MIT
#include "chardata/Utf8.h"

namespace chardata {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Length of the sequence a lead byte starts, and the bits it carries; 0 for a stray byte.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::u32string fromUtf8(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const int length = sequenceLength(lead);
        if (length == 0 || pos + std::size_t(length) > text.size()) {
            result += replacement;
            ++pos;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[pos + std::size_t(i)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool outside = (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF;
        if (!valid || overlong || outside) {
            result += replacement;
            ++pos;
            continue;
        }
        result += code;
        pos += std::size_t(length);
    }
    return result;
}

std::string toUtf8(std::u32string_view text)
{
    std::string result;
    result.reserve(text.size() * 3);
    for (char32_t code : text) {
        if (code >= 0xD800 && (code <= 0xDFFF || code > 0x10FFFF))
            code = replacement;
        if (code < 0x80) {
            result += char(code);
        } else if (code < 0x800) {
            result += char(0xC0 | (code >> 6));
            result += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += char(0xE0 | (code >> 12));
            result += char(0x80 | ((code >> 6) & 0x3F));
            result += char(0x80 | (code & 0x3F));
        } else {
            result += char(0xF0 | (code >> 18));
            result += char(0x80 | ((code >> 12) & 0x3F));
            result += char(0x80 | ((code >> 6) & 0x3F));
            result += char(0x80 | (code & 0x3F));
        }
    }
    return result;
}

} // namespace chardata
