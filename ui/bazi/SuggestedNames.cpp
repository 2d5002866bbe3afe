// SPDX-License-Identifier: MIT
#include "ui/bazi/SuggestedNames.h"

#include "core/CombinePairs.h"
#include "settings/SettingGroups.h"
#include "settings/SettingsTable.h"
#include "ui/nametable/NameTableRoom.h"
#include "ui/widgets/ControlText.h"

Outcome nameFromElements(FormHost &host, const std::vector<Element> &elements)
{
    const Settings kept = host.settingsFile().open();
    GbkText lists;
    for (const Element element : elements)
        lists +=
            kept.text(settings::elementList(element)) + GbkText(" "); // a blank is no character
    const FormHost::Query query = host.query();
    Outcome shown = host.showCombination(CombinePairs({
        .surname = ui::toGbk(query.surname),
        .first = lists,
        .second = std::nullopt,
        .bothOrders = false,
        .doubled = settings::readGroup<settings::PairOptions>(kept).doubled != 0,
        .spaces = query.spaces,
    }));
    if (!failureOf(shown))
        nametable::openResultTable(host);
    return shown;
}
