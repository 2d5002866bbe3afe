// SPDX-License-Identifier: MIT
#include "chardata/NameText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using chardata::nameAt;
using chardata::splitNames;
using chardata::TextSpan;
using testing::ElementsAre;

namespace {

std::u16string_view spanText(std::u16string_view text, TextSpan span)
{
    return text.substr(span.start, span.length);
}

TEST(NameAt, FindsTheRunUnderTheIndex)
{
    const std::u16string_view text = u"王子涵  王子轩\r\n王子豪";
    EXPECT_EQ(spanText(text, *nameAt(text, 0, 3)), u"王子涵");
    EXPECT_EQ(spanText(text, *nameAt(text, 2, 3)), u"王子涵");
    EXPECT_EQ(spanText(text, *nameAt(text, 6, 3)), u"王子轩");
    EXPECT_EQ(spanText(text, *nameAt(text, 10, 3)), u"王子豪");
    EXPECT_FALSE(nameAt(text, 3, 3)); // a blank
    EXPECT_FALSE(nameAt(text, 8, 3)); // the line break
    EXPECT_FALSE(nameAt(text, text.size(), 3));
    EXPECT_FALSE(nameAt(u"", 0, 3));
}

TEST(NameAt, SplitsTouchingNamesByTheNameLength)
{
    const std::u16string_view text = u"欧阳子涵欧阳子轩欧阳子豪";
    // A compound surname and one fixed character: four characters a name.
    EXPECT_EQ(spanText(text, *nameAt(text, 0, 4)), u"欧阳子涵");
    EXPECT_EQ(spanText(text, *nameAt(text, 5, 4)), u"欧阳子轩");
    EXPECT_EQ(spanText(text, *nameAt(text, 11, 4)), u"欧阳子豪");
    // A run that is no multiple of the length was edited by hand: it is one name.
    EXPECT_EQ(spanText(text, *nameAt(text, 5, 5)), text);
    EXPECT_EQ(spanText(text, *nameAt(text, 5, 0)), text);
}

TEST(NameAt, IdeographicSpacesAndTabsSeparate)
{
    const std::u16string_view text = u"李白\u3000杜甫\t王维";
    EXPECT_EQ(spanText(text, *nameAt(text, 3, 2)), u"杜甫");
    EXPECT_EQ(spanText(text, *nameAt(text, 6, 2)), u"王维");
}

// Every space of Unicode separates names, as it is where the result box may wrap.
TEST(SplitNames, EverySpaceSeparates)
{
    for (const char16_t blank : { u'\u00A0', u'\u1680', u'\u2000', u'\u2003', u'\u200A', u'\u202F',
                                  u'\u205F', u'\u3000', u'\u2028', u'\u0085', u'\x01' }) {
        const std::u16string text = std::u16string(u"李白") + blank + u"杜甫";
        EXPECT_EQ(splitNames(text, 0).size(), 2u) << "U+" << std::hex << int(blank);
    }
    // Not blank: the zero-width joiners and marks name nothing apart.
    for (const char16_t joined : { u'\u200B', u'\u200D', u'\uFEFF' }) {
        const std::u16string text = std::u16string(u"李白") + joined + u"杜甫";
        EXPECT_EQ(splitNames(text, 0).size(), 1u) << "U+" << std::hex << int(joined);
    }
}

TEST(SplitNames, EveryNameInOrder)
{
    const std::u16string_view text = u"  王子涵 王子轩王子豪\r\n\r\n李白 ";
    std::vector<std::u16string_view> names;
    for (const auto span : splitNames(text, 3))
        names.push_back(spanText(text, span));
    EXPECT_THAT(names, ElementsAre(u"王子涵", u"王子轩", u"王子豪", u"李白"));
    EXPECT_TRUE(splitNames(u" \r\n ", 3).empty());
}

} // namespace
