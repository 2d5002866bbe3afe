// SPDX-License-Identifier: MIT
#include "chardata/ThreeTalents.h"

#include <array>

namespace chardata {

namespace {

using E = Element;
using L = Luck;

// Judged by the two meetings, 天 with 人 and 人 with 地: giving rise (生) either way, or
// the same element (比和), is a good meeting, overcoming (克) either way a bad one. No bad
// meeting is 吉, one is 半吉, two are 凶. Kept as a table so every arrangement can be read
// and any one of them judged otherwise.
constexpr std::array<ThreeTalents, elementCount *elementCount *elementCount> table = { {
    { E::Metal, E::Metal, E::Metal, L::Good, "金金比和，金金比和" },
    { E::Metal, E::Metal, E::Wood, L::Mixed, "金金比和，金克木" },
    { E::Metal, E::Metal, E::Water, L::Good, "金金比和，金生水" },
    { E::Metal, E::Metal, E::Fire, L::Mixed, "金金比和，火克金" },
    { E::Metal, E::Metal, E::Earth, L::Good, "金金比和，土生金" },
    { E::Metal, E::Wood, E::Metal, L::Bad, "金克木，金克木" },
    { E::Metal, E::Wood, E::Wood, L::Mixed, "金克木，木木比和" },
    { E::Metal, E::Wood, E::Water, L::Mixed, "金克木，水生木" },
    { E::Metal, E::Wood, E::Fire, L::Mixed, "金克木，木生火" },
    { E::Metal, E::Wood, E::Earth, L::Bad, "金克木，木克土" },
    { E::Metal, E::Water, E::Metal, L::Good, "金生水，金生水" },
    { E::Metal, E::Water, E::Wood, L::Good, "金生水，水生木" },
    { E::Metal, E::Water, E::Water, L::Good, "金生水，水水比和" },
    { E::Metal, E::Water, E::Fire, L::Mixed, "金生水，水克火" },
    { E::Metal, E::Water, E::Earth, L::Mixed, "金生水，土克水" },
    { E::Metal, E::Fire, E::Metal, L::Bad, "火克金，火克金" },
    { E::Metal, E::Fire, E::Wood, L::Mixed, "火克金，木生火" },
    { E::Metal, E::Fire, E::Water, L::Bad, "火克金，水克火" },
    { E::Metal, E::Fire, E::Fire, L::Mixed, "火克金，火火比和" },
    { E::Metal, E::Fire, E::Earth, L::Mixed, "火克金，火生土" },
    { E::Metal, E::Earth, E::Metal, L::Good, "土生金，土生金" },
    { E::Metal, E::Earth, E::Wood, L::Mixed, "土生金，木克土" },
    { E::Metal, E::Earth, E::Water, L::Mixed, "土生金，土克水" },
    { E::Metal, E::Earth, E::Fire, L::Good, "土生金，火生土" },
    { E::Metal, E::Earth, E::Earth, L::Good, "土生金，土土比和" },
    { E::Wood, E::Metal, E::Metal, L::Mixed, "金克木，金金比和" },
    { E::Wood, E::Metal, E::Wood, L::Bad, "金克木，金克木" },
    { E::Wood, E::Metal, E::Water, L::Mixed, "金克木，金生水" },
    { E::Wood, E::Metal, E::Fire, L::Bad, "金克木，火克金" },
    { E::Wood, E::Metal, E::Earth, L::Mixed, "金克木，土生金" },
    { E::Wood, E::Wood, E::Metal, L::Mixed, "木木比和，金克木" },
    { E::Wood, E::Wood, E::Wood, L::Good, "木木比和，木木比和" },
    { E::Wood, E::Wood, E::Water, L::Good, "木木比和，水生木" },
    { E::Wood, E::Wood, E::Fire, L::Good, "木木比和，木生火" },
    { E::Wood, E::Wood, E::Earth, L::Mixed, "木木比和，木克土" },
    { E::Wood, E::Water, E::Metal, L::Good, "水生木，金生水" },
    { E::Wood, E::Water, E::Wood, L::Good, "水生木，水生木" },
    { E::Wood, E::Water, E::Water, L::Good, "水生木，水水比和" },
    { E::Wood, E::Water, E::Fire, L::Mixed, "水生木，水克火" },
    { E::Wood, E::Water, E::Earth, L::Mixed, "水生木，土克水" },
    { E::Wood, E::Fire, E::Metal, L::Mixed, "木生火，火克金" },
    { E::Wood, E::Fire, E::Wood, L::Good, "木生火，木生火" },
    { E::Wood, E::Fire, E::Water, L::Mixed, "木生火，水克火" },
    { E::Wood, E::Fire, E::Fire, L::Good, "木生火，火火比和" },
    { E::Wood, E::Fire, E::Earth, L::Good, "木生火，火生土" },
    { E::Wood, E::Earth, E::Metal, L::Mixed, "木克土，土生金" },
    { E::Wood, E::Earth, E::Wood, L::Bad, "木克土，木克土" },
    { E::Wood, E::Earth, E::Water, L::Bad, "木克土，土克水" },
    { E::Wood, E::Earth, E::Fire, L::Mixed, "木克土，火生土" },
    { E::Wood, E::Earth, E::Earth, L::Mixed, "木克土，土土比和" },
    { E::Water, E::Metal, E::Metal, L::Good, "金生水，金金比和" },
    { E::Water, E::Metal, E::Wood, L::Mixed, "金生水，金克木" },
    { E::Water, E::Metal, E::Water, L::Good, "金生水，金生水" },
    { E::Water, E::Metal, E::Fire, L::Mixed, "金生水，火克金" },
    { E::Water, E::Metal, E::Earth, L::Good, "金生水，土生金" },
    { E::Water, E::Wood, E::Metal, L::Mixed, "水生木，金克木" },
    { E::Water, E::Wood, E::Wood, L::Good, "水生木，木木比和" },
    { E::Water, E::Wood, E::Water, L::Good, "水生木，水生木" },
    { E::Water, E::Wood, E::Fire, L::Good, "水生木，木生火" },
    { E::Water, E::Wood, E::Earth, L::Mixed, "水生木，木克土" },
    { E::Water, E::Water, E::Metal, L::Good, "水水比和，金生水" },
    { E::Water, E::Water, E::Wood, L::Good, "水水比和，水生木" },
    { E::Water, E::Water, E::Water, L::Good, "水水比和，水水比和" },
    { E::Water, E::Water, E::Fire, L::Mixed, "水水比和，水克火" },
    { E::Water, E::Water, E::Earth, L::Mixed, "水水比和，土克水" },
    { E::Water, E::Fire, E::Metal, L::Bad, "水克火，火克金" },
    { E::Water, E::Fire, E::Wood, L::Mixed, "水克火，木生火" },
    { E::Water, E::Fire, E::Water, L::Bad, "水克火，水克火" },
    { E::Water, E::Fire, E::Fire, L::Mixed, "水克火，火火比和" },
    { E::Water, E::Fire, E::Earth, L::Mixed, "水克火，火生土" },
    { E::Water, E::Earth, E::Metal, L::Mixed, "土克水，土生金" },
    { E::Water, E::Earth, E::Wood, L::Bad, "土克水，木克土" },
    { E::Water, E::Earth, E::Water, L::Bad, "土克水，土克水" },
    { E::Water, E::Earth, E::Fire, L::Mixed, "土克水，火生土" },
    { E::Water, E::Earth, E::Earth, L::Mixed, "土克水，土土比和" },
    { E::Fire, E::Metal, E::Metal, L::Mixed, "火克金，金金比和" },
    { E::Fire, E::Metal, E::Wood, L::Bad, "火克金，金克木" },
    { E::Fire, E::Metal, E::Water, L::Mixed, "火克金，金生水" },
    { E::Fire, E::Metal, E::Fire, L::Bad, "火克金，火克金" },
    { E::Fire, E::Metal, E::Earth, L::Mixed, "火克金，土生金" },
    { E::Fire, E::Wood, E::Metal, L::Mixed, "木生火，金克木" },
    { E::Fire, E::Wood, E::Wood, L::Good, "木生火，木木比和" },
    { E::Fire, E::Wood, E::Water, L::Good, "木生火，水生木" },
    { E::Fire, E::Wood, E::Fire, L::Good, "木生火，木生火" },
    { E::Fire, E::Wood, E::Earth, L::Mixed, "木生火，木克土" },
    { E::Fire, E::Water, E::Metal, L::Mixed, "水克火，金生水" },
    { E::Fire, E::Water, E::Wood, L::Mixed, "水克火，水生木" },
    { E::Fire, E::Water, E::Water, L::Mixed, "水克火，水水比和" },
    { E::Fire, E::Water, E::Fire, L::Bad, "水克火，水克火" },
    { E::Fire, E::Water, E::Earth, L::Bad, "水克火，土克水" },
    { E::Fire, E::Fire, E::Metal, L::Mixed, "火火比和，火克金" },
    { E::Fire, E::Fire, E::Wood, L::Good, "火火比和，木生火" },
    { E::Fire, E::Fire, E::Water, L::Mixed, "火火比和，水克火" },
    { E::Fire, E::Fire, E::Fire, L::Good, "火火比和，火火比和" },
    { E::Fire, E::Fire, E::Earth, L::Good, "火火比和，火生土" },
    { E::Fire, E::Earth, E::Metal, L::Good, "火生土，土生金" },
    { E::Fire, E::Earth, E::Wood, L::Mixed, "火生土，木克土" },
    { E::Fire, E::Earth, E::Water, L::Mixed, "火生土，土克水" },
    { E::Fire, E::Earth, E::Fire, L::Good, "火生土，火生土" },
    { E::Fire, E::Earth, E::Earth, L::Good, "火生土，土土比和" },
    { E::Earth, E::Metal, E::Metal, L::Good, "土生金，金金比和" },
    { E::Earth, E::Metal, E::Wood, L::Mixed, "土生金，金克木" },
    { E::Earth, E::Metal, E::Water, L::Good, "土生金，金生水" },
    { E::Earth, E::Metal, E::Fire, L::Mixed, "土生金，火克金" },
    { E::Earth, E::Metal, E::Earth, L::Good, "土生金，土生金" },
    { E::Earth, E::Wood, E::Metal, L::Bad, "木克土，金克木" },
    { E::Earth, E::Wood, E::Wood, L::Mixed, "木克土，木木比和" },
    { E::Earth, E::Wood, E::Water, L::Mixed, "木克土，水生木" },
    { E::Earth, E::Wood, E::Fire, L::Mixed, "木克土，木生火" },
    { E::Earth, E::Wood, E::Earth, L::Bad, "木克土，木克土" },
    { E::Earth, E::Water, E::Metal, L::Mixed, "土克水，金生水" },
    { E::Earth, E::Water, E::Wood, L::Mixed, "土克水，水生木" },
    { E::Earth, E::Water, E::Water, L::Mixed, "土克水，水水比和" },
    { E::Earth, E::Water, E::Fire, L::Bad, "土克水，水克火" },
    { E::Earth, E::Water, E::Earth, L::Bad, "土克水，土克水" },
    { E::Earth, E::Fire, E::Metal, L::Mixed, "火生土，火克金" },
    { E::Earth, E::Fire, E::Wood, L::Good, "火生土，木生火" },
    { E::Earth, E::Fire, E::Water, L::Mixed, "火生土，水克火" },
    { E::Earth, E::Fire, E::Fire, L::Good, "火生土，火火比和" },
    { E::Earth, E::Fire, E::Earth, L::Good, "火生土，火生土" },
    { E::Earth, E::Earth, E::Metal, L::Good, "土土比和，土生金" },
    { E::Earth, E::Earth, E::Wood, L::Mixed, "土土比和，木克土" },
    { E::Earth, E::Earth, E::Water, L::Mixed, "土土比和，土克水" },
    { E::Earth, E::Earth, E::Fire, L::Good, "土土比和，火生土" },
    { E::Earth, E::Earth, E::Earth, L::Good, "土土比和，土土比和" },
} };

} // namespace

std::span<const ThreeTalents> threeTalentsTable()
{
    return table;
}

const ThreeTalents &threeTalents(Element heaven, Element person, Element earth)
{
    return table[std::size_t((int(heaven) * elementCount + int(person)) * elementCount
                             + int(earth))];
}

} // namespace chardata
