// SPDX-License-Identifier: MIT
#include "chardata/ClassicSources.h"

#include "chardata/ClassicsRecords.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace chardata {

namespace {

using detail::ClassicClause;

// For every character, the clauses that hold it, in table order: a name is looked up in
// the clauses that hold both its characters only.
class ClauseIndex {
public:
    ClauseIndex()
    {
        std::vector<std::pair<char32_t, std::uint32_t>> entries;
        const auto clauses = detail::classicClauses();
        for (std::uint32_t id = 0; id < clauses.size(); ++id) {
            for (const char32_t character : textOf(clauses[id]))
                entries.emplace_back(character, id);
        }
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        m_clauses.reserve(entries.size());
        for (const auto &[character, id] : entries) {
            if (m_characters.empty() || m_characters.back() != character) {
                m_characters.push_back(character);
                m_starts.push_back(std::uint32_t(m_clauses.size()));
            }
            m_clauses.push_back(id);
        }
        m_starts.push_back(std::uint32_t(m_clauses.size()));
    }

    std::span<const std::uint32_t> clausesOf(char32_t character) const
    {
        const auto found = std::lower_bound(m_characters.begin(), m_characters.end(), character);
        if (found == m_characters.end() || *found != character)
            return {};
        const auto i = std::size_t(found - m_characters.begin());
        return std::span(m_clauses).subspan(m_starts[i], m_starts[i + 1] - m_starts[i]);
    }

    static std::u32string_view textOf(const ClassicClause &clause)
    {
        return detail::classicSentences()[clause.sentence].text.substr(clause.start, clause.length);
    }

private:
    std::vector<char32_t> m_characters;
    std::vector<std::uint32_t> m_starts; // one more than characters
    std::vector<std::uint32_t> m_clauses;
};

const ClauseIndex &clauseIndex()
{
    static const ClauseIndex index;
    return index;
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

} // namespace

std::string_view ClassicSource::citation() const
{
    return detail::classicWorks()[workOf(*this)];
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
    const ClauseIndex &index = clauseIndex();
    const auto ofFirst = index.clausesOf(givenName[0]);
    const auto ofSecond = index.clausesOf(givenName[1]);
    // Only the clauses that hold both characters are read: for two common characters
    // (子 and 人) that is a few dozen of their thousand.
    // The clauses that hold both characters, in table order. Where one character is much
    // rarer, each of its clauses is sought among the other's from where the last search
    // ended; otherwise the two lists are walked side by side.
    const bool firstRarer = ofFirst.size() <= ofSecond.size();
    const auto rarer = firstRarer ? ofFirst : ofSecond;
    const auto other = firstRarer ? ofSecond : ofFirst;
    constexpr std::size_t searchAbove = 16; // times as many clauses in the other list
    auto from = other.begin();
    for (const std::uint32_t id : rarer) {
        from = rarer.size() * searchAbove < other.size()
            ? std::lower_bound(from, other.end(), id)
            : std::find_if(from, other.end(), [id](std::uint32_t next) { return next >= id; });
        if (from == other.end())
            break;
        if (*from != id)
            continue;
        const auto source = match(id, givenName[0], givenName[1]);
        if (source && !repeats(found, *source))
            found.push_back(*source);
    }
    std::stable_partition(found.begin(), found.end(),
                          [](const ClassicSource &source) { return source.adjacent; });
    return found;
}

} // namespace chardata
