// SPDX-License-Identifier: MIT
#include "chardata/ClassicSources.h"

#include "chardata/ClassicsRecords.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

namespace chardata {

namespace {

using detail::ClassicTables;
using detail::ClassicText;

// The clauses that hold one character, in table order; for a character found in many,
// also as one bit per clause of the table.
struct Holders {
    std::span<const std::uint32_t> clauses;
    std::span<const std::uint64_t> bits; // empty for a character in few clauses

    bool holds(std::uint32_t id) const { return (bits[id / 64] >> (id % 64)) & 1u; }
};

// For every character, the clauses that hold it and the characters that stand after it in
// one of them. Most names have no source, and the second table says so in one search; the
// others are looked up in the clauses that hold both their characters only.
class ClauseIndex {
public:
    ClauseIndex()
        : m_characterCount(detail::classicCharacters().size())
    {
        const ClassicTables &tables = detail::classicTables();
        addClauses(tables);
        addFollowers(tables);
        m_wordsPerCharacter = (tables.clauses.size() + 63) / 64;
        addBits(tables.clauses.size());
    }

    Holders holdersOf(std::uint16_t character) const
    {
        Holders holders { clausesOf(character), {} };
        if (m_bitsAt[character] != noBits)
            holders.bits = std::span(m_bits).subspan(m_bitsAt[character], m_wordsPerCharacter);
        return holders;
    }

    // Whether a clause holds x and after it y; a doubled character only side by side.
    bool standsBefore(std::uint16_t x, std::uint16_t y) const
    {
        const auto followers =
            std::span(m_followers)
                .subspan(m_followerStarts[x], m_followerStarts[x + 1] - m_followerStarts[x]);
        return std::binary_search(followers.begin(), followers.end(), y);
    }

private:
    static constexpr std::size_t noBits = SIZE_MAX;

    std::span<const std::uint32_t> clausesOf(std::uint16_t character) const
    {
        return std::span(m_clauses).subspan(m_starts[character],
                                            m_starts[character + 1] - m_starts[character]);
    }

    // Each character's clauses, counted first and then placed: a clause goes to a character
    // once however often it holds it, and in table order, as the clauses are read in order.
    void addClauses(const ClassicTables &tables)
    {
        std::vector<std::uint32_t> lastClause;
        const auto forEachHolder = [&](auto &&add) {
            lastClause.assign(m_characterCount, UINT32_MAX);
            for (std::uint32_t id = 0; id < tables.clauses.size(); ++id) {
                for (const std::uint16_t character : tables.textOf(id)) {
                    if (lastClause[character] != id) {
                        lastClause[character] = id;
                        add(character, id);
                    }
                }
            }
        };
        std::vector<std::uint32_t> counts(m_characterCount);
        forEachHolder([&](std::size_t character, std::uint32_t) { ++counts[character]; });
        m_starts.assign(counts.size() + 1, 0);
        for (std::size_t i = 0; i < counts.size(); ++i)
            m_starts[i + 1] = m_starts[i] + counts[i];
        m_clauses.resize(m_starts.back());
        std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
        forEachHolder(
            [&](std::size_t character, std::uint32_t id) { m_clauses[next[character]++] = id; });
    }

    // Each character's followers, marked clause by clause (a character's first place in a
    // clause marks all that follow it) and read off the marks in order.
    void addFollowers(const ClassicTables &tables)
    {
        const std::size_t wordsPerRow = (m_characterCount + 63) / 64;
        std::vector<std::uint64_t> marks(wordsPerRow * m_characterCount);
        for (std::uint32_t id = 0; id < tables.clauses.size(); ++id) {
            const ClassicText text = tables.textOf(id);
            for (auto x = text.begin(); x != text.end(); ++x) {
                if (std::find(text.begin(), x, *x) != x)
                    continue;
                std::uint64_t *row = &marks[*x * wordsPerRow];
                for (auto y = x + 1; y != text.end(); ++y) {
                    if (*y != *x || y[-1] == *x)
                        row[*y / 64] |= std::uint64_t(1) << (*y % 64);
                }
            }
        }
        m_followerStarts.assign(m_characterCount + 1, 0);
        for (std::size_t x = 0; x < m_characterCount; ++x) {
            const auto row = std::span(marks).subspan(x * wordsPerRow, wordsPerRow);
            std::uint32_t count = 0;
            for (const std::uint64_t word : row)
                count += std::uint32_t(std::popcount(word));
            m_followerStarts[x + 1] = m_followerStarts[x] + count;
        }
        m_followers.resize(m_followerStarts.back());
        auto next = m_followers.begin();
        for (std::size_t word = 0; word < marks.size(); ++word) {
            for (std::uint64_t bits = marks[word]; bits; bits &= bits - 1)
                *next++ =
                    std::uint16_t(word % wordsPerRow * 64 + std::size_t(std::countr_zero(bits)));
        }
    }

