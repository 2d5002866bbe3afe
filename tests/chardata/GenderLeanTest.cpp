// SPDX-License-Identifier: MIT
#include "chardata/GenderLean.h"

#include "chardata/TopNames.h"
#include "support/DataFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using chardata::Lean;

namespace {

Lean leanOfText(const std::string &text)
{
    if (text == "男")
        return Lean::Boy;
    return text == "女" ? Lean::Girl : Lean::Either;
}

TEST(GenderLean, TheTableCoversLevelsOneAndTwoAndIsEmbeddedWhole)
{
    const auto lines = dataLines(VELQUOR_DATA_DIR "/gender-lean.tsv");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(fields(lines.front()), (std::vector<std::string> { "char", "lean" }));
    std::set<char32_t> judged;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto row = fields(lines[i]);
        ASSERT_EQ(row.size(), 2u) << lines[i];
        const char32_t character = utf32(row[0]).front();
        judged.insert(character);
        EXPECT_EQ(chardata::leanOf(character), leanOfText(row[1])) << lines[i];
    }
    const auto table = dataLines(VELQUOR_DATA_DIR "/hanzi.tsv");
    const auto columns = fields(table.front());
    const auto column = [&](const char *name) {
        return std::size_t(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    std::size_t unjudged = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const auto row = fields(table[i]);
        const std::string level = row.at(column("tgh_level"));
        unjudged += (level == "1" || level == "2")
            && !judged.contains(utf32(row.at(column("char"))).front());
    }
    EXPECT_EQ(unjudged, 0u);
    EXPECT_EQ(judged.size(), 6500u);
    // The examples the writers were given, and a character of level 3 that was not judged.
    EXPECT_EQ(chardata::leanOf(U'婷'), Lean::Girl);
    EXPECT_EQ(chardata::leanOf(U'刚'), Lean::Boy);
    EXPECT_EQ(chardata::leanOf(U'文'), Lean::Either);
    EXPECT_EQ(chardata::leanOf(U'涵'), Lean::Either);
    EXPECT_EQ(chardata::leanOf(U'䶮'), Lean::Either);
}

TEST(GenderLean, OfAGivenName)
{
    struct Case {
        std::u32string_view given;
        Lean lean;
        std::string mixedText;
    };
    const Case cases[] = {
        { U"浩宇", Lean::Boy, "" }, // both a boy's
        { U"浩然", Lean::Boy, "" }, // a boy's and one of either
        { U"然浩", Lean::Boy, "" },
        { U"梦瑶", Lean::Girl, "" },
        { U"子涵", Lean::Either, "" },
        { U"婷", Lean::Girl, "" },
        { U"浩婷", Lean::Either, "“浩”偏男、“婷”偏女，合为中性" },
        { U"婷子浩", Lean::Either, "“浩”偏男、“婷”偏女，合为中性" },
        { U"䶮", Lean::Either, "" },
        { U"", Lean::Either, "" },
    };
    for (const Case &c : cases) {
        const auto lean = chardata::givenNameLean(c.given);
        EXPECT_EQ(lean.lean, c.lean)
            << QString::fromStdU32String(std::u32string(c.given)).toStdString();
        EXPECT_EQ(lean.mixed, !c.mixedText.empty());
        EXPECT_EQ(lean.mixedText(), c.mixedText);
    }
    EXPECT_EQ(chardata::leanName(Lean::Boy), "偏男");
    EXPECT_EQ(chardata::leanName(Lean::Girl), "偏女");
    EXPECT_EQ(chardata::leanName(Lean::Either), "中性");
}

struct TopName {
    int year;
    Lean sex;
    int rank;
    std::u32string name;
};

std::vector<TopName> topNamesOfTheFile()
{
    const auto lines = dataLines(VELQUOR_DATA_DIR "/top-names.tsv");
    EXPECT_FALSE(lines.empty());
    std::vector<TopName> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto row = fields(lines[i]);
        names.push_back({ std::stoi(row.at(0)), leanOfText(row.at(1)), std::stoi(row.at(2)),
                          utf32(row.at(3)) });
    }
    return names;
}

TEST(TopNames, EveryListingIsEmbeddedTheMostRecentFirst)
{
    const auto names = topNamesOfTheFile();
    EXPECT_EQ(names.size(), 80u); // four years, ten of each sex
    for (const auto &top : names) {
        const auto listings = chardata::topNameListings(top.name);
        const auto found = std::find_if(listings.begin(), listings.end(), [&](const auto &l) {
            return l.year == top.year && l.sex == top.sex && l.rank == top.rank;
        });
        EXPECT_NE(found, listings.end()) << top.year << " " << top.rank;
        EXPECT_TRUE(std::is_sorted(listings.begin(), listings.end(),
                                   [](const auto &a, const auto &b) { return a.year > b.year; }));
    }
    EXPECT_TRUE(chardata::topNameListings(U"浩").empty());
    EXPECT_TRUE(chardata::topNameListings(U"").empty());
    EXPECT_TRUE(chardata::topNameListings(U"浩宇宙").empty());
}

TEST(TopNames, PopularText)
{
    EXPECT_EQ(chardata::popularText(chardata::topNameListings(U"浩宇")),
              "热门：2021年男孩名第2、2020年男孩名第3、2019年男孩名第1、2018年男孩名第1");
    EXPECT_EQ(chardata::popularText(chardata::topNameListings(U"苡沫")), "热门：2021年女孩名第6");
    EXPECT_EQ(chardata::popularText({}), "");
}

// The published lists check our judgement: a character of a top boy's name never reads as a
// girl's, nor one of a top girl's name as a boy's.
TEST(TopNames, NoCharacterOfATopNameLeansToTheOtherSex)
{
    for (const auto &top : topNamesOfTheFile()) {
        const Lean other = top.sex == Lean::Boy ? Lean::Girl : Lean::Boy;
        for (const char32_t character : top.name)
            EXPECT_NE(chardata::leanOf(character), other)
                << QString::fromStdU32String(top.name).toStdString() << " " << top.year;
    }
}

} // namespace
