// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <stdexcept>
#include <string>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

// Root ignores permission bits; Windows has no root, and its drivers run as the current user.
inline bool runsAsRoot()
{
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

// The store driver program (tests/settings/helper) as a child process. Root ignores
// permission bits, so a driver that must meet them runs as the unprivileged user "nobody"
// when the tests run as root; the folders it works in must then be open to that user.
class DriverProcess {
public:
    enum class User { current, unprivileged };

    DriverProcess(const QString &file, const QStringList &mode, User user = User::current)
    {
        QStringList arguments = QStringList { file } + mode;
        QString program = QStringLiteral(STORE_DRIVER);
        if (user == User::unprivileged && runsAsRoot()) {
            arguments.prepend(copyForEveryone());
            arguments =
                QStringList { QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups") }
                + arguments;
            program = QStringLiteral("setpriv");
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted())
            throw std::runtime_error("cannot start the store driver");
    }

    ~DriverProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    DriverProcess(const DriverProcess &) = delete;
    DriverProcess &operator=(const DriverProcess &) = delete;

    // The next line the driver prints, without its line break; empty when it prints none.
    std::string readLine(int timeoutMs = 30000)
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(timeoutMs))
                return {};
        }
        return m_process.readLine().trimmed().toStdString();
    }

    // One command of the serve mode; texts go as hexadecimal.
    std::string request(const std::string &command)
    {
        m_process.write(QByteArray::fromStdString(command + '\n'));
        m_process.waitForBytesWritten();
        return readLine();
    }

    std::string write(std::string_view section, std::string_view key, std::string_view value)
    {
        return request("write " + hex(section) + ' ' + hex(key) + ' ' + hex(value));
    }

    // What the driver read, or the empty optional when it answered something else.
    std::optional<std::string> read(std::string_view section, std::string_view key,
                                    std::string_view fallback)
    {
        const std::string answer =
            request("read " + hex(section) + ' ' + hex(key) + ' ' + hex(fallback));
        if (!answer.starts_with("value"))
            return std::nullopt;
        return QByteArray::fromHex(QByteArray::fromStdString(answer.substr(5))).toStdString();
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // True when the driver ended by itself with exit code 0.
    bool succeeds(int timeoutMs = 120000)
    {
        return m_process.waitForFinished(timeoutMs)
            && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    // The build tree may lie where nobody cannot enter (under /root): run a copy from a
    // temporary folder that everyone can.
    static QString copyForEveryone()
    {
        static const QTemporaryDir dir;
        static const QString copy = [] {
            const QString path = dir.filePath(QStringLiteral("StoreDriver"));
            const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::ExeOther;
            if (!QFile::copy(QStringLiteral(STORE_DRIVER), path)
                || !QFile::setPermissions(path, everyone)
                || !QFile::setPermissions(dir.path(), everyone))
                throw std::runtime_error("cannot copy the store driver for nobody");
            return path;
        }();
        return copy;
    }

    static std::string hex(std::string_view bytes)
    {
        return QByteArray(bytes.data(), qsizetype(bytes.size())).toHex().toStdString();
    }

    QProcess m_process;
};

// Hands a file to the user the unprivileged driver runs as, as if that user had made it.
inline void giveToDriverUser([[maybe_unused]] const QString &path)
{
    if (!runsAsRoot())
        return;
#ifndef _WIN32
    const passwd *nobody = getpwnam("nobody");
    if (!nobody || chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        throw std::runtime_error("cannot hand " + path.toStdString() + " to nobody");
#endif
}
