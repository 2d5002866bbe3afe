// SPDX-License-Identifier: MIT
#include "core/CombinePairs.h"

#include "core/CodePage936.h"
#include "support/GbkLiteral.h"

#include <gtest/gtest.h>

namespace {

struct PairCase {
    const char *name;
    std::u16string first;
    std::optional<std::u16string> second;
    bool bothOrders;
    bool doubled;
    int spaces;
    std::u16string text;
};

void PrintTo(const PairCase &c, std::ostream *os)
{
    *os << c.name;
}

class CombinePairsTest : public testing::TestWithParam<PairCase> { };

TEST_P(CombinePairsTest, Combines)
{
    const PairCase &c = GetParam();
    PairRequest request { .surname = gbkOf(u"李"),
                          .first = gbkOf(c.first),
                          .second = std::nullopt,
                          .bothOrders = c.bothOrders,
                          .doubled = c.doubled,
                          .spaces = c.spaces };
    if (c.second)
        request.second = gbkOf(*c.second);
    const CombineResult result = CombinePairs(request);
    EXPECT_EQ(result.text, gbkOf(c.text));
    const int names = c.text.empty() ? 0 : int(std::count(c.text.begin(), c.text.end(), u'李'));
    EXPECT_EQ(result.count, names);
    EXPECT_EQ(result.caption, combineCaption(names));
}

const PairCase pairCases[] = {
    { "TwoListsCandidateFirst", u"林森", u"涵", false, false, 1, u"李林涵 李森涵" },
    { "TwoListsBothOrders", u"林森", u"涵", true, false, 1, u"李林涵 李森涵 李涵林 李涵森" },
    { "OneListEveryTwoInBothOrders", u"思依", std::nullopt, false, false, 1, u"李思依 李依思" },
    { "OneListDoubled", u"思依", std::nullopt, false, true, 1, u"李思依 李依思 李思思 李依依" },
    { "BlanksAndLineBreaksAreNoCharacters", u" 林\r\n　森 ", u"涵\r\n", false, false, 2,
      u"李林涵  李森涵" },
    { "EachCharacterOnce", u"林林森", u"涵涵", false, false, 1, u"李林涵 李森涵" },
    { "ACharacterOfBothListsIsNoPairUnlessDoubled", u"林涵", u"涵", false, false, 1, u"李林涵" },
    { "DoubledOnlyWhereTheListsMeet", u"林涵", u"涵", true, true, 1, u"李林涵 李涵林 李涵涵" },
    { "EmptyReferenceList", u"林森", u"", true, true, 1, u"" },
    { "OneCharacterAlone", u"林", std::nullopt, false, false, 1, u"" },
    { "EmptyCandidateList", u"", u"涵", true, false, 1, u"" },
    { "NoSpaces", u"林森", u"涵", false, false, -3, u"李林涵李森涵" },
};

INSTANTIATE_TEST_SUITE_P(Cases, CombinePairsTest, testing::ValuesIn(pairCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CombinePairsTest, TwoFullListsInBothOrders)
{
    // 228 different characters in each list, none shared: 228 × 228 × 2 names.
    std::u16string first;
    std::u16string second;
    for (char16_t c = u'一'; first.size() < 228; ++c)
        first += c;
    for (char16_t c = u'丁' + 400; second.size() < 228; ++c)
        second += c;
    PairRequest request { .surname = gbkOf(u"欧阳"),
                          .first = gbkOf(first),
                          .second = gbkOf(second),
                          .bothOrders = true };
    const CombineResult result = CombinePairs(request);
    EXPECT_EQ(result.count, 103968);
    EXPECT_EQ(result.text.size(), std::size_t(103968) * 8);
    EXPECT_EQ(GbkText(result.text.view().substr(0, 8)),
              gbkOf(u"欧阳一") + gbkOf(second.substr(0, 1)));
}

} // namespace
