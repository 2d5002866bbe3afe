// SPDX-License-Identifier: MIT
// A program the settings tests run as a child process, to do with the store what a test
// cannot do in its own process: be killed in the middle of a write, write at the same time
// as another copy, or run as an unprivileged user.
//
//   StoreDriver <file> serve             one command a line on standard input, one answer a
//                                        line, texts in hexadecimal:
//                                          write <section> <key> <value>  ok | error <message>
//                                          read <section> <key> <default> value <text>
//                                          limit <bytes> | limit none     ok
//   StoreDriver <file> churn <first>     the churn writes from write number first on,
//                                        forever; "ready" after the first of them
//   StoreDriver <file> query <first>     the query writes from write number first on, forever;
//                                        "ready" after the first of them
//   StoreDriver <file> count <tag> <n>   the first n count writes of that tag
//   StoreDriver <file> hold-lock         holds the store's lock, says "ready", waits to be killed
#include "settings/SettingsStore.h"
#include "settings/helper/DriverPlans.h"

#include <QByteArray>
#include <QLockFile>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

std::string fromHex(const std::string &hex)
{
    return QByteArray::fromHex(QByteArray::fromStdString(hex)).toStdString();
}

std::string toHex(const std::string &bytes)
{
    return QByteArray::fromStdString(bytes).toHex().toStdString();
}

// The largest file this process may write, as a quota or a full disk would have it (Linux's
// alone: Windows has no such limit, and the tests that set one are Linux's).
void limitFileSize(const std::string &bytes)
{
#ifdef _WIN32
    static_cast<void>(bytes);
    throw std::runtime_error("no file size limit on Windows");
#else
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes == "none" ? limit.rlim_max : rlim_t(std::stoull(bytes));
    setrlimit(RLIMIT_FSIZE, &limit);
#endif
}

int serve(const QString &file)
{
    std::string command;
    while (std::cin >> command) {
        if (command == "write") {
            std::string section, key, value;
            std::cin >> section >> key >> value;
            try {
                SettingsStore(file).WriteString(fromHex(section), fromHex(key), fromHex(value));
                std::cout << "ok" << std::endl;
            } catch (const RefusedWrite &error) {
                std::cout << "error " << error.what() << std::endl;
            }
        } else if (command == "read") {
            std::string section, key, fallback;
            std::cin >> section >> key >> fallback;
            const std::string value =
                SettingsStore(file).ReadString(fromHex(section), fromHex(key), fromHex(fallback));
            std::cout << "value " << toHex(value) << std::endl;
        } else if (command == "limit") {
            std::string bytes;
            std::cin >> bytes;
            limitFileSize(bytes);
            std::cout << "ok" << std::endl;
        } else {
            std::cout << "unknown " << command << std::endl;
        }
    }
    return 0;
}

int churn(const QString &file, std::size_t first)
{
    for (std::size_t i = first;; ++i) {
        const driver::Write write = driver::churnWrite(i);
        SettingsStore(file).WriteString(write.key.section, write.key.name, write.value);
        if (i == first)
            std::cout << "ready" << std::endl;
    }
}

int query(const QString &file, std::size_t first)
{
    using settings::Setting;
    for (std::size_t i = first;; ++i) {
        const driver::Query query = driver::queryWrite(i);
        SettingsStore(file).writeStrings({ { Setting::Surname, GbkText(query.surname) },
                                           { Setting::FixedCharacter, GbkText(query.fixed) },
                                           { Setting::Spaces, std::stoi(query.spaces) } });
        if (i == first)
            std::cout << "ready" << std::endl;
    }
}

int count(const QString &file, const std::string &tag, int writes)
{
    const std::string section = settings::placeOf(settings::elementList(Element::Metal)).section;
    for (int i = 0; i < writes; ++i)
        SettingsStore(file).WriteString(section, driver::countKey(tag, i),
                                        driver::countValue(tag, i));
    return 0;
}

int holdLock(const QString &file)
{
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.lock())
        return 1;
    std::cout << "ready" << std::endl;
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2)
        return 2;
    const QString file = QString::fromStdString(args[0]);
    const std::string &mode = args[1];
    if (mode == "serve")
        return serve(file);
    if (mode == "churn" && args.size() == 3)
        return churn(file, std::stoul(args[2]));
    if (mode == "query" && args.size() == 3)
        return query(file, std::stoul(args[2]));
    if (mode == "count" && args.size() == 4)
        return count(file, args[2], std::stoi(args[3]));
    if (mode == "hold-lock")
        return holdLock(file);
    return 2;
}
