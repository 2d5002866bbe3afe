// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameFacts.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chardata {

// One part of the 推荐 score: what it is called on the card, its points, and what decides
// whether a name has it.
struct RecommendPart {
    std::string_view name; // "出处相连"
    int points; // below 0 for a cost
    std::string_view test; // in a parent's words, for the README and the column's tooltip
    bool (*applies)(const NameFacts &facts);
};

// Every part, in the order the card gives them. A name's score is the sum of the points of
// the parts it has, held within 0 to 100; the best of every part makes exactly 100.
std::span<const RecommendPart> recommendParts();

// A name that sounds like an unwelcome word scores at most this, whatever the rest.
inline constexpr int homophoneCap = 20;

struct Recommendation {
    int score = 0; // 0 to 100
    int sum = 0; // of the parts' points, before the bounds and the cap
    bool capped = false; // by a 谐音 warning
    std::vector<const RecommendPart *> parts; // those the name has, in the table's order

    // "推荐 86：出处相连 +20，经典出处 +10，人格吉 +9 …"
    std::string breakdownText() const;
};

Recommendation recommend(const NameFacts &facts);

// The score alone, for sorting a large table.
int recommendScore(const NameFacts &facts);

// The table of parts, a line each ("出处成词 +28：…"), and the cap.
std::string recommendPartsText();

} // namespace chardata
