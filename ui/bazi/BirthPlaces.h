// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// Places a birth is often given by, with their longitude for 真太阳时.
struct BirthPlace {
    std::u16string_view name;
    double longitude; // degrees east, to two places: well under a minute of time
};

// The provincial capitals and the cities under the central government, north to south.
std::span<const BirthPlace> birthPlaces();
