// SPDX-License-Identifier: MIT
#include "core/CombinePairs.h"

#include "core/Blank.h"
#include "core/CodePage936.h"
#include "core/DoubleByteScan.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Character = std::string_view; // two bytes of code page 936

std::vector<Character> charactersOnce(std::string_view list)
{
    std::vector<Character> characters;
    gbk::forEachDoubleByteChar(list, [&](std::size_t pos) {
        const Character character = list.substr(pos, 2);
        const std::u16string unicode = gbk::decode(character);
        if (unicode.size() == 1 && isBlank(unicode.front()))
            return;
        if (std::find(characters.begin(), characters.end(), character) == characters.end())
            characters.push_back(character);
    });
    return characters;
}

class NameWriter {
public:
    NameWriter(const GbkText &surname, int spaces)
        : m_surname(surname)
        , m_separator(std::size_t(std::max(spaces, 0)), ' ')
    {
    }

    void add(Character a, Character b)
    {
        if (m_count > 0)
            m_text.appendBytes(m_separator);
        m_text += m_surname;
        m_text.appendBytes(a);
        m_text.appendBytes(b);
        ++m_count;
    }
    void reserve(std::size_t names)
    {
        m_text.reserve(names * (m_surname.size() + 4 + m_separator.size()));
    }
    CombineResult result() && { return { m_count, std::move(m_text), combineCaption(m_count) }; }

private:
    const GbkText &m_surname;
    const std::string m_separator;
    GbkText m_text;
    int m_count = 0;
};

} // namespace

CombineResult CombinePairs(const PairRequest &request)
{
    const std::vector<Character> first = charactersOnce(request.first.view());
    const std::vector<Character> second =
        request.second ? charactersOnce(request.second->view()) : first;
    const bool oneList = !request.second;
    NameWriter names(request.surname, request.spaces);
    names.reserve(first.size() * second.size() * (request.bothOrders || oneList ? 2 : 1));
    for (const Character a : first)
        for (const Character b : second)
            if (a != b)
                names.add(a, b);
    if (request.bothOrders && !oneList)
        for (const Character b : second)
            for (const Character a : first)
                if (a != b)
                    names.add(b, a);
    if (request.doubled) {
        // A character of both lists, or of the one list, named twice over.
        for (const Character a : first)
            if (oneList || std::find(second.begin(), second.end(), a) != second.end())
                names.add(a, a);
    }
    return std::move(names).result();
}
