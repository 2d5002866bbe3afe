// SPDX-License-Identifier: MIT
// Writes the system refuses: each throws with the file's full path in the message, leaves
// the file as it was with the keys written before the fault, and the next write after the
// fault is gone works. The writes run as an unprivileged user, as root ignores permissions.
#include "DriverProcess.h"
#include "core/CodePage936.h"
#include "settings/ProfileText.h"
#include "settings/SettingsTable.h"
#include "support/GbkLiteral.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr auto ownerWrites = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr auto everyoneReads =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr auto everyoneEnters =
    everyoneReads | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll().toStdString();
}

void writeBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Files of kilobytes: on a difference, say where it starts rather than print both.
testing::AssertionResult sameBytes(const std::string &actual, const std::string &expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    const auto difference =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return testing::AssertionFailure()
        << actual.size() << " bytes instead of " << expected.size() << ", first difference at byte "
        << (difference.first - actual.begin());
}

// The folder of the settings file, owned by the driver's user like a home folder; on
// request a file system of its own, 64 KiB small, so that it can be filled.
class Folder {
public:
    explicit Folder(bool smallFileSystem)
        : m_path(m_parent.filePath(QStringLiteral("folder")))
    {
        QDir().mkdir(m_path);
        if (smallFileSystem)
            m_fileSystem = std::make_unique<SmallFileSystem>(m_path);
        QFile::setPermissions(m_parent.path(), everyoneEnters | QFileDevice::WriteOwner);
        QFile::setPermissions(m_path, everyoneEnters | QFileDevice::WriteOwner);
        giveToDriverUser(m_path);
    }

    bool mounted() const { return m_fileSystem && m_fileSystem->mounted(); }
    const QString &path() const { return m_path; }
    QString file() const { return m_path + QStringLiteral("/myini.ini"); }
    // The one page left free is what the lock file takes, so that the settings file itself
    // is what does not fit.
    void fill() const { m_fileSystem->fillAllButOnePage(); }
    void empty() const { QFile::remove(m_fileSystem->filler()); }

private:
    QTemporaryDir m_parent;
    QString m_path;
    std::unique_ptr<SmallFileSystem> m_fileSystem;
};

struct Fault {
    const char *name;
    bool smallFileSystem;
    void (*make)(const Folder &, DriverProcess &);
    void (*clear)(const Folder &, DriverProcess &);
};

void PrintTo(const Fault &fault, std::ostream *os)
{
    *os << fault.name;
}

const Fault faults[] = {
    { "ReadOnlyFile", false,
      [](const Folder &folder, DriverProcess &) {
          QFile::setPermissions(folder.file(), everyoneReads);
      },
      [](const Folder &folder, DriverProcess &) {
          QFile::setPermissions(folder.file(), ownerWrites);
      } },
    { "ReadOnlyFolder", false,
      [](const Folder &folder, DriverProcess &) {
          QFile::setPermissions(folder.path(), everyoneEnters);
      },
      [](const Folder &folder, DriverProcess &) {
          QFile::setPermissions(folder.path(), everyoneEnters | QFileDevice::WriteOwner);
      } },
    // A write must not replace what it could not read.
    { "UnreadableFile", false,
      [](const Folder &folder, DriverProcess &) {
          QFile::setPermissions(folder.file(), QFileDevice::WriteOwner);
      },
      [](const Folder &folder, DriverProcess &) {
          QFile::setPermissions(folder.file(), ownerWrites);
      } },
    { "FullDisk", true, [](const Folder &folder, DriverProcess &) { folder.fill(); },
      [](const Folder &folder, DriverProcess &) {
          folder.empty();
      } },
    // A file size limit (as a quota sets one) the new file is too large for.
    { "FileSizeLimit", false,
      [](const Folder &, DriverProcess &driver) { ASSERT_EQ(driver.request("limit 4096"), "ok"); },
      [](const Folder &, DriverProcess &driver) {
          ASSERT_EQ(driver.request("limit none"), "ok");
      } },
};

class RefusedWriteTest : public testing::TestWithParam<Fault> { };

TEST_P(RefusedWriteTest, ThrowsAndKeepsTheFile)
{
    const Fault &fault = GetParam();
    const Folder folder(fault.smallFileSystem);
    if (fault.smallFileSystem && !folder.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    writeBytes(folder.file(), bytesOf(u"; 起名设置\r\n[查询]\r\n姓氏=王\r\n指字=子\r\n"));
    QFile::setPermissions(folder.file(), ownerWrites);
    giveToDriverUser(folder.file());

    const settings::Place surname = settings::placeOf(settings::Setting::Surname);
    const settings::Place pickList = settings::placeOf(settings::Setting::PickList);
    const std::string ouyang = bytesOf(u"欧阳");
    // Large enough that the new file does not fit where only the lock file does.
    std::string names;
    while (names.size() < 10000)
        names += bytesOf(u"王子涵 ");
    DriverProcess driver(folder.file(), { QStringLiteral("serve") },
                         DriverProcess::User::unprivileged);
    ASSERT_EQ(driver.write(surname.section, surname.name, ouyang), "ok");
    const std::string before = readBytes(folder.file());

    fault.make(folder, driver);
    EXPECT_EQ(driver.write(pickList.section, pickList.name, names),
              "error Unable to write to " + folder.file().toStdString());
    EXPECT_TRUE(sameBytes(readBytes(folder.file()), before));
    EXPECT_EQ(profile::findValue(before, surname.section, surname.name), ouyang);
    // Neither the lock nor a half-written temporary file stays behind.
    QStringList expectedFiles = { QStringLiteral("myini.ini") };
    if (fault.smallFileSystem)
        expectedFiles.prepend(QStringLiteral("filler"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);

    fault.clear(folder, driver);
    ASSERT_EQ(driver.write(pickList.section, pickList.name, names), "ok");
    EXPECT_TRUE(sameBytes(readBytes(folder.file()),
                          profile::withValue(before, pickList.section, pickList.name, names)));
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWriteTest, testing::ValuesIn(faults),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
