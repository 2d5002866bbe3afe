// SPDX-License-Identifier: MIT
// Reading never fails: whatever lies where the settings file should be, a read gives the
// default or what the file holds, without a crash.
#include "DriverProcess.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"
#include "support/GbkLiteral.h"
#include "support/TempSettingsFile.h"

#include <QDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t tenMiB = 10 << 20;
const std::string fallback = "<default>";

// Bytes of every value, NUL included, in an order that repeats only after 64 KiB.
std::string binary(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 131) ^ (i >> 9));
    return bytes;
}

std::string withoutLineBreaks(std::string bytes)
{
    std::replace(bytes.begin(), bytes.end(), '\r', 'r');
    std::replace(bytes.begin(), bytes.end(), '\n', 'n');
    return bytes;
}

// 金木水火土 again and again, at least size bytes.
std::string elementCycle(std::size_t size)
{
    std::string bytes;
    while (bytes.size() < size)
        bytes += bytesOf(u"金木水火土");
    return bytes;
}

std::string manySections(std::size_t size)
{
    std::string bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "[s" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    return bytes;
}

struct HostileFile {
    const char *name;
    std::function<std::string()> bytes;
    std::string expected; // what [五行] 属金 reads
};

void PrintTo(const HostileFile &file, std::ostream *os)
{
    *os << file.name;
}

const HostileFile hostileFiles[] = {
    { "Empty", [] { return std::string(); }, fallback },
    { "ByteOrderMarkOnly", [] { return std::string("\xEF\xBB\xBF"); }, fallback },
    { "BinaryAroundTheKey",
      [] { return binary(1 << 16) + bytesOf(u"\r\n[五行]\r\n属金=金\r\n") + binary(1 << 16); },
      bytesOf(u"金") },
    { "TenMiBOfSectionsThenTheKey",
      [] { return manySections(tenMiB) + bytesOf(u"[五行]\r\n属金=金\r\n"); }, bytesOf(u"金") },
    { "TenMiBValue", [] { return bytesOf(u"[五行]\r\n属金=") + elementCycle(tenMiB); },
      elementCycle(tenMiB) },
    { "TenMiBWithoutLineBreaks", [] { return withoutLineBreaks(binary(tenMiB)); }, fallback },
};

class HostileFileTest : public testing::TestWithParam<HostileFile> { };

TEST_P(HostileFileTest, ReadsTheDefaultOrWhatItHolds)
{
    TempSettingsFile file;
    file.write(GetParam().bytes());
    const SettingsStore store(file.path());
    const settings::Place metal = settings::placeOf(settings::elementList(Element::Metal));
    EXPECT_EQ(store.ReadString(metal.section, metal.name, fallback), GetParam().expected);
    const settings::Place spaces = settings::placeOf(settings::Setting::Spaces);
    EXPECT_EQ(
        store.ReadInteger(spaces.section, spaces.name, settings::Setting::Spaces.defaultValue),
        settings::Setting::Spaces.defaultValue);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(hostileFiles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsReadTest, FolderInPlaceOfTheFileReadsTheDefault)
{
    TempSettingsFile file;
    ASSERT_TRUE(QDir().mkdir(file.path()));
    const settings::Place metal = settings::placeOf(settings::elementList(Element::Metal));
    EXPECT_EQ(SettingsStore(file.path()).ReadString(metal.section, metal.name, fallback), fallback);
}

// Root reads every file; the unprivileged driver cannot read this one.
TEST(SettingsReadTest, UnreadableFileReadsTheDefault)
{
    TempSettingsFile file;
    file.write(bytesOf(u"[五行]\r\n属金=金\r\n"));
    QFile::setPermissions(file.dirPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QFile::setPermissions(file.path(), QFileDevice::WriteOwner);
    DriverProcess reader(file.path(), { QStringLiteral("serve") },
                         DriverProcess::User::unprivileged);
    const settings::Place metal = settings::placeOf(settings::elementList(Element::Metal));
    EXPECT_EQ(reader.read(metal.section, metal.name, fallback), fallback);
}

} // namespace
