// SPDX-License-Identifier: MIT
#include "chardata/FilterNumbers.h"

#include <algorithm>

namespace chardata {

namespace {

const NumberPart parts[] = {
    { FilterPart::Level, 3,
      [](NameFilter &f, int value) {
          f.highestLevel = value;
      } },
    { FilterPart::GoodFigures, 3,
      [](NameFilter &f, int value) {
          f.figures = FigureChoice(value);
      } },
    { FilterPart::GoodTalents, 2,
      [](NameFilter &f, int value) {
          f.goodTalents = value != 0;
      } },
    { FilterPart::WithSource, 3,
      [](NameFilter &f, int value) {
          f.source = SourceChoice(value);
      } },
    { FilterPart::NoHomophoneWarning, 2,
      [](NameFilter &f, int value) {
          f.noHomophoneWarning = value != 0;
      } },
    { FilterPart::Gender, 3,
      [](NameFilter &f, int value) {
          f.gender = GenderChoice(value);
      } },
};

} // namespace

std::span<const NumberPart> numberParts()
{
    return parts;
}

const NumberPart *numberPart(FilterPart part)
{
    const auto found = std::ranges::find(parts, part, &NumberPart::part);
    return found == std::end(parts) ? nullptr : &*found;
}

} // namespace chardata
