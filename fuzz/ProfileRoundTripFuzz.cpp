// SPDX-License-Identifier: MIT
// The settings writer on any file bytes and any value: the value reads back exactly, no
// other key changes or appears, and writing the same value again changes nothing.
//
// Section and key names are limited to names a settings file can hold, as all of the
// program's own are: one line, no "=" (and in a section no "]"), not starting with ";"
// or "[", no blanks around them, and a section does not end in a lead byte without its
// trail byte (the closing "]" would become that character's second byte).
#include "ExactText.h"
#include "FuzzCheck.h"
#include "settings/ProfileLines.h"
#include "settings/ProfileText.h"

#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

enum class NameKind { section, key };

bool endsInLoneLeadByte(std::string_view name)
{
    std::size_t pos = 0;
    std::size_t last = 0;
    while (pos < name.size()) {
        last = gbk::charLengthAt(name, pos);
        pos += last;
    }
    return last == 1 && gbk::isLeadByte(static_cast<unsigned char>(name.back()));
}

std::string settingsName(std::string raw, NameKind kind)
{
    std::erase_if(raw, [kind](char c) {
        return c == '\r' || c == '\n' || c == '=' || (kind == NameKind::section && c == ']');
    });
    std::string_view name = raw;
    for (;;) {
        name = profile::trimBlanks(name);
        if (name.starts_with(';') || name.starts_with('['))
            name.remove_prefix(1);
        else if (kind == NameKind::section && endsInLoneLeadByte(name))
            name.remove_suffix(1);
        else
            return std::string(name);
    }
}

bool isTarget(const profile::KeyName &name, std::string_view section, std::string_view key)
{
    return profile::equalNames(name.section, section) && profile::equalNames(name.key, key);
}

// Every key but the one written, as the reader names them, with what each reads.
struct OtherKey {
    std::string section;
    std::string key;
    std::optional<std::string> value;
    bool operator==(const OtherKey &) const = default;
};

std::vector<OtherKey> otherKeys(std::string_view file, std::string_view section,
                                std::string_view key)
{
    std::vector<OtherKey> keys;
    for (const profile::KeyName &name : profile::listKeys(file)) {
        if (!isTarget(name, section, key))
            keys.push_back({ std::string(name.section), std::string(name.key),
                             profile::findValue(file, name.section, name.key) });
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const ExactText section(settingsName(input.ConsumeRandomLengthString(32), NameKind::section));
    const ExactText key(settingsName(input.ConsumeRandomLengthString(32), NameKind::key));
    const ExactText value(input.ConsumeRandomLengthString());
    const ExactText file(input.ConsumeRemainingBytesAsString());

    const std::string updated =
        profile::withValue(file.view(), section.view(), key.view(), value.view());
    FUZZ_CHECK(profile::findValue(updated, section.view(), key.view()) == value.view());
    FUZZ_CHECK(otherKeys(updated, section.view(), key.view())
               == otherKeys(file.view(), section.view(), key.view()));
    FUZZ_CHECK(profile::withValue(updated, section.view(), key.view(), value.view()) == updated);
    return 0;
}
