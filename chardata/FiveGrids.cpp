// SPDX-License-Identifier: MIT
#include "chardata/FiveGrids.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace chardata {

namespace {

Figure figure(int value)
{
    return { value, elementOfFigure(value), figureLuck(value) };
}

int sum(std::span<const int> strokes)
{
    return std::accumulate(strokes.begin(), strokes.end(), 0);
}

bool fits(std::span<const int> strokes)
{
    return (strokes.size() == 1 || strokes.size() == 2)
        && std::all_of(strokes.begin(), strokes.end(), [](int count) { return count > 0; });
}

} // namespace

std::string Figure::text() const
{
    return std::to_string(value) + "（" + std::string(luckName(luck)) + "）";
}

int FiveGrids::score() const
{
    return luckRank(heaven.luck) + luckRank(person.luck) + luckRank(earth.luck)
        + luckRank(outer.luck) + luckRank(total.luck);
}

std::string FiveGrids::figuresText() const
{
    std::string text;
    for (const auto &[title, figure] : { std::pair { "天", &heaven },
                                         { "人", &person },
                                         { "地", &earth },
                                         { "外", &outer },
                                         { "总", &total } }) {
        if (!text.empty())
            text += ' ';
        text += title + figure->text();
    }
    return text;
}

std::string FiveGrids::talentsText() const
{
    return std::string(elementName(heaven.element)) + std::string(elementName(person.element))
        + std::string(elementName(earth.element));
}

std::string FiveGrids::talentsJudgement() const
{
    return talentsText() + "（" + std::string(luckName(talents->luck)) + "）";
}

std::optional<FiveGrids> fiveGrids(std::span<const int> surnameStrokes,
                                   std::span<const int> givenStrokes)
{
    if (!fits(surnameStrokes) || !fits(givenStrokes))
        return std::nullopt;
    const bool singleSurname = surnameStrokes.size() == 1;
    const bool singleGiven = givenStrokes.size() == 1;
    // A one-character surname or given name borrows a 1 (假成数) where the other form
    // has a second character; 外格 is what 人格 leaves of the name's two ends.
    FiveGrids grids;
    grids.heaven = figure(sum(surnameStrokes) + (singleSurname ? 1 : 0));
    grids.person = figure(surnameStrokes.back() + givenStrokes.front());
    grids.earth = figure(sum(givenStrokes) + (singleGiven ? 1 : 0));
    grids.outer = figure((singleSurname ? 1 : surnameStrokes.front())
                         + (singleGiven ? 1 : givenStrokes.back()));
    grids.total = figure(sum(surnameStrokes) + sum(givenStrokes));
    grids.talents = &threeTalents(grids.heaven.element, grids.person.element, grids.earth.element);
    return grids;
}

} // namespace chardata
