// SPDX-License-Identifier: MIT
#include "chardata/FiveGrids.h"

#include "chardata/NameAnalysis.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace chardata;

namespace {

struct GridsCase {
    std::u32string_view name;
    std::size_t surnameLength;
    std::string_view figures;
    std::string_view talents;
};

class FiveGridsOfNames : public testing::TestWithParam<GridsCase> { };

// Each of the four forms of 外格, with the table's Kangxi counts: 李7 子3 衿10 张11 伟11
// 欧15 阳17.
TEST_P(FiveGridsOfNames, FiguresAndThreeTalents)
{
    const auto &[name, surnameLength, figures, talents] = GetParam();
    const auto grids = analyzeName(name, surnameLength).grids;
    ASSERT_TRUE(grids.has_value());
    EXPECT_EQ(grids->figuresText(), figures);
    EXPECT_EQ(grids->talentsText(), talents);
}

INSTANTIATE_TEST_SUITE_P(
    KnownNames, FiveGridsOfNames,
    testing::Values(
        GridsCase { U"李子衿", 1, "天8（吉） 人10（凶） 地13（吉） 外11（吉） 总20（凶）",
                    "金水火" },
        GridsCase { U"张伟", 1, "天12（凶） 人22（凶） 地12（凶） 外2（凶） 总22（凶）", "木木木" },
        GridsCase { U"欧阳子", 2, "天32（吉） 人20（凶） 地4（凶） 外16（吉） 总35（吉）",
                    "木水火" },
        GridsCase { U"欧阳子衿", 2, "天32（吉） 人20（凶） 地13（吉） 外25（吉） 总45（吉）",
                    "木水火" }));

TEST(FiveGrids, NoneWhereTheMethodDoesNotApply)
{
    EXPECT_FALSE(analyzeName(U"王A", 1).grids) << "unknown character";
    EXPECT_FALSE(analyzeName(U"李", 1).grids) << "no given name";
    EXPECT_FALSE(analyzeName(U"子衿", 0).grids) << "no surname";
    EXPECT_FALSE(analyzeName(U"李子衿涵", 1).grids) << "three-character given name";
    EXPECT_FALSE(analyzeName(U"李", 3).grids) << "surname longer than the name";
}

TEST(FiveGrids, ScoreCountsGoodFiguresTwiceAndMixedOnce)
{
    // 天8 吉, 人10 凶, 地13 吉, 外11 吉, 总20 凶.
    EXPECT_EQ(analyzeName(U"李子衿", 1).grids->score(), 6);
    // 天12 凶, 人22 凶, 地12 凶, 外2 凶, 总22 凶.
    EXPECT_EQ(analyzeName(U"张伟", 1).grids->score(), 0);
}

TEST(FigureLuck, KnownFiguresAndFiguresAbove81)
{
    const std::tuple<int, Luck> cases[] = {
        { 1, Luck::Good },   { 2, Luck::Bad },    { 10, Luck::Bad },  { 13, Luck::Good },
        { 27, Luck::Mixed }, { 38, Luck::Mixed }, { 52, Luck::Good }, { 80, Luck::Bad },
        { 81, Luck::Good },  { 82, Luck::Bad },   { 93, Luck::Good }, { 107, Luck::Mixed },
        { 161, Luck::Good }, { 162, Luck::Bad },
    };
    for (const auto &[figure, luck] : cases)
        EXPECT_EQ(figureLuck(figure), luck) << figure;
}

TEST(FigureElement, ByLastDigit)
{
    const std::tuple<int, Element> cases[] = {
        { 1, Element::Wood },   { 2, Element::Wood },    { 13, Element::Fire },
        { 24, Element::Fire },  { 5, Element::Earth },   { 36, Element::Earth },
        { 7, Element::Metal },  { 48, Element::Metal },  { 9, Element::Water },
        { 10, Element::Water }, { 100, Element::Water },
    };
    for (const auto &[figure, element] : cases)
        EXPECT_EQ(elementOfFigure(figure), element) << figure;
}

TEST(ThreeTalentsTable, HoldsEveryArrangementOnceWhereLookupFindsIt)
{
    std::set<std::tuple<Element, Element, Element>> seen;
    for (const auto &row : threeTalentsTable()) {
        EXPECT_TRUE(seen.emplace(row.heaven, row.person, row.earth).second);
        EXPECT_EQ(&threeTalents(row.heaven, row.person, row.earth), &row);
        EXPECT_FALSE(row.reason.empty());
    }
    EXPECT_EQ(seen.size(), std::size_t(elementCount * elementCount * elementCount));
}

TEST(ThreeTalentsTable, KnownJudgements)
{
    const std::tuple<Element, Element, Element, Luck, std::string_view> cases[] = {
        { Element::Metal, Element::Water, Element::Fire, Luck::Mixed, "金生水，水克火" },
        { Element::Wood, Element::Fire, Element::Earth, Luck::Good, "木生火，火生土" },
        { Element::Earth, Element::Fire, Element::Wood, Luck::Good, "火生土，木生火" },
        { Element::Water, Element::Water, Element::Water, Luck::Good, "水水比和，水水比和" },
        { Element::Metal, Element::Wood, Element::Earth, Luck::Bad, "金克木，木克土" },
        { Element::Fire, Element::Water, Element::Earth, Luck::Bad, "水克火，土克水" },
    };
    for (const auto &[heaven, person, earth, luck, reason] : cases) {
        const auto &row = threeTalents(heaven, person, earth);
        EXPECT_EQ(row.luck, luck) << reason;
        EXPECT_EQ(row.reason, reason);
    }
}

} // namespace
