// SPDX-License-Identifier: MIT
#include "settings/SettingsTable.h"

#include "core/CodePage936.h"

#include <array>
#include <stdexcept>

namespace settings {
namespace {

struct Row {
    Setting setting;
    std::u16string_view section;
    std::u16string_view name;
    std::u16string_view defaultText;
    int defaultInteger;
};

constexpr Row rows[] = {
    { Setting::Surname, u"查询", u"姓氏", u"", 0 },
    { Setting::FixedCharacter, u"查询", u"指字", u"", 0 },
    { Setting::Spaces, u"查询", u"空格", u"", 2 },
    { Setting::MetalList, u"五行", u"属金", u"无", 0 },
    { Setting::WoodList, u"五行", u"属木", u"无", 0 },
    { Setting::WaterList, u"五行", u"属水", u"无", 0 },
    { Setting::FireList, u"五行", u"属火", u"无", 0 },
    { Setting::EarthList, u"五行", u"属土", u"无", 0 },
    { Setting::PickList, u"选中", u"姓名", u"", 0 },
    { Setting::AvoidedCharacters, u"分析", u"避用字", u"", 0 },
    { Setting::RequiredCharacters, u"分析", u"必含字", u"", 0 },
    { Setting::StrokeCounting, u"分析", u"笔画计法", u"", 0 },
    { Setting::MinimumStrokes, u"分析", u"最少笔画", u"", 0 },
    { Setting::MaximumStrokes, u"分析", u"最多笔画", u"", 0 },
    { Setting::HighestLevel, u"分析", u"字级", u"", 0 },
    { Setting::GoodFigures, u"分析", u"人地总格吉", u"", 0 },
    { Setting::GoodTalents, u"分析", u"三才吉", u"", 0 },
    { Setting::WithSource, u"分析", u"有出处", u"", 0 },
    { Setting::NoHomophoneWarning, u"分析", u"无谐音提示", u"", 0 },
};

constexpr bool rowsInSettingOrder()
{
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (std::size_t(rows[i].setting) != i)
            return false;
    return true;
}
static_assert(rowsInSettingOrder(), "one row per setting, in the order of Setting");

} // namespace

const Entry &entry(Setting setting)
{
    // In code page 936 once, as the file holds them.
    static const auto entries = [] {
        std::array<Entry, std::size(rows)> converted;
        for (std::size_t i = 0; i < std::size(rows); ++i)
            converted[i] = { gbk::fromUtf16(rows[i].section), gbk::fromUtf16(rows[i].name),
                             gbk::fromUtf16(rows[i].defaultText), rows[i].defaultInteger };
        return converted;
    }();
    return entries[std::size_t(setting)];
}

Setting elementList(int element)
{
    if (element < 0 || element >= elementCount)
        throw std::out_of_range("element index");
    return Setting(int(Setting::MetalList) + element);
}

} // namespace settings
