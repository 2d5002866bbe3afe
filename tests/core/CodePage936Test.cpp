// SPDX-License-Identifier: MIT
#include "core/CodePage936.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage936Test, KnownBytes)
{
    EXPECT_EQ(gbk::fromUtf16(u"琝瀅嶽珅").bytes(), "\xAC\x5C\x9E\x5D\x8E\x5B\xAB\x7C");
    EXPECT_EQ(gbk::fromUtf16(u"金").bytes(), "\xBD\xF0");
    EXPECT_EQ(gbk::fromUtf16(u"€").bytes(), "\x80");
    EXPECT_EQ(gbk::fromUtf16(u"a\r\n").bytes(), "a\r\n");
}

TEST(CodePage936Test, RoundTripsEveryDoubleByteCharacter)
{
    std::string all;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string pair { char(lead), char(trail) };
            const std::u16string unicode = gbk::decode(pair);
            if (unicode.size() == 1 && unicode != u"\uFFFD")
                all += pair;
        }
    }
    EXPECT_GT(all.size() / 2, 21000u);
    EXPECT_EQ(gbk::encode(gbk::decode(all)).text.bytes(), all);
    EXPECT_EQ(gbk::encode(gbk::decode(all)).unrepresentable, 0u);
}

struct UnrepresentableCase {
    const char *name;
    std::u16string text;
    std::string expected;
    std::size_t unrepresentable;
};

void PrintTo(const UnrepresentableCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnrepresentableTest : public testing::TestWithParam<UnrepresentableCase> { };

TEST_P(UnrepresentableTest, BecomesQuestionMarkAndIsCounted)
{
    const gbk::Encoding encoding = gbk::encode(GetParam().text);
    EXPECT_EQ(encoding.text.bytes(), GetParam().expected);
    EXPECT_EQ(encoding.unrepresentable, GetParam().unrepresentable);
}

const UnrepresentableCase unrepresentableCases[] = {
    { "ExtensionA", u"王䶮", "\xCD\xF5?", 1 },
    { "SupplementaryPlane", u"𠮷a", "?a", 1 },
    { "Emoji", u"😀😀", "??", 2 },
    { "LoneHighSurrogateAtEnd", std::u16string(u"a") + char16_t(0xD800), "a?", 1 },
    { "LoneLowSurrogate", std::u16string { char16_t(0xDC00), u'b' }, "?b", 1 },
};

INSTANTIATE_TEST_SUITE_P(Characters, UnrepresentableTest, testing::ValuesIn(unrepresentableCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CodePage936Test, IsRepresentable)
{
    EXPECT_TRUE(gbk::isRepresentable(U'金'));
    EXPECT_TRUE(gbk::isRepresentable(U'a'));
    EXPECT_FALSE(gbk::isRepresentable(U'䶮'));
    EXPECT_FALSE(gbk::isRepresentable(U'𠮷'));
    EXPECT_FALSE(gbk::isRepresentable(U'😀'));
}

TEST(CodePage936Test, InvalidBytesDecodeToReplacementEach)
{
    EXPECT_EQ(gbk::decode("a\xB0"), u"a\uFFFD");
    EXPECT_EQ(gbk::decode("\xFF"
                          "b"),
              u"\uFFFD"
              "b");
    EXPECT_EQ(gbk::decode("\xBD\xF0\xBD"), u"金\uFFFD");
}

// The one place the two tables differ: the user-defined areas, here the first character of AAA1.
TEST(CodePage936Test, UserDefinedAreaIsThePlatformsOwn)
{
#ifdef _WIN32
    EXPECT_EQ(gbk::decode("\xAA\xA1"), u"\uE000");
    EXPECT_EQ(gbk::encode(u"\uE000").text.bytes(), "\xAA\xA1");
    EXPECT_EQ(gbk::encode(u"\uE000").unrepresentable, 0u);
#else
    EXPECT_EQ(gbk::decode("\xAA\xA1"), u"\uFFFD\uFFFD");
    EXPECT_EQ(gbk::encode(u"\uE000").text.bytes(), "?");
    EXPECT_EQ(gbk::encode(u"\uE000").unrepresentable, 1u);
#endif
}

} // namespace
