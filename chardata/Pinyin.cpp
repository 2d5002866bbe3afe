// SPDX-License-Identifier: MIT
#include "chardata/Pinyin.h"

#include "chardata/Utf8.h"

#include <array>
#include <span>

namespace chardata::pinyin {

namespace {

struct Marked {
    char32_t letter;
    char32_t base;
    int tone;
};

constexpr std::array<Marked, 30> markedLetters { {
    { U'ā', U'a', 1 }, { U'á', U'a', 2 }, { U'ǎ', U'a', 3 }, { U'à', U'a', 4 }, { U'ē', U'e', 1 },
    { U'é', U'e', 2 }, { U'ě', U'e', 3 }, { U'è', U'e', 4 }, { U'ī', U'i', 1 }, { U'í', U'i', 2 },
    { U'ǐ', U'i', 3 }, { U'ì', U'i', 4 }, { U'ō', U'o', 1 }, { U'ó', U'o', 2 }, { U'ǒ', U'o', 3 },
    { U'ò', U'o', 4 }, { U'ū', U'u', 1 }, { U'ú', U'u', 2 }, { U'ǔ', U'u', 3 }, { U'ù', U'u', 4 },
    { U'ǖ', U'ü', 1 }, { U'ǘ', U'ü', 2 }, { U'ǚ', U'ü', 3 }, { U'ǜ', U'ü', 4 }, { U'ḿ', U'm', 2 },
    { U'ń', U'n', 2 }, { U'ň', U'n', 3 }, { U'ǹ', U'n', 4 }, { U'ế', U'ê', 2 }, { U'ề', U'ê', 4 },
} };

// Combining marks, as in ê̄ and m̀, which have no precomposed letter.
constexpr std::array<Marked, 4> combiningMarks { {
    { U'\u0304', 0, 1 },
    { U'\u0301', 0, 2 },
    { U'\u030C', 0, 3 },
    { U'\u0300', 0, 4 },
} };

const Marked *findMark(char32_t letter)
{
    for (const auto &marks :
         { std::span<const Marked>(markedLetters), std::span<const Marked>(combiningMarks) }) {
        for (const auto &mark : marks) {
            if (mark.letter == letter)
                return &mark;
        }
    }
    return nullptr;
}

// Written out, as GCC 12 warns wrongly (-Wrestrict) about a literal + std::u32string.
std::u32string joined(std::u32string_view head, std::u32string_view tail)
{
    std::u32string result;
    result.reserve(head.size() + tail.size());
    result.append(head).append(tail);
    return result;
}

bool startsWith(std::u32string_view text, std::u32string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Spellings with y and w written for an i, u or ü final with no initial.
std::u32string zeroInitialFinal(std::u32string_view rest, char32_t glide)
{
    if (glide == U'y') {
        if (startsWith(rest, U"u"))
            return joined(U"ü", rest.substr(1));
        if (startsWith(rest, U"i"))
            return std::u32string(rest);
        if (rest == U"ou")
            return U"iou";
        return joined(U"i", rest);
    }
    if (startsWith(rest, U"u"))
        return std::u32string(rest);
    if (rest == U"ei")
        return U"uei";
    if (rest == U"en")
        return U"uen";
    return joined(U"u", rest);
}

} // namespace

int tone(std::string_view syllable)
{
    for (const char32_t letter : fromUtf8(syllable)) {
        if (const Marked *mark = findMark(letter))
            return mark->tone;
    }
    return 0;
}

std::string plain(std::string_view syllable)
{
    std::u32string result;
    for (const char32_t letter : fromUtf8(syllable)) {
        const Marked *mark = findMark(letter);
        if (!mark)
            result += letter;
        else if (mark->base)
            result += mark->base;
    }
    return toUtf8(result);
}

std::string initialOf(std::string_view syllable)
{
    const std::string text = plain(syllable);
    for (const std::string_view two : { "zh", "ch", "sh" }) {
        if (text.starts_with(two))
            return std::string(two);
    }
    constexpr std::string_view consonants = "bpmfdtnlgkhjqxrzcsyw";
    const bool syllabicNasal = text == "m" || text == "n" || text == "ng";
    if (text.empty() || syllabicNasal || consonants.find(text.front()) == std::string_view::npos)
        return {};
    return text.substr(0, 1);
}

std::string finalOf(std::string_view syllable)
{
    const std::u32string text = fromUtf8(plain(syllable));
    const std::u32string head = fromUtf8(initialOf(syllable));
    const std::u32string_view rest = std::u32string_view(text).substr(head.size());
    if (head == U"y" || head == U"w")
        return toUtf8(zeroInitialFinal(rest, head.front()));
    if ((head == U"j" || head == U"q" || head == U"x") && startsWith(rest, U"u"))
        return toUtf8(joined(U"ü", rest.substr(1)));
    if (!head.empty() && (rest == U"iu" || rest == U"ui" || rest == U"un"))
        return toUtf8(rest == U"iu" ? U"iou" : rest == U"ui" ? U"uei" : U"uen");
    return toUtf8(rest);
}

} // namespace chardata::pinyin
