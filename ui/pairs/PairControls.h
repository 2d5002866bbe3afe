// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SettingsTable.h"
#include "ui/host/FormHost.h"

#include <QObject>

class QCheckBox;
class TRzBitBtn;

// 两字组合's controls in the candidate panel's free room, beside 起名组合: its button and
// its two options, 两种顺序 and 叠字, which are read from the settings file at the start and
// kept there at each change. None takes a Tab stop, so the window's own tab order stays; the
// command has Ctrl+2.
class PairControls : public QObject {
public:
    explicit PairControls(FormHost &host);

private:
    // The surname with a character of the candidate list and one of the reference list, or
    // two of the candidate list when the reference panel has no element.
    Outcome combinePairs();
    void readKept();
    Outcome keep(const settings::NumberSetting &setting, bool on);

    FormHost &m_host;
    TRzBitBtn *m_button;
    QCheckBox *m_bothOrders;
    QCheckBox *m_doubled;
};

// 两字组合 on the window.
void installPairs(FormHost &host);
