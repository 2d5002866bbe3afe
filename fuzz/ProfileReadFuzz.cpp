// SPDX-License-Identifier: MIT
// The settings reader on any file bytes: no crash, no read out of bounds, the same answer
// every time, and the store gives what the text rules find, whole.
#include "ExactText.h"
#include "FuzzCheck.h"
#include "settings/IniInteger.h"
#include "settings/ProfileText.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr std::string_view fallback = "<default>";
constexpr std::size_t maxKeysChecked = 8;

// The store reads from a real file; one file, rewritten for each input. In memory where
// there is a memory file system: truncating a file on disk waits for the disk.
const QString &storeFile()
{
    static const QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                       ? QStringLiteral("/dev/shm/velquor-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/velquor-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("myini.ini"));
    return path;
}

void checkStore(std::string_view file, std::string_view section, std::string_view key)
{
    QFile out(storeFile());
    FUZZ_CHECK(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(out.write(file.data(), qint64(file.size())) == qint64(file.size()));
    out.close();

    const SettingsStore store(storeFile());
    const auto found = profile::findValue(file, section, key);
    const std::string stored = found.value_or(std::string(fallback));
    FUZZ_CHECK(store.ReadString(section, key, fallback) == stored);

    const auto integer = parseIniInteger(found.value_or(std::string()));
    FUZZ_CHECK(store.ReadInteger(section, key, 7) == integer.value_or(7));
    if (integer)
        FUZZ_CHECK(parseIniInteger(std::to_string(*integer)) == integer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const ExactText section(input.ConsumeRandomLengthString(64));
    const ExactText key(input.ConsumeRandomLengthString(64));
    const ExactText file(input.ConsumeRemainingBytesAsString());

    const auto value = profile::findValue(file.view(), section.view(), key.view());
    FUZZ_CHECK(profile::findValue(file.view(), section.view(), key.view()) == value);

    // Each read scans the whole file: a few keys keep the run fast on long files.
    const std::vector<profile::KeyName> keys = profile::listKeys(file.view());
    for (std::size_t i = 0; i < keys.size() && i < maxKeysChecked; ++i) {
        const profile::KeyName &name = keys[i];
        const auto listed = profile::findValue(file.view(), name.section, name.key);
        FUZZ_CHECK(profile::findValue(file.view(), name.section, name.key) == listed);
    }

    checkStore(file.view(), section.view(), key.view());
    return 0;
}
