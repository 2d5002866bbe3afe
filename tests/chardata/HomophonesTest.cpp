// SPDX-License-Identifier: MIT
#include "chardata/NameAnalysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    { U"秦寿生", 1, { "谐音：禽兽（同音）" } }, // surname and first given character
    { U"吕茂", 1, { "谐音：绿帽（近音）" } }, // lǚ spelt lv
    { U"马桶", 1, { "谐音：马桶（同音）" } }, // the name is the word itself
    { U"李明", 1, {} },
    { U"王子涵", 1, {} },
    { U"陈乐", 1, {} },
    { U"张伟", 1, {} },
    { U"欧阳子涵", 2, {} },
    { U"王A", 1, {} }, // a character without a reading is never heard
};

TEST(Homophones, WarnsOfUnwelcomeWordsTheNameSoundsLike)
{
    for (const Case &c : cases) {
        const auto name = analyzeName(c.name, c.surnameLength);
        const std::string label(name.pinyin());
        EXPECT_THAT(warnings(name), ElementsAreArray(c.warnings)) << label;
        EXPECT_EQ(name.hasHomophoneWarning(), !c.warnings.empty()) << label;
    }
}

TEST(Homophones, WarningsComeFirstAmongTheNotes)
{
    const auto name = analyzeName(U"秦寿乐", 1); // also a polyphonic 乐
    ASSERT_GT(name.notes().size(), 1u);
    EXPECT_EQ(name.notes().front().kind, NoteKind::Homophone);
    EXPECT_EQ(name.notesText().rfind("谐音：禽兽（同音）；多音字：乐", 0), 0u);
}

TEST(Homophones, CommonWordsReadAlikeAreInformationOnly)
{
    const auto name = analyzeName(U"李明", 1);
    EXPECT_THAT(name.soundsLike, Contains("黎明"));
    EXPECT_THAT(name.soundsLike, Not(Contains("李明"))); // the name's own characters
    EXPECT_FALSE(name.hasHomophoneWarning());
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
