// SPDX-License-Identifier: MIT
#include "chardata/ClassicSources.h"

#include "chardata/NameAnalysis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

using chardata::analyzeName;
using chardata::ClassicSource;

namespace {

struct SourceCase {
    std::string_view id;
    std::u32string_view name;
    std::size_t surnameLength;
    std::string_view citation; // of the first source; empty: none
    std::u32string_view sentence;
    bool adjacent;
};

void PrintTo(const SourceCase &c, std::ostream *os)
{
    *os << c.id;
}

class KnownSources : public testing::TestWithParam<SourceCase> { };

TEST_P(KnownSources, FirstSourceIsTheExpectedLine)
{
    const SourceCase &c = GetParam();
    const auto sources = analyzeName(c.name, c.surnameLength).sources;
    if (c.citation.empty()) {
        EXPECT_TRUE(sources.empty()) << sources.front().citation();
        return;
    }
    ASSERT_FALSE(sources.empty());
    const ClassicSource &first = sources.front();
    EXPECT_EQ(first.citation(), c.citation);
    EXPECT_EQ(first.sentence(), c.sentence);
    EXPECT_EQ(first.adjacent, c.adjacent);
    // The marks fall on the given name's characters, in order.
    const auto given = c.name.substr(c.surnameLength);
    EXPECT_LT(first.first, first.second);
    EXPECT_EQ(first.sentence()[first.first], given[0]);
    EXPECT_EQ(first.sentence()[first.second], given[1]);
    EXPECT_EQ(first.adjacent, first.second == first.first + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KnownSources,
    testing::Values(SourceCase { "SideBySide", U"李子衿", 1, "诗经·国风·郑风·子衿",
                                 U"青青子衿，悠悠我心。", true },
                    SourceCase { "SameClauseApart", U"王静姝", 1, "诗经·国风·邶风·静女",
                                 U"静女其姝，俟我于城隅。", false },
                    SourceCase { "OrderMatters", U"李衿子", 1, "", U"", false },
                    SourceCase { "DoubledSideBySide", U"王依依", 1, "诗经·小雅·鹿鸣之什·采薇",
                                 U"昔我往矣，杨柳依依。", true },
                    SourceCase { "OneCharacterGivenName", U"李依", 1, "", U"", false },
                    SourceCase { "ThreeCharacterGivenName", U"李子衿衿", 1, "", U"", false },
                    SourceCase { "TwoCharacterSurname", U"欧阳子衿", 2, "诗经·国风·郑风·子衿",
                                 U"青青子衿，悠悠我心。", true },
                    SourceCase { "SurnameNotPartOfTheName", U"子衿", 2, "", U"", false },
                    // 关关雎鸠，在河之洲: one sentence, two clauses.
                    SourceCase { "NotInOneClause", U"王雎在", 1, "", U"", false },
                    SourceCase { "TangPoemsInSimplifiedCharacters", U"李浣女", 1,
                                 "唐诗三百首·王维《山居秋暝》", U"竹喧归浣女，莲动下渔舟。",
                                 true }),
    [](const auto &info) { return std::string(info.param.id); });

TEST(ClassicSources, DoubledCharacterCountsOnlySideBySide)
{
    // 悠哉悠哉 holds 悠 twice, apart.
    const auto sources = chardata::classicSources(U"悠悠");
    ASSERT_FALSE(sources.empty());
    for (const auto &source : sources) {
        EXPECT_TRUE(source.adjacent);
        EXPECT_EQ(source.sentence().find(U"悠哉悠哉"), std::u32string_view::npos);
    }
}

TEST(ClassicSources, NoPairAcrossTwoLinesOfTheSource)
{
    // Lines of the 九歌 end without a mark: 盍将把兮琼芳 | 蕙肴蒸兮兰藉 in 东皇太一 and
    // 乐莫乐兮新相知 | 荷衣兮蕙带 in 少司命 are two lines each, so 芳蕙 and 知荷 are
    // neighbours nowhere there; within one line, 琼芳 and 相知 are.
    const auto sourceIn = [](const std::vector<ClassicSource> &sources,
                             std::string_view work) -> const ClassicSource * {
        const auto source =
            std::find_if(sources.begin(), sources.end(),
                         [&](const ClassicSource &s) { return s.citation() == work; });
        return source == sources.end() ? nullptr : &*source;
    };
    const auto across = { std::pair { U"芳蕙", "楚辞·九歌·东皇太一" },
                          std::pair { U"知荷", "楚辞·九歌·少司命" } };
    for (const auto &[name, work] : across) {
        const auto sources = chardata::classicSources(name);
        EXPECT_FALSE(sourceIn(sources, work)) << work;
        for (const auto &source : sources)
            EXPECT_FALSE(source.adjacent) << source.citation();
    }
    const auto within = { std::tuple { U"琼芳", "楚辞·九歌·东皇太一",
                                       std::u32string_view(U"瑶席兮玉瑱，盍将把兮琼芳") },
                          std::tuple { U"相知", "楚辞·九歌·少司命",
                                       std::u32string_view(U"悲莫悲兮生别离，乐莫乐兮新相知") } };
    for (const auto &[name, work, line] : within) {
        const auto sources = chardata::classicSources(name);
        const ClassicSource *source = sourceIn(sources, work);
        ASSERT_TRUE(source) << work;
        EXPECT_TRUE(source->adjacent);
        EXPECT_TRUE(source->sentence() == line) << work;
    }
}

TEST(ClassicSources, RefrainCountsOnceInItsWork)
{
    // 窈窕淑女 comes four times in 关雎, and 淑女 once more in 楚辞·招魂.
    const auto sources = chardata::classicSources(U"淑女");
    ASSERT_GE(sources.size(), 2u);
    EXPECT_EQ(sources[0].citation(), "诗经·国风·周南·关雎");
    EXPECT_NE(sources[1].citation(), "诗经·国风·周南·关雎");
}

TEST(ClassicSources, SideBySideFirstThenInTheOrderOfTheBooks)
{
    const auto sources = chardata::classicSources(U"明月");
    ASSERT_FALSE(sources.empty());
    const auto apart = std::find_if(sources.begin(), sources.end(),
                                    [](const ClassicSource &s) { return !s.adjacent; });
    ASSERT_NE(apart, sources.begin());
    ASSERT_NE(apart, sources.end());
    EXPECT_TRUE(
        std::all_of(apart, sources.end(), [](const ClassicSource &s) { return !s.adjacent; }));
    const auto inTableOrder = [](const ClassicSource &a, const ClassicSource &b) {
        return a.clause < b.clause;
    };
    EXPECT_TRUE(std::is_sorted(sources.begin(), apart, inTableOrder));
    EXPECT_TRUE(std::is_sorted(apart, sources.end(), inTableOrder));
    // The books in order: 唐诗三百首 before 宋词三百首 among the side-by-side ones.
    std::vector<std::string_view> books;
    for (auto source = sources.begin(); source != apart; ++source) {
        const auto book = source->citation().substr(0, source->citation().find("·"));
        if (books.empty() || books.back() != book)
            books.push_back(book);
    }
    EXPECT_EQ(books.front(), "楚辞");
    EXPECT_EQ(books.back(), "宋词三百首");
}

} // namespace
