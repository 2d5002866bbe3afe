// SPDX-License-Identifier: MIT
#include "chardata/CharInfo.h"
#include "chardata/HomophoneRecords.h"
#include "chardata/NameAnalysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <span>

using chardata::analyzeName;
using chardata::NoteKind;
using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

namespace {

std::vector<std::string> warnings(const chardata::NameAnalysis &analysis)
{
    std::vector<std::string> result;
    for (const auto &note : analysis.notes()) {
        if (note.kind == NoteKind::Homophone)
            result.push_back(note.text);
    }
    return result;
}

struct Case {
    std::u32string_view name;
    std::size_t surnameLength;
    std::vector<std::string> warnings;
};

// One case for each way a name is heard (whole, given name, surname and first given
// character), same and other tones, a ü syllable, and names that sound like nothing bad.
const Case cases[] = {
    { U"范统", 1, { "谐音：饭桶（同音）" } },
    { U"杜子腾", 1, { "谐音：肚子疼（近音）" } }, // 子 zǐ against the neutral zi
    { U"杨伟", 1, { "谐音：阳痿（同音）" } },
    { U"魏生津", 1, { "谐音：卫生巾（同音）" } },
    { U"沈京兵", 1, { "谐音：神经病（近音）" } }, // not 神经 as well
    { U"胡丽晶", 1, { "谐音：狐狸精（近音）" } },
    { U"朱建仁", 1, { "谐音：贱人（同音）" } }, // the given name
    { U"秦寿乐", 1, { "谐音：禽兽（同音）" } }, // surname and first given character
    { U"秦寿生", 1, { "谐音：禽兽生（同音）" } }, // the whole phrase, not 禽兽 as well
    { U"吕茂", 1, { "谐音：绿帽（近音）" } }, // lǚ spelt lv
    { U"马桶", 1, { "谐音：马桶（同音）" } }, // the name is the word itself
    { U"李明", 1, {} },
    { U"王子涵", 1, {} },
    { U"陈乐", 1, {} },
    { U"张伟", 1, {} },
    { U"欧阳子涵", 2, {} },
    { U"王A", 1, {} }, // a character without a reading is never heard
};

// Joke names every listener knows, each heard one of the three ways.
const Case jokes[] = {
    { U"范剑", 1, { "谐音：犯贱（同音）" } },           { U"庞光", 1, { "谐音：膀胱（同音）" } },
    { U"赵思琪", 1, { "谐音：找死（近音）" } },         { U"黄荃", 1, { "谐音：黄泉（同音）" } },
    { U"吴池", 1, { "谐音：无耻（近音）" } },           { U"夏建华", 1, { "谐音：下贱（同音）" } },
    { U"秦惠", 1, { "谐音：秦桧（反面人物，同音）" } }, { U"王钰楠", 1, { "谐音：遇难（近音）" } },
    { U"刘瑶菁", 1, { "谐音：妖精（近音）" } },
};

// Villains heard whole, as the given name, and as surname with a sound-alike given name.
const Case villains[] = {
    { U"何深", 1, { "谐音：和珅（反面人物，同音）" } },
    { U"严松", 1, { "谐音：严嵩（反面人物，同音）" } },
    { U"严松林", 1, { "谐音：严嵩（反面人物，同音）" } }, // surname and first given character
    { U"李琴慧", 1, { "谐音：秦桧（反面人物，同音）" } }, // the given name
    { U"魏忠娴", 1, { "谐音：魏忠贤（反面人物，同音）" } },
    { U"高球", 1, { "谐音：高俅（反面人物，同音）" } },
    { U"吴三贵", 1, { "谐音：吴三桂（反面人物，同音）" } },
    { U"蔡晶", 1, { "谐音：蔡京（反面人物，同音）" } },
    { U"汪菁蔚", 1, { "谐音：汪精卫（反面人物，同音）" } },
    // 蕃 read fān and 卨 xiè, readings the character table's source entry lacks.
    { U"严世帆", 1, { "谐音：严世蕃（反面人物，同音）", "谐音：眼屎（近音）" } },
    { U"莫奇谢", 1, { "谐音：万俟卨（反面人物，同音）" } },
    { U"万俟谢", 2, { "谐音：万俟卨（反面人物，同音）" } },
};

// Phrases that are no dictionary words, and what the surname and first given character
// sound like together.
const Case phrases[] = {
    { U"朱逸群", 1, { "谐音：猪一群（近音）" } },
    { U"史珍香", 1, { "谐音：屎真香（同音）", "谐音：湿疹（近音）" } },
    { U"杜琦燕", 1, { "谐音：肚脐眼（近音）" } },
    { U"贾正京", 1, { "谐音：假正经（同音）" } },
    { U"吴德", 1, { "谐音：无德（同音）" } },
    { U"陈荷润", 1, { "谐音：沉河（同音）" } },
    { U"陈诗涵", 1, { "谐音：沉尸（同音）", "谐音：陈尸（同音）" } },
};

// Names parents give every day, each sounding near some word, that stay quiet.
const Case plainNames[] = {
    { U"张伟", 1, {} },   { U"王芳", 1, {} },   { U"李娜", 1, {} },   { U"刘洋", 1, {} },
    { U"陈静", 1, {} },   { U"杨帆", 1, {} },   { U"赵敏", 1, {} },   { U"吴婷", 1, {} },
    { U"周杰", 1, {} },   { U"王玲", 1, {} },   { U"吴慧", 1, {} },   { U"黄燕", 1, {} },
    { U"李思雨", 1, {} }, { U"王凌薇", 1, {} }, { U"张晓雪", 1, {} }, { U"李志明", 1, {} },
    { U"刘佳琪", 1, {} }, { U"刘吉", 1, {} }, // 留级 is left out: it caught most 刘 names
    { U"李子衿", 1, {} }, // 青青子衿 is heard before 自尽, which is left out
    { U"严帆", 1, {} },   { U"万琪", 1, {} },   { U"谢奇", 1, {} },
};

// The decisions on common given names that sound near an unwelcome word.
const Case decided[] = {
    // 晦气 is said every day as a curse, and no common word reads hui qi: 慧琪 is told.
    { U"王慧琪", 1, { "谐音：晦气（近音）" } },
    // wen yi is heard first as 文艺, and 瘟疫 warned on most 雯 and 文 names: left out.
    { U"李雯怡", 1, {} },
};

TEST(Homophones, WarnsOfUnwelcomeWordsTheNameSoundsLike)
{
    for (const Case &c : cases) {
        const auto name = analyzeName(c.name, c.surnameLength);
        const std::string label(name.pinyin().bytes());
        EXPECT_THAT(warnings(name), ElementsAreArray(c.warnings)) << label;
        EXPECT_EQ(name.hasHomophoneWarning(), !c.warnings.empty()) << label;
    }
}

TEST(Homophones, JokeNamesWarnAndEverydayNamesStayQuiet)
{
    for (const auto &table : { std::span<const Case>(jokes), std::span<const Case>(villains),
                               std::span<const Case>(phrases), std::span<const Case>(plainNames),
                               std::span<const Case>(decided) }) {
        for (const Case &c : table) {
            const auto name = analyzeName(c.name, c.surnameLength);
            EXPECT_THAT(warnings(name), ElementsAreArray(c.warnings)) << name.pinyin();
        }
    }
}

// Every word of the list can be heard: a name of characters whose usual readings spell the
// word's syllables, heard whole, warns of it. Catches a reading no character is read with.
TEST(Homophones, EveryUnwelcomeWordWarnsOfItselfInAName)
{
    std::map<std::string_view, char32_t> readAs; // a character usually read so, per spelling
    for (char32_t code = 0x4E00; code <= 0x9FFF; ++code) {
        const auto info = chardata::lookup(code);
        if (info.known())
            readAs.emplace(chardata::syllable(info.readings.number(0)).spelling, code);
    }
    for (const auto &entry : chardata::detail::unwelcomeWords()) {
        std::u32string name;
        for (std::string_view rest = entry.reading; !rest.empty();) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            const auto found = readAs.find(rest.substr(0, end));
            name += found == readAs.end() ? U'?' : found->second;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        const std::string expected = "谐音：" + std::string(entry.word) + "（";
        EXPECT_THAT(warnings(analyzeName(name, 0)), Contains(testing::StartsWith(expected)))
            << entry.word;
    }
}

TEST(Homophones, WarningsComeFirstAmongTheNotes)
{
    const auto name = analyzeName(U"秦寿乐", 1); // also a polyphonic 乐
    ASSERT_GT(name.notes().size(), 1u);
    EXPECT_EQ(name.notes().front().kind, NoteKind::Homophone);
    EXPECT_EQ(name.notesText().view().rfind("谐音：禽兽（同音）；多音字：乐", 0), 0u);
}

TEST(Homophones, CommonWordsReadAlikeAreInformationOnly)
{
    const auto name = analyzeName(U"李明", 1);
    EXPECT_THAT(name.soundsLike, Contains("黎明"));
    EXPECT_THAT(name.soundsLike, Not(Contains("李明"))); // the name's own characters
    EXPECT_FALSE(name.hasHomophoneWarning());
}

TEST(Homophones, CommonWordsHeardAtOnceShowGentlyInTheTable)
{
    // 樱雨 is heard as 英语: no fault, but the table says so, after the notes.
    const auto name = analyzeName(U"陈樱雨", 1);
    EXPECT_FALSE(name.hasHomophoneWarning());
    EXPECT_THAT(name.notesText().bytes(), testing::HasSubstr("读音同：英语"));
    EXPECT_EQ(analyzeName(U"李明", 1).notesText().view().rfind("读音同：黎明", 0), 0u);
    const std::string both = analyzeName(U"秦寿乐", 1).notesText().bytes();
    EXPECT_LT(both.find("多音字"), both.find("读音同"));
}

TEST(Homophones, AWordGivenAsAWarningIsNotRepeatedAsInformation)
{
    // 傻子 is common enough to be in the word table too.
    const auto name = analyzeName(U"沙子", 1);
    EXPECT_THAT(warnings(name), ElementsAreArray({ "谐音：傻子（近音）" }));
    EXPECT_THAT(name.soundsLike, Not(Contains("傻子")));
}

TEST(Homophones, AtMostThreeCommonWords)
{
    // shi shi reads as many common words: 事实 实施 实时 ...
    const auto name = analyzeName(U"石诗", 1);
    EXPECT_EQ(name.soundsLike.size(), 3u);
    EXPECT_THAT(analyzeName(U"李", 1).soundsLike, IsEmpty());
}

} // namespace
