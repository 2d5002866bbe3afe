// SPDX-License-Identifier: MIT
#include "core/CodePage936.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace gbk {
namespace {

constexpr char16_t replacementCharacter = u'\uFFFD';

// The conversions of the Linux build, through glibc's iconv.
// glibc names the Windows table CP936 (it maps 0x80 to the euro sign, as Windows does).
class Converter {
public:
    Converter(const char *to, const char *from)
        : m_handle(iconv_open(to, from))
    {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("code page 936 converter is not available");
    }
    ~Converter() { iconv_close(m_handle); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts as much as it can; returns errno of the stop, 0 when all input is done.
    int convert(const char *&in, std::size_t &inLeft, char *&out, std::size_t &outLeft)
    {
        auto *input = const_cast<char *>(in);
        const std::size_t rc = iconv(m_handle, &input, &inLeft, &out, &outLeft);
        in = input;
        return rc == static_cast<std::size_t>(-1) ? errno : 0;
    }

private:
    iconv_t m_handle;
};

Converter &encoder()
{
    static Converter converter("CP936", "UTF-16LE");
    return converter;
}

Converter &decoder()
{
    static Converter converter("UTF-16LE", "CP936");
    return converter;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

Encoding encode(std::u16string_view unicode)
{
    Encoding result;
    // Every UTF-16 unit becomes at most two bytes.
    result.text.resize(unicode.size() * 2);
    const char *in = reinterpret_cast<const char *>(unicode.data());
    std::size_t inLeft = unicode.size() * sizeof(char16_t);
    char *const outStart = result.text.data();
    char *out = outStart;
    std::size_t outLeft = result.text.size();

    while (inLeft > 0) {
        const int error = encoder().convert(in, inLeft, out, outLeft);
        if (error == 0)
            break;
        // EILSEQ: a character without a code page 936 form; EINVAL: a lone surrogate at
        // the end. Either way skip the whole character and put "?" in its place.
        const auto *unit = reinterpret_cast<const char16_t *>(in);
        std::size_t units = 1;
        if (isHighSurrogate(unit[0]) && inLeft >= 4 && isLowSurrogate(unit[1]))
            units = 2;
        in += units * sizeof(char16_t);
        inLeft -= units * sizeof(char16_t);
        *out++ = '?';
        --outLeft;
        ++result.unrepresentable;
    }
    result.text.resize(static_cast<std::size_t>(out - outStart));
    return result;
}

std::u16string decode(std::string_view text)
{
    std::u16string result;
    // Each byte becomes at most one UTF-16 unit.
    result.resize(text.size());
    const char *in = text.data();
    std::size_t inLeft = text.size();
    char *const outStart = reinterpret_cast<char *>(result.data());
    char *out = outStart;
    std::size_t outLeft = result.size() * sizeof(char16_t);

    while (inLeft > 0) {
        const int error = decoder().convert(in, inLeft, out, outLeft);
        if (error == 0)
            break;
        ++in;
        --inLeft;
        const char16_t replacement = replacementCharacter;
        std::memcpy(out, &replacement, sizeof replacement);
        out += sizeof replacement;
        outLeft -= sizeof replacement;
    }
    result.resize(static_cast<std::size_t>(out - outStart) / sizeof(char16_t));
    return result;
}

} // namespace gbk
