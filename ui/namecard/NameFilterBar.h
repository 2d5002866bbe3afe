// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameFilter.h"
#include "core/GbkText.h"
#include "settings/SettingsTable.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
class TRzEdit;

// The name table's filters, above the table: 避用字, 必含字, 声调, 笔画 and the switches. Each
// change applies at once (changed()). The characters and the stroke range are kept in the
// settings file when one is given: read when the bar is made, written when they change,
// a refused write shown in the error box while the field keeps what was typed.
class NameFilterBar : public QWidget {
    Q_OBJECT
public:
    // nameLength: how many characters the tone patterns offered have.
    NameFilterBar(std::size_t nameLength, QString settingsPath, QWidget *parent = nullptr);

    chardata::NameFilter filter() const;

Q_SIGNALS:
    void changed();

private:
    void readKept();
    void keep(settings::Setting setting, const GbkText &value);

    QString m_settingsPath;
    std::vector<std::vector<chardata::ToneClass>> m_patterns;
    TRzEdit *m_avoided = nullptr;
    TRzEdit *m_required = nullptr;
    QComboBox *m_tones = nullptr;
    QComboBox *m_strokeCounting = nullptr;
    QSpinBox *m_minimum = nullptr;
    QSpinBox *m_maximum = nullptr;
    QCheckBox *m_commonOnly = nullptr;
    QCheckBox *m_goodFigures = nullptr;
    QCheckBox *m_withSource = nullptr;
    QCheckBox *m_noHomophoneWarning = nullptr;
};
