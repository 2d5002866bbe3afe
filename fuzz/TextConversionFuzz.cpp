// SPDX-License-Identifier: MIT
// The crossing between Unicode and code page 936 on any input: no crash, and text made of
// code page 936 characters converts back to itself in either direction.
#include "FuzzCheck.h"
#include "core/CodePage936.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char16_t replacement = u'\uFFFD';

void checkBytes(std::string_view bytes)
{
    const std::u16string unicode = gbk::decode(bytes);
    FUZZ_CHECK(unicode.size() <= bytes.size());
    // No U+FFFD: every byte belonged to a code page 936 character.
    if (std::find(unicode.begin(), unicode.end(), replacement) == unicode.end()) {
        const gbk::Encoding back = gbk::encode(unicode);
        FUZZ_CHECK(back.unrepresentable == 0);
        FUZZ_CHECK(back.text == bytes);
    }
}

void checkUnicode(std::u16string_view unicode)
{
    const gbk::Encoding encoding = gbk::encode(unicode);
    FUZZ_CHECK(encoding.text.size() <= unicode.size() * 2);
    FUZZ_CHECK(std::size_t(std::count(encoding.text.begin(), encoding.text.end(), '?'))
               >= encoding.unrepresentable);
    if (encoding.unrepresentable == 0)
        FUZZ_CHECK(gbk::decode(encoding.text) == unicode);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkBytes({ reinterpret_cast<const char *>(data), size });

    std::u16string unicode(size / 2, u'\0');
    std::memcpy(unicode.data(), data, unicode.size() * sizeof(char16_t));
    checkUnicode(unicode);
    return 0;
}
