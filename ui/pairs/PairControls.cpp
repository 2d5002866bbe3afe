// SPDX-License-Identifier: MIT
#include "ui/pairs/PairControls.h"

#include "core/CombinePairs.h"
#include "settings/SettingGroups.h"
#include "ui/host/FreeControl.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzBitBtn.h"

#include <QCheckBox>

PairControls::PairControls(FormHost &host)
    : QObject(&host.window())
    , m_host(host)
    , m_button(makeInFreePlace<TRzBitBtn>(host, FreePlace::CombinePairs, QStringLiteral("两字组合"),
                                          "CombinePairs"))
    , m_bothOrders(makeInFreePlace<QCheckBox>(host, FreePlace::BothOrders,
                                              QStringLiteral("两种顺序"), "BothOrders"))
    , m_doubled(makeInFreePlace<QCheckBox>(host, FreePlace::DoubledNames, QStringLiteral("叠字"),
                                           "DoubledNames"))
{
    m_button->setToolTip(QStringLiteral("姓氏加候选用字与参考用字各一字（Ctrl+2）；"
                                        "参考用字未选五行时，候选用字两两组合"));
    m_bothOrders->setToolTip(QStringLiteral("两个列表时，每对字两种顺序都组合"));
    m_doubled->setToolTip(QStringLiteral("也组合叠字名，如思思"));
    connectCommand(m_button, &QPushButton::clicked, this, [this] { return combinePairs(); });
    host.addShortcut(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { return combinePairs(); });
    connectCommand(m_bothOrders, &QCheckBox::toggled, this,
                   [this](bool on) { return keep(settings::Setting::BothOrders, on); });
    connectCommand(m_doubled, &QCheckBox::toggled, this,
                   [this](bool on) { return keep(settings::Setting::DoubledNames, on); });
    host.atStart([this] { readKept(); });
}

Outcome PairControls::combinePairs()
{
    using Panel = FormHost::Panel;
    const FormHost::Query query = m_host.query();
    PairRequest request {
        .surname = ui::toGbk(query.surname),
        .first = m_host.panelList(Panel::Candidate),
        .second = std::nullopt,
        .bothOrders = m_bothOrders->isChecked(),
        .doubled = m_doubled->isChecked(),
        .spaces = query.spaces,
    };
    if (m_host.panelElement(Panel::Reference))
        request.second = m_host.panelList(Panel::Reference);
    return m_host.showCombination(CombinePairs(request));
}

void PairControls::readKept()
{
    const auto kept = settings::readGroup<settings::PairOptions>(m_host.settingsFile().open());
    const QSignalBlocker bothBlocked(m_bothOrders);
    const QSignalBlocker doubledBlocked(m_doubled);
    m_bothOrders->setChecked(kept.bothOrders != 0);
    m_doubled->setChecked(kept.doubled != 0);
}

Outcome PairControls::keep(const settings::NumberSetting &setting, bool on)
{
    return m_host.settingsFile().open().write({ { setting, on ? 1 : 0 } });
}

void installPairs(FormHost &host)
{
    new PairControls(host);
}
