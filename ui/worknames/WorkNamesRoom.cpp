// SPDX-License-Identifier: MIT
#include "ui/worknames/WorkNamesRoom.h"

#include "ui/host/FreeControl.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/ShowInFront.h"
#include "ui/widgets/TRzBitBtn.h"
#include "ui/worknames/WorkNamesWindow.h"

#include <memory>

namespace {

WorkNamesWindow::Query workQuery(const FormHost &host)
{
    using Panel = FormHost::Panel;
    QString lists = ui::fromGbk(host.panelList(Panel::Candidate));
    if (host.panelElement(Panel::Reference))
        lists += ui::fromGbk(host.panelList(Panel::Reference));
    const FormHost::Query query = host.query();
    return { query.surname, lists, query.spaces };
}

} // namespace

void installWorkNames(FormHost &host)
{
    auto *button = makeInFreePlace<TRzBitBtn>(host, FreePlace::WorkNames,
                                              QStringLiteral("从作品取名"), "WorkNames");
    button->setToolTip(
        QStringLiteral("选作品（诗经、楚辞、论语……），取其诗文中相连的两字为名（Ctrl+D）"));
    const auto window = std::make_shared<WorkNamesWindow *>(nullptr);
    const auto open = [&host, window] {
        if (!*window) {
            *window = new WorkNamesWindow(
                &host.window(), [&host] { return workQuery(host); },
                [&host](const CombineResult &result) { return host.showCombination(result); });
        }
        showInFront(*window);
    };
    connectCommand(button, &QPushButton::clicked, button, open);
    host.addShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), open);
}
