// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"

#include <QDir>
#include <QString>
#include <stdexcept>

// A write the system refused, inside the store: SettingsStore throws it, and the operations
// the rooms call hand it back as a Failure. The message is "Unable to write to " and the
// file's full path.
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

// The failure the user is shown for a refused write of the settings file or of an export.
inline Failure refusedWrite(const QString &path)
{
    return { RefusedWrite(path).what() + std::string(".") };
}
