// SPDX-License-Identifier: MIT
#include "CombineReference.h"

#include "core/Blank.h"
#include "core/CodePage936.h"
#include "core/DoubleByteChars.h"
#include "core/DoubleByteScan.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace reference {
namespace {

std::string combineCaption(int count)
{
    static const std::string prefix = gbk::fromUtf16(u"组合结果(").bytes();
    return prefix + std::to_string(count) + ')';
}

} // namespace

CombineResult CombineNames(const CombineRequest &request)
{
    CombineResult result;
    result.count = CountDoubleByteChars(request.list);
    result.caption = combineCaption(result.count);
    if (result.count == 0)
        return result;

    // Every name has the same bytes but for its candidate: lay the text out as copies of
    // one name and its separator (doubling, so it goes at the speed of a copy), then put
    // each candidate into its slot.
    const std::size_t separatorSize = request.spaces > 0 ? std::size_t(request.spaces) : 0;
    const bool fixedFirst = request.position == 0;
    const std::string name = request.surname + (fixedFirst ? request.fixed : std::string()) + "??"
        + (fixedFirst ? std::string() : request.fixed);
    const std::size_t candidateAt =
        request.surname.size() + (fixedFirst ? request.fixed.size() : 0);
    const std::size_t stride = name.size() + separatorSize;
    const std::size_t total = std::size_t(result.count) * stride - separatorSize;

    result.text.resize(total);
    char *const out = result.text.data();
    std::memcpy(out, name.data(), name.size());
    std::memset(out + name.size(), ' ', std::min(separatorSize, total - name.size()));
    for (std::size_t filled = std::min(stride, total); filled < total;) {
        const std::size_t length = std::min(filled, total - filled);
        std::memcpy(out + filled, out, length);
        filled += length;
    }

    const std::string_view list = request.list;
    char *slot = out + candidateAt;
    gbk::forEachDoubleByteChar(list, [&slot, list, stride](std::size_t pos) {
        std::memcpy(slot, list.data() + pos, 2);
        slot += stride;
    });
    return result;
}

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
    NameWriter(const std::string &surname, int spaces)
        : m_surname(surname)
        , m_separator(std::size_t(std::max(spaces, 0)), ' ')
    {
    }

    void add(Character a, Character b)
    {
        if (m_count > 0)
            m_text += m_separator;
        m_text += m_surname;
        m_text += a;
        m_text += b;
        ++m_count;
    }
    void reserve(std::size_t names)
    {
        m_text.reserve(names * (m_surname.size() + 4 + m_separator.size()));
    }
    CombineResult result() && { return { m_count, std::move(m_text), combineCaption(m_count) }; }

private:
    const std::string &m_surname;
    const std::string m_separator;
    std::string m_text;
    int m_count = 0;
};

} // namespace

CombineResult CombinePairs(const PairRequest &request)
{
    const std::vector<Character> first = charactersOnce(request.first);
    const std::vector<Character> second = request.second ? charactersOnce(*request.second) : first;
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

} // namespace reference
