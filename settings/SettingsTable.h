// SPDX-License-Identifier: MIT
#pragma once

#include "core/Element.h"

#include <string>
#include <string_view>

// Every stored setting, with its section, key, type and default, in one table.
namespace settings {

// Where a setting lives in the file.
struct Location {
    std::u16string_view section;
    std::u16string_view name;
};

// A setting whose value reads as T; its default is what it reads when it is missing (and,
// for a number, when it is not a number). The store reads a text setting only as text and
// a number only as a number, so reading one as the other does not compile.
template<typename T> struct Key : Location {
    T defaultValue;
};
using TextSetting = Key<std::u16string_view>;
using NumberSetting = Key<int>;

struct Setting {
    static constexpr TextSetting Surname { { u"查询", u"姓氏" }, u"" };
    static constexpr TextSetting FixedCharacter { { u"查询", u"指字" }, u"" };
    static constexpr NumberSetting Spaces { { u"查询", u"空格" }, 2 };
    // The element lists, in the order of Element (see elementList).
    static constexpr TextSetting MetalList { { u"五行", u"属金" }, u"无" };
    static constexpr TextSetting WoodList { { u"五行", u"属木" }, u"无" };
    static constexpr TextSetting WaterList { { u"五行", u"属水" }, u"无" };
    static constexpr TextSetting FireList { { u"五行", u"属火" }, u"无" };
    static constexpr TextSetting EarthList { { u"五行", u"属土" }, u"无" };
    static constexpr TextSetting PickList { { u"选中", u"姓名" }, u"" };
    // 两字组合's options: 1 on, 0 off.
    static constexpr NumberSetting BothOrders { { u"两字组合", u"两种顺序" }, 0 };
    static constexpr NumberSetting DoubledNames { { u"两字组合", u"叠字" }, 0 };
    // The name table's filters.
    static constexpr TextSetting AvoidedCharacters { { u"分析", u"避用字" }, u"" };
    static constexpr TextSetting RequiredCharacters { { u"分析", u"必含字" }, u"" };
    static constexpr NumberSetting StrokeCounting { { u"分析", u"笔画计法" },
                                                    0 }; // 0 Kangxi, 1 simplified
    static constexpr NumberSetting MinimumStrokes { { u"分析", u"最少笔画" }, 0 }; // 0 for no bound
    static constexpr NumberSetting MaximumStrokes { { u"分析", u"最多笔画" }, 0 };
    // The tone pattern as the filter bar shows it (平仄平), empty for any; a pattern of
    // another length than the table's names reads as any.
    static constexpr TextSetting TonePattern { { u"分析", u"声调" }, u"" };
    // 0 any, 1 level 1 only, 2 levels 1 and 2
    static constexpr NumberSetting HighestLevel { { u"分析", u"字级" }, 0 };
    // Kept by earlier versions as a switch, and read where 五格 is not kept.
    static constexpr NumberSetting GoodFigures { { u"分析", u"人地总格吉" }, 0 };
    // 0 不限, 1 人格地格总格吉, 2 人格地格外格总格吉; -1 when not kept.
    static constexpr NumberSetting FigureChoice { { u"分析", u"五格" }, -1 };
    // The switches: 1 on, 0 off.
    static constexpr NumberSetting GoodTalents { { u"分析", u"三才吉" }, 0 };
    // Kept by earlier versions as a switch, and read where 出处 is not kept.
    static constexpr NumberSetting WithSource { { u"分析", u"有出处" }, 0 };
    // 0 不限, 1 有出处, 2 有佳句; -1 when not kept.
    static constexpr NumberSetting SourceChoice { { u"分析", u"出处" }, -1 };
    static constexpr NumberSetting NoHomophoneWarning { { u"分析", u"无谐音提示" }, 0 };
    // 0 不限, 1 男孩, 2 女孩.
    static constexpr NumberSetting Gender { { u"分析", u"性别" }, 0 };
    // The birth for 生辰八字: the clock time in China (yyyy-MM-dd HH:mm, or yyyy-MM-dd when
    // the hour is unknown), how 晚子时 counts (次日 or 当日), and the longitude for 真太阳时,
    // empty when it is off.
    static constexpr TextSetting BirthTime { { u"八字", u"出生时间" }, u"" };
    static constexpr TextSetting LateZi { { u"八字", u"晚子时" }, u"次日" };
    static constexpr TextSetting Longitude { { u"八字", u"经度" }, u"" };
};

// A location in code page 936, as the file holds it.
struct Place {
    std::string section;
    std::string name;
};
Place placeOf(const Location &location);

// The element's list of characters, 属金 to 属土.
const TextSetting &elementList(Element element);

} // namespace settings
