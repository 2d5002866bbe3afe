// SPDX-License-Identifier: MIT
#include "chardata/ClassicSources.h"

#include "chardata/ClassicsRecords.h"
#include "chardata/CodePointIndex.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace chardata {

namespace {

using detail::ClassicClause;

// The clauses that hold one character, in table order; for a character found in many,
// also as one bit per clause of the table.
struct Holders {
    std::span<const std::uint32_t> clauses;
    std::span<const std::uint64_t> bits; // empty for a character in few clauses

    bool holds(std::uint32_t id) const { return (bits[id / 64] >> (id % 64)) & 1u; }
};

// For every character, the clauses that hold it: a name is looked up in the clauses that
// hold both its characters only.
class ClauseIndex {
public:
    ClauseIndex()
        : ClauseIndex(charactersOf(detail::classicClauses()))
    {
    }

    explicit ClauseIndex(std::vector<char32_t> characters)
        : m_characterCount(characters.size())
        , m_characters(std::move(characters))
    {
        const auto clauses = detail::classicClauses();
        addClauses(clauses);
        m_wordsPerCharacter = (clauses.size() + 63) / 64;
        addBits(clauses.size());
    }

    Holders holdersOf(char32_t character) const
    {
        const auto i = m_characters.find(character);
        if (!i)
            return {};
        Holders holders {
            std::span(m_clauses).subspan(m_starts[*i], m_starts[*i + 1] - m_starts[*i]), {}
        };
        if (m_bitsAt[*i] != noBits)
            holders.bits = std::span(m_bits).subspan(m_bitsAt[*i], m_wordsPerCharacter);
        return holders;
    }

    static std::u32string_view textOf(const ClassicClause &clause)
    {
        return detail::classicSentences()[clause.sentence].text.substr(clause.start, clause.length);
    }

private:
    static constexpr std::size_t noBits = SIZE_MAX;

    // Every character of the clauses, in code point order, found by marking: sorting the
    // table's millions of characters would keep the first lookup waiting.
    static std::vector<char32_t> charactersOf(std::span<const ClassicClause> clauses)
    {
        std::vector<bool> seen(0x110000);
        for (const ClassicClause &clause : clauses) {
            for (const char32_t character : textOf(clause))
                seen[character] = true;
        }
        std::vector<char32_t> characters;
        for (char32_t code = 0; code < seen.size(); ++code) {
            if (seen[code])
                characters.push_back(code);
        }
        return characters;
    }

    // Each character's clauses, counted first and then placed: a clause goes to a character
    // once however often it holds it, and in table order, as the clauses are read in order.
    void addClauses(std::span<const ClassicClause> clauses)
    {
        std::vector<std::uint32_t> lastClause;
        const auto forEachHolder = [&](auto &&add) {
            lastClause.assign(m_characterCount, UINT32_MAX);
            for (std::uint32_t id = 0; id < clauses.size(); ++id) {
                for (const char32_t character : textOf(clauses[id])) {
                    const std::size_t i = *m_characters.find(character);
                    if (lastClause[i] != id) {
                        lastClause[i] = id;
                        add(i, id);
                    }
                }
            }
        };
        std::vector<std::uint32_t> counts(m_characterCount);
        forEachHolder([&](std::size_t i, std::uint32_t) { ++counts[i]; });
        m_starts.assign(counts.size() + 1, 0);
        for (std::size_t i = 0; i < counts.size(); ++i)
            m_starts[i + 1] = m_starts[i] + counts[i];
        m_clauses.resize(m_starts.back());
        std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
        forEachHolder([&](std::size_t i, std::uint32_t id) { m_clauses[next[i]++] = id; });
    }

