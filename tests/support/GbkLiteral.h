// SPDX-License-Identifier: MIT
#pragma once

#include "core/CodePage936.h"

// Test text written as UTF-16 literals, in code page 936 as the program holds it.
inline GbkText g(std::u16string_view text)
{
    return gbk::fromUtf16(text);
}
