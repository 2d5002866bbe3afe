// SPDX-License-Identifier: MIT
#include "ui/export/PickListExport.h"

#include "ui/bazi/KeptBirth.h"
#include "ui/export/ShortlistCommands.h"
#include "ui/namecard/NameCardRoom.h"
#include "ui/widgets/Guarded.h"

#include <QAction>
#include <QWidget>

namespace {

using Share = Outcome (*)(QWidget *, const std::vector<chardata::NameAnalysis> &, const QString &);

void addShare(FormHost &host, const QString &text, const char *name, const QKeySequence &keys,
              Share share)
{
    auto *action = new QAction(text, &host.window());
    action->setObjectName(QLatin1StringView(name));
    action->setShortcut(keys);
    host.addPickListAction(action);
    const auto context = nameContextOf(host);
    connectCommand(action, &QAction::triggered, action, [&host, context, share] {
        return share(&host.window(), namecard::analyzeNames(host.pickListText(), context()),
                     keptBaziSummary(host.settingsFile()));
    });
}

} // namespace

void installPickListExport(FormHost &host)
{
    addShare(host, QStringLiteral("导出名单…"), "ExportPickList",
             QKeySequence(Qt::CTRL | Qt::Key_P), &namecard::exportShortlist);
    addShare(host, QStringLiteral("打印…"), "PrintPickList",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &namecard::printShortlist);
}
