// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameFilter.h"
#include "core/GbkText.h"
#include "settings/SettingsStore.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TRzEdit;

// The name table's filters, above the table: 避用字, 必含字, 声调, 笔画, 字级 and the switches.
// Each change applies at once (changed()). Every filter is kept in the settings file when
// one is given: read when the bar is made, written when it changes, a refused write shown
// in the error box while the control keeps what was chosen.
class NameFilterBar : public QWidget {
    Q_OBJECT
public:
    // nameLength: how many characters the tone patterns offered have.
    NameFilterBar(std::size_t nameLength, QString settingsPath, QWidget *parent = nullptr);

    chardata::NameFilter filter() const;

    // The words of the control that sets the part, for saying what it removed.
    // The 出处 part is named by its choice: 有出处 or 有佳句.
    static QString partName(chardata::FilterPart part,
                            chardata::SourceChoice source = chardata::SourceChoice::WithSource);

Q_SIGNALS:
    void changed();

private:
    void readKept();
    // Writes the values the file does not hold yet, in one replacement.
    void keep(std::initializer_list<SettingsStore::SettingValue> values);
    // A character field ends: each character once, blanks dropped, then kept.
    void finishCharacters(TRzEdit *field, const settings::TextSetting &setting);
    // A range from 30 down to 2 means 2 to 30: the boxes are swapped, with a word.
    void orderStrokeRange();

    QString m_settingsPath;
    std::vector<std::vector<chardata::ToneClass>> m_patterns;
    TRzEdit *m_avoided = nullptr;
    TRzEdit *m_required = nullptr;
    QComboBox *m_tones = nullptr;
    QComboBox *m_strokeCounting = nullptr;
    QSpinBox *m_minimum = nullptr;
    QSpinBox *m_maximum = nullptr;
    QLabel *m_strokeNote = nullptr;
    QComboBox *m_level = nullptr;
    QCheckBox *m_goodFigures = nullptr;
    QCheckBox *m_goodTalents = nullptr;
    QComboBox *m_source = nullptr;
    QCheckBox *m_noHomophoneWarning = nullptr;
};
