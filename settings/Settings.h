// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"
#include "core/Result.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

// The settings file opened for one operation: read once when opened, so that the reads of
// a handler cost one read of the file, and written as a batch in one replacement that
// reaches the disk before write returns. Nothing stays between operations: each opens the
// file anew, so that another copy's writes are seen.
class Settings {
public:
    using Value = SettingsStore::SettingValue;

    explicit Settings(QString filePath);

    // The stored value, or the table's default, as SettingsStore reads it.
    GbkText text(const settings::TextSetting &setting) const;
    int number(const settings::NumberSetting &setting) const;
    // Whether the file holds each value already (a missing key holds the empty text).
    bool holds(std::initializer_list<Value> values) const;

    // All of them or, when the system refuses the write, none and the refused write's
    // failure; later reads see them.
    [[nodiscard]] Outcome write(std::initializer_list<Value> values);
    [[nodiscard]] Outcome write(std::span<const Value> values);

private:
    std::optional<GbkText> stored(const settings::Location &location) const;

    SettingsStore m_store;
    std::string m_bytes; // the file as it was read; empty when missing or unreadable
};

// Where the settings file is, handed to whatever keeps settings. None: nothing is read or
// kept (a name table without a window).
class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(QString path)
        : m_path(std::move(path))
    {
    }

    bool isNone() const { return m_path.isEmpty(); }
    Settings open() const { return Settings(m_path); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};
