// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"
#include "settings/Settings.h"
#include "settings/SettingsTable.h"

#include <span>
#include <utility>
#include <variant>
#include <vector>

// Values a feature keeps together, each field mapped to its key in one table, read from one
// opening of the file and written as one batch.
namespace settings {

// The birth of 生辰八字, under [八字], as stored.
struct KeptBirth {
    GbkText time; // yyyy-MM-dd HH:mm, or yyyy-MM-dd
    GbkText lateZi; // 次日 or 当日
    GbkText longitude; // empty when 真太阳时 is off
    bool operator==(const KeptBirth &) const = default;
};

// 两字组合's options, under [两字组合]: 1 on, 0 off.
struct PairOptions {
    int bothOrders = 0;
    int doubled = 0;
    bool operator==(const PairOptions &) const = default;
};

// One field of a group and its key.
template<typename Group>
using GroupField = std::variant<std::pair<GbkText Group::*, const TextSetting *>,
                                std::pair<int Group::*, const NumberSetting *>>;

std::span<const GroupField<KeptBirth>> fieldsOf(const KeptBirth *);
std::span<const GroupField<PairOptions>> fieldsOf(const PairOptions *);

// GCC 12 at -O3 takes a group without text (两字组合's options) to be written as text here
// and warns: the table of fields, in another file, never sends it this way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template<typename Group>
void readField(const Settings &settings, Group &group,
               const std::pair<GbkText Group::*, const TextSetting *> &field)
{
    group.*field.first = settings.text(*field.second);
}
#pragma GCC diagnostic pop

template<typename Group>
void readField(const Settings &settings, Group &group,
               const std::pair<int Group::*, const NumberSetting *> &field)
{
    group.*field.first = settings.number(*field.second);
}

template<typename Group> Group readGroup(const Settings &settings)
{
    Group group;
    for (const auto &field : fieldsOf(&group))
        std::visit([&](const auto &entry) { readField(settings, group, entry); }, field);
    return group;
}

// Every field in one replacement of the file, or none and the refused write's failure.
template<typename Group> [[nodiscard]] Outcome writeGroup(Settings &settings, const Group &group)
{
    std::vector<Settings::Value> values;
    for (const auto &field : fieldsOf(&group))
        std::visit(
            [&](const auto &entry) { values.emplace_back(*entry.second, group.*entry.first); },
            field);
    return settings.write(values);
}

} // namespace settings
