// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

// Number of double-byte characters (Chinese characters, full-width symbols) in text.
// ASCII, including spaces and line breaks, counts nothing. Bytes that do not form a
// code page 936 pair (a stray or final lead byte) count nothing either.
int CountDoubleByteChars(std::string_view text);
