// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QString>
#include <stdexcept>

// A write the system refused, of the settings file or of an export: the one error the
// handlers' guard shows. The message is "Unable to write to " and the file's full path.
class RefusedWrite : public std::runtime_error {
public:
    explicit RefusedWrite(const QString &path)
        : std::runtime_error("Unable to write to " + QDir::toNativeSeparators(path).toStdString())
        , m_path(path)
    {
    }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};
