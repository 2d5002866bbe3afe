// SPDX-License-Identifier: MIT
#include "core/CodePage936.h"

#include <windows.h>

// The conversions of the Windows build: the system's own, the ones the earlier Windows program
// used. Text converts whole at once; only text holding something code page 936 lacks goes
// character by character, so each such character is marked as the Linux build marks it.
namespace gbk {
namespace {

constexpr UINT codePage = 936;

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The bytes of units, or nothing when one of them has no code page 936 form. No best fit:
// a character code page 936 lacks must not become a look-alike.
bool encodeExactly(std::u16string_view units, GbkText &out)
{
    if (units.empty())
        return true;
    const auto *wide = reinterpret_cast<const wchar_t *>(units.data());
    const int length = int(units.size());
    std::string bytes(units.size() * 2, '\0');
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, length,
                                            bytes.data(), int(bytes.size()), nullptr, &usedDefault);
    if (written <= 0 || usedDefault)
        return false;
    out.appendBytes({ bytes.data(), std::size_t(written) });
    return true;
}

// The characters of bytes, or nothing when the bytes are not code page 936 text.
bool decodeExactly(std::string_view bytes, std::u16string &out)
{
    if (bytes.empty())
        return true;
    std::wstring wide(bytes.size(), L'\0');
    const int written = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                            int(bytes.size()), wide.data(), int(wide.size()));
    if (written <= 0)
        return false;
    out.append(reinterpret_cast<const char16_t *>(wide.data()), std::size_t(written));
    return true;
}

// A byte above 0x7F other than a lead byte is a character only as 0x80, the euro sign; the
// system's table gives 0xFF a private-use character, which glibc's does not.
bool isSingleByte(unsigned char byte)
{
    return byte < 0x80 || byte == 0x80;
}

} // namespace

Encoding encode(std::u16string_view unicode)
{
    Encoding result;
    if (encodeExactly(unicode, result.text))
        return result;
    for (std::size_t i = 0; i < unicode.size();) {
        std::size_t units = 1;
        if (isHighSurrogate(unicode[i]) && i + 1 < unicode.size() && isLowSurrogate(unicode[i + 1]))
            units = 2;
        if (!encodeExactly(unicode.substr(i, units), result.text)) {
            result.text.appendBytes("?");
            ++result.unrepresentable;
        }
        i += units;
    }
    return result;
}

std::u16string decode(std::string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    if (decodeExactly(text, result))
        return result;
    result.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool lead = IsDBCSLeadByteEx(codePage, byte) && i + 1 < text.size();
        const std::size_t length = lead ? 2 : 1;
        if ((lead || isSingleByte(byte)) && decodeExactly(text.substr(i, length), result)) {
            i += length;
        } else {
            // As the Linux build: the byte that stopped the conversion becomes U+FFFD, and
            // the conversion goes on after it.
            result += u'\uFFFD';
            ++i;
        }
    }
    return result;
}

} // namespace gbk
