// SPDX-License-Identifier: MIT
#pragma once

#include "core/CodePage936.h"
#include "settings/SettingsTable.h"

#include <string>
#include <vector>

// What the store driver writes in its loops, shared with the tests that check the file.
namespace driver {

// The churn: write i goes to churnKeys()[i % keys] with one of churnValues(). The last
// key is not in the churn test's starting file, so the churn also adds a key.
inline const std::vector<settings::Place> &churnKeys()
{
    static const std::vector<settings::Place> keys = {
        settings::placeOf(settings::Setting::MetalList),
        settings::placeOf(settings::Setting::WoodList),
        settings::placeOf(settings::Setting::PickList),
        settings::placeOf(settings::Setting::EarthList),
    };
    return keys;
}

inline const std::vector<GbkText> &churnValues()
{
    static const std::vector<GbkText> values = [] {
        std::u16string longList;
        while (longList.size() < 1500)
            longList += u"金木水火土";
        return std::vector<GbkText> {
            "",
            gbk::fromUtf16(u"金"),
            gbk::fromUtf16(u"  王子涵 王子轩  "),
            "\"quoted\"",
            "'single'",
            gbk::fromUtf16(u"琝瀅嶽珅"),
            gbk::fromUtf16(u"金\r\n木\r\n水"),
            gbk::fromUtf16(u"[五行]\r\n属金=X\r\n;comment"),
            gbk::fromUtf16(u"王琝\r\n"),
            gbk::fromUtf16(longList), // 3000 bytes: longer than a read returns
            gbk::fromUtf16(longList.substr(0, 300)),
        };
    }();
    return values;
}

struct Write {
    const settings::Place key;
    const GbkText &value;
};

inline Write churnWrite(std::size_t i)
{
    const std::size_t keys = churnKeys().size();
    return { churnKeys()[i % keys], churnValues()[(i * 7 + i / keys) % churnValues().size()] };
}

// The count: write i of the copy tagged tag goes to key tag + (i % countKeys), value
// tag + "-" + i, so each key is written several times and must end with its last value.
constexpr int countKeys = 50;

inline GbkText countKey(const std::string &tag, int i)
{
    return tag + std::to_string(i % countKeys);
}

inline GbkText countValue(const std::string &tag, int i)
{
    return tag + '-' + std::to_string(i);
}

// The query: write i sets the three keys of [查询] at once, each to a value tagged i.
struct Query {
    GbkText surname;
    GbkText fixed;
    GbkText spaces;
    bool operator==(const Query &) const = default;
};

inline Query queryWrite(std::size_t i)
{
    const std::string tag = std::to_string(i);
    return { 's' + tag, 'f' + tag, tag };
}

} // namespace driver
