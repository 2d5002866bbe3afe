// SPDX-License-Identifier: MIT
#include "settings/ProfileText.h"

#include "core/CodePage936.h"
#include "support/GbkLiteral.h"

#include <gtest/gtest.h>

namespace {

// As the Windows profile functions write it: CR LF, no blank lines, no quotes.
const std::string windowsFile = bytesOf(u"[查询]\r\n姓氏=王\r\n指字=子\r\n空格=2\r\n"
                                        u"[五行]\r\n属金=鑫铭锦\r\n属木=林森\r\n"
                                        u"[选中]\r\n姓名=王子涵 王子轩\r\n");

std::optional<std::string> find(std::string_view file, std::u16string_view section,
                                std::u16string_view key)
{
    return profile::findValue(file, bytesOf(section), bytesOf(key));
}

TEST(ProfileTextTest, ReadsWindowsFile)
{
    EXPECT_EQ(find(windowsFile, u"查询", u"姓氏"), bytesOf(u"王"));
    EXPECT_EQ(find(windowsFile, u"查询", u"空格"), "2");
    EXPECT_EQ(find(windowsFile, u"五行", u"属木"), bytesOf(u"林森"));
    EXPECT_EQ(find(windowsFile, u"选中", u"姓名"), bytesOf(u"王子涵 王子轩"));
    EXPECT_EQ(find(windowsFile, u"五行", u"属水"), std::nullopt);
    EXPECT_EQ(find(windowsFile, u"无此", u"姓氏"), std::nullopt);
}

TEST(ProfileTextTest, RewritesOnlyTheChangedLine)
{
    const std::string updated =
        profile::withValue(windowsFile, bytesOf(u"五行"), bytesOf(u"属金"), bytesOf(u"钧"));
    std::string expected = windowsFile;
    const std::string oldLine = bytesOf(u"属金=鑫铭锦");
    expected.replace(expected.find(oldLine), oldLine.size(), bytesOf(u"属金=钧"));
    EXPECT_EQ(updated, expected);
}

struct ReadCase {
    const char *name;
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileReadTest : public testing::TestWithParam<ReadCase> { };

TEST_P(ProfileReadTest, ReadsAsWindowsDoes)
{
    EXPECT_EQ(profile::findValue(GetParam().file, GetParam().section, GetParam().key),
              GetParam().expected);
}

const ReadCase readCases[] = {
    { "AsciiCaseFolds", "[Sec]\r\nKey=v\r\n", "sEC", "kEY", "v" },
    { "TrailByteNeverFolds", "[s]\r\n\xB0\x41=v\r\n", "s", "\xB0\x61", std::nullopt },
    { "BlanksDropped", "  [ s ]  \r\n \t key \t= \t value \t\r\n", "s", "key", "value" },
    { "DoubleQuotesRemoved", "[s]\r\nk=\"  v  \"\r\n", "s", "k", "  v  " },
    { "SingleQuotesRemoved", "[s]\r\nk='v'\r\n", "s", "k", "v" },
    { "OnlyOnePairRemoved", "[s]\r\nk=\"\"v\"\"\r\n", "s", "k", "\"v\"" },
    { "UnmatchedQuotesKept", "[s]\r\nk=\"v'\r\n", "s", "k", "\"v'" },
    { "LoneQuoteKept", "[s]\r\nk=\"\r\n", "s", "k", "\"" },
    { "CommentIgnored", "[s]\r\n;k=c\r\nk=v\r\n", "s", "k", "v" },
    { "CommentOnlyIsMissing", "[s]\r\n;k=c\r\n", "s", "k", std::nullopt },
    { "FirstKeyWins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1" },
    { "FirstSectionWins", "[s]\r\na=1\r\n[S]\r\nk=2\r\n", "s", "k", std::nullopt },
    { "EmptyValueIsPresent", "[s]\r\nk=\r\n", "s", "k", "" },
    { "EqualsInValue", "[s]\r\nk=a=b\r\n", "s", "k", "a=b" },
    { "LfEndings", "[s]\nk=v\n", "s", "k", "v" },
    { "CrEndings", "[s]\rk=v\r", "s", "k", "v" },
    { "NoFinalLineBreak", "[s]\r\nk=v", "s", "k", "v" },
    { "ByteOrderMarkSkipped", "\xEF\xBB\xBF[s]\r\nk=v\r\n", "s", "k", "v" },
    { "KeyOutsideSectionIgnored", "k=v\r\n[s]\r\n", "s", "k", std::nullopt },
    { "TrailByte5CEndsValue", "[s]\r\nk=\xAC\x5C\r\n", "s", "k", "\xAC\x5C" },
    { "TrailByte5DLineIsNoSection", "[s]\r\n[\xAC\x5C\x9E\x5D\r\nk=v\r\n", "s", "k", "v" },
    { "TrailByte5DInsideName", "[\x9E\x5D]\r\nk=v\r\n", "\x9E\x5D", "k", "v" },
    { "TextAfterBracketIgnored", "[s] x\r\nk=v\r\n", "s", "k", "v" },
};

INSTANTIATE_TEST_SUITE_P(Files, ProfileReadTest, testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct RoundTripCase {
    const char *name;
    std::string value;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileRoundTripTest : public testing::TestWithParam<RoundTripCase> { };

// Any value reads back exactly, and no other key or section changes.
TEST_P(ProfileRoundTripTest, ReadsBackAndLeavesOthers)
{
    const std::string &value = GetParam().value;
    for (const std::u16string_view key : { u"属金", u"属水" }) {
        const std::string updated =
            profile::withValue(windowsFile, bytesOf(u"五行"), bytesOf(key), value);
        EXPECT_EQ(profile::findValue(updated, bytesOf(u"五行"), bytesOf(key)), value);
        EXPECT_EQ(find(updated, u"查询", u"姓氏"), bytesOf(u"王"));
        EXPECT_EQ(find(updated, u"查询", u"空格"), "2");
        EXPECT_EQ(find(updated, u"五行", u"属木"), bytesOf(u"林森"));
        EXPECT_EQ(find(updated, u"选中", u"姓名"), bytesOf(u"王子涵 王子轩"));
        EXPECT_EQ(find(updated, u"五行", u"属火"), std::nullopt);
        // Written twice, the second write replaces the first whole.
        const std::string again = profile::withValue(updated, bytesOf(u"五行"), bytesOf(key), "x");
        EXPECT_EQ(profile::findValue(again, bytesOf(u"五行"), bytesOf(key)), "x");
        EXPECT_EQ(find(again, u"选中", u"姓名"), bytesOf(u"王子涵 王子轩"));
    }
}

const RoundTripCase roundTripCases[] = {
    { "Empty", "" },
    { "Plain", bytesOf(u"鑫铭锦") },
    { "TrailBytes", bytesOf(u"琝瀅嶽珅") },
    { "Ends5C", bytesOf(u"王琝") },
    { "Ends5D", bytesOf(u"瀅") },
    { "SpacesAtBothEnds", "  a b  " },
    { "TrailingSpace", bytesOf(u"王子涵 ") },
    { "Tabs", "\ta\t" },
    { "DoubleQuoted", "\"q\"" },
    { "SingleQuoted", "'q'" },
    { "LoneQuote", "\"" },
    { "QuoteInside", "a\"b" },
    { "CrLf", bytesOf(u"金\r\n木") },
    { "OnlyCrLf", "\r\n" },
    { "LeadingAndTrailingBreaks", "\r\n a \r\n" },
    { "LoneLfAndCr", "a\nb\rc\r\r\n" },
    { "SectionLikeLine", bytesOf(u"x\r\n[五行]\r\n属金=X") },
    { "SectionLikeValue", "[x]" },
    { "KeyLikeValue", "a=b" },
    { "CommentLikeValue", ";c" },
    { "ContinuationLikeLines", "\r\n;~wx\r\n;~u" },
    { "BlankLines", "\r\n\r\n\r\n" },
    { "NulByte", std::string("a\0b", 3) },
};

INSTANTIATE_TEST_SUITE_P(Values, ProfileRoundTripTest, testing::ValuesIn(roundTripCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Where a write puts its key and how it writes the value, byte for byte.
struct WriteCase {
    const char *name;
    std::string file;
    std::string section;
    std::string key;
    std::string value;
    std::string written;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileWriteTest : public testing::TestWithParam<WriteCase> { };

TEST_P(ProfileWriteTest, WritesAsExpected)
{
    const WriteCase &c = GetParam();
    EXPECT_EQ(profile::withValue(c.file, c.section, c.key, c.value), c.written);
}

const WriteCase writeCases[] = {
    { "NewKeyGoesToTheEndOfItsSection", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3",
      "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n" },
    { "NewSectionInAnEmptyFile", "", "a", "k", "v", "[a]\r\nk=v\r\n" },
    { "NewSectionGoesToTheEndOfTheFile", "[b]\ny=2", "a", "k", "v", "[b]\ny=2\r\n[a]\r\nk=v\r\n" },
    { "KeepsCommentsUnknownLinesAndKeyCase", "; note\r\n[A]\r\nKey = old\r\nnot a key\r\n", "a",
      "key", "new", "; note\r\n[A]\r\nKey =new\r\nnot a key\r\n" },
    // Quotes only where the read would otherwise change the value.
    { "LeadingBlankIsQuoted", "", "s", "k", " a", "[s]\r\nk=\" a\"\r\n" },
    { "OuterQuotesAreQuoted", "", "s", "k", "'q'", "[s]\r\nk=\"'q'\"\r\n" },
    { "InnerQuoteIsNot", "", "s", "k", "a\"b", "[s]\r\nk=a\"b\r\n" },
    { "LineBreakGoesToAContinuation", "", "s", "k", "a\r\nb", "[s]\r\nk=a\r\n;~wb\r\n" },
};

INSTANTIATE_TEST_SUITE_P(Writes, ProfileWriteTest, testing::ValuesIn(writeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProfileTextTest, ListsKeysAsTheReaderNamesThem)
{
    const std::string file =
        "k0=outside\r\n[ A ]\r\n k1 = 1\r\n;k2=comment\r\nk3=x\r\n;~wmore\r\n"
        "no key\r\n[\xAC\x5C\x9E\x5D\r\nk4=in A\r\n[B]\r\nK1=2\r\n[a]\r\nk1=3\r\n";
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto &name : profile::listKeys(file))
        listed.emplace_back(name.section, name.key);
    const std::vector<std::pair<std::string, std::string>> expected = {
        { "A", "k1" }, { "A", "k3" }, { "A", "k4" }, { "B", "K1" }, { "a", "k1" }
    };
    EXPECT_EQ(listed, expected);
}

} // namespace
