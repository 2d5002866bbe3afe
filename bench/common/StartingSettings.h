// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QTemporaryDir>

// The starting lists in a fresh settings folder, with 李 as the surname. Needs
// VELQUOR_DATA_DIR.
class StartingSettings {
public:
    StartingSettings()
    {
        QFile starting(QStringLiteral(VELQUOR_DATA_DIR "/myini.ini"));
        QFile settings(path());
        if (!starting.open(QIODevice::ReadOnly) || !settings.open(QIODevice::WriteOnly))
            qFatal("cannot copy the starting lists");
        // 姓氏=李 in code page 936.
        settings.write("[\xb2\xe9\xd1\xaf]\r\n\xd0\xd5\xca\xcf=\xc0\xee\r\n");
        settings.write(starting.readAll());
    }
    QString path() const { return m_dir.filePath(QStringLiteral("myini.ini")); }

private:
    QTemporaryDir m_dir;
};
