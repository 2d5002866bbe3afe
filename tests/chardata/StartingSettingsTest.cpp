// SPDX-License-Identifier: MIT
#include "core/CodePage936.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <QFile>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

std::string readFile(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The characters of data/element-left-out.tsv, from its lines "why<TAB>characters".
std::u16string leftOutCharacters()
{
    std::istringstream lines(readFile(VELQUOR_DATA_DIR "/element-left-out.tsv"));
    std::u16string result;
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string::npos)
            continue;
        result += QString::fromUtf8(line.substr(tab + 1)).toStdU16String();
    }
    return result;
}

const char *const startingFile = VELQUOR_DATA_DIR "/myini.ini";

TEST(StartingSettings, IsCodePage936WithCrLf)
{
    const std::string bytes = readFile(startingFile);
    ASSERT_FALSE(bytes.empty());
    const std::u16string text = gbk::decode(bytes);
    EXPECT_EQ(text.find(u'\uFFFD'), std::u16string::npos);
    EXPECT_EQ(gbk::fromUtf16(text).bytes(), bytes);
    for (std::size_t pos = bytes.find('\n'); pos != std::string::npos;
         pos = bytes.find('\n', pos + 1))
        EXPECT_EQ(bytes[pos - 1], '\r') << "a line end without CR at " << pos;
}

TEST(StartingSettings, EveryListReadsThroughTheStoreWithoutBlanksOrLeftOutCharacters)
{
    const SettingsStore store(QString::fromUtf8(startingFile));
    const std::u16string leftOut = leftOutCharacters();
    ASSERT_GT(leftOut.size(), 100u);
    for (const Element element : allElements) {
        const settings::TextSetting &setting = settings::elementList(element);
        const GbkText list = store.ReadString(setting);
        EXPECT_NE(list, gbk::fromUtf16(setting.defaultValue)) << elementName(element);
        const std::u16string text = gbk::decode(list.view());
        EXPECT_GE(text.size(), 100u) << elementName(element);
        EXPECT_LE(text.size(), 400u) << elementName(element);
        for (const char16_t character : text) {
            EXPECT_GE(character, 0x4E00) << elementName(element) << " holds a blank or symbol";
            EXPECT_EQ(leftOut.find(character), std::u16string::npos)
                << elementName(element) << " holds a left-out character";
        }
    }
}

// The lists in the order 金 木 水 火 土, read through the store.
std::vector<std::u16string> startingLists()
{
    const SettingsStore store(QString::fromUtf8(startingFile));
    std::vector<std::u16string> lists;
    for (const Element element : allElements)
        lists.push_back(gbk::decode(store.ReadString(settings::elementList(element)).view()));
    return lists;
}

TEST(StartingSettings, ElementComesFromTheTraditionalFormsRadical)
{
    struct Case {
        char16_t character;
        Element element;
    };
    // 荧 熒 火, 莹 瑩 玉, 灵 靈 雨, 畅 暢 日: not 艹 艹 火 田 as the simplified forms have it.
    const Case cases[] = {
        { u'荧', Element::Fire },  { u'莹', Element::Metal }, { u'灵', Element::Water },
        { u'畅', Element::Fire },  { u'铭', Element::Metal }, { u'林', Element::Wood },
        { u'涵', Element::Water }, { u'明', Element::Fire },  { u'山', Element::Earth },
    };
    const auto lists = startingLists();
    for (const Case &c : cases)
        for (const Element element : allElements)
            EXPECT_EQ(lists[std::size_t(element)].find(c.character) != std::u16string::npos,
                      element == c.element)
                << "U+" << std::hex << int(c.character) << " in " << elementName(element);
}

TEST(StartingSettings, EachListOpensWithItsPreferredCharacters)
{
    const std::u16string firsts[] = { u"铭锦钰", u"林森楠", u"涵浩泽", u"明阳晨", u"山岳峰" };
    const auto lists = startingLists();
    for (const Element element : allElements) {
        const std::u16string &first = firsts[std::size_t(element)];
        EXPECT_EQ(lists[std::size_t(element)].substr(0, first.size()), first)
            << elementName(element);
    }
}

} // namespace
