// SPDX-License-Identifier: MIT
// The crossing between Unicode and code page 936 on any input, in the core and in the
// window's control texts: no crash, and text made of code page 936 characters converts back
// to itself in either direction (the window's line breaks becoming CR LF and back).
#include "FuzzCheck.h"
#include "core/CodePage936.h"
#include "ui/widgets/ControlText.h"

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
        FUZZ_CHECK(back.text.view() == bytes);
    }
}

void checkUnicode(std::u16string_view unicode)
{
    const gbk::Encoding encoding = gbk::encode(unicode);
    FUZZ_CHECK(encoding.text.size() <= unicode.size() * 2);
    const std::string_view text = encoding.text.view();
    FUZZ_CHECK(std::size_t(std::count(text.begin(), text.end(), '?')) >= encoding.unrepresentable);
    if (encoding.unrepresentable == 0)
        FUZZ_CHECK(gbk::decode(text) == unicode);
}

// The window's lines break at "\n"; the stored text's at CR LF. Every other kind of
// break (CR alone, LF alone; U+2028 and U+2029 on screen) becomes one of these.
QString screenBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string storedBreaks(std::string_view bytes)
{
    std::string text;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        if (bytes[pos] == '\r' || bytes[pos] == '\n') {
            text += "\r\n";
            if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
                ++pos;
        } else {
            text += bytes[pos];
        }
    }
    return text;
}

void checkControlText(std::string_view bytes, std::u16string_view unicode)
{
    const QString shown = ui::fromGbk(GbkText(bytes));
    const std::u16string decoded = gbk::decode(bytes);
    if (std::find(decoded.begin(), decoded.end(), replacement) == decoded.end())
        FUZZ_CHECK(ui::toGbk(shown).bytes() == storedBreaks(bytes));

    const QString typed = QString::fromUtf16(unicode.data(), qsizetype(unicode.size()));
    const GbkText stored = ui::toGbk(typed);
    if (gbk::encode(unicode).unrepresentable == 0)
        FUZZ_CHECK(ui::fromGbk(stored) == screenBreaks(typed));
    const ui::ScreenedText screened = ui::screenText(typed);
    FUZZ_CHECK(gbk::encode({ reinterpret_cast<const char16_t *>(screened.kept.utf16()),
                             std::size_t(screened.kept.size()) })
                   .unrepresentable
               == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkBytes({ reinterpret_cast<const char *>(data), size });

    std::u16string unicode(size / 2, u'\0');
    std::memcpy(unicode.data(), data, unicode.size() * sizeof(char16_t));
    checkUnicode(unicode);
    checkControlText({ reinterpret_cast<const char *>(data), size }, unicode);
    return 0;
}
