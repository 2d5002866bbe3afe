// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameFilter.h"
#include "settings/SettingsTable.h"

#include <QString>
#include <array>
#include <span>
#include <string_view>

// How a part of the filter is set in the filter bar.
enum class FilterControl {
    Characters, // a field of characters, kept when it is done with
    TonePattern, // a choice of the patterns of the names' length, kept as its text
    StrokeRange, // the counting and a range per character
    Level, // a choice of the highest level
    Switch, // a check box, kept at each change as 1 or 0
    Choice, // a choice of the row's items after a label, kept at each change as its index
};

// One part of the name table's filter, declared once: the words of its control (which also
// say what it removed; for a choice, the item chosen does), its tooltip, its control in the
// filter bar and the [分析] keys it is kept under. The test that decides it is chardata's, for
// its part, and so is how a number sets it (chardata::numberParts).
struct FilterPartRow {
    chardata::FilterPart part;
    std::u16string_view name;
    QString (*toolTip)(); // none for a part whose control says enough
    FilterControl control;
    const char *objectName; // of its control (of the counting, for a range)
    std::u16string_view hint = {}; // shown in an empty field of characters
    // The [分析] keys, in the order of the control's values; a switch and a choice have one
    // number.
    std::array<const settings::Location *, 3> keys = {};
    std::span<const std::u16string_view> items = {}; // a choice's, in the order of its values
    // A choice that earlier versions kept as a switch: where the choice is not kept, the
    // switch on reads as the first item after 不限.
    const settings::NumberSetting *formerSwitch = nullptr;
    int position = 0; // a switch's or a choice's place along the bar's second line, after 字级
};

// Every part, in the order of chardata::allFilterParts.
std::span<const FilterPartRow> filterParts();
const FilterPartRow &filterPart(chardata::FilterPart part);

// The books the sources are looked up in, as the program has them: 诗经、楚辞、…
QString sourceBooks();

// A part's key of the kind its control keeps: a field of characters keeps a text, a switch
// a number.
template<typename Setting> const Setting &partKey(const FilterPartRow &row)
{
    return static_cast<const Setting &>(*row.keys[0]);
}