    // A name pairs a common character (子, 之) with another: one test per clause of the
    // other then tells whether both are there. Few characters are that common.
    void addBits(std::size_t clauseCount)
    {
        constexpr std::size_t inOneClauseOf = 128;
        m_bitsAt.assign(m_characterCount, noBits);
        for (std::uint16_t i = 0; i < m_characterCount; ++i) {
            const auto clauses = clausesOf(i);
            if (clauses.size() * inOneClauseOf < clauseCount)
                continue;
            m_bitsAt[i] = m_bits.size();
            m_bits.resize(m_bits.size() + m_wordsPerCharacter);
            for (const std::uint32_t id : clauses)
                m_bits[m_bitsAt[i] + id / 64] |= std::uint64_t(1) << (id % 64);
        }
    }

    std::size_t m_characterCount;
    std::vector<std::uint32_t> m_starts; // one more than characters
    std::vector<std::uint32_t> m_clauses;
    std::vector<std::uint32_t> m_followerStarts; // one more than characters
    std::vector<std::uint16_t> m_followers;
    std::vector<std::size_t> m_bitsAt; // per character, where its bits start, or noBits
    std::vector<std::uint64_t> m_bits;
    std::size_t m_wordsPerCharacter = 0;
};

const ClauseIndex &clauseIndex()
{
    static const ClauseIndex index;
    return index;
}

// The first clause at or after id, found in steps that double from where the search
// starts: as cheap when the next one is near as when it is far.
std::span<const std::uint32_t>::iterator nextAtLeast(std::span<const std::uint32_t>::iterator from,
                                                     std::span<const std::uint32_t>::iterator end,
                                                     std::uint32_t id)
{
    const auto size = std::size_t(end - from);
    std::size_t bound = 1;
    while (bound < size && from[std::ptrdiff_t(bound)] < id)
        bound *= 2;
    return std::lower_bound(from + std::ptrdiff_t(bound / 2),
                            from + std::ptrdiff_t(std::min(bound + 1, size)), id);
}

// Calls found with each clause that holds both characters, in table order. Each clause of
// the rarer character is tested against the other's bits, or sought among its clauses
// from where the last search ended.
template<typename Found> void forEachCommonClause(Holders x, Holders y, Found found)
{
    const bool xRarer = x.clauses.size() <= y.clauses.size();
    const Holders &rarer = xRarer ? x : y;
    const Holders &other = xRarer ? y : x;
    if (!other.bits.empty()) {
        for (const std::uint32_t id : rarer.clauses) {
            if (other.holds(id))
                found(id);
        }
        return;
    }
    auto from = other.clauses.begin();
    for (const std::uint32_t id : rarer.clauses) {
        from = nextAtLeast(from, other.clauses.end(), id);
        if (from == other.clauses.end())
            return;
        if (*from == id)
            found(id);
    }
}

// Whether the characters at and after at in the clause are a word of it, or part of one,
// and not the end of one word and the start of the next.
SourceFit fitAt(const ClassicTables &tables, std::uint32_t id, std::size_t at)
{
    constexpr std::size_t shortest = 2;
    constexpr std::size_t longest = 4;
    const ClassicText text = tables.textOf(id);
    const auto isWord = [&](std::size_t from, std::size_t length) {
        return from + length <= text.size() && detail::isClassicWord(text.subspan(from, length));
    };
    bool pairIsWord = false;
    for (std::size_t from = at >= longest - shortest ? at - (longest - shortest) : 0; from <= at;
         ++from) {
        for (std::size_t length = std::max(shortest, at + 2 - from); length <= longest; ++length) {
            if (!isWord(from, length))
                continue;
            if (from < at || length > shortest)
                return SourceFit::Word;
            pairIsWord = true;
        }
    }
    if (!pairIsWord)
        return SourceFit::Touching;
    // 风花 in 春风花草: a word of the list, and still the halves of 春风 and 花草.
    const auto endsWord = [&] {
        for (std::size_t length = shortest; length <= longest && length <= at + 1; ++length) {
            if (isWord(at + 1 - length, length))
                return true;
        }
        return false;
    };
    const auto startsWord = [&] {
        for (std::size_t length = shortest; length <= longest; ++length) {
            if (isWord(at + 1, length))
                return true;
        }
        return false;
    };
    return endsWord() && startsWord() ? SourceFit::Touching : SourceFit::Word;
}

// x before y in the clause, side by side where they stand so anywhere; none for a doubled
// character that does not stand doubled.
std::optional<ClassicSource> match(const ClassicTables &tables, std::uint32_t id, std::uint16_t x,
                                   std::uint16_t y)
{
    const ClassicText text = tables.textOf(id);
    const std::uint16_t pair[] = { x, y };
    const auto side = std::search(text.begin(), text.end(), std::begin(pair), std::end(pair));
    const auto at = [&](auto i) {
        return std::uint16_t(tables.clauses[id].start + (i - text.begin()));
    };
    if (side != text.end())
        return sideBySide(id, at(side));
    if (x == y)
        return std::nullopt;
    const auto first = std::find(text.begin(), text.end(), x);
    const auto second = first == text.end() ? first : std::find(first + 1, text.end(), y);
    if (second == text.end())
        return std::nullopt;
    return ClassicSource { id, at(first), at(second), SourceFit::Apart };
}

// A refrain: the same clause found earlier in the same work. Sources of one work come
// together, so only the last ones need looking at.
bool repeats(const ClassicTables &tables, const std::vector<ClassicSource> &found,
             const ClassicSource &source)
{
    const ClassicText text = tables.textOf(source.clause);
    const auto work = tables.workOf(source.clause);
    for (auto earlier = found.rbegin(); earlier != found.rend(); ++earlier) {
        if (tables.workOf(earlier->clause) != work)
            return false;
        if (std::ranges::equal(tables.textOf(earlier->clause), text))
            return true;
    }
    return false;
}

} // namespace

ClassicSource sideBySide(std::uint32_t clause, std::uint16_t first)
{
    const ClassicTables &tables = detail::classicTables();
    const std::size_t at = first - tables.clauses[clause].start;
    return { clause, first, std::uint16_t(first + 1), fitAt(tables, clause, at) };
}

bool ClassicSource::sad() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.sentences[tables.clauses[clause].sentence].sad;
}

