// SPDX-License-Identifier: MIT
#include "settings/SettingGroups.h"

namespace settings {

namespace {

const GroupField<KeptBirth> birthFields[] = {
    std::pair { &KeptBirth::time, &Setting::BirthTime },
    std::pair { &KeptBirth::lateZi, &Setting::LateZi },
    std::pair { &KeptBirth::longitude, &Setting::Longitude },
};

const GroupField<PairOptions> pairFields[] = {
    std::pair { &PairOptions::bothOrders, &Setting::BothOrders },
    std::pair { &PairOptions::doubled, &Setting::DoubledNames },
};

} // namespace

std::span<const GroupField<KeptBirth>> fieldsOf(const KeptBirth *)
{
    return birthFields;
}

std::span<const GroupField<PairOptions>> fieldsOf(const PairOptions *)
{
    return pairFields;
}

} // namespace settings
