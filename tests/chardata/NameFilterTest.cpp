// SPDX-License-Identifier: MIT
#include "chardata/NameFilter.h"

#include <gtest/gtest.h>

using namespace chardata;

namespace {

constexpr auto L = ToneClass::Level;
constexpr auto O = ToneClass::Oblique;

NameFilter avoiding(std::u32string characters)
{
    NameFilter filter;
    filter.avoided = std::move(characters);
    return filter;
}

NameFilter requiring(std::u32string characters)
{
    NameFilter filter;
    filter.required = std::move(characters);
    return filter;
}

NameFilter withTones(std::vector<ToneClass> tones)
{
    NameFilter filter;
    filter.tones = std::move(tones);
    return filter;
}

NameFilter withStrokes(StrokeCounting counting, int minimum, int maximum)
{
    NameFilter filter;
    filter.strokeCounting = counting;
    filter.minimumStrokes = minimum;
    filter.maximumStrokes = maximum;
    return filter;
}

template<typename Change> NameFilter with(Change change)
{
    NameFilter filter;
    change(filter);
    return filter;
}

const NameFilter levelOne = with([](NameFilter &f) { f.highestLevel = 1; });
const NameFilter levelsOneAndTwo = with([](NameFilter &f) { f.highestLevel = 2; });
const NameFilter goodFigures = with([](NameFilter &f) { f.figures = FigureChoice::Good; });
const NameFilter goodFiguresWithOuter =
    with([](NameFilter &f) { f.figures = FigureChoice::GoodWithOuter; });
const NameFilter goodTalents = with([](NameFilter &f) { f.goodTalents = true; });
const NameFilter withSource =
    with([](NameFilter &f) { f.source = chardata::SourceChoice::WithSource; });
const NameFilter fineLine =
    with([](NameFilter &f) { f.source = chardata::SourceChoice::FineLine; });
const NameFilter noHomophoneWarning = with([](NameFilter &f) { f.noHomophoneWarning = true; });
const NameFilter forABoy = with([](NameFilter &f) { f.gender = GenderChoice::Boy; });
const NameFilter forAGirl = with([](NameFilter &f) { f.gender = GenderChoice::Girl; });

struct FilterCase {
    const char *what;
    NameFilter filter;
    std::u32string_view name;
    std::size_t surnameLength;
    bool accepted;
};

void PrintTo(const FilterCase &filterCase, std::ostream *os)
{
    *os << filterCase.what;
}

class NameFilterCases : public testing::TestWithParam<FilterCase> { };

TEST_P(NameFilterCases, AcceptsOnlyWhatPassesEveryPart)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(c.filter.accepts(analyzeName(c.name, c.surnameLength)), c.accepted) << c.what;
}

