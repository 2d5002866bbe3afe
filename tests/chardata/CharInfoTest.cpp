// SPDX-License-Identifier: MIT
#include "chardata/CharInfo.h"

#include <gtest/gtest.h>
#include <sstream>

using chardata::lookup;
using chardata::surnameReadings;
using chardata::Syllable;

namespace {

std::vector<std::string_view> texts(const chardata::Readings &readings)
{
    std::vector<std::string_view> result;
    for (const auto &reading : readings)
        result.push_back(reading.text);
    return result;
}

// "zēng 1 z eng": each part of a reading as the table gives it.
std::vector<std::string> parts(const chardata::Readings &readings)
{
    std::vector<std::string> result;
    for (const auto &reading : readings)
        result.push_back(std::string(reading.text) + ' ' + std::to_string(reading.tone) + ' '
                         + std::string(reading.initial) + ' ' + std::string(reading.final));
    return result;
}

struct Known {
    char32_t character;
    std::vector<std::string_view> readings;
    int strokes;
    int kangxiStrokes;
    int tableLevel;
};

void PrintTo(const Known &known, std::ostream *os)
{
    *os << "U+" << std::hex << std::uint32_t(known.character);
}

class KnownCharacter : public testing::TestWithParam<Known> { };

TEST_P(KnownCharacter, ReadsAsTheTableGivesIt)
{
    const Known &expected = GetParam();
    const auto info = lookup(expected.character);
    EXPECT_EQ(texts(info.readings), expected.readings);
    EXPECT_EQ(info.strokes, expected.strokes);
    EXPECT_EQ(info.kangxiStrokes, expected.kangxiStrokes);
    EXPECT_EQ(info.tableLevel, expected.tableLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, KnownCharacter,
    testing::Values(Known { U'子', { "zǐ" }, 3, 3, 1 }, // not kMandarin's toneless zi
                    Known { U'涵', { "hán" }, 11, 12, 1 }, // 氵 as 水
                    Known { U'陈', { "chén" }, 7, 16, 1 }, // 陳, 阝 as 阜
                    Known { U'鑫', { "xīn" }, 24, 24, 2 },
                    Known { U'乐', { "lè", "yuè" }, 5, 15, 1 }, // 樂
                    Known { U'曾', { "céng", "zēng" }, 12, 12, 1 },
                    Known { U'王', { "wáng" }, 4, 4, 1 }, // not 玉's 5
                    Known { U'五', { "wǔ" }, 4, 5, 1 }, // numerals count by value
                    Known { U'范', { "fàn" }, 8, 11, 1 }, // the surname, not 範
                    // Kangxi counts as naming books give them
                    Known { U'誉', { "yù" }, 13, 21, 1 }, // 譽, 言 7 + 14
                    Known { U'郑', { "zhèng" }, 8, 19, 1 }, // 鄭, 邑 7 + 12
                    Known { U'节', { "jié", "jiē" }, 5, 15, 1 }, // 節 as the dictionary prints it
                    Known { U'暑', { "shǔ" }, 12, 13, 1 }, // 者 9 in the dictionary's glyph
                    Known { U'净', { "jìng" }, 8, 12, 1 }, // 淨, not the rare 凈
                    // no entry of their own: the glyph the dictionary prints is counted
                    Known { U'研', { "yán" }, 9, 11, 1 }, // 硏, 石 5 + 幵 6
                    Known { U'郎', { "láng", "làng" }, 8, 14, 1 }, // 郞, 邑 7 + 良 7
                    Known { U'绪', { "xù" }, 11, 15, 1 }, // 緖, 者 9
                    Known { U'为', { "wèi", "wéi" }, 4, 12, 1 }, // 爲, 爪 4 + 8
                    Known { U'坂', { "bǎn" }, 7, 7, 2 }, // its own entry, not 阪
                    Known { U'张', { "zhāng" }, 7, 11, 1 }, // 張
                    Known { U'伟', { "wěi" }, 6, 11, 1 }, // 偉
                    Known { U'衿', { "jīn" }, 9, 10, 2 }, // 衣 6 + 4
                    Known { U'李', { "lǐ" }, 7, 7, 1 }),
    [](const auto &info) {
        std::ostringstream name;
        name << 'U' << std::hex << std::uppercase << std::uint32_t(info.param.character);
        return name.str();
    });

TEST(Lookup, GivesTheTableLevel)
{
    const auto han = lookup(U'涵');
    EXPECT_EQ(han.tableLevel, 1);
    EXPECT_TRUE(han.common());

    const auto rare = lookup(U'㑇'); // 2013 table level 3, not in GB2312
    EXPECT_EQ(rare.tableLevel, 3);
    EXPECT_FALSE(rare.common());

    const auto gbOnly = lookup(U'後'); // GB2312 level 2, not in the 2013 table
    EXPECT_EQ(gbOnly.tableLevel, 0);
    EXPECT_TRUE(gbOnly.known());
}

TEST(Lookup, TableEndsAndUnknownCharacters)
{
    EXPECT_TRUE(lookup(U'㑇').known()); // the first row
    EXPECT_EQ(texts(lookup(U'\U0002CE93').readings),
              std::vector<std::string_view> { "chǔ" }); // the last
    for (const char32_t unknown : { U'A', U'\u3446', U'\u4DB5', U'\U0002CE94', char32_t(0) }) {
        const auto info = lookup(unknown);
        EXPECT_FALSE(info.known()) << std::uint32_t(unknown);
        EXPECT_EQ(info.character, unknown);
        EXPECT_EQ(info.strokes, 0);
    }
}

TEST(Lookup, ReadingsComeTakenApart)
{
    using Parts = std::vector<std::string>;
    EXPECT_EQ(parts(lookup(U'曾').readings), (Parts { "céng 2 c eng", "zēng 1 z eng" }));
    EXPECT_EQ(parts(lookup(U'地').readings), (Parts { "dì 4 d i", "de 0 d e" }));
    EXPECT_EQ(parts(lookup(U'\U0002CE93').readings), Parts { "chǔ 3 ch u" });
}

TEST(SurnameReadings, OnePerCharacterOfATableSurname)
{
    using Parts = std::vector<std::string>;
    EXPECT_EQ(parts(surnameReadings(U"曾")), Parts { "zēng 1 z eng" });
    EXPECT_EQ(parts(surnameReadings(U"尉迟")), (Parts { "yù 4 y ü", "chí 2 ch i" }));
    EXPECT_EQ(parts(surnameReadings(U"万俟")), (Parts { "mò 4 m o", "qí 2 q i" }));
    for (const std::u32string_view other : { U"王", U"尉", U"尉迟恭", U"" })
        EXPECT_TRUE(surnameReadings(other).empty());
}

} // namespace

namespace {

// Well-known characters of names with several readings: the one a name takes comes first,
// the others after it (the card names them as 多音字).
TEST(NameReadings, ANameTakesTheReadingNamesUse)
{
    const std::pair<char32_t, std::vector<std::string_view>> cases[] = {
        { U'泊', { "bó", "pō" } }, // 淡泊, not 湖泊
        { U'琢', { "zhuó", "zuó" } }, // 雕琢
        { U'莘', { "xīn", "shēn" } },
        { U'莞', { "wǎn", "guǎn" } }, // 莞尔
        { U'都', { "dū", "dōu" } }, // 都城
        { U'峤', { "qiáo", "jiào" } },
        // Already first in the character table.
        { U'乐', { "lè", "yuè" } },
        { U'柏', { "bǎi", "bó" } },
        { U'茜', { "qiàn", "xī" } },
        { U'澄', { "chéng", "dèng" } },
        { U'藏', { "cáng", "zàng" } },
        { U'华', { "huá", "huà" } },
    };
    for (const auto &[character, readings] : cases)
        EXPECT_EQ(texts(lookup(character).readings), readings) << std::uint32_t(character);
}

// The Kangxi dictionary prints some parts otherwise than today, by a stroke or two: 既 as
// 旣 (无 4 + 7), and 慨 概 溉 with it; 即 as 卽 (皀 7), and 节 唧 with it; 者 with its dot;
// 羡 as 羨; 郎 as 郞. 卿's printed 皀 gives 11, as today's form does not.
TEST(KangxiStrokes, PrintedVariantsCountAsPrinted)
{
    const std::pair<char32_t, int> cases[] = {
        { U'既', 11 }, { U'慨', 15 }, { U'概', 15 }, { U'溉', 15 }, { U'即', 9 },  { U'节', 15 },
        { U'唧', 12 }, { U'煮', 13 }, { U'都', 16 }, { U'暑', 13 }, { U'羡', 13 }, { U'盗', 12 },
        { U'郎', 14 }, { U'朗', 11 }, { U'卿', 11 }, { U'吕', 7 },  { U'黄', 12 }, { U'焕', 13 },
    };
    for (const auto &[character, strokes] : cases)
        EXPECT_EQ(lookup(character).kangxiStrokes, strokes) << std::uint32_t(character);
}

} // namespace
