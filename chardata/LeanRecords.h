// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Lean.h"

#include <span>

// The embedded leans, generated at build time from data/gender-lean.tsv
// (tools/embed_gender_lean.py), in code point order.
namespace chardata::detail {

struct LeanRecord {
    char32_t character;
    Lean lean;
};

std::span<const LeanRecord> leanRecords();

} // namespace chardata::detail
