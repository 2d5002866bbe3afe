// SPDX-License-Identifier: MIT
#include "chardata/ClassicSources.h"

#include "chardata/ClassicsRecords.h"
#include "chardata/NameAnalysis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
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
    EXPECT_EQ(first.adjacent(), c.adjacent);
    // The marks fall on the given name's characters, in order.
    const auto given = c.name.substr(c.surnameLength);
    EXPECT_LT(first.first, first.second);
    EXPECT_EQ(first.sentence()[first.first], given[0]);
    EXPECT_EQ(first.sentence()[first.second], given[1]);
    EXPECT_EQ(first.adjacent(), first.second == first.first + 1);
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
                                 "唐诗三百首·王维《山居秋暝》", U"竹喧归浣女，莲动下渔舟。", true },
                    // One of each book added to the four, where it holds the first source.
                    SourceCase { "Lunyu", U"李乐山", 1, "论语·雍也篇",
                                 U"子曰：“知者乐水，仁者乐山。", true },
                    SourceCase { "MengziFromTraditional", U"李浩然", 1, "孟子·公孙丑上",
                                 U"曰：「我知言，我善养吾浩然之气。」", true },
                    SourceCase { "Daxue", U"李至善", 1, "大学",
                                 U"大学之道，在明明德，在亲民，在止于至善。", true },
                    SourceCase { "Zhongyong", U"李中节", 1, "中庸", U"发而皆中节，谓之和；", true },
                    SourceCase { "Qianjiashi", U"李朝晖", 1, "千家诗·杜甫《秋兴八首·其一》",
                                 U"千家山郭静朝晖，日日江楼坐翠微。", true },
                    SourceCase { "Qianziwen", U"李慕贞", 1, "千字文", U"女慕贞絜", true },
                    SourceCase { "GuwenGuanzhi", U"李人杰", 1, "古文观止·王勃《滕王阁序》",
                                 U"人杰地灵，徐孺下陈蕃之榻。", true },
                    SourceCase { "SongciAsAWhole", U"李温良", 1, "宋词·赵长卿《醉蓬莱》",
                                 U"厚德温良，高才粹雅，渊源学博。", true },
                    SourceCase { "PopularTangPoem", U"李竹珊", 1, "全唐诗·无可《雪》",
                                 U"松亚竹珊珊，心知万井欢。", true },
                    SourceCase { "NanTangErZhu", U"李露丁", 1, "南唐二主词·李煜《一斛珠·晓妆初过》",
                                 U"向人微露丁香颗。", true },
                    SourceCase { "Huajianji", U"李霞金", 1, "花间集·温庭筠《定西番·海燕欲飞调羽》",
                                 U"双鬓翠霞金缕，一枝春艳浓。", true },
                    SourceCase { "Nalan", U"李画芙", 1, "纳兰性德《浣溪沙·寄严荪友》",
                                 U"画眉闲了画芙蓉", true },
                    SourceCase { "NotInAnyBook", U"李飞卿", 1, "", U"", false },
                    // 乾 stays 乾 where it is heaven, though OpenCC makes it 干 elsewhere.
                    SourceCase { "QianKeptAsHeaven", U"李乾坤", 1, "唐诗三百首·杜甫《登岳阳楼》",
                                 U"吴楚东南坼，乾坤日夜浮。", true }),
    [](const auto &info) { return std::string(info.param.id); });

