// SPDX-License-Identifier: MIT
#include "settings/SettingsKeys.h"

#include "core/CodePage936.h"

#include <array>
#include <stdexcept>

namespace settings {
namespace {

Key key(std::u16string_view section, std::u16string_view name)
{
    return { gbk::fromUtf16(section), gbk::fromUtf16(name) };
}

} // namespace

const Key &surnameKey()
{
    static const Key k = key(u"查询", u"姓氏");
    return k;
}

const Key &fixedKey()
{
    static const Key k = key(u"查询", u"指字");
    return k;
}

const Key &spacesKey()
{
    static const Key k = key(u"查询", u"空格");
    return k;
}

const Key &pickListKey()
{
    static const Key k = key(u"选中", u"姓名");
    return k;
}

const Key &elementKey(int element)
{
    static const std::array<Key, elementCount> keys = {
        key(u"五行", u"属金"), key(u"五行", u"属木"), key(u"五行", u"属水"),
        key(u"五行", u"属火"), key(u"五行", u"属土"),
    };
    if (element < 0 || element >= elementCount)
        throw std::out_of_range("element index");
    return keys[std::size_t(element)];
}

const GbkText &defaultElementList()
{
    static const GbkText none = gbk::fromUtf16(u"无");
    return none;
}

} // namespace settings
