// SPDX-License-Identifier: MIT
// Two running copies writing the same file lose nothing, and a lock left by a killed
// writer does not stop the next one.
#include "DriverProcess.h"
#include "settings/ProfileText.h"
#include "settings/SettingsStore.h"
#include "settings/helper/DriverPlans.h"
#include "support/TempSettingsFile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

TEST(SettingsConcurrencyTest, TwoCopiesKeepEveryWrite)
{
    constexpr int writes = 500;
    TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫铭锦", u"[选中]", u"姓名=王子涵 王子轩" });
    const std::string writesText = std::to_string(writes);
    DriverProcess first(
        file.path(),
        { QStringLiteral("count"), QStringLiteral("a"), QString::fromStdString(writesText) });
    DriverProcess second(
        file.path(),
        { QStringLiteral("count"), QStringLiteral("b"), QString::fromStdString(writesText) });
    ASSERT_TRUE(first.succeeds());
    ASSERT_TRUE(second.succeeds());

    const std::string bytes = file.read();
    const settings::Place metal = settings::placeOf(settings::elementList(Element::Metal));
    int kept = 0;
    for (const std::string tag : { "a", "b" }) {
        for (int i = writes - driver::countKeys; i < writes; ++i) {
            const auto value = profile::findValue(bytes, metal.section, driver::countKey(tag, i));
            EXPECT_EQ(value, driver::countValue(tag, i));
            kept += value == driver::countValue(tag, i);
        }
    }
    EXPECT_EQ(profile::findValue(bytes, metal.section, metal.name), bytesOf(u"鑫铭锦"));
    const settings::Place pickList = settings::placeOf(settings::Setting::PickList);
    EXPECT_EQ(profile::findValue(bytes, pickList.section, pickList.name),
              bytesOf(u"王子涵 王子轩"));
    EXPECT_EQ(profile::listKeys(bytes).size(), std::size_t(2 + 2 * driver::countKeys));
    std::cout << "[   INFO   ] " << 2 * writes << " writes by two copies, " << kept << " of "
              << 2 * driver::countKeys << " keys hold their last value" << std::endl;
}

// The locks a killed writer can leave: one naming it, and an empty one (killed after it made
// the lock file and before it wrote its process id into it), which names no owner, just left
// or left by an earlier run.
struct StaleLock {
    const char *name;
    void (*leave)(const TempSettingsFile &file);
};

void PrintTo(const StaleLock &lock, std::ostream *os)
{
    *os << lock.name;
}

const StaleLock staleLocks[] = {
    { "KilledWritersLock",
      [](const TempSettingsFile &file) {
          DriverProcess writer(file.path(), { QStringLiteral("hold-lock") });
          ASSERT_EQ(writer.readLine(), "ready");
          writer.kill();
      } },
    { "EmptyLock",
      [](const TempSettingsFile &file) {
          QFile lock(file.path() + QStringLiteral(".lock"));
          ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
      } },
    { "EmptyLockOfAnEarlierRun",
      [](const TempSettingsFile &file) {
          QFile lock(file.path() + QStringLiteral(".lock"));
          ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
          ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                       QFileDevice::FileModificationTime));
      } },
};

class StaleLockTest : public testing::TestWithParam<StaleLock> { };

TEST_P(StaleLockTest, DoesNotBlockTheNextWrite)
{
    TempSettingsFile file;
    const QString lockPath = file.path() + QStringLiteral(".lock");
    GetParam().leave(file);
    ASSERT_TRUE(QFile::exists(lockPath));

    // A lock that still counted would hold the write for the whole timeout, then make it throw.
    QElapsedTimer waited;
    waited.start();
    SettingsStore store(file.path());
    store.WriteString("s", "k", "v");
    EXPECT_LT(waited.elapsed(), SettingsStore::lockTimeoutMs);
    EXPECT_EQ(store.ReadString("s", "k", ""), "v");
    EXPECT_FALSE(QFile::exists(lockPath));
}

INSTANTIATE_TEST_SUITE_P(Locks, StaleLockTest, testing::ValuesIn(staleLocks),
                         [](const auto &info) { return std::string(info.param.name); });

// Stale locks are taken away after a short while; one whose writer still runs never is,
// however long that writer takes: the write gives up with the file as it was.
TEST(SettingsConcurrencyTest, LockOfARunningWriterHolds)
{
    TempSettingsFile file;
    file.write("[s]\r\nk=old\r\n");
    DriverProcess writer(file.path(), { QStringLiteral("hold-lock") });
    ASSERT_EQ(writer.readLine(), "ready");

    SettingsStore store(file.path());
    EXPECT_THROW(store.WriteString("s", "k", "new"), RefusedWrite);
    EXPECT_EQ(file.read(), "[s]\r\nk=old\r\n");
    EXPECT_TRUE(QFile::exists(file.path() + QStringLiteral(".lock")));
}

} // namespace
