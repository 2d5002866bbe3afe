// SPDX-License-Identifier: MIT
#include "chardata/WorkNames.h"

#include <gtest/gtest.h>

using chardata::pairsInClauses;

namespace {

std::vector<std::u32string> pairsOf(std::span<const std::u32string_view> clauses,
                                    std::u32string_view allowed)
{
    std::vector<std::u32string> pairs;
    for (const auto &pair : pairsInClauses(
             clauses, [&](char32_t c) { return allowed.find(c) != std::u32string_view::npos; }))
        pairs.push_back(pair.characters);
    return pairs;
}

TEST(WorkNames, ExactlyThePairsOfTheLinesNeverAcrossTheirEnds)
{
    // A small work: two lines, each of two clauses, as the table holds them.
    const std::u32string_view work[] = { U"青青子衿，", U"悠悠我心。", U"纵我不往，",
                                         U"子宁不嗣音？" };
    const std::u32string everything = U"青子衿悠我心纵不往宁嗣音";
    EXPECT_EQ(pairsOf(work, everything),
              (std::vector<std::u32string> { U"青青", U"青子", U"子衿", U"悠悠", U"悠我", U"我心",
                                             U"纵我", U"我不", U"不往", U"子宁", U"宁不", U"不嗣",
                                             U"嗣音" }));
    // Only allowed characters, and a pair broken by one that is not gives nothing.
    EXPECT_EQ(pairsOf(work, U"子衿心我悠"),
              (std::vector<std::u32string> { U"子衿", U"悠悠", U"悠我", U"我心" }));
    // 衿，悠 meet only across a clause's end, 心。纵 across a line's.
    EXPECT_EQ(pairsOf(work, U"衿悠心纵"), std::vector<std::u32string> { U"悠悠" });
}

TEST(WorkNames, NamesFromABookStandInItsLines)
{
    const auto books = chardata::classicBookNames();
    const std::size_t qianziwen =
        std::size_t(std::find(books.begin(), books.end(), "千字文") - books.begin());
    const std::size_t chosen[] = { qianziwen };
    const auto names = chardata::namesFromWorks(chosen, [](char32_t) { return true; });
    // 千字文: 250 lines of four characters, three pairs each, some pairs twice.
    ASSERT_GT(names.size(), 600u);
    ASSERT_LE(names.size(), 750u);
    EXPECT_EQ(names.front().given, U"天地");
    for (const auto &name : names) {
        EXPECT_EQ(name.source.book(), "千字文");
        EXPECT_EQ(name.source.sentence().substr(name.source.first, 2), name.given);
    }
}

} // namespace
