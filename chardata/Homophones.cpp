// SPDX-License-Identifier: MIT
#include "chardata/Homophones.h"

#include "chardata/HomophoneRecords.h"
#include "chardata/Utf8.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>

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

// The embedded tables keyed for one hash lookup each, built on first use: the name table
// hears 20,000 names at once.
struct Index {
    std::unordered_map<std::string_view, std::string_view> spelling;
    std::unordered_map<std::string_view, std::string_view> commonWords;
    std::unordered_map<std::string_view, std::span<const detail::UnwelcomeWord>> unwelcome;
};

const Index &index()
{
    static const Index built = [] {
        Index index;
        for (const auto &entry : detail::spellings())
            index.spelling.emplace(entry.text, entry.plain);
        for (const auto &group : detail::commonWords())
            index.commonWords.emplace(group.reading, group.words);
        const auto unwelcome = detail::unwelcomeWords();
        for (auto first = unwelcome.begin(); first != unwelcome.end();) {
            const auto last = std::find_if(first, unwelcome.end(), [&](const auto &entry) {
                return entry.reading != first->reading;
            });
            index.unwelcome.emplace(first->reading, std::span(first, last));
            first = last;
        }
        return index;
    }();
    return built;
}

// The word list's spelling of each character's reading; empty for a character without one.
std::vector<std::string_view> spellingsOf(const std::vector<CharAnalysis> &characters)
{
    std::vector<std::string_view> result;
    result.reserve(characters.size());
    for (const auto &character : characters) {
        const auto found = index().spelling.find(character.reading.text);
        result.push_back(found != index().spelling.end() ? found->second : std::string_view());
    }
    return result;
}

// None when a character of the span has no reading.
std::optional<Heard> hear(const std::vector<CharAnalysis> &characters,
                          const std::vector<std::string_view> &spellings, Span span)
{
    Heard heard;
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
        if (spellings[i].empty())
            return std::nullopt;
        if (!heard.reading.empty())
            heard.reading += ' ';
        heard.reading += spellings[i];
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
        const bool fits =
            span.length >= 2 && span.length <= 3 && span.start + span.length <= length;
        const bool seen = std::any_of(result.begin(), result.end(), [&](const Span &other) {
            return other.start == span.start && other.length == span.length;
        });
        if (fits && !seen)
            result.push_back(span);
    }
    return result;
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
    const auto spellings = spellingsOf(characters);
    for (const Span span : spans(characters.size(), surnameLength)) {
        if (auto part = hear(characters, spellings, span))
            heard.push_back(std::move(*part));
    }
    for (const Heard &part : heard) {
        const auto unwelcome = index().unwelcome.find(part.reading);
        if (unwelcome == index().unwelcome.end())
            continue;
        for (const auto &entry : unwelcome->second) {
            if (partOfAny(warned, entry.word))
                continue;
            warned.emplace_back(entry.word);
            const char *const closeness = entry.tones == part.tones ? "同音" : "近音";
            result.warnings.push_back(
                { NoteKind::Homophone,
                  "谐音：" + std::string(entry.word) + "（" + closeness + "）" });
        }
    }
    for (const Heard &part : heard) {
        const auto group = index().commonWords.find(part.reading);
        if (group == index().commonWords.end())
            continue;
        std::string_view words = group->second;
        while (!words.empty() && result.words.size() < maxCommonWords) {
            const std::size_t end = std::min(words.find(' '), words.size());
            const std::string_view word = words.substr(0, end);
            words.remove_prefix(std::min(end + 1, words.size()));
            if (word != part.text && !contains(warned, word) && !contains(result.words, word))
                result.words.emplace_back(word);
        }
    }
    return result;
}

} // namespace chardata
