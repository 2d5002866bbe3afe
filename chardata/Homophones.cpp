// SPDX-License-Identifier: MIT
#include "chardata/Homophones.h"

#include "chardata/HomophoneRecords.h"
#include "chardata/Utf8.h"

#include <algorithm>
#include <optional>

namespace chardata {

namespace {

// Enough to tell a parent what else the name brings to mind without crowding the card.
constexpr std::size_t maxCommonWords = 3;

struct Span {
    std::size_t start;
    std::size_t length;
};

struct Heard {
    std::string reading; // "fan tong"
    std::string tones; // "43"
    std::string text; // the characters, UTF-8
};

std::string_view plainSpelling(std::string_view syllable)
{
    const auto table = detail::spellings();
    const auto found = std::ranges::lower_bound(table, syllable, {}, &detail::SyllableSpelling::text);
    return found != table.end() && found->text == syllable ? found->plain : std::string_view();
}

// None when a character of the span has no reading.
std::optional<Heard> hear(const std::vector<CharAnalysis> &characters, Span span)
{
    Heard heard;
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
        const std::string_view plain = plainSpelling(characters[i].reading.text);
        if (plain.empty())
            return std::nullopt;
        if (!heard.reading.empty())
            heard.reading += ' ';
        heard.reading += plain;
        heard.tones += char('0' + characters[i].reading.tone);
        heard.text += utf8(characters[i].info.character);
    }
    return heard;
}

// The whole name, the given name, and surname plus first given character, each once, of
// the lengths the word tables hold.
std::vector<Span> spans(std::size_t length, std::size_t surnameLength)
{
    surnameLength = std::min(surnameLength, length);
    std::vector<Span> result;
    for (const Span span : { Span { 0, length }, Span { surnameLength, length - surnameLength },
                             Span { 0, surnameLength + 1 } }) {
        const bool fits = span.length >= 2 && span.length <= 3 && span.start + span.length <= length;
        const bool seen = std::any_of(result.begin(), result.end(), [&](const Span &other) {
            return other.start == span.start && other.length == span.length;
        });
        if (fits && !seen)
            result.push_back(span);
    }
    return result;
}

template<typename Entry>
std::span<const Entry> sameReading(std::span<const Entry> table, std::string_view reading)
{
    const auto found = std::ranges::equal_range(table, reading, {}, &Entry::reading);
    return { found.begin(), found.end() };
}

bool contains(const std::vector<std::string> &words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// 神经 says nothing 神经病 has not said already.
bool partOfAny(const std::vector<std::string> &words, std::string_view word)
{
    return std::any_of(words.begin(), words.end(), [&](const std::string &other) {
        return other.find(word) != std::string::npos;
    });
}

} // namespace

SoundsLike soundsLike(const std::vector<CharAnalysis> &characters, std::size_t surnameLength)
{
    SoundsLike result;
    std::vector<std::string> warned;
    std::vector<Heard> heard;
    for (const Span span : spans(characters.size(), surnameLength)) {
        if (auto part = hear(characters, span))
            heard.push_back(std::move(*part));
    }
    for (const Heard &part : heard) {
        for (const auto &entry : sameReading(detail::unwelcomeWords(), part.reading)) {
            if (partOfAny(warned, entry.word))
                continue;
            warned.emplace_back(entry.word);
            const char *const closeness = entry.tones == part.tones ? "同音" : "近音";
            result.warnings.push_back({ NoteKind::Homophone, "谐音：" + std::string(entry.word)
                                                                  + "（" + closeness + "）" });
        }
    }
    for (const Heard &part : heard) {
        for (const auto &group : sameReading(detail::commonWords(), part.reading)) {
            std::string_view words = group.words;
            while (!words.empty() && result.words.size() < maxCommonWords) {
                const std::size_t end = std::min(words.find(' '), words.size());
                const std::string_view word = words.substr(0, end);
                words.remove_prefix(std::min(end + 1, words.size()));
                if (word != part.text && !contains(warned, word) && !contains(result.words, word))
                    result.words.emplace_back(word);
            }
        }
    }
    return result;
}

} // namespace chardata
