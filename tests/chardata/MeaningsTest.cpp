// SPDX-License-Identifier: MIT
#include "chardata/Meanings.h"

#include "chardata/NameAnalysis.h"
#include "core/CodePage936.h"
#include "support/DataFile.h"

#include <QString>
#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The file as written: the glosses by character, the file checked line by line.
std::map<char32_t, std::string> glossesOfTheFile()
{
    const auto lines = dataLines(VELQUOR_DATA_DIR "/meanings.tsv");
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(fields(lines.front()), (std::vector<std::string> { "char", "meaning" }));
    std::map<char32_t, std::string> glosses;
    char32_t previous = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto parts = fields(lines[i]);
        EXPECT_EQ(parts.size(), 2u) << lines[i];
        if (parts.size() != 2)
            continue;
        const std::u32string character = utf32(parts[0]);
        const std::u32string gloss = utf32(parts[1]);
        EXPECT_EQ(character.size(), 1u) << lines[i];
        EXPECT_GE(gloss.size(), 1u) << lines[i];
        EXPECT_LE(gloss.size(), 20u) << lines[i];
        EXPECT_EQ(gloss.find_first_of(U" \u3000"), std::u32string::npos) << lines[i];
        EXPECT_GT(character.front(), previous) << "out of code point order: " << lines[i];
        previous = character.front();
        glosses[character.front()] = parts[1];
    }
    return glosses;
}

TEST(Meanings, TheFileIsWellFormedAndEmbeddedWhole)
{
    const auto glosses = glossesOfTheFile();
    EXPECT_GE(glosses.size(), 6500u);
    for (const auto &[character, gloss] : glosses)
        EXPECT_EQ(chardata::meaningOf(character), gloss) << std::string(gloss);
    EXPECT_EQ(chardata::meaningOf(U'A'), "");
    EXPECT_EQ(chardata::meaningOf(U'䶮'), "") << "outside the covered set: nothing, not a guess";
}

// Senses a review of the glosses found missing or wrong.
TEST(Meanings, SayTheSensesAReviewFoundMissing)
{
    EXPECT_THAT(std::string(chardata::meaningOf(U'基')), testing::HasSubstr("同性恋"));
    EXPECT_THAT(std::string(chardata::meaningOf(U'决')), testing::HasSubstr("处决"));
    EXPECT_THAT(std::string(chardata::meaningOf(U'淞')), testing::Not(testing::HasSubstr("凇")));
    EXPECT_THAT(std::string(chardata::meaningOf(U'凇')), testing::HasSubstr("雾凇"));
}

TEST(Meanings, CoverLevelsOneAndTwoAndTheStartingLists)
{
    const auto glosses = glossesOfTheFile();
    std::set<char32_t> missing;
    // Levels 1 and 2 of the 2013 table, from the character table's column tgh_level.
    const auto table = dataLines(VELQUOR_DATA_DIR "/hanzi.tsv");
    const auto columns = fields(table.front());
    const auto column = [&](const char *name) {
        return std::size_t(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    std::map<std::string, std::size_t> perLevel;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const auto row = fields(table[i]);
        const std::string level = row.at(column("tgh_level"));
        if (level != "1" && level != "2")
            continue;
        ++perLevel[level];
        if (!glosses.contains(utf32(row.at(column("char"))).front()))
            missing.insert(utf32(row.at(column("char"))).front());
    }
    EXPECT_EQ(perLevel["1"], 3500u);
    EXPECT_EQ(perLevel["2"], 3000u);
    // The starting element lists, the values of 属金 … 属土.
    std::ifstream file(VELQUOR_DATA_DIR "/myini.ini", std::ios::binary);
    std::size_t listed = 0;
    for (std::string line; std::getline(file, line);) {
        const std::u16string text = gbk::decode(line);
        if (text.rfind(u"属", 0) != 0)
            continue;
        for (const char16_t character : text.substr(text.find(u'=') + 1)) {
            if (character < 0x4E00)
                continue;
            ++listed;
            if (!glosses.contains(character))
                missing.insert(character);
        }
    }
    EXPECT_GT(listed, 700u);
    std::string named;
    for (const char32_t character : missing)
        named += QString::fromStdU32String({ character }).toStdString();
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a gloss: " << named;
}

TEST(Meanings, OfAGivenName)
{
    struct Case {
        std::u32string_view name;
        std::size_t surnameLength;
        std::string expected;
    };
    const std::string wan(chardata::meaningOf(U'婉'));
    const std::string nan(chardata::meaningOf(U'楠'));
    const std::string si(chardata::meaningOf(U'思'));
    const Case cases[] = {
        { U"李婉楠", 1, "婉：" + wan + "；楠：" + nan },
        { U"婉楠", 0, "婉：" + wan + "；楠：" + nan },
        { U"婉楠", 1, "楠：" + nan }, // the surname's meaning is not the name's
        { U"李思思", 1, "思：" + si }, // 叠字: once
        { U"王䶮楠", 1, "楠：" + nan }, // no gloss: nothing said
        { U"王䶮", 1, "" },
        { U"王", 1, "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(chardata::analyzeName(c.name, c.surnameLength).meaningText(), c.expected)
            << c.expected;
    EXPECT_EQ(wan, "柔顺，美好，委婉");
}

} // namespace
