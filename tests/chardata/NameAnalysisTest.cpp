// SPDX-License-Identifier: MIT
#include "chardata/NameAnalysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using chardata::analyzeName;
using chardata::NoteKind;
using testing::IsEmpty;

namespace {

std::vector<NoteKind> kinds(const chardata::NameAnalysis &analysis)
{
    std::vector<NoteKind> result;
    for (const auto &note : analysis.notes())
        result.push_back(note.kind);
    return result;
}

TEST(NameAnalysis, ReadsTonesAndCountsStrokes)
{
    const auto name = analyzeName(U"陈子涵", 1);
    EXPECT_EQ(name.pinyin(), "chén zǐ hán");
    EXPECT_EQ(name.toneNumbers(), "2 3 2");
    EXPECT_EQ(name.strokes, 7 + 3 + 11);
    EXPECT_EQ(name.kangxiStrokes, 16 + 3 + 12);
    EXPECT_EQ(name.strokeList(), "7+3+11=21");
    EXPECT_EQ(name.kangxiStrokeList(), "16+3+12=31");
    EXPECT_EQ(name.levelText(), "一级");
    EXPECT_EQ(name.rarestLevel, 1);
    EXPECT_THAT(kinds(name), IsEmpty());
}

TEST(NameAnalysis, SurnameReadingsWinOnlyInTheSurname)
{
    EXPECT_EQ(analyzeName(U"曾乐", 1).pinyin(), "zēng lè");
    EXPECT_EQ(analyzeName(U"乐曾", 1).pinyin(), "yuè céng");
    EXPECT_EQ(analyzeName(U"尉迟恭", 2).pinyin(), "yù chí gōng");
    EXPECT_EQ(analyzeName(U"万俟", 2).pinyin(), "mò qí");
    // Read as a one-character surname, 尉迟 is not the compound surname.
    EXPECT_EQ(analyzeName(U"尉迟恭", 1).pinyin(), "wèi chí gōng");
    EXPECT_EQ(analyzeName(U"曾", 0).pinyin(), "céng");
}

TEST(NameAnalysis, RareAndUnknownCharacters)
{
    const auto rare = analyzeName(U"王䶮", 1);
    EXPECT_EQ(rare.levelText(), "三级");
    EXPECT_EQ(rare.rarestLevel, 3);

    EXPECT_EQ(analyzeName(U"王後", 1).levelText(), "表外");

    const auto unknown = analyzeName(U"王A", 1);
    EXPECT_EQ(unknown.pinyin(), "wáng ?");
    EXPECT_EQ(unknown.toneNumbers(), "2 ?");
    EXPECT_EQ(unknown.strokeList(), "4+?=4");
}

struct NoteCase {
    std::string_view id;
    std::u32string_view name;
    std::vector<NoteKind> notes;
    std::string_view text;
};

void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.id;
}

class Notes : public testing::TestWithParam<NoteCase> { };

