// SPDX-License-Identifier: MIT
#include "core/CodePage936.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <QFile>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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
    EXPECT_EQ(gbk::fromUtf16(text), bytes);
    for (std::size_t pos = bytes.find('\n'); pos != std::string::npos;
         pos = bytes.find('\n', pos + 1))
        EXPECT_EQ(bytes[pos - 1], '\r') << "a line end without CR at " << pos;
}

TEST(StartingSettings, EveryListReadsThroughTheStoreWithoutBlanksOrLeftOutCharacters)
{
    const SettingsStore store(QString::fromUtf8(startingFile));
    const std::u16string leftOut = leftOutCharacters();
    ASSERT_GT(leftOut.size(), 100u);
    for (int element = 0; element < settings::elementCount; ++element) {
        const settings::Setting setting = settings::elementList(element);
        const GbkText list = store.ReadString(setting);
        EXPECT_NE(list, settings::entry(setting).defaultText) << "element " << element;
        const std::u16string text = gbk::decode(list);
        EXPECT_GE(text.size(), 150u) << "element " << element;
        EXPECT_LE(text.size(), 400u) << "element " << element;
        for (const char16_t character : text) {
            EXPECT_GE(character, 0x4E00) << "element " << element << " holds a blank or symbol";
            EXPECT_EQ(leftOut.find(character), std::u16string::npos)
                << "element " << element << " holds a left-out character";
        }
    }
}

} // namespace
