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
    GbkText list; // already code page 936, so malformed lists can be written
    int position;
    int spaces;
    int count;
    std::u16string text;
    std::u16string caption;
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
        CombineNames({ gbkOf(c.surname), gbkOf(c.fixed), c.list, c.position, c.spaces });
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.text, gbkOf(c.text));
    EXPECT_EQ(result.caption, gbkOf(c.caption));
}

const CombineCase combineCases[] = {
    { "FixedFirst", u"王", u"子", gbkOf(u"涵轩"), 0, 2, 2, u"王子涵  王子轩", u"组合结果(2)" },
    { "FixedSecond", u"王", u"子", gbkOf(u"涵轩"), 1, 2, 2, u"王涵子  王轩子", u"组合结果(2)" },
    { "NoPositionChosenIsSecond", u"王", u"子", gbkOf(u"涵轩"), -1, 1, 2, u"王涵子 王轩子",
      u"组合结果(2)" },
    { "EmptyList", u"王", u"子", GbkText(), 0, 2, 0, u"", u"组合结果(0)" },
    { "AsciiOnlyList", u"王", u"子", GbkText("abc 123\r\n"), 0, 2, 0, u"", u"组合结果(0)" },
    { "NoneList", u"王", u"子", gbkOf(u"无"), 0, 2, 1, u"王子无", u"组合结果(1)" },
    { "NoSpaces", u"王", u"子", gbkOf(u"涵轩"), 0, 0, 2, u"王子涵王子轩", u"组合结果(2)" },
    { "NegativeSpaces", u"王", u"子", gbkOf(u"涵轩"), 0, -5, 2, u"王子涵王子轩", u"组合结果(2)" },
    { "EmptySurname", u"", u"子", gbkOf(u"涵轩"), 0, 1, 2, u"子涵 子轩", u"组合结果(2)" },
    { "EmptyFixed", u"王", u"", gbkOf(u"涵轩"), 1, 1, 2, u"王涵 王轩", u"组合结果(2)" },
    { "TwoCharacterSurname", u"欧阳", u"子", gbkOf(u"涵"), 0, 1, 1, u"欧阳子涵", u"组合结果(1)" },
    // Lists that hold more than characters: each double-byte character is a candidate,
    // whatever stands between them.
    { "SpacesAndLineBreaksSkipped", u"王", u"子", gbkOf(u"涵 轩\r\n琪"), 0, 1, 3,
      u"王子涵 王子轩 王子琪", u"组合结果(3)" },
    { "AsciiBetweenSkipped", u"王", u"子", gbkOf(u"a涵1轩"), 0, 1, 2, u"王子涵 王子轩",
      u"组合结果(2)" },
    { "StrayLeadByteSkipped", u"王", u"子", gbkOf(u"涵") + GbkText("\xB0"), 0, 1, 1, u"王子涵",
      u"组合结果(1)" },
};

INSTANTIATE_TEST_SUITE_P(Requests, CombineNamesTest, testing::ValuesIn(combineCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CombineNamesLargeTest, HundredSpacesAndAThousandNames)
{
    std::u16string list;
    for (int i = 0; i < 1000; ++i)
        list += char16_t(u'一' + i);
    const CombineResult result = CombineNames({ gbkOf(u"王"), gbkOf(u"子"), gbkOf(list), 0, 100 });
    EXPECT_EQ(result.count, 1000);
    EXPECT_EQ(result.caption, gbkOf(u"组合结果(1000)"));
    EXPECT_EQ(result.text.size(), 1000 * 6 + 999 * 100);
    EXPECT_EQ(result.text.view().substr(6, 100), std::string(100, ' '));
    EXPECT_EQ(GbkText(result.text.view().substr(result.text.size() - 6)),
              gbkOf(u"王子") + gbkOf(list.substr(999)));
}

} // namespace
