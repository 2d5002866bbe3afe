// SPDX-License-Identifier: MIT
#include "chardata/Homophones.h"

#include "chardata/HomophoneRecords.h"
#include "chardata/Utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <unordered_map>

namespace chardata {

namespace {

// Enough to tell a parent what else the name brings to mind without crowding the card.
constexpr std::size_t maxCommonWords = 3;
// The word tables hold words of two and three characters.
constexpr std::size_t shortestWord = 2;
constexpr std::size_t longestWord = 3;

// Text of a bounded length on the stack: 20,000 names are heard at once.
template<std::size_t Capacity> class BoundedText {
public:
    bool append(std::string_view part)
    {
        if (part.size() > Capacity - m_size)
            return false;
        std::copy(part.begin(), part.end(), m_chars.begin() + m_size);
        m_size += part.size();
        return true;
    }
    std::string_view view() const { return { m_chars.data(), m_size }; }

private:
    std::array<char, Capacity> m_chars {};
    std::size_t m_size = 0;
};

struct Heard {
    BoundedText<longestWord * 7> reading; // "fan tong": spellings of up to six letters
    BoundedText<longestWord> tones; // "43"
    BoundedText<longestWord * 4> text; // the characters, UTF-8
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

using WordIndex = std::unordered_map<std::string_view, WordsReadAs>;

// The embedded tables keyed by reading for one hash lookup each, built on first use.
const WordIndex &wordIndex()
{
    static const WordIndex built = [] {
        WordIndex index;
        for (const auto &group : detail::commonWords())
            index[group.reading].common = group.words;
        const auto unwelcome = detail::unwelcomeWords();
        for (auto first = unwelcome.begin(); first != unwelcome.end();) {
            const auto last = std::find_if(first, unwelcome.end(), [&](const auto &entry) {
                return entry.reading != first->reading;
            });
            index[first->reading].unwelcome = std::span(first, last);
            first = last;
        }
        return index;
    }();
    return built;
}

// None when a character of the span has no reading.
std::optional<Heard> hear(const std::vector<CharAnalysis> &characters, Span span)
{
    Heard heard;
    for (std::size_t i = span.start; i < span.start + span.length; ++i) {
        const std::string_view spelling = characters[i].reading().spelling;
        const bool fits = !spelling.empty() && (i == span.start || heard.reading.append(" "))
            && heard.reading.append(spelling)
            && heard.tones.append(std::string(1, char('0' + characters[i].reading().tone)))
            && heard.text.append(utf8(characters[i].info.character));
        if (!fits)
            return std::nullopt;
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
        const auto heard = hear(characters, span);
        if (!heard)
            continue;
        const auto words = wordIndex().find(heard->reading.view());
        if (words != wordIndex().end())
            matches[matchCount++] = { *heard, &words->second };
    }

    SoundsLike result;
    std::vector<std::string> warned;
    for (const Match &match : std::span(matches).first(matchCount)) {
        for (const auto &entry : match.words->unwelcome) {
            if (partOfAny(warned, entry.word))
                continue;
            warned.emplace_back(entry.word);
            const char *const closeness = entry.tones == match.heard.tones.view() ? "同音" : "近音";
            result.warnings.push_back(
                { NoteKind::Homophone,
                  "谐音：" + std::string(entry.word) + "（" + closeness + "）" });
        }
    }
    for (const Match &match : std::span(matches).first(matchCount)) {
        std::string_view words = match.words->common;
        while (!words.empty() && result.words.size() < maxCommonWords) {
            const std::size_t end = std::min(words.find(' '), words.size());
            const std::string_view word = words.substr(0, end);
            words.remove_prefix(std::min(end + 1, words.size()));
            if (word != match.heard.text.view() && !contains(warned, word)
                && !contains(result.words, word))
                result.words.emplace_back(word);
        }
    }
    return result;
}

} // namespace chardata
