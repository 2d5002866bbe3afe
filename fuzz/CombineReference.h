// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// CombineNames and CombinePairs as they were on plain byte strings, before GbkText became a
// type of its own: the fuzz target holds the new code to their results, byte for byte.
namespace reference {

struct CombineRequest {
    std::string surname;
    std::string fixed;
    std::string list;
    int position = 0;
    int spaces = 0;
};

struct PairRequest {
    std::string surname;
    std::string first;
    std::optional<std::string> second;
    bool bothOrders = false;
    bool doubled = false;
    int spaces = 0;
};

struct CombineResult {
    int count = 0;
    std::string text;
    std::string caption;
};

CombineResult CombineNames(const CombineRequest &request);
CombineResult CombinePairs(const PairRequest &request);

} // namespace reference
