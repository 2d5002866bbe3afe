// SPDX-License-Identifier: MIT
#include "ui/bazi/KeptBirth.h"

#include "chardata/BaziReading.h"
#include "settings/SettingGroups.h"
#include "ui/widgets/ControlText.h"

#include <QDate>
#include <QStringList>
#include <QTime>

BirthEntry keptBirth(const SettingsFile &settings)
{
    const auto kept = settings::readGroup<settings::KeptBirth>(settings.open());
    const QString time = ui::fromGbk(kept.time).trimmed();
    const QString lateZi = ui::fromGbk(kept.lateZi).trimmed();
    const QString longitude = ui::fromGbk(kept.longitude).trimmed();

    BirthEntry entry;
    if (lateZi == QString::fromUtf8(chardata::lateZiRuleName(chardata::LateZiRule::SameDay)))
        entry.lateZi = chardata::LateZiRule::SameDay;
    if (!longitude.isEmpty())
        entry.longitude = longitude;
    // Date and time apart: a clock time is China's, whatever this machine's zone.
    const QStringList parts = time.split(u' ', Qt::SkipEmptyParts);
    const QDate date = QDate::fromString(parts.value(0), QStringLiteral("yyyy-MM-dd"));
    const QTime clock = QTime::fromString(parts.value(1), QStringLiteral("HH:mm"));
    if (!date.isValid() || parts.size() > 2 || (parts.size() == 2 && !clock.isValid()))
        return entry;
    entry.year = QString::number(date.year());
    entry.month = QString::number(date.month());
    entry.day = QString::number(date.day());
    if (clock.isValid())
        entry.hourAndMinute = std::pair { QString::number(clock.hour()), clock.toString(u"mm") };
    return entry;
}

QString keptBaziSummary(const SettingsFile &settings)
{
    const BirthEntry entry = keptBirth(settings);
    if (entry.year.isEmpty())
        return {};
    const Result<CheckedBirth> birth = checkBirth(entry);
    const auto *good = std::get_if<CheckedBirth>(&birth);
    return good ? QString::fromStdString(chardata::baziSummary(good->chart)) : QString();
}
