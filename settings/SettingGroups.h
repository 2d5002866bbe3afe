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

// The kind of key a field of each type is kept under.
template<typename Value> struct SettingFor;
template<> struct SettingFor<GbkText> {
    using type = TextSetting;
};
template<> struct SettingFor<int> {
    using type = NumberSetting;
};

// One field of a group and its key, of the types the group keeps: a group names only the types
// it has, so no reading is made for a field kind it lacks.
template<typename Group, typename... Values>
using FieldOf =
    std::variant<std::pair<Values Group::*, const typename SettingFor<Values>::type *>...>;

template<typename Group> struct FieldKinds;
template<> struct FieldKinds<KeptBirth> {
    using type = FieldOf<KeptBirth, GbkText>;
};
template<> struct FieldKinds<PairOptions> {
    using type = FieldOf<PairOptions, int>;
};
template<typename Group> using GroupField = typename FieldKinds<Group>::type;

std::span<const GroupField<KeptBirth>> fieldsOf(const KeptBirth *);
std::span<const GroupField<PairOptions>> fieldsOf(const PairOptions *);

template<typename Group>
void readField(const Settings &settings, Group &group,
               const std::pair<GbkText Group::*, const TextSetting *> &field)
{
    group.*field.first = settings.text(*field.second);
}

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
