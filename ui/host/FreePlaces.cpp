// SPDX-License-Identifier: MIT
#include "ui/host/FreePlaces.h"

#include <algorithm>

namespace {

// Each rectangle is relative to the group box its room stands for, and places in one room must not
// overlap: CombinePairs ends at x 736 (640 + 96) and BothOrders starts at 746.
const FreePlaceRow rows[] = {
    { FreePlace::CombinePairs, FreeRoom::BesideCombine, { 640, 15, 96, 28 } },
    { FreePlace::BothOrders, FreeRoom::BesideCombine, { 746, 19, 86, 18 } },
    { FreePlace::DoubledNames, FreeRoom::BesideCombine, { 836, 19, 60, 18 } },
    { FreePlace::NameAnalysis, FreeRoom::UnderResults, { 370, 419, 87, 25 } },
    { FreePlace::BirthChart, FreeRoom::UnderResults, { 463, 419, 87, 25 } },
    { FreePlace::WorkNames, FreeRoom::UnderResults, { 556, 419, 87, 25 } },
};

} // namespace

std::span<const FreePlaceRow> freePlaces()
{
    return rows;
}

const FreePlaceRow &freePlace(FreePlace place)
{
    // The result is dereferenced without a look at the end, so each FreePlace value needs its row
    // in the table.
    return *std::ranges::find(rows, place, &FreePlaceRow::place);
}
