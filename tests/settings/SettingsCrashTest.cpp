// SPDX-License-Identifier: MIT
// A writer killed at random moments never leaves a torn file: after each kill the file
// reads, every key it was writing holds its starting value or one it wrote, every other
// byte of the file is as it was, and keys written together are all written or none.
#include "DriverProcess.h"
#include "settings/ProfileText.h"
#include "settings/SettingsStore.h"
#include "settings/helper/DriverPlans.h"
#include "support/TempSettingsFile.h"

#include <QDir>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

constexpr int kills = 200;

// As a person might keep it: a comment, a line that is no key, a commented-out key, a
// blank line, a section the program does not know. The last churned key is missing.
const std::string startingFile = bytesOf(u"; 起名设置\r\n"
                                         u"[查询]\r\n姓氏=王\r\n这行不是键\r\n"
                                         u"[五行]\r\n属金=鑫铭锦\r\n属木=林森\r\n"
                                         u";属火=炎\r\n\r\n"
                                         u"[选中]\r\n姓名=王子涵 王子轩\r\n"
                                         u"[其他]\r\nx = 1 \r\n");

using Values = std::vector<std::optional<std::string>>;

Values churnedValues(std::string_view file)
{
    Values values;
    for (const settings::Place &key : driver::churnKeys())
        values.push_back(profile::findValue(file, key.section, key.name));
    return values;
}

// The one file the churn can leave behind with these values: written keys stay in their
// place and the missing key, once written, at the end of its section.
std::string fileWith(const Values &values)
{
    std::string file = startingFile;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const settings::Place key = driver::churnKeys()[k];
        if (values[k])
            file = profile::withValue(file, key.section, key.name, *values[k]);
    }
    return file;
}

bool couldHold(std::size_t key, const std::optional<std::string> &value, const Values &starting)
{
    const auto &written = driver::churnValues();
    return value == starting[key]
        || (value && std::find(written.begin(), written.end(), *value) != written.end());
}

TEST(SettingsCrashTest, KilledWriterLeavesTheOldOrTheNewFile)
{
    TempSettingsFile file;
    file.write(startingFile);
    const Values starting = churnedValues(startingFile);
    ASSERT_EQ(fileWith(starting), startingFile);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::uniform_int_distribution<int> firstWrite(0, 1000);
    int changed = 0;
    std::string previous = startingFile;
    for (int kill = 0; kill < kills; ++kill) {
        DriverProcess writer(file.path(),
                             { QStringLiteral("churn"), QString::number(firstWrite(random)) });
        ASSERT_EQ(writer.readLine(), "ready") << "kill " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        writer.kill();

        const std::string bytes = file.read();
        const Values values = churnedValues(bytes);
        for (std::size_t k = 0; k < values.size(); ++k)
            ASSERT_TRUE(couldHold(k, values[k], starting)) << "kill " << kill << ", key " << k;
        ASSERT_EQ(bytes, fileWith(values)) << "kill " << kill;
        // The store itself reads the file, whatever state the kill left the lock in.
        const SettingsStore store(file.path());
        const settings::Place pickList = settings::placeOf(settings::Setting::PickList);
        ASSERT_EQ(store.ReadString(pickList.section, pickList.name, "-"), values[2].value_or("-"));
        changed += bytes != previous;
        previous = bytes;
    }
    // Most kills must come after the writer changed the file, or nothing was tested.
    EXPECT_GT(changed, kills * 3 / 4);

    // A kill may leave the lock file and the temporary file of a write behind, nothing else.
    const QStringList left = QDir(file.dirPath()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        EXPECT_TRUE(name.startsWith(QStringLiteral("myini.ini"))) << name.toStdString();
    std::cout << "[   INFO   ] " << kills << " kills, the file changed before " << changed
              << "; files left in the folder: " << left.size() << std::endl;
}

} // namespace

namespace driver {

void PrintTo(const Query &query, std::ostream *os)
{
    *os << query.surname << ' ' << query.fixed << ' ' << query.spaces;
}

} // namespace driver

namespace {

TEST(SettingsCrashTest, KilledQueryWriteLeavesTheWholeQuery)
{
    constexpr int queryKills = 100;
    TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"空格=1" });
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    const auto value = [](const std::string &bytes, const settings::Location &setting) {
        const settings::Place key = settings::placeOf(setting);
        return profile::findValue(bytes, key.section, key.name).value_or("-");
    };
    for (int kill = 0; kill < queryKills; ++kill) {
        DriverProcess writer(file.path(),
                             { QStringLiteral("query"), QString::number(kill * 100000) });
        ASSERT_EQ(writer.readLine(), "ready") << "kill " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        writer.kill();

        const std::string bytes = file.read();
        const driver::Query query { value(bytes, settings::Setting::Surname),
                                    value(bytes, settings::Setting::FixedCharacter),
                                    value(bytes, settings::Setting::Spaces) };
        std::size_t written = 0;
        std::from_chars(query.spaces.data(), query.spaces.data() + query.spaces.size(), written);
        ASSERT_EQ(query, driver::queryWrite(written)) << "kill " << kill;
    }
}

} // namespace
