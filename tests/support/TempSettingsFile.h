// SPDX-License-Identifier: MIT
#pragma once

#include "support/GbkLiteral.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

// A temporary folder with a myini.ini that tests fill and inspect byte for byte.
class TempSettingsFile {
public:
    TempSettingsFile()
        : m_path(m_dir.filePath(QStringLiteral("myini.ini")))
    {
    }

    const QString &path() const { return m_path; }
    QString dirPath() const { return m_dir.path(); }

    void write(const std::string &bytes) const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the test settings file");
        file.write(bytes.data(), qint64(bytes.size()));
    }

    // The file's lines given as UTF-16 text, converted and joined with CR LF.
    void writeLines(std::initializer_list<std::u16string_view> lines) const
    {
        std::string bytes;
        for (const auto line : lines)
            bytes += bytesOf(line) + "\r\n";
        write(bytes);
    }

    std::string read() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }

    bool exists() const { return QFile::exists(m_path); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