    // A name pairs a common character (子, 之) with another: one test per clause of the
    // other then tells whether both are there. Few characters are that common.
    void addBits(std::size_t clauseCount)
    {
        constexpr std::size_t inOneClauseOf = 128;
        m_bitsAt.assign(m_characterCount, noBits);
        for (std::size_t i = 0; i < m_characterCount; ++i) {
            const auto clauses =
                std::span(m_clauses).subspan(m_starts[i], m_starts[i + 1] - m_starts[i]);
            if (clauses.size() * inOneClauseOf < clauseCount)
                continue;
            m_bitsAt[i] = m_bits.size();
            m_bits.resize(m_bits.size() + m_wordsPerCharacter);
            for (const std::uint32_t id : clauses)
                m_bits[m_bitsAt[i] + id / 64] |= std::uint64_t(1) << (id % 64);
        }
    }

    std::size_t m_characterCount;
    CodePointIndex m_characters;
    std::vector<std::uint32_t> m_starts; // one more than characters
    std::vector<std::uint32_t> m_clauses;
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

// x before y in the clause, side by side where they stand so anywhere; none for a doubled
// character that does not stand doubled.
std::optional<ClassicSource> match(std::uint32_t id, char32_t x, char32_t y)
{
    const ClassicClause &clause = detail::classicClauses()[id];
    const std::u32string_view text = ClauseIndex::textOf(clause);
    const auto pair = text.find(std::u32string { x, y });
    if (pair != std::u32string_view::npos)
        return ClassicSource { id, std::uint16_t(clause.start + pair),
                               std::uint16_t(clause.start + pair + 1), true };
    if (x == y)
        return std::nullopt;
    const auto first = text.find(x);
    const auto second = first == std::u32string_view::npos ? first : text.find(y, first + 1);
    if (second == std::u32string_view::npos)
        return std::nullopt;
    return ClassicSource { id, std::uint16_t(clause.start + first),
                           std::uint16_t(clause.start + second), false };
}

std::uint16_t workOf(const ClassicSource &source)
{
    return detail::classicSentences()[detail::classicClauses()[source.clause].sentence].work;
}

// A refrain: the same clause found earlier in the same work. Sources of one work come
// together, so only the last ones need looking at.
bool repeats(const std::vector<ClassicSource> &found, const ClassicSource &source)
{
    const auto text = ClauseIndex::textOf(detail::classicClauses()[source.clause]);
    for (auto earlier = found.rbegin(); earlier != found.rend(); ++earlier) {
        if (workOf(*earlier) != workOf(source))
            return false;
        if (ClauseIndex::textOf(detail::classicClauses()[earlier->clause]) == text)
            return true;
    }
    return false;
}

std::uint16_t bookOf(const ClassicSource &source)
{
    return detail::classicWorks()[workOf(source)].book;
}

} // namespace

std::string_view ClassicSource::citation() const
{
    return detail::classicWorks()[workOf(*this)].citation;
}

std::string_view ClassicSource::book() const
{
    return detail::classicBooks()[bookOf(*this)].name;
}

std::u32string_view ClassicSource::sentence() const
{
    return detail::classicSentences()[detail::classicClauses()[clause].sentence].text;
}

std::vector<ClassicSource> classicSources(std::u32string_view givenName)
{
    std::vector<ClassicSource> found;
    if (givenName.size() != 2)
        return found;
    // Only the clauses that hold both characters are read: for two common characters
    // (子 and 人) that is a few dozen of their thousand.
    const ClauseIndex &index = clauseIndex();
    forEachCommonClause(index.holdersOf(givenName[0]), index.holdersOf(givenName[1]),
                        [&](std::uint32_t id) {
                            const auto source = match(id, givenName[0], givenName[1]);
                            if (source && !repeats(found, *source))
                                found.push_back(*source);
                        });
    // Found in table order, which is the books' order; within a rank, side by side first.
    const auto books = detail::classicBooks();
    std::stable_sort(found.begin(), found.end(),
                     [&](const ClassicSource &a, const ClassicSource &b) {
                         const auto rankA = books[bookOf(a)].rank;
                         const auto rankB = books[bookOf(b)].rank;
                         return rankA != rankB ? rankA < rankB : a.adjacent && !b.adjacent;
                     });
    return found;
}

std::vector<std::string_view> classicBookNames()
{
    std::vector<std::string_view> names;
    for (const auto &book : detail::classicBooks())
        names.push_back(book.name);
    return names;
}

} // namespace chardata
