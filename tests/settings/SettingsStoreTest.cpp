// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/SettingsTable.h"
#include "support/GbkLiteral.h"
#include "support/TempSettingsFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A text setting reads only as text and a number only as a number.
template<typename Key>
concept ReadsAsText = requires(const SettingsStore &store, const Key &key)
{
    store.ReadString(key);
};
template<typename Key>
concept ReadsAsNumber = requires(const SettingsStore &store, const Key &key)
{
    store.ReadInteger(key);
};
static_assert(ReadsAsText<settings::TextSetting> && !ReadsAsText<settings::NumberSetting>);
static_assert(ReadsAsNumber<settings::NumberSetting> && !ReadsAsNumber<settings::TextSetting>);

TEST(SettingsStoreTest, MissingFileGivesDefaults)
{
    TempSettingsFile file;
    const SettingsStore store(file.path());
    EXPECT_EQ(store.ReadString(settings::Setting::MetalList), gbkOf(u"无"));
    EXPECT_EQ(store.ReadString(settings::Setting::Surname), GbkText());
    EXPECT_EQ(store.ReadInteger(settings::Setting::Spaces), 2);
    EXPECT_EQ(store.ReadInteger(settings::Setting::HighestLevel), 0);
    EXPECT_FALSE(file.exists());
}

TEST(SettingsStoreTest, EmptyValueIsNotTheDefault)
{
    TempSettingsFile file;
    SettingsStore store(file.path());
    store.WriteString(settings::Setting::MetalList, GbkText());
    EXPECT_EQ(store.ReadString(settings::Setting::MetalList), GbkText());
}

TEST(SettingsStoreTest, SettingsOfBothKindsWriteTogether)
{
    using settings::Setting;
    TempSettingsFile file;
    SettingsStore store(file.path());
    EXPECT_FALSE(store.holds({ { Setting::Surname, GbkText() }, { Setting::Spaces, 3 } }));
    store.writeStrings({ { Setting::Surname, GbkText("Li") }, { Setting::Spaces, 3 } });
    EXPECT_EQ(store.ReadString(Setting::Surname), GbkText("Li"));
    EXPECT_EQ(store.ReadInteger(Setting::Spaces), 3);
    EXPECT_TRUE(store.holds({ { Setting::Surname, GbkText("Li") }, { Setting::Spaces, 3 } }));
    EXPECT_FALSE(store.holds({ { Setting::Surname, GbkText("Li") }, { Setting::Spaces, 2 } }));
}

// The older Windows program read at most 2047 bytes; a longer list comes back whole here.
TEST(SettingsStoreTest, LongValueReadsWhole)
{
    TempSettingsFile file;
    SettingsStore store(file.path());
    std::string value;
    while (value.size() < 3000)
        value += bytesOf(u"金木水火土");
    store.WriteString("s", "k", value);
    EXPECT_EQ(store.ReadString("s", "k", ""), value);
}

TEST(SettingsStoreTest, DefaultLosesItsTrailingSpaces)
{
    const struct {
        std::string given;
        std::string read;
    } cases[] = {
        { "default  ", "default" },
        { "  lead", "  lead" },
        { "a b ", "a b" },
        { "   ", "" },
        { "tab\t", "tab\t" },
        { bytesOf(u"无 "), bytesOf(u"无") },
        { bytesOf(u"金木 \t "), bytesOf(u"金木 \t") },
        { "", "" },
    };
    TempSettingsFile file;
    file.writeLines({ u"[s]", u"k=\"stored \"" });
    const SettingsStore store(file.path());
    for (const auto &c : cases) {
        EXPECT_EQ(store.ReadString("s", "missing", c.given), c.read) << c.given;
        EXPECT_EQ(store.ReadString("s", "k", c.given), "stored ") << "a stored value keeps them";
    }
}

TEST(SettingsStoreTest, IntegersAsStored)
{
    TempSettingsFile file;
    file.writeLines({ u"[查询]", u"空格=abc", u"a=0x10", u"b=500", u"c=-3" });
    const SettingsStore store(file.path());
    const std::string section = bytesOf(u"查询");
    EXPECT_EQ(store.ReadInteger(section, bytesOf(u"空格"), 2), 2);
    EXPECT_EQ(store.ReadInteger(section, "a", 2), 16);
    EXPECT_EQ(store.ReadInteger(section, "b", 2), 500);
    EXPECT_EQ(store.ReadInteger(section, "c", 2), -3);
    SettingsStore writer(file.path());
    writer.WriteInteger(section, "d", -42);
    EXPECT_EQ(store.ReadInteger(section, "d", 2), -42);
}

// Several keys at once, among them a new key, a new section, a value of several lines and a
// key given twice, leave the file the separate writes would, in the order given.
TEST(SettingsStoreTest, SeveralKeysWriteAsSeparateWritesWould)
{
    const std::string starting = bytesOf(u"; 起名\r\n[查询]\r\n姓氏=王\r\n[五行]\r\n属金=鑫\r\n");
    const std::string query = bytesOf(u"查询"), surnameKey = bytesOf(u"姓氏"),
                      spacesKey = bytesOf(u"空格");
    const std::string elements = bytesOf(u"五行"), metalKey = bytesOf(u"属金");
    const std::string surname = bytesOf(u"欧阳"), lines = bytesOf(u"金\r\n木");
    const SettingsStore::KeyValue values[] = {
        { query, surnameKey, surname }, { query, spacesKey, "2" }, { "new", "k", lines },
        { elements, metalKey, "" },     { "new", "k", " last " },
    };
    TempSettingsFile separate;
    separate.write(starting);
    for (const SettingsStore::KeyValue &value : values)
        SettingsStore(separate.path()).WriteString(value.section, value.key, value.value);
    TempSettingsFile together;
    together.write(starting);

    SettingsStore(together.path()).writeStrings(values);

    EXPECT_EQ(together.read(), separate.read());
    EXPECT_EQ(SettingsStore(together.path()).ReadString("new", "k", ""), " last ");
}

TEST(SettingsStoreTest, BinaryFileReadsWithoutFailing)
{
    TempSettingsFile file;
    std::string bytes;
    for (int i = 0; i < 1 << 20; ++i)
        bytes += char((i * 131) ^ (i >> 7));
    file.write(bytes);
    SettingsStore store(file.path());
    EXPECT_EQ(store.ReadString("s", "k", "d"), "d");
    store.WriteString("s", "k", "v");
    EXPECT_EQ(store.ReadString("s", "k", "d"), "v");
    EXPECT_EQ(file.read().substr(0, bytes.size()), bytes);
}

TEST(SettingsFilePathTest, BesideTheExecutable)
{
    int argc = 1;
    char name[] = "elsewhere";
    char *argv[] = { name, nullptr };
    const QCoreApplication application(argc, argv);
    const QFileInfo path(SettingsFilePath());
    EXPECT_EQ(path.fileName(), QStringLiteral("myini.ini"));
    EXPECT_TRUE(QFileInfo::exists(path.absolutePath() + QStringLiteral("/" SETTINGS_TESTS_FILE)));
}

} // namespace
