// SPDX-License-Identifier: MIT
// What the settings file does on Windows: the read-only attribute, paths with "\", a folder
// with a Chinese name and spaces, and files the Windows profile functions read and write.
#include "settings/SettingsStore.h"
#include "support/GbkLiteral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// A folder like the one a parent unpacks the program into, the settings file in it.
class ChineseFolder {
public:
    ChineseFolder()
        : m_path(QDir(m_root.path()).filePath(QStringLiteral("桌面/起名 新")))
    {
        QDir().mkpath(m_path);
    }
    QString file() const { return QDir(m_path).filePath(QStringLiteral("myini.ini")); }
    std::wstring nativeFile() const { return QDir::toNativeSeparators(file()).toStdWString(); }
    std::string bytes() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
    }
    void write(const std::string &bytes) const
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), qint64(bytes.size()));
    }

private:
    QTemporaryDir m_root;
    QString m_path;
};

// The profile functions read and write code page 936 only where it is the system's.
void requireChineseCodePage()
{
    ASSERT_EQ(GetACP(), 936u) << "the tests need a system code page of 936 (a Chinese locale)";
}

TEST(SettingsWindowsTest, WritesInAFolderWithAChineseNameAndNoLockLeft)
{
    const ChineseFolder folder;
    SettingsStore store(folder.file());
    store.WriteString(bytesOf(u"查询"), bytesOf(u"姓氏"), bytesOf(u"欧阳"));
    EXPECT_EQ(folder.bytes(), bytesOf(u"[查询]\r\n姓氏=欧阳\r\n"));
    EXPECT_EQ(store.ReadString(bytesOf(u"查询"), bytesOf(u"姓氏"), ""), bytesOf(u"欧阳"));
    EXPECT_FALSE(QFileInfo::exists(folder.file() + QStringLiteral(".lock")));
    EXPECT_EQ(QDir(QFileInfo(folder.file()).path()).entryList(QDir::Files),
              QStringList { QStringLiteral("myini.ini") });
}

TEST(SettingsWindowsTest, ReadOnlyFileIsRefusedWithItsWindowsPath)
{
    const ChineseFolder folder;
    const std::string before = "[s]\r\nk=v\r\n";
    folder.write(before);
    const std::wstring native = folder.nativeFile();
    ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
    SettingsStore store(folder.file());
    try {
        store.WriteString("s", "k", "w");
        ADD_FAILURE() << "the read-only file was written";
    } catch (const RefusedWrite &refused) {
        const QString said = QString::fromStdString(refused.what());
        EXPECT_EQ(said, QStringLiteral("Unable to write to ") + QString::fromStdWString(native));
        EXPECT_TRUE(said.contains(QStringLiteral("\\桌面\\起名 新\\myini.ini"))) << refused.what();
    }
    SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.bytes(), before);
    EXPECT_EQ(store.ReadString("s", "k", ""), "v");
}

TEST(SettingsWindowsTest, ErrorMessageNamesTheFileWithBackslashes)
{
    EXPECT_EQ(QString::fromStdString(
                  RefusedWrite(QStringLiteral("C:/Users/李/桌面/起名/myini.ini")).what()),
              QStringLiteral("Unable to write to C:\\Users\\李\\桌面\\起名\\myini.ini"));
}

// What the earlier Windows program wrote with WritePrivateProfileString reads here as it
// reads there, 瀅 and 琝 (second bytes "]" and "\") included, and the reverse.
TEST(SettingsWindowsTest, AgreesWithTheProfileFunctions)
{
    requireChineseCodePage();
    const ChineseFolder folder;
    const std::string path = gbkOf(QDir::toNativeSeparators(folder.file())).bytes();
    const std::string section = bytesOf(u"选中"), key = bytesOf(u"名字"),
                      names = bytesOf(u"李瀅 李琝 王]");
    ASSERT_TRUE(
        WritePrivateProfileStringA(section.c_str(), key.c_str(), names.c_str(), path.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "v", path.c_str()));
    EXPECT_EQ(SettingsStore(folder.file()).ReadString(section, key, ""), names);

    SettingsStore(folder.file()).WriteString("s", "k", bytesOf(u"琝瀅"));
    char read[64] = {};
    GetPrivateProfileStringA("s", "k", "", read, sizeof read, path.c_str());
    EXPECT_EQ(std::string(read), bytesOf(u"琝瀅"));
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", read, sizeof read, path.c_str());
    EXPECT_EQ(std::string(read), names);
}

} // namespace
