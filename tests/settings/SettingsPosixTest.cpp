// SPDX-License-Identifier: MIT
// What the settings file keeps on Linux: permission bits, and paths with "/".
#include "settings/SettingsStore.h"
#include "support/TempSettingsFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(SettingsStoreTest, WritesCrLfAndKeepsPermissions)
{
    TempSettingsFile file;
    file.write("[s]\nk=v\n");
    QFile::setPermissions(
        file.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    SettingsStore store(file.path());
    store.WriteString("s", "n", "w");
    EXPECT_EQ(file.read(), "[s]\nk=v\nn=w\r\n");
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFileInfo(file.path()).permissions() & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

TEST(SettingsStoreTest, ErrorMessageNamesTheFile)
{
    EXPECT_STREQ(RefusedWrite(QStringLiteral("/x/myini.ini")).what(),
                 "Unable to write to /x/myini.ini");
}

} // namespace
