// SPDX-License-Identifier: MIT
#include "settings/SettingGroups.h"

#include "support/GbkLiteral.h"
#include "support/TempSettingsFile.h"

#include <gtest/gtest.h>

namespace {

using namespace settings;

// Every field, set apart from its default, comes back from the file: a field left out of
// its group's table reads as its default and fails.
template<typename Group> void expectRoundTrip(const Group &sample)
{
    const TempSettingsFile file;
    const SettingsFile where(file.path());
    EXPECT_FALSE(readGroup<Group>(where.open()) == sample);
    Settings opened = where.open();
    ASSERT_FALSE(failureOf(writeGroup(opened, sample)));
    EXPECT_EQ(readGroup<Group>(opened), sample);
    EXPECT_EQ(readGroup<Group>(where.open()), sample);
}

TEST(SettingGroupsTest, TheBirthComesBackWhole)
{
    expectRoundTrip(KeptBirth { .time = GbkText("2024-03-05 07:30"),
                                .lateZi = gbkOf(u"当日"),
                                .longitude = GbkText("116.40") });
}

TEST(SettingGroupsTest, ThePairOptionsComeBackWhole)
{
    expectRoundTrip(PairOptions { .bothOrders = 1, .doubled = 1 });
}

TEST(SettingGroupsTest, AGroupReadsOneValuePerField)
{
    const TempSettingsFile file;
    file.writeLines({ u"[八字]", u"出生时间=2024-03-05", u"[两字组合]", u"叠字=1" });
    const Settings opened = SettingsFile(file.path()).open();
    EXPECT_EQ(readGroup<KeptBirth>(opened),
              (KeptBirth { .time = GbkText("2024-03-05"),
                           .lateZi = gbkOf(u"次日"),
                           .longitude = GbkText() }));
    EXPECT_EQ(readGroup<PairOptions>(opened), (PairOptions { .bothOrders = 0, .doubled = 1 }));
}

} // namespace