// 王子涵: wáng zǐ hán, 平仄平; Kangxi 4 3 12, simplified 4 3 11. 王子衿: 人7 地13 总17.
INSTANTIATE_TEST_SUITE_P(
    Parts, NameFilterCases,
    testing::Values(
        FilterCase { "no filter", {}, U"王子涵", 1, true },
        FilterCase { "avoided in the given name", avoiding(U"铭涵"), U"王子涵", 1, false },
        FilterCase { "avoided only in the surname", avoiding(U"王"), U"王子涵", 1, true },
        FilterCase { "avoided in a two-character surname", avoiding(U"阳"), U"欧阳子涵", 2, true },
        FilterCase { "one of the required", requiring(U"轩涵"), U"王子涵", 1, true },
        FilterCase { "none of the required", requiring(U"轩铭"), U"王子涵", 1, false },
        FilterCase { "required only in the surname", requiring(U"王"), U"王子涵", 1, false },
        FilterCase { "tones match", withTones({ L, O, L }), U"王子涵", 1, true },
        FilterCase { "tones differ", withTones({ L, L, O }), U"王子涵", 1, false },
        FilterCase { "pattern of another length", withTones({ L, O }), U"王子涵", 1, false },
        FilterCase { "surname read as a surname: 曾 zēng", withTones({ L, O, L }), U"曾子涵", 1,
                     true },
        FilterCase { "unknown character has no tone", withTones({ L, O }), U"王A", 1, false },
        FilterCase { "Kangxi strokes within", withStrokes(StrokeCounting::Kangxi, 3, 12), U"王子涵",
                     1, true },
        FilterCase { "Kangxi strokes above", withStrokes(StrokeCounting::Kangxi, 0, 11), U"王子涵",
                     1, false },
        FilterCase { "simplified strokes within", withStrokes(StrokeCounting::Simplified, 0, 11),
                     U"王子涵", 1, true },
        FilterCase { "below the minimum", withStrokes(StrokeCounting::Simplified, 4, 0), U"王子涵",
                     1, false },
        FilterCase { "surname strokes do not count", withStrokes(StrokeCounting::Kangxi, 3, 3),
                     U"涵子", 1, true },
        FilterCase { "level 1 only, level 3 character", levelOne, U"王䶮", 1, false },
        FilterCase { "level 1 only, level 2 character", levelOne, U"王琪", 1, false },
        FilterCase { "level 1 only", levelOne, U"王子涵", 1, true },
        FilterCase { "levels 1 and 2, level 2 character", levelsOneAndTwo, U"王琪", 1, true },
        FilterCase { "levels 1 and 2, level 3 character", levelsOneAndTwo, U"王䶮", 1, false },
        FilterCase { "levels 1 and 2, outside the table", levelsOneAndTwo, U"王後", 1, false },
        // Kangxi 王 4 子 3 轩 10 涵 12 锦 16 张 11 欣 8: each name fails on one figure only.
        // 王子轩 is 土金火, 火克金: 半吉; 王子文 (文 4) is 土金金: 吉.
        FilterCase { "人 7 地 13 总 17 all 吉", goodFigures, U"王子轩", 1, true },
        FilterCase { "人格 14 凶 alone", goodFigures, U"王轩子", 1, false },
        FilterCase { "地格 19 凶 alone", goodFigures, U"王子锦", 1, false },
        FilterCase { "总格 19 凶 alone", goodFigures, U"王子涵", 1, false },
        FilterCase { "人格 27 半吉 alone", goodFigures, U"张锦欣", 1, false },
        FilterCase { "no figures", goodFigures, U"王A", 1, false },
        // 李静怡: 人23 地25 总32 吉, 外10 凶.
        FilterCase { "外格 凶 is not weighed alone", goodFigures, U"李静怡", 1, true },
        FilterCase { "外格 凶 with 外格 weighed", goodFiguresWithOuter, U"李静怡", 1, false },
        FilterCase { "外格 11 吉 with the rest", goodFiguresWithOuter, U"王子轩", 1, true },
        FilterCase { "总格 19 凶 with 外格 weighed", goodFiguresWithOuter, U"王子涵", 1, false },
        FilterCase { "三才 吉", goodTalents, U"王子文", 1, true },
        FilterCase { "三才 not 吉 though 人 地 总 are", goodTalents, U"王子轩", 1, false },
        FilterCase { "no 三才", goodTalents, U"王A", 1, false },
        FilterCase { "a source: 青青子衿", withSource, U"李子衿", 1, true },
        FilterCase { "no source: order matters", withSource, U"李衿子", 1, false },
        FilterCase { "a fine line: 子衿 side by side", fineLine, U"李子衿", 1, true },
        FilterCase { "a fine line: 俊杰在位", fineLine, U"李俊杰", 1, true },
        // 静女其姝: the two apart; 泪痕 and 断肠: every line of them 伤感.
        FilterCase { "apart is no fine line", fineLine, U"王静姝", 1, false },
        FilterCase { "a sad line is no fine line", fineLine, U"李泪痕", 1, false },
        FilterCase { "no fine line without a line", fineLine, U"李衿子", 1, false },
        FilterCase { "no warning", noHomophoneWarning, U"李明", 1, true },
        FilterCase { "warns of 饭桶", noHomophoneWarning, U"范统", 1, false },
        // 王浩然 reads as a boy's, 王婷婷 as a girl's, 王浩婷 (浩 a boy's, 婷 a girl's) and 王子涵
        // as either.
        FilterCase { "a boy's name for a boy", forABoy, U"王浩然", 1, true },
        FilterCase { "a girl's name for a boy", forABoy, U"王婷婷", 1, false },
        FilterCase { "either for a boy", forABoy, U"王子涵", 1, true },
        FilterCase { "mixed, so either, for a boy", forABoy, U"王浩婷", 1, true },
        FilterCase { "a girl's name for a girl", forAGirl, U"王婷婷", 1, true },
        FilterCase { "a boy's name for a girl", forAGirl, U"王浩然", 1, false },
        FilterCase { "mixed, so either, for a girl", forAGirl, U"王浩婷", 1, true },
        FilterCase { "a girl's name, not for anyone in particular", {}, U"王婷婷", 1, true },
        FilterCase { "parts combine", with([](NameFilter &f) {
                         f.avoided = U"铭";
                         f.required = U"涵";
                         f.tones = { L, O, L };
                         f.minimumStrokes = 3;
                         f.highestLevel = 1;
                     }),
                     U"王子涵", 1, true },
        FilterCase { "one part fails", with([](NameFilter &f) {
                         f.avoided = U"铭";
                         f.required = U"轩";
                     }),
                     U"王子涵", 1, false }),
    [](const auto &info) { return std::to_string(info.index); });

TEST(ToneClass, NeutralReadingCountsByTheFirstTonedReading)
{
    CharAnalysis character;
    character.info = lookup(U'吗'); // má mǎ ma
    character.readingNumber = character.info.readings.number(2);
    ASSERT_EQ(character.reading().text, "ma");
    EXPECT_EQ(toneClass(character), ToneClass::Level);
    character.readingNumber = character.info.readings.number(1);
    EXPECT_EQ(toneClass(character), ToneClass::Oblique);
    character.info = lookup(U'么'); // me alone
    character.readingNumber = character.info.readings.number(0);
    EXPECT_EQ(toneClass(character), std::nullopt);
}

TEST(TonePatterns, ThoseParentsUseComeFirstThenTheRest)
{
    std::vector<std::string> three;
    for (const auto &pattern : tonePatterns(3))
        three.push_back(tonePatternText(pattern));
    EXPECT_EQ(three,
              (std::vector<std::string> { "平仄平", "平平仄", "仄平平", "仄仄平", "平仄仄",
                                          "平平平", "仄平仄", "仄仄仄" }));
    std::vector<std::string> two;
    for (const auto &pattern : tonePatterns(2))
        two.push_back(tonePatternText(pattern));
    EXPECT_EQ(two, (std::vector<std::string> { "平仄", "仄平", "平平", "仄仄" }));
    EXPECT_EQ(tonePatterns(4).size(), 16u);
}

} // namespace
