// SPDX-License-Identifier: MIT
#include "chardata/NameFacts.h"

#include "chardata/ClassicsRecords.h"
#include "chardata/NameFilter.h"
#include "chardata/TopNames.h"
#include "chardata/UnsuitableSenses.h"

#include <algorithm>

namespace chardata {

namespace {

int givenLevel(const CharAnalysis &character)
{
    constexpr int outsideTable = 4;
    return character.info.tableLevel ? character.info.tableLevel : outsideTable;
}

} // namespace

SourceFacts sourceFacts(const ClassicSource &source)
{
    SourceMark mark = SourceMark::Clause;
    switch (source.fit) {
    case SourceFit::Word:
        mark = SourceMark::Word;
        break;
    case SourceFit::Touching:
        mark = SourceMark::Adjacent;
        break;
    case SourceFit::Apart:
        break;
    }
    return { mark, source.sad() };
}

int bookRank(const ClassicSource &source)
{
    const detail::ClassicTables &tables = detail::classicTables();
    return tables.books[tables.bookOf(source.clause)].rank + 1; // the table counts from 0
}

NameFacts nameFacts(const NameAnalysis &analysis)
{
    NameFacts facts;
    if (!analysis.sources.empty()) {
        // The lines come best first.
        facts.source = sourceFacts(analysis.sources.front());
        facts.sourceBookRank = bookRank(analysis.sources.front());
    }
    if (const auto &grids = analysis.grids)
        facts.figures = FigureFacts { grids->person.luck, grids->earth.luck, grids->outer.luck,
                                      grids->total.luck, grids->talents->luck };
    facts.sounds.reserve(analysis.characters.size());
    for (const CharAnalysis &character : analysis.characters) {
        const Syllable reading = character.reading();
        facts.sounds.push_back({ weighedTone(character), reading.initial, reading.final });
    }
    facts.surnameLength = analysis.surnameLength;
    const auto given = std::span(analysis.characters).subspan(analysis.surnameLength);
    for (const CharAnalysis &character : given) {
        facts.rarestGivenLevel = std::max(facts.rarestGivenLevel, givenLevel(character));
        facts.unsuitableMeaning =
            facts.unsuitableMeaning || hasUnsuitableMeaning(character.info.character);
    }
    facts.popular = !topNameListings(analysis.name.view().substr(facts.surnameLength)).empty();
    facts.homophoneWarning = analysis.hasHomophoneWarning();
    return facts;
}

} // namespace chardata
