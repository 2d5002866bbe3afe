// SPDX-License-Identifier: MIT
#include "chardata/WorkNames.h"

#include "chardata/ClassicsRecords.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace chardata {

std::vector<ClausePair> pairsInClauses(std::span<const std::u32string_view> clauses,
                                       const CharacterAllowed &allowed)
{
    std::vector<ClausePair> pairs;
    // A pair as one number: hashing two characters, not a string, for half a million pairs.
    std::unordered_set<std::uint64_t> seen;
    for (std::size_t clause = 0; clause < clauses.size(); ++clause) {
        const std::u32string_view text = clauses[clause];
        bool previousAllowed = !text.empty() && allowed(text[0]);
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const bool nextAllowed = allowed(text[i + 1]);
            const bool both = previousAllowed && nextAllowed;
            previousAllowed = nextAllowed;
            if (!both)
                continue;
            const std::uint64_t key = std::uint64_t(text[i]) << 32 | text[i + 1];
            if (seen.insert(key).second)
                pairs.push_back({ std::u32string(text.substr(i, 2)), clause });
        }
    }
    return pairs;
}

std::vector<WorkName> namesFromWorks(std::span<const std::size_t> books,
                                     const CharacterAllowed &allowed)
{
    const detail::ClassicTables &tables = detail::classicTables();
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 0; id < tables.clauseCount(); ++id) {
        if (std::find(books.begin(), books.end(), tables.bookOf(id)) != books.end())
            ids.push_back(id);
    }
    // The chosen clauses in one string, each a view of its stretch.
    std::u32string text;
    for (const std::uint32_t id : ids)
        text += detail::classicString(tables.textOf(id));
    std::vector<std::u32string_view> texts;
    std::size_t at = 0;
    for (const std::uint32_t id : ids) {
        texts.push_back(std::u32string_view(text).substr(at, tables.clauseLengths[id]));
        at += tables.clauseLengths[id];
    }
    std::vector<WorkName> names;
    for (auto &pair : pairsInClauses(texts, allowed)) {
        const std::uint32_t id = ids[pair.clause];
        const auto at =
            std::uint16_t(tables.clauseStarts[id] + texts[pair.clause].find(pair.characters));
        names.push_back({ std::move(pair.characters), sideBySide(id, at) });
    }
    return names;
}

} // namespace chardata
