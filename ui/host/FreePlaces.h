// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <span>

// The room of the window's form that its own controls leave free, cut into places that the
// features take: one table, so that two features cannot take the same pixels, and one test
// checks every place against every control.
enum class FreePlace {
    // Beside 起名组合, in the candidate panel's group box.
    CombinePairs,
    BothOrders,
    DoubledNames,
    // Under the result box, after 清空.
    NameAnalysis,
    BirthChart,
    WorkNames,
};

// The group box a place lies in.
enum class FreeRoom { BesideCombine, UnderResults };

struct FreePlaceRow {
    FreePlace place;
    FreeRoom room;
    QRect geometry; // in the group box
};

std::span<const FreePlaceRow> freePlaces();
const FreePlaceRow &freePlace(FreePlace place);