TEST(ClassicSources, DoubledCharacterCountsOnlySideBySide)
{
    // 悠哉悠哉 holds 悠 twice, apart.
    const auto sources = chardata::classicSources(U"悠悠");
    ASSERT_FALSE(sources.empty());
    for (const auto &source : sources) {
        EXPECT_TRUE(source.adjacent());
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
            EXPECT_FALSE(source.adjacent() && source.book() == "楚辞") << source.citation();
    }
    const auto within = { std::tuple { U"琼芳", "楚辞·九歌·东皇太一",
                                       std::u32string_view(U"瑶席兮玉瑱，盍将把兮琼芳") },
                          std::tuple { U"相知", "楚辞·九歌·少司命",
                                       std::u32string_view(U"悲莫悲兮生别离，乐莫乐兮新相知") } };
    for (const auto &[name, work, line] : within) {
        const auto sources = chardata::classicSources(name);
        const ClassicSource *source = sourceIn(sources, work);
        ASSERT_TRUE(source) << work;
        EXPECT_TRUE(source->adjacent());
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

std::uint8_t rankOf(const ClassicSource &source)
{
    const auto books = chardata::classicBookNames();
    const auto book = std::find(books.begin(), books.end(), source.book());
    static const std::vector<std::uint8_t> ranks { 0, 1, 2, 2, 2, 2, 3, 4, 4, 5, 6, 7, 7, 7, 7, 7 };
    return ranks.at(std::size_t(book - books.begin()));
}

TEST(ClassicSources, BooksInTheStatedOrder)
{
    const std::vector<std::string_view> expected {
        "诗经",   "楚辞",   "论语",     "孟子",   "大学", "中庸",       "唐诗三百首", "宋词三百首",
        "千家诗", "千字文", "古文观止", "全唐诗", "宋词", "南唐二主词", "花间集",     "纳兰性德"
    };
    EXPECT_EQ(chardata::classicBookNames(), expected);
}

TEST(ClassicSources, BestLineFirstThenBooksThenTextOrder)
{
    // Not 伤感 before 伤感, then 成词, 相连, 同句, then the books' order, then text order.
    for (const auto name : { U"明月", U"天地", U"明远", U"中和", U"柳溪", U"俊杰", U"东风" }) {
        const auto sources = chardata::classicSources(name);
        ASSERT_GE(sources.size(), 2u);
        const auto key = [](const ClassicSource &s) {
            return std::tuple(s.sad(), s.fit, rankOf(s), s.clause);
        };
        EXPECT_TRUE(std::is_sorted(sources.begin(), sources.end(),
                                   [&](const auto &a, const auto &b) { return key(a) < key(b); }));
    }
}

// A source of the name whose sentence holds the text; none when there is none.
std::optional<ClassicSource> sourceHolding(std::u32string_view name, std::u32string_view text)
{
    for (const ClassicSource &source : chardata::classicSources(name)) {
        if (source.sentence().find(text) != std::u32string::npos)
            return source;
    }
    return std::nullopt;
}

struct LineCase {
    std::u32string_view name;
    std::u32string_view line; // a stretch of the sentence
    std::string_view marks;
};

TEST(ClassicSources, KnownLinesWithHowTheNameStandsAndWhetherTheyAreSad)
{
    const LineCase cases[] = {
        { U"俊杰", U"俊杰在位", "【成词】" },
        { U"俊杰", U"非俊疑杰兮", "【同句】" },
        { U"淑女", U"窈窕淑女", "【成词】" },
        { U"红豆", U"红豆生南国", "【成词】" },
        // 明湖 and 青黛: the two characters only touch across two words.
        { U"湖青", U"明湖青黛", "【相连】" },
        // Classical words the modern word list lacks: 子衿, 寒梅, 蒹葭, 中和.
        { U"子衿", U"青青子衿", "【成词】" },
        { U"蒹葭", U"蒹葭苍苍", "【成词】" },
        { U"中和", U"御后土之中和", "【成词】" },
        { U"静姝", U"静女其姝", "【同句】" },
        // A frozen, sobbing creek; tears in the east wind; withered lotus.
        { U"柳溪", U"柳溪冰咽", "【相连·伤感】" },
        { U"东风", U"泪洒东风", "【成词·伤感】" },
        { U"菱荷", U"菱荷枯折", "【相连·伤感】" },
        // 莫愁 bids one not to grieve.
        { U"知己", U"莫愁前路无知己", "【成词】" },
        // The whole of a lament is 伤感, lines without a sad word too (十年生死两茫茫).
        { U"梳妆", U"正梳妆", "【相连·伤感】" },
        // 寒梅 is no grief.
        { U"寒梅", U"寒梅著花未", "【成词】" },
        // 庭树 was left out of the classical words: 洞庭 and 树 in 猿啼洞庭树.
        { U"庭树", U"猿啼洞庭树", "【相连】" },
    };
    for (const LineCase &c : cases) {
        const auto source = sourceHolding(c.name, c.line);
        ASSERT_TRUE(source) << c.marks;
        EXPECT_EQ(source->marks(), c.marks) << source->citation();
    }
}

TEST(ClassicSources, NamesWhoseFirstLineIsNowOneAFamilyWouldQuote)
{
    const auto first = [](std::u32string_view name) {
        return chardata::classicSources(name).front();
    };
    // 孟子's 俊杰在位, not 怀沙's 非俊疑杰兮.
    EXPECT_EQ(first(U"俊杰").citation(), "孟子·公孙丑上");
    EXPECT_EQ(first(U"俊杰").fit, chardata::SourceFit::Word);
    for (const auto name : { U"柳溪", U"东风", U"菱荷", U"明远" }) {
        EXPECT_TRUE(first(name).fine()) << first(name).citation();
        EXPECT_TRUE(first(name).adjacent());
    }
}

TEST(ClassicSources, APoemInTwoCollectionsCountsOnceUnderTheBetterKnownNamingTheOther)
{
    // 全唐诗 and 花间集 both hold 孙光宪's 浣溪沙, and 全唐诗 李煜's 阮郎归, spelt otherwise
    // than in 南唐二主词; 唐诗三百首 and 全唐诗 王维's 相思, spelt a character apart (春来发几枝,
    // 秋来发故枝); 宋词三百首 and 宋词 苏轼's 水调歌头.
    const std::tuple<std::u32string_view, std::u32string_view, std::string_view, std::string_view>
        poems[] = {
            { U"佩鱼", U"乌帽斜欹倒佩鱼", "花间集·孙光宪《浣溪沙·乌帽斜欹倒佩鱼》", "全唐诗" },
            { U"春颜", U"留连光景惜春颜", "南唐二主词·李煜《阮郎归·呈郑王十二弟》", "全唐诗" },
            { U"红豆", U"红豆生南国", "唐诗三百首·王维《相思》", "全唐诗" },
            { U"湖青", U"明湖青黛", "唐诗三百首·李白《庐山谣寄卢侍御虚舟》", "全唐诗" },
            { U"婵娟", U"但愿人长久，千里共婵娟", "宋词三百首·苏轼《水调歌头》", "宋词" },
        };
    for (const auto &[name, line, citation, other] : poems) {
        std::vector<ClassicSource> holding;
        std::ranges::copy_if(chardata::classicSources(name), std::back_inserter(holding),
                             [&](const ClassicSource &s) {
                                 return s.sentence().find(line) != std::u32string::npos;
                             });
        ASSERT_EQ(holding.size(), 1u) << citation;
        EXPECT_EQ(holding[0].citation(), citation);
        EXPECT_EQ(holding[0].alsoIn(), other);
        EXPECT_EQ(chardata::citationText(holding[0]),
                  std::string(citation) + "（又见" + std::string(other) + "）");
    }
    EXPECT_EQ(chardata::citationText(chardata::classicSources(U"子衿").front()),
              "诗经·国风·郑风·子衿");
}

// Every pair of some characters, common and rare, one outside the BMP (𫛞, in 孟子) and one
// the texts never use (㐀): has it a source, by the lookup and by reading every clause?
TEST(ClassicSources, FoundJustWhereAReadingOfEveryClauseFindsThem)
{
    const std::u32string sample = U"子之人山水明月天地中和清风云心悠淑女芳蕙琼乾坤林森涵浩泽雨雪"
                                  U"霖思悦怡慧惠兮也而𫛞舌蛮㐀";
    const auto &tables = chardata::detail::classicTables();
    std::set<std::pair<char32_t, char32_t>> read;
    for (std::uint32_t id = 0; id < tables.clauseCount(); ++id) {
        const std::u32string clause = chardata::detail::classicString(tables.textOf(id));
        for (const char32_t x : sample) {
            const auto first = clause.find(x);
            if (first == std::u32string::npos)
                continue;
            for (std::size_t i = first + 1; i < clause.size(); ++i) {
                if (clause[i] != x || clause[i - 1] == x)
                    read.insert({ x, clause[i] });
            }
        }
    }
    std::size_t withSource = 0;
    for (const char32_t x : sample) {
        for (const char32_t y : sample) {
            const bool found = !chardata::classicSources(std::u32string { x, y }).empty();
            EXPECT_EQ(found, read.contains({ x, y }))
                << std::hex << std::uint32_t(x) << " " << std::uint32_t(y);
            withSource += found ? 1 : 0;
        }
    }
    // Neither all pairs of the characters the texts use nor none, or the comparison says
    // little.
    EXPECT_GT(withSource, sample.size());
    EXPECT_LT(withSource, (sample.size() - 1) * (sample.size() - 1));
    EXPECT_TRUE(read.contains({ U'𫛞', U'舌' }));
}

} // namespace
