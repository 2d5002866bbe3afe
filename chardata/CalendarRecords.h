// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// The embedded moments, generated at build time from data/calendar.tsv
// (tools/embed_calendar.py), each in seconds from 1970-01-01 00:00 Beijing time (UTC+8).
namespace chardata::detail {

// Every solar term of whole calendar years, the first a 小寒, in time order.
std::span<const std::int64_t> solarTermRecords();

// Every new moon of the same years and a little beyond, in time order.
std::span<const std::int64_t> newMoonRecords();

} // namespace chardata::detail
