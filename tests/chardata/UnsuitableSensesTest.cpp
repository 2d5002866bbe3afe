// SPDX-License-Identifier: MIT
#include "chardata/UnsuitableSenses.h"

#include "chardata/MeaningRecords.h"
#include "chardata/Meanings.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace chardata;

namespace {

std::vector<std::string> sensesOf(std::string_view gloss)
{
    std::vector<std::string> senses;
    std::string sense;
    for (std::size_t i = 0; i < gloss.size();) {
        const std::string_view rest = gloss.substr(i);
        if (rest.starts_with("，") || rest.starts_with("；")) {
            senses.push_back(sense);
            sense.clear();
            i += std::string_view("，").size();
        } else {
            sense += gloss[i++];
        }
    }
    senses.push_back(sense);
    return senses;
}

TEST(UnsuitableSenses, EachIsASenseOfOurGlossesWhereItCounts)
{
    std::set<std::string> leading;
    std::set<std::string> anywhere;
    for (const auto &record : detail::meaningRecords()) {
        const auto senses = sensesOf(record.meaning);
        leading.insert(senses.front());
        anywhere.insert(senses.begin(), senses.end());
    }
    std::set<std::string_view> seen;
    for (const UnsuitableSense &entry : unsuitableSenses()) {
        EXPECT_TRUE(seen.insert(entry.sense).second) << "twice: " << entry.sense;
        const auto &where = entry.anywhere ? anywhere : leading;
        EXPECT_TRUE(where.contains(std::string(entry.sense))) << "no gloss has " << entry.sense;
    }
}

struct SenseCase {
    char32_t character;
    bool unsuitable;
    const char *why;
};

class GlossedCharacters : public testing::TestWithParam<SenseCase> { };

void PrintTo(const SenseCase &c, std::ostream *os)
{
    *os << c.why;
}

TEST_P(GlossedCharacters, AreJudgedByTheirGlosses)
{
    const SenseCase &c = GetParam();
    EXPECT_EQ(hasUnsuitableSense(meaningOf(c.character)), c.unsuitable) << meaningOf(c.character);
    EXPECT_EQ(hasUnsuitableMeaning(c.character), c.unsuitable);
}

INSTANTIATE_TEST_SUITE_P(
    Glosses, GlossedCharacters,
    testing::Values(SenseCase { U'病', true, "疾病 first" },
                    SenseCase { U'亡', true, "死亡 first" },
                    SenseCase { U'淋', true, "淋病, a later sense that counts anywhere" },
                    SenseCase { U'狗', true, "骂人的话, second" },
                    SenseCase { U'龟', true, "骂人语 after a ；" },
                    SenseCase { U'孝', false, "丧服 is not what 孝 says first" },
                    SenseCase { U'楚', false, "痛苦, a later sense" },
                    SenseCase { U'丘', false, "坟墓 after 小土山" },
                    SenseCase { U'火', false, "火灾 after 火焰" },
                    SenseCase { U'郎', false, "屎壳郎 is a word, not a sense" },
                    SenseCase { U'涵', false, "a good character" },
                    SenseCase { U'A', false, "no gloss" }),
    [](const auto &info) { return std::to_string(info.index); });

TEST(UnsuitableSenses, SensesAreWholeNotPartsOfOne)
{
    EXPECT_TRUE(hasUnsuitableSense("死亡"));
    EXPECT_FALSE(hasUnsuitableSense("死亡的讳称")); // 老
    EXPECT_FALSE(hasUnsuitableSense("病愈"));
    EXPECT_TRUE(hasUnsuitableSense("水，骂人语"));
    EXPECT_FALSE(hasUnsuitableSense("水，死亡"));
    EXPECT_FALSE(hasUnsuitableSense(""));
}

} // namespace
