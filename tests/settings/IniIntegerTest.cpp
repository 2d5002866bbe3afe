// SPDX-License-Identifier: MIT
#include "settings/IniInteger.h"

#include <gtest/gtest.h>

namespace {

// Runs parseIniInteger over a table of texts, each paired with the 32-bit number it must give, or
// with nullopt where the text as a whole is no number.
struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

void PrintTo(const IntegerCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class IniIntegerTest : public testing::TestWithParam<IntegerCase> { };

TEST_P(IniIntegerTest, Parses)
{
    EXPECT_EQ(parseIniInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// Hex digits fill the 32-bit pattern, so 0xFFFFFFFF reads as -1, while decimal 2147483648 is one
// past the maximum and gives nullopt.
const IntegerCase integerCases[] = {
    { "2", 2 },
    { "500", 500 },
    { "-3", -3 },
    { "+7", 7 },
    { "0x10", 16 },
    { "0X1f", 31 },
    { "$10", 16 },
    { "-$10", -16 },
    { "0xFFFFFFFF", -1 },
    { "2147483647", 2147483647 },
    { "-2147483648", -2147483647 - 1 },
    { "2147483648", std::nullopt },
    { "0x100000000", std::nullopt },
    { "0x", std::nullopt },
    { "0x1g", std::nullopt },
    { "abc", std::nullopt },
    { "", std::nullopt },
    { "-", std::nullopt },
    { "$", std::nullopt },
    { "1 ", std::nullopt },
    { "12a", std::nullopt },
    { "007", 7 },
};

INSTANTIATE_TEST_SUITE_P(Texts, IniIntegerTest, testing::ValuesIn(integerCases));

} // namespace
