// SPDX-License-Identifier: MIT
#include "ui/bazi/BirthChartRoom.h"

#include "ui/bazi/BaziDialog.h"
#include "ui/bazi/SuggestedNames.h"
#include "ui/host/FreeControl.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/ShowInFront.h"
#include "ui/widgets/TRzBitBtn.h"

#include <QPointer>
#include <memory>

// Adds a button and a shortcut that share one opener, which creates the dialog when none exists,
// passes its signals on to the host and brings it to the front; the host is captured by reference
// and must outlive them.
void installBirthChart(FormHost &host)
{
    auto *button = makeInFreePlace<TRzBitBtn>(host, FreePlace::BirthChart,
                                              QStringLiteral("生辰八字"), "BirthChart");
    button->setToolTip(QStringLiteral("由出生时间排八字，看五行缺什么，建议用字五行（Ctrl+B）"));
    // The opener is copied for the button and the shortcut, so the pointer is shared: both copies
    // see the same dialog. The QPointer inside turns null when the dialog is destroyed.
    const auto chart = std::make_shared<QPointer<BaziDialog>>();
    const auto open = [&host, chart] {
        if (!*chart) {
            *chart = new BaziDialog(host.settingsFile(), &host.window());
            (*chart)->setAttribute(Qt::WA_DeleteOnClose);
            // Through the element choice's own question about unsaved edits.
            connectCommand(chart->data(), &BaziDialog::useAsCandidate, &host.window(),
                           [&host](Element element) {
                               host.choosePanelElement(FormHost::Panel::Candidate, element);
                           });
            connectCommand(chart->data(), &BaziDialog::useAsReference, &host.window(),
                           [&host](Element element) {
                               host.choosePanelElement(FormHost::Panel::Reference, element);
                           });
            connectCommand(chart->data(), &BaziDialog::nameFromSuggested, &host.window(),
                           [&host](const std::vector<Element> &elements) {
                               return nameFromElements(host, elements);
                           });
        }
        showInFront(*chart);
    };
    connectCommand(button, &QPushButton::clicked, button, open);
    host.addShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), open);
}
