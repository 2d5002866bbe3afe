// SPDX-License-Identifier: MIT
#include "settings/SettingsTable.h"

#include "core/CodePage936.h"

namespace settings {

Place placeOf(const Location &location)
{
    return { gbk::fromUtf16(location.section).bytes(), gbk::fromUtf16(location.name).bytes() };
}

const TextSetting &elementList(Element element)
{
    static constexpr const TextSetting *lists[elementCount] = {
        &Setting::MetalList, &Setting::WoodList,  &Setting::WaterList,
        &Setting::FireList,  &Setting::EarthList,
    };
    return *lists[std::size_t(element)];
}

} // namespace settings
