// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SettingsTable.h"
#include "support/GbkLiteral.h"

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

inline const std::vector<std::string> &churnValues()
{
    static const std::vector<std::string> values = [] {
        std::u16string longList;
        while (longList.size() < 1500)
            longList += u"金木水火土";
        return std::vector<std::string> {
            "",
            bytesOf(u"金"),
            bytesOf(u"  王子涵 王子轩  "),
            "\"quoted\"",
            "'single'",
            bytesOf(u"琝瀅嶽珅"),
            bytesOf(u"金\r\n木\r\n水"),
            bytesOf(u"[五行]\r\n属金=X\r\n;comment"),
            bytesOf(u"王琝\r\n"),
            bytesOf(longList), // 3000 bytes: longer than a read returns
            bytesOf(longList.substr(0, 300)),
        };
    }();
    return values;
}

struct Write {
    const settings::Place key;
    const std::string &value;
};

inline Write churnWrite(std::size_t i)
{
    const std::size_t keys = churnKeys().size();
    return { churnKeys()[i % keys], churnValues()[(i * 7 + i / keys) % churnValues().size()] };
}

// The count: write i of the copy tagged tag goes to key tag + (i % countKeys), value
// tag + "-" + i, so each key is written several times and must end with its last value.
constexpr int countKeys = 50;

inline std::string countKey(const std::string &tag, int i)
{
    return tag + std::to_string(i % countKeys);
}

inline std::string countValue(const std::string &tag, int i)
{
    return tag + '-' + std::to_string(i);
}

// The query: write i sets the three keys of [查询] at once, each to a value tagged i.
struct Query {
    std::string surname;
    std::string fixed;
    std::string spaces;
    bool operator==(const Query &) const = default;
};

inline Query queryWrite(std::size_t i)
{
    const std::string tag = std::to_string(i);
    return { 's' + tag, 'f' + tag, tag };
}

} // namespace driver
