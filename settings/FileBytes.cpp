// SPDX-License-Identifier: MIT
#include "settings/FileBytes.h"

#include <QFile>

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
