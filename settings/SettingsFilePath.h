// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The full path of myini.ini in the directory of the running executable. The working
// directory plays no part. Needs the application object.
QString SettingsFilePath();
