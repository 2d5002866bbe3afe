// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SettingsTable.h"

#include <QString>

class QCheckBox;
class QWidget;
class TRzBitBtn;

// 两字组合's controls in the candidate panel's free room, beside 起名组合: its button and
// its two options, 两种顺序 and 叠字, which are kept in the settings file at each change.
// None takes a Tab stop, so the window's own tab order stays; the command has Ctrl+2.
class PairControls {
public:
    PairControls(QWidget *panel, QString settingsPath);
    PairControls(const PairControls &) = delete;
    PairControls &operator=(const PairControls &) = delete;

    TRzBitBtn *button() const { return m_button; }
    bool bothOrders() const;
    bool doubled() const;
    // The options as the file keeps them.
    void readKept();

private:
    void keep(const settings::NumberSetting &setting, bool on);

    QString m_settingsPath;
    TRzBitBtn *m_button;
    QCheckBox *m_bothOrders;
    QCheckBox *m_doubled;
};