std::string ClassicSource::marks() const
{
    static constexpr std::string_view fits[] = { "成词", "相连", "同句" };
    return "【" + std::string(fits[std::size_t(fit)]) + (sad() ? "·伤感" : "") + "】";
}

std::string_view ClassicSource::alsoIn() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.works[tables.workOf(clause)].alsoIn;
}

std::string citationText(const ClassicSource &source)
{
    std::string text(source.citation());
    if (!source.alsoIn().empty())
        text += "（又见" + std::string(source.alsoIn()) + "）";
    return text;
}

std::string_view ClassicSource::citation() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.works[tables.workOf(clause)].citation;
}

std::string_view ClassicSource::book() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.books[tables.bookOf(clause)].name;
}

std::u32string ClassicSource::sentence() const
{
    const ClassicTables &tables = detail::classicTables();
    return detail::classicString(tables.sentences[tables.clauses[clause].sentence].text);
}

std::vector<ClassicSource> classicSources(std::u32string_view givenName)
{
    std::vector<ClassicSource> found;
    if (givenName.size() != 2)
        return found;
    const auto x = detail::classicCharacterNumber(givenName[0]);
    const auto y = detail::classicCharacterNumber(givenName[1]);
    const ClauseIndex &index = clauseIndex();
    if (!x || !y || !index.standsBefore(*x, *y))
        return found;
    // Only the clauses that hold both characters are read: for two common characters
    // (子 and 人) that is a few dozen of their thousand.
    const ClassicTables &tables = detail::classicTables();
    forEachCommonClause(index.holdersOf(*x), index.holdersOf(*y), [&](std::uint32_t id) {
        const auto source = match(tables, id, *x, *y);
        if (source && !repeats(tables, found, *source))
            found.push_back(*source);
    });
    // Found in table order, which is the books' order and, within a book, text order.
    const auto rankOf = [&](const ClassicSource &source) {
        return tables.books[tables.bookOf(source.clause)].rank;
    };
    std::ranges::stable_sort(found, {}, [&](const ClassicSource &source) {
        return std::tuple(source.sad(), source.fit, rankOf(source));
    });
    return found;
}

std::vector<std::string_view> classicBookNames()
{
    std::vector<std::string_view> names;
    for (const auto &book : detail::classicTables().books)
        names.push_back(book.name);
    return names;
}

} // namespace chardata
