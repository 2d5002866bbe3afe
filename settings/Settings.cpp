// SPDX-License-Identifier: MIT
#include "settings/Settings.h"

#include "core/CodePage936.h"
#include "settings/FileBytes.h"
#include "settings/IniInteger.h"
#include "settings/ProfileText.h"

#include <algorithm>

Settings::Settings(QString filePath)
    : m_store(std::move(filePath))
    , m_bytes(readFileBytes(m_store.filePath()).value_or(std::string()))
{
}

std::optional<GbkText> Settings::stored(const settings::Location &location) const
{
    const settings::Place place = settings::placeOf(location);
    auto value = profile::findValue(m_bytes, place.section, place.name);
    return value ? std::optional(GbkText(std::move(*value))) : std::nullopt;
}

GbkText Settings::text(const settings::TextSetting &setting) const
{
    auto value = stored(setting);
    return value ? *value
                 : SettingsStore::defaultAsRead(gbk::fromUtf16(setting.defaultValue).view());
}

int Settings::number(const settings::NumberSetting &setting) const
{
    return parseIniInteger(stored(setting).value_or(GbkText()).view())
        .value_or(setting.defaultValue);
}

bool Settings::holds(std::initializer_list<Value> values) const
{
    return std::ranges::all_of(values, [this](const Value &value) {
        return stored(value.location()).value_or(GbkText()) == value.value();
    });
}

Outcome Settings::write(std::initializer_list<Value> values)
{
    return write(std::span<const Value>(values.begin(), values.size()));
}

Outcome Settings::write(std::span<const Value> values)
{
    try {
        m_store.writeStrings(values);
    } catch (const RefusedWrite &refused) {
        return refusedWrite(refused.path());
    }
    for (const Value &value : values) {
        const settings::Place place = settings::placeOf(value.location());
        m_bytes = profile::withValue(m_bytes, place.section, place.name, value.value().view());
    }
    return Done {};
}
