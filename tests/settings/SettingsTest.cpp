// SPDX-License-Identifier: MIT
#include "settings/Settings.h"

#include "support/GbkLiteral.h"
#include "support/TempSettingsFile.h"

#include <gtest/gtest.h>

namespace {

using settings::Setting;

// One operation's object reads the file once: what it reads is the file as it was opened,
// with its own writes, and an object opened later sees the file as it is then.
TEST(SettingsTest, ReadsTheFileOnceWhenOpened)
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"空格=3" });
    const SettingsFile where(file.path());
    const Settings opened = where.open();
    file.writeLines({ u"[查询]", u"姓氏=李" });
    EXPECT_EQ(opened.text(Setting::Surname), gbkOf(u"王"));
    EXPECT_EQ(opened.number(Setting::Spaces), 3);
    EXPECT_EQ(where.open().text(Setting::Surname), gbkOf(u"李"));
    EXPECT_EQ(where.open().number(Setting::Spaces), 2);
}

TEST(SettingsTest, ReadsAsTheStoreReads)
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=", u"[查询]", u"空格=x" });
    const Settings opened = SettingsFile(file.path()).open();
    const SettingsStore store(file.path());
    for (const auto *setting : { &Setting::MetalList, &Setting::WoodList, &Setting::Surname })
        EXPECT_EQ(opened.text(*setting), store.ReadString(*setting));
    EXPECT_EQ(opened.number(Setting::Spaces), store.ReadInteger(Setting::Spaces));
    EXPECT_EQ(opened.number(Setting::Spaces), 2);
}

TEST(SettingsTest, WritesABatchThatItsOwnReadsAndTheFileSee)
{
    const TempSettingsFile file;
    Settings opened = SettingsFile(file.path()).open();
    ASSERT_FALSE(
        failureOf(opened.write({ { Setting::Surname, gbkOf(u"欧阳") }, { Setting::Spaces, 4 } })));
    EXPECT_EQ(opened.text(Setting::Surname), gbkOf(u"欧阳"));
    EXPECT_EQ(opened.number(Setting::Spaces), 4);
    EXPECT_TRUE(opened.holds({ { Setting::Spaces, 4 } }));
    EXPECT_FALSE(opened.holds({ { Setting::Spaces, 5 } }));
    const SettingsStore store(file.path());
    EXPECT_EQ(store.ReadString(Setting::Surname), gbkOf(u"欧阳"));
    EXPECT_EQ(store.ReadInteger(Setting::Spaces), 4);
}

} // namespace
