// SPDX-License-Identifier: MIT
#include "ui/pairs/PairControls.h"

#include "settings/SettingsStore.h"
#include "ui/FormControls.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzBitBtn.h"

#include <QCheckBox>

PairControls::PairControls(QWidget *panel, QString settingsPath)
    : m_settingsPath(std::move(settingsPath))
    , m_button(place(new TRzBitBtn(QStringLiteral("两字组合"), panel), "CombinePairs",
                     { 640, 15, 96, 28 }))
    , m_bothOrders(place(new QCheckBox(QStringLiteral("两种顺序"), panel), "BothOrders",
                         { 746, 19, 86, 18 }))
    , m_doubled(
          place(new QCheckBox(QStringLiteral("叠字"), panel), "DoubledNames", { 836, 19, 60, 18 }))
{
    m_button->setToolTip(QStringLiteral("姓氏加候选用字与参考用字各一字（Ctrl+2）；"
                                        "参考用字未选五行时，候选用字两两组合"));
    m_bothOrders->setToolTip(QStringLiteral("两个列表时，每对字两种顺序都组合"));
    m_doubled->setToolTip(QStringLiteral("也组合叠字名，如思思"));
    m_button->setFocusPolicy(Qt::NoFocus);
    for (QCheckBox *box : { m_bothOrders, m_doubled })
        box->setFocusPolicy(Qt::NoFocus);
    QObject::connect(m_bothOrders, &QCheckBox::toggled, m_bothOrders,
                     [this](bool on) { keep(settings::Setting::BothOrders, on); });
    QObject::connect(m_doubled, &QCheckBox::toggled, m_doubled,
                     [this](bool on) { keep(settings::Setting::DoubledNames, on); });
}

bool PairControls::bothOrders() const
{
    return m_bothOrders->isChecked();
}

bool PairControls::doubled() const
{
    return m_doubled->isChecked();
}

void PairControls::readKept()
{
    const SettingsStore store(m_settingsPath);
    const QSignalBlocker bothBlocked(m_bothOrders);
    const QSignalBlocker doubledBlocked(m_doubled);
    m_bothOrders->setChecked(store.ReadInteger(settings::Setting::BothOrders) != 0);
    m_doubled->setChecked(store.ReadInteger(settings::Setting::DoubledNames) != 0);
}

void PairControls::keep(const settings::NumberSetting &setting, bool on)
{
    runGuarded([&] { SettingsStore(m_settingsPath).WriteInteger(setting, on ? 1 : 0); });
}
