// SPDX-License-Identifier: MIT
#pragma once

#include "settings/Settings.h"
#include "ui/bazi/BirthEntry.h"

#include <QString>

// The birth kept under [八字], as the 生辰八字 window's fields give it: a 公历 date and clock
// time, how 晚子时 counts and the longitude. The date is empty when no birth is kept (or
// what is kept is in neither form, yyyy-MM-dd HH:mm or yyyy-MM-dd).
BirthEntry keptBirth(const SettingsFile &settings);

// The kept birth's result in one line (chardata::baziSummary); empty when none is kept or
// it no longer passes the checks.
QString keptBaziSummary(const SettingsFile &settings);
