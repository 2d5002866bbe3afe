// SPDX-License-Identifier: MIT
#include "core/DoubleByteChars.h"

#include "core/CodePage936.h"

#include <gtest/gtest.h>

namespace {

// The bytes of representable text, for a table of byte strings.
std::string bytesOf(std::u16string_view text)
{
    return gbk::fromUtf16(text).bytes();
}

struct CountCase {
    const char *name;
    std::string text;
    int expected;
};

void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << c.name;
}

class CountDoubleByteCharsTest : public testing::TestWithParam<CountCase> { };

TEST_P(CountDoubleByteCharsTest, Counts)
{
    EXPECT_EQ(CountDoubleByteChars(GetParam().text), GetParam().expected);
}

const CountCase countCases[] = {
    { "Empty", "", 0 },
    { "FiveElements", bytesOf(u"金木水火土"), 5 },
    { "SpaceBetween", bytesOf(u"金 木"), 2 },
    { "None", bytesOf(u"无"), 1 },
    { "CrLfBetween", bytesOf(u"金\r\n木"), 2 },
    { "Ascii", "abc123", 0 },
    { "FullWidthComma", bytesOf(u"，"), 1 },
    { "FullWidthSpace", bytesOf(u"\u3000"), 1 },
    { "TwoNames", bytesOf(u"王子涵  王子轩"), 6 },
    { "TrailBytesThatLookLikeSyntax", bytesOf(u"琝瀅嶽珅"), 4 },
    { "LongAsciiRunThenChinese", std::string(37, 'a') + bytesOf(u"金"), 1 },
    // Not code page 936: a lead byte alone, at the end or before a byte that cannot
    // follow it, is one byte that counts nothing.
    { "LeadByteAtEnd", bytesOf(u"金") + "\xB0", 1 },
    { "LeadByteOnly", "\x81", 0 },
    { "LeadByteBeforeAscii",
      "\xB0"
      "1\xB0",
      0 },
    { "LeadByteBeforeLeadPair",
      "\xB0\x7F"
      "\xB0\xA1",
      1 },
    { "EuroSignIsOneByte", "\x80\x80", 0 },
    // The byte ranges, each edge alone: lead 81 to FE, trail 40 to 7E and 80 to FE.
    { "TrailBelowRange", "\x81\x3F", 0 },
    { "TrailLowest", "\x81\x40", 1 },
    { "TrailBelow7F", "\x81\x7E", 1 },
    { "Trail7FNever", "\x81\x7F", 0 },
    { "TrailAbove7F", "\x81\x80", 1 },
    { "TrailHighest", "\xFE\xFE", 1 },
    { "TrailFFNever", "\x81\xFF", 0 },
    { "LeadLowest", "\x81\xA1", 1 },
    { "LeadHighest", "\xFE\x40", 1 },
    { "LeadFFNever", "\xFF\xA1", 0 },
};

INSTANTIATE_TEST_SUITE_P(Texts, CountDoubleByteCharsTest, testing::ValuesIn(countCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CountDoubleByteCharsTest, NeverMoreThanHalfTheBytes)
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 7919) & 0xFF);
    for (std::size_t length = 0; length <= bytes.size(); length += 97)
        EXPECT_LE(CountDoubleByteChars(std::string_view(bytes).substr(0, length)) * 2, int(length));
}

// Long texts are counted sixteen bytes at a time. A pair at the edge of the lead range
// (80, 81, FE, FF) or the trail range (3F, 40, 7E, 7F, 80, FE, FF) in a run of characters
// must count as a character-by-character scan counts it, wherever it falls in the sixteen.
TEST(CountDoubleByteCharsTest, SameAsCharacterByCharacterAtEveryOffset)
{
    std::string run;
    for (int i = 0; i < 16; ++i)
        run += "\xB0\xA1";
    for (const unsigned char lead : { 0x80, 0x81, 0xB0, 0xFE, 0xFF }) {
        for (const unsigned char trail : { 0x3F, 0x40, 0x7E, 0x7F, 0x80, 0xFE, 0xFF }) {
            for (std::size_t offset = 0; offset < 16; ++offset) {
                const std::string text =
                    std::string(offset, 'x') + run + char(lead) + char(trail) + run;
                int expected = 0;
                for (std::size_t pos = 0; pos < text.size();) {
                    const std::size_t length = gbk::charLengthAt(text, pos);
                    expected += length == 2;
                    pos += length;
                }
                EXPECT_EQ(CountDoubleByteChars(text), expected)
                    << std::hex << int(lead) << ' ' << int(trail) << " at " << offset;
            }
        }
    }
}

} // namespace
