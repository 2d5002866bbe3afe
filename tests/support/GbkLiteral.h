// SPDX-License-Identifier: MIT
#pragma once

#include "core/CodePage936.h"

#include <QString>

// Test text written as UTF-16 literals or Qt strings, in code page 936 as the program holds it.
inline GbkText gbkOf(std::u16string_view text)
{
    return gbk::fromUtf16(text);
}

inline GbkText gbkOf(const QString &text)
{
    return gbk::fromUtf16(text.toStdU16String());
}

// The same as the bytes a settings file holds, for the byte-level profile functions.
inline std::string bytesOf(std::u16string_view text)
{
    return gbk::fromUtf16(text).bytes();
}
