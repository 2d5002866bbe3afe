// SPDX-License-Identifier: MIT
#include "chardata/ClassicSources.h"

#include "chardata/ClassicIndex.h"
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
using detail::Holders;

// The first clause at or after id, found in steps that double from where the search
// starts: as cheap when the next one is near as when it is far.
std::span<const char32_t>::iterator nextAtLeast(std::span<const char32_t>::iterator from,
                                                std::span<const char32_t>::iterator end,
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
    const char16_t pair[] = { x, y };
    const auto side = std::search(text.begin(), text.end(), std::begin(pair), std::end(pair));
    const auto at = [&](auto i) {
        return std::uint16_t(tables.clauseStarts[id] + (i - text.begin()));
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
    const std::size_t at = first - tables.clauseStarts[clause];
    return { clause, first, std::uint16_t(first + 1), fitAt(tables, clause, at) };
}

bool ClassicSource::sad() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.sadAt(clause);
}

std::string ClassicSource::marks() const
{
    static constexpr std::string_view fits[] = { "成词", "相连", "同句" };
    return "【" + std::string(fits[std::size_t(fit)]) + (sad() ? "·伤感" : "") + "】";
}

std::string_view ClassicSource::alsoIn() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.alsoIn(tables.workOf(clause));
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
    return tables.citation(tables.workOf(clause));
}

std::string_view ClassicSource::book() const
{
    const ClassicTables &tables = detail::classicTables();
    return tables.books[tables.bookOf(clause)].name;
}

std::u32string ClassicSource::sentence() const
{
    const ClassicTables &tables = detail::classicTables();
    return detail::classicString(tables.sentenceText(tables.clauseSentences[clause]));
}

std::vector<ClassicSource> classicSources(std::u32string_view givenName)
{
    std::vector<ClassicSource> found;
    if (givenName.size() != 2)
        return found;
    const auto x = detail::classicCharacterNumber(givenName[0]);
    const auto y = detail::classicCharacterNumber(givenName[1]);
    const detail::ClassicIndex &index = detail::classicIndex();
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
