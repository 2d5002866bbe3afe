// SPDX-License-Identifier: MIT
// How many names made from the starting lists warn of an unwelcome sound, and which words
// warn most, to keep ordinary names quiet. The names: each of the ten commonest surnames
// (王 李 张 刘 陈 杨 黄 赵 吴 周, by the household registers' count of 2019) followed by every
// ordered pair of two given characters, a character doubled too, once over the characters
// each list opens with (data/element-preferred.tsv) and once over all the characters of
// the lists (data/myini.ini). Build with -DVELQUOR_BENCH=ON, then run bench/HomophoneShare.
#include "chardata/NameAnalysis.h"
#include "chardata/Utf8.h"
#include "core/CodePage936.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::u32string_view surnames = U"王李张刘陈杨黄赵吴周";
constexpr std::size_t wordsShown = 40;

std::string readFile(const std::string &name)
{
    std::ifstream file(std::string(VELQUOR_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        result += code;
        i += length;
    }
    return result;
}

void addOnce(std::u32string &characters, std::u32string_view more)
{
    for (const char32_t c : more) {
        if (c >= 0x3400 && characters.find(c) == std::u32string::npos)
            characters += c;
    }
}

// The value of each 属 line of the settings file, in code page 936.
std::u32string listCharacters()
{
    std::u32string characters;
    std::istringstream lines(readFile("myini.ini"));
    for (std::string line; std::getline(lines, line);) {
        const std::u16string text = gbk::decode(line);
        if (text.rfind(u"属", 0) == 0 && text.find(u'=') != std::u16string::npos)
            addOnce(characters, std::u32string(text.begin() + text.find(u'=') + 1, text.end()));
    }
    return characters;
}

std::u32string preferredCharacters()
{
    std::u32string characters;
    std::istringstream lines(readFile("element-preferred.tsv"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos)
            addOnce(characters, decodeUtf8(line.substr(line.find('\t') + 1)));
    }
    return characters;
}

void report(const char *label, std::u32string_view characters)
{
    std::size_t names = 0;
    std::size_t warned = 0;
    std::map<std::string, std::pair<std::size_t, std::string>> byWord; // count, an example
    for (const char32_t surname : surnames) {
        for (const char32_t first : characters) {
            for (const char32_t second : characters) {
                const std::u32string name { surname, first, second };
                const auto analysis = chardata::analyzeName(name, 1);
                ++names;
                if (!analysis.hasHomophoneWarning())
                    continue;
                ++warned;
                for (const auto &warning : analysis.homophoneWarnings) {
                    // "谐音：饭桶（同音）" and （近音） count as one word.
                    auto &[count, example] =
                        byWord[warning.text.substr(0, warning.text.find("（"))];
                    if (count++ == 0) {
                        for (const char32_t c : name)
                            example += chardata::utf8(c);
                    }
                }
            }
        }
    }
    std::printf("%s: %zu characters, %zu names, %zu warn (%.2f %%)\n", label, characters.size(),
                names, warned, 100.0 * double(warned) / double(names));
    std::vector<std::pair<std::string, std::pair<std::size_t, std::string>>> words(byWord.begin(),
                                                                                   byWord.end());
    std::sort(words.begin(), words.end(),
              [](const auto &a, const auto &b) { return a.second.first > b.second.first; });
    words.resize(std::min(words.size(), wordsShown));
    for (const auto &[word, seen] : words)
        std::printf("  %6zu  %s  %s\n", seen.first, word.c_str(), seen.second.c_str());
}

} // namespace

int main()
{
    report("preferred characters", preferredCharacters());
    report("all characters of the lists", listCharacters());
    return 0;
}
