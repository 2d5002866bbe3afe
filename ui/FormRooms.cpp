// SPDX-License-Identifier: MIT
#include "ui/FormRooms.h"

#include "ui/bazi/BirthChartRoom.h"
#include "ui/export/PickListExport.h"
#include "ui/namecard/NameCardRoom.h"
#include "ui/nametable/NameTableRoom.h"
#include "ui/pairs/PairControls.h"
#include "ui/voice/ReadAloud.h"
#include "ui/warmup/WarmUpRoom.h"
#include "ui/worknames/WorkNamesRoom.h"

// The order is that of the boxes' context menus and of the free places along each row.
void installRooms(FormHost &host)
{
    installPairs(host);
    installNameCards(host);
    installNameTable(host);
    installReadAloud(host);
    installPickListExport(host);
    installBirthChart(host);
    installWorkNames(host);
    installWarmUp(host);
}
