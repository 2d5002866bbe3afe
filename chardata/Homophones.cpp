// SPDX-License-Identifier: MIT
#include "chardata/Homophones.h"

#include "chardata/HanziRecords.h"
#include "chardata/HomophoneRecords.h"
#include "chardata/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace chardata {

namespace {

// Enough to tell a parent what else the name brings to mind without crowding the card.
constexpr std::size_t maxCommonWords = 3;
// The word tables hold words of two and three characters.
constexpr std::size_t shortestWord = 2;
constexpr std::size_t longestWord = 3;

// The tones and characters of a span of the name that sounds like words of the tables,
// for comparing with them. Short enough to stay in the strings themselves.
struct Heard {
    std::string tones; // "43"
    std::string text; // the characters, UTF-8
};

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// What the word tables hold for one toneless reading.
struct WordsReadAs {
    std::string_view common; // separated by spaces, most frequent first
    std::span<const detail::UnwelcomeWord> unwelcome;
};

// The embedded tables keyed for one hash lookup per span of a name, built on first use:
// a reading of up to three syllables packs into one number of their spellings' places.
class WordIndex {
public:
    WordIndex()
    {
        std::unordered_map<std::string_view, std::uint16_t> places;
        for (const Syllable &syllable : detail::syllables()) {
            const auto [place, added] =
                places.emplace(syllable.spelling, std::uint16_t(places.size() + 1));
            m_spellingPlaces.push_back(place->second);
        }
        for (const auto &group : detail::commonWords()) {
            if (const auto key = keyOf(group.reading, places))
                m_words[*key].common = group.words;
        }
        const auto unwelcome = detail::unwelcomeWords();
        for (auto first = unwelcome.begin(); first != unwelcome.end();) {
            const auto last = std::find_if(first, unwelcome.end(), [&](const auto &entry) {
                return entry.reading != first->reading;
            });
            if (const auto key = keyOf(first->reading, places))
                m_words[*key].unwelcome = std::span(first, last);
            first = last;
        }
    }

    // The spelling's place of a reading the name is read with; 0 for none.
    std::uint16_t placeOf(SyllableNumber number) const
    {
        return number < m_spellingPlaces.size() ? m_spellingPlaces[number] : 0;
    }

    const WordsReadAs *find(std::uint64_t reading) const
    {
        const auto found = m_words.find(reading);
        return found == m_words.end() ? nullptr : &found->second;
    }

private:
    // None for a reading spelt with a syllable no character is read with.
    static std::optional<std::uint64_t>
    keyOf(std::string_view reading,
          const std::unordered_map<std::string_view, std::uint16_t> &places)
    {
        std::uint64_t key = 0;
        while (!reading.empty()) {
            const std::size_t end = std::min(reading.find(' '), reading.size());
            const auto place = places.find(reading.substr(0, end));
            if (place == places.end())
                return std::nullopt;
            key = key << 16 | place->second;
            reading.remove_prefix(std::min(end + 1, reading.size()));
        }
        return key;
    }

    std::vector<std::uint16_t> m_spellingPlaces; // per syllable number
    std::unordered_map<std::uint64_t, WordsReadAs> m_words;
};

const WordIndex &wordIndex()
{
    static const WordIndex built;
    return built;
}

// The span's reading as the word tables key it; none when a character has no reading.
std::optional<std::uint64_t> readingOf(const std::vector<CharAnalysis> &characters, Span span)
{
    std::uint64_t key = 0;
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
        const std::uint16_t place = wordIndex().placeOf(characters[i].readingNumber);
        if (!place)
            return std::nullopt;
        key = key << 16 | place;
    }
    return key;
}

// The span's tones and characters, for comparing with the words it sounds like.
Heard hear(const std::vector<CharAnalysis> &characters, Span span)
{
    Heard heard;
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
        heard.tones += char('0' + characters[i].reading().tone);
        heard.text += utf8(characters[i].info.character);
    }
    return heard;
}

// The whole name, the given name, and surname plus first given character, each once, of
// the lengths the word tables hold.
struct Spans {
    std::array<Span, 3> spans;
    std::size_t count = 0;

    Spans(std::size_t length, std::size_t surnameLength)
    {
        surnameLength = std::min(surnameLength, length);
        for (const Span span : { Span { 0, length }, Span { surnameLength, length - surnameLength },
                                 Span { 0, surnameLength + 1 } }) {
            const bool fits = span.length >= shortestWord && span.length <= longestWord
                && span.start + span.length <= length;
            const bool seen = std::any_of(begin(), end(), [&](const Span &other) {
                return other.start == span.start && other.length == span.length;
            });
            if (fits && !seen)
                spans[count++] = span;
        }
    }
    const Span *begin() const { return spans.data(); }
    const Span *end() const { return spans.data() + count; }
};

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
    struct Match {
        Heard heard;
        const WordsReadAs *words;
    };
    std::array<Match, 3> matches;
    std::size_t matchCount = 0;
    for (const Span span : Spans(characters.size(), surnameLength)) {
        const auto reading = readingOf(characters, span);
        if (!reading)
            continue;
        if (const WordsReadAs *words = wordIndex().find(*reading))
            matches[matchCount++] = { hear(characters, span), words };
    }

    SoundsLike result;
    std::vector<std::string> warned;
    for (const Match &match : std::span(matches).first(matchCount)) {
        for (const auto &entry : match.words->unwelcome) {
            if (partOfAny(warned, entry.word))
                continue;
            warned.emplace_back(entry.word);
            const char *const closeness = entry.tones == match.heard.tones ? "同音" : "近音";
            // A villain's name says why it is unwelcome; a word says it itself.
            const std::string villain = entry.category == "反面人物" ? "反面人物，" : "";
            result.warnings.push_back(
                { NoteKind::Homophone,
                  "谐音：" + std::string(entry.word) + "（" + villain + closeness + "）" });
        }
    }
    for (const Match &match : std::span(matches).first(matchCount)) {
        std::string_view words = match.words->common;
        while (!words.empty() && result.words.size() < maxCommonWords) {
            const std::size_t end = std::min(words.find(' '), words.size());
            const std::string_view word = words.substr(0, end);
            words.remove_prefix(std::min(end + 1, words.size()));
            if (word != match.heard.text && !contains(warned, word)
                && !contains(result.words, word))
                result.words.emplace_back(word);
        }
    }
    return result;
}

} // namespace chardata
