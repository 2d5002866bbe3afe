// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/CheckedSave.h"
#include "settings/IniInteger.h"
#include "settings/ProfileText.h"

#include <QFile>
#include <QLockFile>
#include <optional>
#include <vector>

namespace {

// A writer killed between making the lock file and writing its process id into it leaves
// an empty lock that names no owner, which Qt judges by age alone (30 s by default, longer
// than a write waits). Qt never removes a lock whose owner still holds its flock, so a
// short age takes nothing from a live writer.
constexpr int staleLockMs = 1000;

// The file's bytes; empty when it does not exist, nothing when it exists but cannot be
// read (a write must not replace what it could not see).
std::optional<std::string> readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::string();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace

SettingsStore::SettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

GbkText SettingsStore::ReadString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const
{
    const auto file = readFileBytes(m_filePath);
    std::optional<GbkText> value;
    if (file)
        value = profile::findValue(*file, section, key);
    if (value)
        return *value;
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

GbkText SettingsStore::ReadString(settings::Setting setting) const
{
    const settings::Entry &entry = settings::entry(setting);
    return ReadString(entry.section, entry.name, entry.defaultText);
}

int SettingsStore::ReadInteger(settings::Setting setting) const
{
    const settings::Entry &entry = settings::entry(setting);
    return ReadInteger(entry.section, entry.name, entry.defaultInteger);
}

void SettingsStore::WriteString(settings::Setting setting, std::string_view value)
{
    const settings::Entry &entry = settings::entry(setting);
    WriteString(entry.section, entry.name, value);
}

void SettingsStore::WriteInteger(settings::Setting setting, int value)
{
    const settings::Entry &entry = settings::entry(setting);
    WriteInteger(entry.section, entry.name, value);
}

void SettingsStore::writeStrings(
    std::initializer_list<std::pair<settings::Setting, std::string_view>> values)
{
    std::vector<KeyValue> keys;
    for (const auto &[setting, value] : values) {
        const settings::Entry &entry = settings::entry(setting);
        keys.push_back({ entry.section, entry.name, value });
    }
    writeStrings(keys);
}
