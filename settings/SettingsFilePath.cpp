// SPDX-License-Identifier: MIT
#include "settings/SettingsFilePath.h"

#include <QDir>
#include <QFileInfo>

QString SettingsFilePath()
{
    // /proc/self/exe answers even before (or without) an application object exists.
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    return QDir(executable.absolutePath()).absoluteFilePath(QStringLiteral("myini.ini"));
}
