// SPDX-License-Identifier: MIT
// Conversions between the text types, one per case: the control case is how the types are
// meant to be used and must compile; every other case converts one kind of text into another
// without a boundary, and must not.
#include "chardata/Utf8.h"
#include "core/GbkText.h"

#include <string>
#include <string_view>

#if defined(TEXT_TYPES_CONTROL)
GbkText fromBytes(const std::string &bytes)
{
    return GbkText(bytes);
}
std::string_view bytesOf(const GbkText &text)
{
    return text.view();
}
chardata::Utf8Text fromUtf8Bytes(std::string bytes)
{
    return chardata::Utf8Text(std::move(bytes));
}
bool sameUtf8(const chardata::Utf8Text &text)
{
    return text == "金";
}
#elif defined(TEXT_TYPES_GBK_TO_UTF8)
chardata::Utf8Text wrong(const GbkText &text)
{
    return chardata::Utf8Text(text);
}
#elif defined(TEXT_TYPES_UTF8_TO_GBK)
GbkText wrong(const chardata::Utf8Text &text)
{
    return GbkText(text);
}
#elif defined(TEXT_TYPES_STRING_TO_GBK)
GbkText wrong(const std::string &bytes)
{
    return bytes;
}
#elif defined(TEXT_TYPES_GBK_TO_STRING_VIEW)
std::string_view wrong(const GbkText &text)
{
    return text;
}
#elif defined(TEXT_TYPES_UTF8_TO_STRING_VIEW)
std::string_view wrong(const chardata::Utf8Text &text)
{
    return text;
}
#else
#error "no case chosen"
#endif
