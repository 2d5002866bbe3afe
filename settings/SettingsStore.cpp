// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "core/CodePage936.h"
#include "settings/CheckedSave.h"
#include "settings/FileBytes.h"
#include "settings/IniInteger.h"
#include "settings/ProfileText.h"

#include <QFile>
#include <QLockFile>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A writer killed between making the lock file and writing its process id into it leaves
// an empty lock that names no owner, which Qt judges by age alone (30 s by default, longer
// than a write waits). Qt never removes a lock whose owner still holds its flock, so a
// short age takes nothing from a live writer.
constexpr int staleLockMs = 1000;

} // namespace

SettingsStore::SettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const
{
    const auto file = readFileBytes(m_filePath);
    std::optional<std::string> value;
    if (file)
        value = profile::findValue(*file, section, key);
    return value ? std::move(*value) : defaultAsRead(defaultValue).bytes();
}

GbkText SettingsStore::defaultAsRead(std::string_view defaultValue)
{
    // As the Windows profile function reads it: the default without its trailing spaces.
    // No trail byte of a double-byte character is a space, so no character is cut.
    while (defaultValue.ends_with(' '))
        defaultValue.remove_suffix(1);
    return GbkText(defaultValue);
}

int SettingsStore::ReadInteger(std::string_view section, std::string_view key,
                               int defaultValue) const
{
    return parseIniInteger(ReadString(section, key, {})).value_or(defaultValue);
}

void SettingsStore::WriteString(std::string_view section, std::string_view key,
                                std::string_view value)
{
    const KeyValue one[] = { { section, key, value } };
    writeStrings(one);
}

void SettingsStore::writeStrings(std::span<const KeyValue> values)
{
    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockMs);
    if (!lock.tryLock(lockTimeoutMs))
        throw RefusedWrite(m_filePath);

    const auto current = readFileBytes(m_filePath);
    if (!current)
        throw RefusedWrite(m_filePath);
    std::string updated = *current;
    for (const KeyValue &value : values)
        updated = profile::withValue(updated, value.section, value.key, value.value);

    if (!settings::saveChecked(m_filePath,
                               QByteArrayView(updated.data(), qsizetype(updated.size()))))
        throw RefusedWrite(m_filePath);
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

GbkText SettingsStore::ReadString(const settings::TextSetting &setting) const
{
    const settings::Place place = settings::placeOf(setting);
    return GbkText(
        ReadString(place.section, place.name, gbk::fromUtf16(setting.defaultValue).view()));
}

int SettingsStore::ReadInteger(const settings::NumberSetting &setting) const
{
    const settings::Place place = settings::placeOf(setting);
    return ReadInteger(place.section, place.name, setting.defaultValue);
}

void SettingsStore::WriteString(const settings::TextSetting &setting, const GbkText &value)
{
    writeStrings({ { setting, value } });
}

void SettingsStore::WriteInteger(const settings::NumberSetting &setting, int value)
{
    writeStrings({ { setting, value } });
}

SettingsStore::SettingValue::SettingValue(const settings::TextSetting &setting,
                                          const GbkText &value)
    : m_location(setting)
    , m_value(value)
{
}

SettingsStore::SettingValue::SettingValue(const settings::NumberSetting &setting, int value)
    : m_location(setting)
    , m_value(std::to_string(value))
{
}

void SettingsStore::writeStrings(std::initializer_list<SettingValue> values)
{
    writeStrings(std::span<const SettingValue>(values.begin(), values.size()));
}

void SettingsStore::writeStrings(std::span<const SettingValue> values)
{
    std::vector<settings::Place> places;
    places.reserve(values.size()); // the keys below view these strings: no reallocation
    std::vector<KeyValue> keys;
    for (const SettingValue &value : values) {
        places.push_back(settings::placeOf(value.location()));
        keys.push_back({ places.back().section, places.back().name, value.value().view() });
    }
    writeStrings(keys);
}

bool SettingsStore::holds(std::initializer_list<SettingValue> values) const
{
    return std::ranges::all_of(values, [this](const SettingValue &value) {
        const settings::Place place = settings::placeOf(value.location());
        return ReadString(place.section, place.name, {}) == value.value().bytes();
    });
}
