// SPDX-License-Identifier: MIT
#include "core/CombineNames.h"

#include "core/CodePage936.h"
#include "support/GbkLiteral.h"

#include <gtest/gtest.h>

namespace {

struct CombineCase {
    const char *name;
    std::u16string surname;
    std::u16string fixed;
    std::string list; // already code page 936, so malformed lists can be written
    int position;
    int spaces;
    int count;
    std::u16string text;
};

void PrintTo(const CombineCase &c, std::ostream *os)
{
    *os << c.name;
}

class CombineNamesTest : public testing::TestWithParam<CombineCase> { };

TEST_P(CombineNamesTest, Combines)
{
    const CombineCase &c = GetParam();
    const CombineResult result =
        CombineNames({ g(c.surname), g(c.fixed), c.list, c.position, c.spaces });
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.text, g(c.text));
    EXPECT_EQ(result.caption, g(u"组合结果(") + std::to_string(c.count) + ")");
}

const CombineCase combineCases[] = {
    { "FixedFirst", u"王", u"子", g(u"涵轩"), 0, 2, 2, u"王子涵  王子轩" },
    { "FixedSecond", u"王", u"子", g(u"涵轩"), 1, 2, 2, u"王涵子  王轩子" },
    { "NoPositionChosenIsSecond", u"王", u"子", g(u"涵轩"), -1, 1, 2, u"王涵子 王轩子" },
    { "EmptyList", u"王", u"子", "", 0, 2, 0, u"" },
    { "AsciiOnlyList", u"王", u"子", "abc 123\r\n", 0, 2, 0, u"" },
    { "NoneList", u"王", u"子", g(u"无"), 0, 2, 1, u"王子无" },
    { "NoSpaces", u"王", u"子", g(u"涵轩"), 0, 0, 2, u"王子涵王子轩" },
    { "NegativeSpaces", u"王", u"子", g(u"涵轩"), 0, -5, 2, u"王子涵王子轩" },
    { "EmptySurname", u"", u"子", g(u"涵轩"), 0, 1, 2, u"子涵 子轩" },
    { "EmptyFixed", u"王", u"", g(u"涵轩"), 1, 1, 2, u"王涵 王轩" },
    { "TwoCharacterSurname", u"欧阳", u"子", g(u"涵"), 0, 1, 1, u"欧阳子涵" },
    // Lists that hold more than characters: each double-byte character is a candidate,
    // whatever stands between them.
    { "SpacesAndLineBreaksSkipped", u"王", u"子", g(u"涵 轩\r\n琪"), 0, 1, 3,
      u"王子涵 王子轩 王子琪" },
    { "AsciiBetweenSkipped", u"王", u"子", g(u"a涵1轩"), 0, 1, 2, u"王子涵 王子轩" },
    { "StrayLeadByteSkipped", u"王", u"子", g(u"涵") + "\xB0", 0, 1, 1, u"王子涵" },
};

INSTANTIATE_TEST_SUITE_P(Requests, CombineNamesTest, testing::ValuesIn(combineCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CombineNamesLargeTest, HundredSpacesAndAThousandNames)
{
    std::u16string list;
    for (int i = 0; i < 1000; ++i)
        list += char16_t(u'一' + i);
    const CombineResult result = CombineNames({ g(u"王"), g(u"子"), g(list), 0, 100 });
    EXPECT_EQ(result.count, 1000);
    EXPECT_EQ(result.caption, g(u"组合结果(1000)"));
    EXPECT_EQ(result.text.size(), 1000 * 6 + 999 * 100);
    EXPECT_EQ(result.text.substr(6, 100), std::string(100, ' '));
    EXPECT_EQ(result.text.substr(result.text.size() - 6), g(u"王子") + g(list.substr(999)));
}

} // namespace
