// SPDX-License-Identifier: MIT
#include "chardata/NameFacts.h"

#include "chardata/Recommendation.h"

#include <gtest/gtest.h>

using namespace chardata;

namespace {

NameFacts factsOf(std::u32string_view name)
{
    return nameFacts(analyzeName(name, 1));
}

TEST(NameFacts, AreGatheredFromTheAnalysis)
{
    // 青青子衿 (诗经·郑风): a word of its line; 衿 is of level 2.
    const NameFacts zijin = factsOf(U"李子衿");
    EXPECT_EQ(zijin.source.mark, SourceMark::Word);
    EXPECT_FALSE(zijin.source.sad);
    EXPECT_EQ(zijin.sourceBookRank, 1);
    ASSERT_TRUE(zijin.figures); // 人10 地13 外11 总20, 三才 金水火
    EXPECT_EQ(zijin.figures->person, Luck::Bad);
    EXPECT_EQ(zijin.figures->earth, Luck::Good);
    EXPECT_EQ(zijin.figures->outer, Luck::Good);
    EXPECT_EQ(zijin.figures->total, Luck::Bad);
    EXPECT_EQ(zijin.figures->talents, Luck::Mixed);
    ASSERT_EQ(zijin.sounds.size(), 3u);
    EXPECT_EQ(zijin.sounds[0].tone, 3);
    EXPECT_EQ(zijin.sounds[1].initial, "z");
    EXPECT_EQ(zijin.sounds[2].final, "in");
    EXPECT_EQ(zijin.surnameLength, 1u);
    EXPECT_EQ(zijin.rarestGivenLevel, 2);
    EXPECT_FALSE(zijin.unsuitableMeaning);
    EXPECT_FALSE(zijin.popular);
    EXPECT_FALSE(zijin.homophoneWarning);

    // 王子轩: 子 and 轩 stand apart in their line.
    EXPECT_EQ(factsOf(U"王子轩").source.mark, SourceMark::Clause);
    // The best line's own marks: 俊杰在位 holds the word 俊杰; 但见泪痕湿 is a line of tears.
    EXPECT_EQ(factsOf(U"李俊杰").source.mark, SourceMark::Word);
    EXPECT_FALSE(factsOf(U"李俊杰").source.sad);
    EXPECT_EQ(factsOf(U"李泪痕").source.mark, SourceMark::Word);
    EXPECT_TRUE(factsOf(U"李泪痕").source.sad);
    EXPECT_EQ(factsOf(U"李衿子").source.mark, SourceMark::None);
    EXPECT_EQ(factsOf(U"李衿子").sourceBookRank, 0);
    EXPECT_TRUE(factsOf(U"陈病").unsuitableMeaning); // 疾病
    EXPECT_FALSE(factsOf(U"病明").unsuitableMeaning); // in the surname only
    EXPECT_TRUE(factsOf(U"范统").homophoneWarning); // 饭桶
    EXPECT_TRUE(factsOf(U"王浩宇").popular); // 2018–2021 男孩名 top lists
    EXPECT_FALSE(factsOf(U"王宇浩").popular);
    EXPECT_EQ(factsOf(U"王䶮").rarestGivenLevel, 3);
    EXPECT_EQ(factsOf(U"王A").rarestGivenLevel, 4);
    EXPECT_FALSE(factsOf(U"王A").figures);
    EXPECT_EQ(factsOf(U"王A").sounds[1].tone, 0);
    EXPECT_EQ(factsOf(U"王").rarestGivenLevel, 0);
}

struct Ordering {
    std::u32string_view better;
    std::u32string_view worse;
    const char *why;
};

class RealNames : public testing::TestWithParam<Ordering> { };

void PrintTo(const Ordering &ordering, std::ostream *os)
{
    *os << ordering.why;
}

TEST_P(RealNames, ScoreInTheOrderTheirPartsMake)
{
    const Ordering &o = GetParam();
    const Recommendation better = recommend(factsOf(o.better));
    const Recommendation worse = recommend(factsOf(o.worse));
    EXPECT_GT(better.score, worse.score) << better.breakdownText() << "\n" << worse.breakdownText();
}

INSTANTIATE_TEST_SUITE_P(Orderings, RealNames,
                         testing::Values(
                             // 陈若水 (楚辞·卜居, 泛泛若水中之凫: side by side; 地15 外5 总31
                             // 吉) against a tongue-twister with 地20 and 总36 凶.
                             Ordering { U"陈若水", U"陈楚成",
                                        "a clean line and good figures over a harsh name" },
                             // The same characters: 王轩子 has 人14 and 外4 凶.
                             Ordering { U"王子轩", U"王轩子", "good figures over harsh ones" },
                             Ordering { U"陈若水", U"陈病", "an unsuitable sense costs" },
                             Ordering { U"李明", U"范统", "a 谐音 warning caps" },
                             Ordering { U"王子涵", U"王䶮", "a rare character costs" }),
                         [](const auto &info) { return std::to_string(info.index); });

} // namespace
