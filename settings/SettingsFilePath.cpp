// SPDX-License-Identifier: MIT
#include "settings/SettingsFilePath.h"

#include <QCoreApplication>
#include <QDir>

QString SettingsFilePath()
{
    // Asks the application object, which the program makes before anything reads settings.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("myini.ini"));
}
