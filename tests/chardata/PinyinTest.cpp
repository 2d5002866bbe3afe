// SPDX-License-Identifier: MIT
#include "chardata/Pinyin.h"

#include <gtest/gtest.h>

namespace pinyin = chardata::pinyin;

namespace {

struct Syllable {
    std::string_view text;
    int tone;
    std::string_view plain;
    std::string_view initial;
    std::string_view final;
};

void PrintTo(const Syllable &syllable, std::ostream *os)
{
    *os << syllable.text;
}

class SyllableParts : public testing::TestWithParam<Syllable> { };

TEST_P(SyllableParts, SplitAsSchoolsTeach)
{
    const Syllable &s = GetParam();
    EXPECT_EQ(pinyin::tone(s.text), s.tone);
    EXPECT_EQ(pinyin::plain(s.text), s.plain);
    EXPECT_EQ(pinyin::initialOf(s.text), s.initial);
    EXPECT_EQ(pinyin::finalOf(s.text), s.final);
}

INSTANTIATE_TEST_SUITE_P(
    Syllables, SyllableParts,
    testing::Values(Syllable { "zhāng", 1, "zhang", "zh", "ang" },
                    Syllable { "zǐ", 3, "zi", "z", "i" }, Syllable { "de", 0, "de", "d", "e" },
                    Syllable { "lǘ", 2, "lü", "l", "ü" }, Syllable { "yǔ", 3, "yu", "y", "ü" },
                    Syllable { "jú", 2, "ju", "j", "ü" }, Syllable { "yuè", 4, "yue", "y", "üe" },
                    Syllable { "yī", 1, "yi", "y", "i" }, Syllable { "yǒu", 3, "you", "y", "iou" },
                    Syllable { "liú", 2, "liu", "l", "iou" },
                    Syllable { "wéi", 2, "wei", "w", "uei" },
                    Syllable { "guì", 4, "gui", "g", "uei" }, Syllable { "wǔ", 3, "wu", "w", "u" },
                    Syllable { "lùn", 4, "lun", "l", "uen" }, Syllable { "ān", 1, "an", "", "an" },
                    Syllable { "ér", 2, "er", "", "er" }, Syllable { "ňg", 3, "ng", "", "ng" },
                    Syllable { "ḿ", 2, "m", "", "m" }, Syllable { "ê̄", 1, "ê", "", "ê" }),
    [](const auto &info) { return "Syllable" + std::to_string(info.index); });

} // namespace
