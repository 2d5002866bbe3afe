// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"
#include "settings/RefusedWrite.h"
#include "settings/SettingsFilePath.h"
#include "settings/SettingsTable.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>

// The settings file, opened for one operation. Nothing is cached: every read looks at
// the file, every write reaches the disk before it returns, and releasing (destroying)
// the store leaves no file open. Reading never fails; a missing or unreadable file
// gives the defaults.
class SettingsStore {
public:
    explicit SettingsStore(QString filePath = SettingsFilePath());

    // How long a write waits for the lock another running copy holds before it gives up.
    static constexpr int lockTimeoutMs = 10000;

    // The stored value whole, however long; the default, without its trailing spaces,
    // when the file, the section or the key is missing.
    // The bytes as the file holds them; the table's settings below read as GbkText.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // What a missing key reads as, for a default.
    static GbkText defaultAsRead(std::string_view defaultValue);

    // Rewrites the file atomically under a lock shared with other copies of the program,
    // so a crash leaves the old or the new file and two copies lose nothing. Throws
    // RefusedWrite, with the file as it was, when the write cannot be made.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);

    struct KeyValue {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };
    // Several keys in one replacement of the file, in the given order: all of them are
    // written or, when it throws, none.
    void writeStrings(std::span<const KeyValue> values);

    // The same, for a setting of the program's table, with the table's default.
    GbkText ReadString(const settings::TextSetting &setting) const;
    int ReadInteger(const settings::NumberSetting &setting) const;
    void WriteString(const settings::TextSetting &setting, const GbkText &value);
    void WriteInteger(const settings::NumberSetting &setting, int value);

    // One setting's new value, text or number, for writing several at once.
    class SettingValue {
    public:
        SettingValue(const settings::TextSetting &setting, const GbkText &value);
        SettingValue(const settings::NumberSetting &setting, int value);

        const settings::Location &location() const { return m_location; }
        const GbkText &value() const { return m_value; }

    private:
        settings::Location m_location;
        GbkText m_value;
    };
    void writeStrings(std::initializer_list<SettingValue> values);
    void writeStrings(std::span<const SettingValue> values);
    // Whether the file already holds each value (a missing key holds the empty text).
    bool holds(std::initializer_list<SettingValue> values) const;

    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
