// SPDX-License-Identifier: MIT
#include "chardata/Recommendation.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <sstream>

using namespace chardata;

namespace {

// 王子涵 as heard: wáng zǐ hán, each syllable unlike its neighbours.
std::vector<SoundFacts> wangZiHan()
{
    return { { 2, "w", "uang" }, { 3, "z", "i" }, { 2, "h", "an" } };
}

// A name in the middle of every part, so that each change can move its score either way:
// a 相连 line of a late book, every figure 半吉, good tones and sounds, a level 2 character.
NameFacts middling()
{
    NameFacts facts;
    facts.source = { SourceMark::Adjacent, false };
    facts.sourceBookRank = 8;
    facts.figures = FigureFacts { Luck::Mixed, Luck::Mixed, Luck::Mixed, Luck::Mixed, Luck::Mixed };
    facts.sounds = wangZiHan();
    facts.surnameLength = 1;
    facts.rarestGivenLevel = 2;
    return facts;
}

NameFacts best()
{
    NameFacts facts = middling();
    facts.source.mark = SourceMark::Word;
    facts.sourceBookRank = 1;
    facts.figures = FigureFacts { Luck::Good, Luck::Good, Luck::Good, Luck::Good, Luck::Good };
    facts.rarestGivenLevel = 1;
    return facts;
}

NameFacts worst()
{
    NameFacts facts;
    facts.source = { SourceMark::Clause, true };
    facts.sourceBookRank = 8;
    facts.figures = FigureFacts { Luck::Bad, Luck::Bad, Luck::Bad, Luck::Bad, Luck::Bad };
    facts.sounds = { { 2, "ch", "en" }, { 3, "ch", "u" }, { 2, "ch", "eng" } };
    facts.surnameLength = 1;
    facts.rarestGivenLevel = 4;
    facts.unsuitableMeaning = true;
    facts.popular = true;
    return facts;
}

bool has(const Recommendation &recommendation, std::string_view part)
{
    return std::ranges::any_of(recommendation.parts,
                               [&](const RecommendPart *p) { return p->name == part; });
}

struct PairCase {
    const char *what;
    std::function<void(NameFacts &)> change; // from middling()
    std::string_view part; // the part the changed name has and the other lacks, or the reverse
    int delta; // the score of the changed name less the other's
};

void PrintTo(const PairCase &c, std::ostream *os)
{
    *os << c.what;
}

const std::vector<PairCase> &pairCases()
{
    static const std::vector<PairCase> cases = {
        { "成词 instead of 相连", [](NameFacts &f) { f.source.mark = SourceMark::Word; },
          "出处成词", 28 - 20 },
        { "同句 instead of 相连", [](NameFacts &f) { f.source.mark = SourceMark::Clause; },
          "出处同句", 12 - 20 },
        { "no line", [](NameFacts &f) { f.source.mark = SourceMark::None; }, "出处相连", -20 },
        { "a line of 诗经", [](NameFacts &f) { f.sourceBookRank = 1; }, "经典出处", 10 },
        { "a line of the Four Books", [](NameFacts &f) { f.sourceBookRank = 3; }, "经典出处", 10 },
        { "a line of 唐诗三百首", [](NameFacts &f) { f.sourceBookRank = 4; }, "名篇选本", 5 },
        { "a line of 古文观止", [](NameFacts &f) { f.sourceBookRank = 7; }, "名篇选本", 5 },
        { "a sad line", [](NameFacts &f) { f.source.sad = true; }, "出处伤感", -16 },
        { "人格 吉", [](NameFacts &f) { f.figures->person = Luck::Good; }, "人格吉", 9 - 4 },
        { "人格 凶", [](NameFacts &f) { f.figures->person = Luck::Bad; }, "人格半吉", -4 },
        { "地格 吉", [](NameFacts &f) { f.figures->earth = Luck::Good; }, "地格吉", 7 - 3 },
        { "地格 凶", [](NameFacts &f) { f.figures->earth = Luck::Bad; }, "地格半吉", -3 },
        { "外格 吉", [](NameFacts &f) { f.figures->outer = Luck::Good; }, "外格吉", 4 - 2 },
        { "外格 凶", [](NameFacts &f) { f.figures->outer = Luck::Bad; }, "外格半吉", -2 },
        { "总格 吉", [](NameFacts &f) { f.figures->total = Luck::Good; }, "总格吉", 8 - 4 },
        { "总格 凶", [](NameFacts &f) { f.figures->total = Luck::Bad; }, "总格半吉", -4 },
        { "三才 吉", [](NameFacts &f) { f.figures->talents = Luck::Good; }, "三才吉", 4 - 2 },
        { "三才 凶", [](NameFacts &f) { f.figures->talents = Luck::Bad; }, "三才半吉", -2 },
        { "no figures", [](NameFacts &f) { f.figures.reset(); }, "人格半吉", -4 - 3 - 2 - 4 - 2 },
        { "two tones alike in a row", [](NameFacts &f) { f.sounds[1].tone = 2; }, "声调起伏", -6 },
        { "three tones alike",
          [](NameFacts &f) {
              f.sounds = { { 1, "w", "uang" }, { 1, "z", "i" }, { 1, "h", "an" } };
          },
          "声调起伏", -6 },
        { "ending on 仄",
          [](NameFacts &f) {
              f.sounds = { { 2, "w", "uang" }, { 1, "z", "i" }, { 4, "h", "an" } };
          },
          "末字平声", -4 },
        { "an unknown reading", [](NameFacts &f) { f.sounds[2] = {}; }, "末字平声", -6 - 4 },
        { "双声 with the surname", [](NameFacts &f) { f.sounds[1].initial = "w"; }, "与姓不双声",
          -5 },
        { "叠韵 with the surname", [](NameFacts &f) { f.sounds[1].final = "uang"; }, "与姓不叠韵",
          -5 },
        // One initial throughout is 双声 with the surname as well.
        { "chén chǔ chéng", [](NameFacts &f) { f.sounds = worst().sounds; }, "绕口", -8 - 5 },
        { "only level 1 characters", [](NameFacts &f) { f.rarestGivenLevel = 1; }, "常用字",
          10 - 5 },
        { "a level 3 character", [](NameFacts &f) { f.rarestGivenLevel = 3; }, "二级字", -10 - 5 },
        { "a character outside the table", [](NameFacts &f) { f.rarestGivenLevel = 4; }, "生僻字",
          -10 - 5 },
        { "an unsuitable sense", [](NameFacts &f) { f.unsuitableMeaning = true; }, "字义不宜",
          -12 },
        { "热门", [](NameFacts &f) { f.popular = true; }, "热门", -4 },
    };
    return cases;
}

class PartPairs : public testing::TestWithParam<PairCase> { };

TEST_P(PartPairs, OneChangeMovesTheScoreByItsPart)
{
    const PairCase &c = GetParam();
    NameFacts changed = middling();
    c.change(changed);
    const Recommendation before = recommend(middling());
    const Recommendation after = recommend(changed);
    EXPECT_EQ(after.score - before.score, c.delta);
    EXPECT_NE(has(before, c.part), has(after, c.part));
}

INSTANTIATE_TEST_SUITE_P(Parts, PartPairs, testing::ValuesIn(pairCases()),
                         [](const auto &info) { return std::to_string(info.index); });

TEST(Recommendation, EveryPartOfTheTableHasAPair)
{
    std::set<std::string_view> paired;
    for (const PairCase &c : pairCases())
        paired.insert(c.part);
    for (const RecommendPart &part : recommendParts())
        EXPECT_TRUE(paired.contains(part.name)) << part.name;
}

TEST(Recommendation, ChangesThatWeighNothing)
{
    const int middle = recommendScore(middling());
    NameFacts f = middling();
    f.source = { SourceMark::None, true }; // a sad mark without a line
    f.sourceBookRank = 1;
    EXPECT_EQ(recommendScore(f), middle - 20);
    f = middling();
    f.sounds[0].initial = f.sounds[1].initial = ""; // two vowel onsets are no 双声
    EXPECT_EQ(recommendScore(f), middle);
    f = middling();
    f.sounds[0].tone = 4; // 天格 and the surname's tone alone do not count, only their meeting
    EXPECT_EQ(recommendScore(f), middle);
}

TEST(Recommendation, TheBestOfEveryPartMakesAHundred)
{
    const Recommendation top = recommend(best());
    EXPECT_EQ(top.score, 100);
    EXPECT_EQ(top.sum, 100);
    EXPECT_EQ(recommend(worst()).score, 0);
    EXPECT_LT(recommend(worst()).sum, 0);
}

// Every mix of the parts' inputs, each in a few of its values.
std::vector<NameFacts> allMixes()
{
    std::vector<NameFacts> mixes;
    const Luck lucks[] = { Luck::Good, Luck::Mixed, Luck::Bad };
    for (const SourceMark mark :
         { SourceMark::None, SourceMark::Clause, SourceMark::Adjacent, SourceMark::Word })
        for (const bool sad : { false, true })
            for (const int rank : { 1, 5, 8 })
                for (const Luck luck : lucks)
                    for (const bool figures : { false, true })
                        for (const int level : { 1, 2, 3 })
                            for (const int flags : { 0, 1, 2, 3, 4, 7 })
                                for (const bool twister : { false, true }) {
                                    NameFacts f = middling();
                                    f.source = { mark, sad };
                                    f.sourceBookRank = mark == SourceMark::None ? 0 : rank;
                                    f.figures = FigureFacts { luck, luck, Luck::Good, luck, luck };
                                    if (!figures)
                                        f.figures.reset();
                                    f.rarestGivenLevel = level;
                                    f.unsuitableMeaning = flags & 1;
                                    f.popular = flags & 2;
                                    f.homophoneWarning = flags & 4;
                                    if (twister)
                                        f.sounds = worst().sounds;
                                    mixes.push_back(std::move(f));
                                }
    return mixes;
}

TEST(Recommendation, PartsAddUpWithinZeroToAHundredAndTheCapHolds)
{
    for (const NameFacts &facts : allMixes()) {
        const Recommendation r = recommend(facts);
        const int sum =
            std::accumulate(r.parts.begin(), r.parts.end(), 0,
                            [](int s, const RecommendPart *p) { return s + p->points; });
        ASSERT_EQ(r.sum, sum);
        const int bounded = std::clamp(sum, 0, 100);
        ASSERT_EQ(r.score, facts.homophoneWarning ? std::min(bounded, homophoneCap) : bounded);
        ASSERT_GE(r.score, 0);
        ASSERT_LE(r.score, facts.homophoneWarning ? homophoneCap : 100);
        ASSERT_EQ(r.capped, facts.homophoneWarning && sum > homophoneCap);
        ASSERT_EQ(recommendScore(facts), r.score);
    }
}

TEST(Recommendation, AWarningCapsTheScoreAndSaysSo)
{
    NameFacts warned = best();
    warned.homophoneWarning = true;
    const Recommendation capped = recommend(warned);
    EXPECT_EQ(capped.score, homophoneCap);
    EXPECT_TRUE(capped.capped);
    EXPECT_TRUE(capped.breakdownText().starts_with(
        "推荐 20（谐音提示，至多 20；各项合计 100）：出处成词 +28"))
        << capped.breakdownText();
    // A low score stays as it is.
    warned = worst();
    warned.homophoneWarning = true;
    EXPECT_EQ(recommend(warned).score, 0);
    EXPECT_FALSE(recommend(warned).capped);
}

TEST(Recommendation, BreakdownGivesEachPartWithItsPoints)
{
    EXPECT_EQ(
        recommend(middling()).breakdownText(),
        "推荐 60：出处相连 +20，人格半吉 +4，地格半吉 +3，外格半吉 +2，总格半吉 +4，三才半吉 +2，"
        "声调起伏 +6，末字平声 +4，与姓不双声 +5，与姓不叠韵 +5，二级字 +5");
    NameFacts f = middling();
    f.unsuitableMeaning = true;
    f.popular = true;
    const std::string costs = recommend(f).breakdownText();
    EXPECT_TRUE(costs.starts_with("推荐 44：出处相连 +20，")) << costs;
    EXPECT_TRUE(costs.ends_with("二级字 +5，字义不宜 −12，热门 −4")) << costs;
    const std::string bounded = recommend(worst()).breakdownText();
    EXPECT_TRUE(bounded.starts_with("推荐 0（各项合计 −")) << bounded;
    EXPECT_EQ(recommend(NameFacts {}).breakdownText(), "推荐 0");
}

TEST(Recommendation, TheReadmeGivesTheTableOfParts)
{
    std::ifstream file(VELQUOR_DATA_DIR "/../README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    const std::string text = recommendPartsText();
    for (const RecommendPart &part : recommendParts()) {
        const std::string points =
            (part.points < 0 ? "−" : "+") + std::to_string(std::abs(part.points));
        const std::string row =
            "| " + std::string(part.name) + " | " + points + " | " + std::string(part.test) + " |";
        EXPECT_NE(readme.str().find(row), std::string::npos) << row;
        EXPECT_NE(text.find(std::string(part.name) + " " + points + "：" + std::string(part.test)),
                  std::string::npos);
    }
    EXPECT_NE(readme.str().find("至多 " + std::to_string(homophoneCap) + " 分"), std::string::npos);
}

} // namespace