TEST_P(Notes, AreFoundOnHandPickedNames)
{
    const auto analysis = analyzeName(GetParam().name, 1);
    EXPECT_EQ(kinds(analysis), GetParam().notes);
    EXPECT_EQ(analysis.notesText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Notes,
    testing::Values(
        NoteCase { "NoNotes", U"张天宇", {}, "" },
        NoteCase { "Polyphonic", U"曾乐", { NoteKind::Polyphonic }, "多音字：乐（lè、yuè）" },
        // 家 has jiā and a neutral-tone jia, which is no choice of reading.
        NoteCase { "NeutralToneIsNoChoice", U"王家", {}, "" },
        NoteCase { "LevelThree",
                   U"王䶮",
                   { NoteKind::HardToEnter },
                   "“䶮”是三级字，可能难以在户籍、银行系统中录入" },
        NoteCase { "OutsideTheTable",
                   U"王後",
                   { NoteKind::OutsideTable },
                   "“後”不在《通用规范汉字表》中" },
        NoteCase { "Unknown", U"王A", { NoteKind::OutsideTable }, "“A”不在《通用规范汉字表》中" },
        // Quoted as two and four bytes of UTF-8.
        NoteCase { "UnknownOfOtherLengths",
                   U"王é\U0001F600",
                   { NoteKind::OutsideTable, NoteKind::OutsideTable },
                   "“é”不在《通用规范汉字表》中；“\U0001F600”不在《通用规范汉字表》中" },
        NoteCase { "SameTone", U"王文明", { NoteKind::SameTone }, "三字同调（都是第2声）" },
        NoteCase { "ThreeThirdsInThreeCharacters",
                   U"李雨晓",
                   { NoteKind::SameTone, NoteKind::ThreeThirdTones },
                   // 雨晓 is read as 利于: no fault, said last.
                   "三字同调（都是第3声）；三个三声相连，读起来拗口；读音同：利于" },
        NoteCase { "ThreeThirdsInFour",
                   U"张李雨晓",
                   { NoteKind::ThreeThirdTones },
                   "三个三声相连，读起来拗口" },
        NoteCase { "SameInitial", U"张振章", { NoteKind::SameInitial }, "同声母（zh）" },
        NoteCase { "SameFinalU",
                   U"吕雨菊",
                   { NoteKind::SameFinal },
                   "同韵母（ü）；读音同：语句" }, // lǚ yǔ jú
        NoteCase { "InitialsDiffer", U"周志宏", {}, "" }, // zh zh h: not every character
        NoteCase { "TwoCharacterRhyme", U"张芳", { NoteKind::SameFinal }, "同韵母（ang）" },
        NoteCase { "ZeroInitialSpelledW", U"王五", { NoteKind::SameInitial }, "同声母（w）" },
        // Read zēng as a surname, 曾 shares 子's initial; céng would not.
        NoteCase { "SurnameReadingSounds", U"曾子", { NoteKind::SameInitial }, "同声母（z）" },
        // In the national reports' top lists; the given name alone counts.
        NoteCase { "Popular", U"李梦瑶", { NoteKind::Popular }, "热门：2020年女孩名第10" },
        NoteCase { "NotPopularAsAWhole", U"梦瑶", {}, "" },
        // 张浩 is heard as 帐号, 浩婷 as 好听: no fault, said after the lean.
        NoteCase { "MixedLean",
                   U"张浩婷",
                   { NoteKind::MixedLean },
                   "“浩”偏男、“婷”偏女，合为中性；读音同：好听、帐号、账号" }),
    [](const auto &info) { return std::string(info.param.id); });

// Short names are held in place, longer ones elsewhere: every length keeps every character.
TEST(NameAnalysis, NamesOfEveryLengthKeepTheirCharacters)
{
    const std::u32string characters = U"欧阳子涵思源嘉懿明远";
    for (std::size_t length = 0; length <= characters.size(); ++length) {
        const std::u32string_view name = std::u32string_view(characters).substr(0, length);
        const auto analysis = analyzeName(name, 2);
        EXPECT_EQ(analysis.name.view(), name) << length;
        EXPECT_EQ(analysis.characters.size(), length);
        const auto copy = analysis;
        EXPECT_EQ(copy.name.view(), name) << length;
    }
}

TEST(NameAnalysis, TheGivenNameLeans)
{
    EXPECT_EQ(analyzeName(U"龙婷", 1).leanText(), "偏女"); // the surname is not judged
    EXPECT_EQ(analyzeName(U"李浩然", 1).leanText(), "偏男");
    EXPECT_EQ(analyzeName(U"欧阳浩婷", 2).leanText(), "中性");
    EXPECT_EQ(analyzeName(U"龙", 1).leanText(), ""); // no given name, nothing to judge
}

TEST(NameAnalysis, EmptyName)
{
    const auto empty = analyzeName(U"", 1);
    EXPECT_EQ(empty.pinyin(), "");
    EXPECT_EQ(empty.levelText(), "");
    EXPECT_THAT(kinds(empty), IsEmpty());
}

} // namespace
