// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameFilter.h"
#include "core/GbkText.h"
#include "settings/Settings.h"
#include "ui/nametable/FilterParts.h"

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TRzEdit;

// The name table's filters, above the table: a control for each part of the table of parts
// (避用字, 必含字, 声调, 笔画, 字级, the choices and the switches). Each change applies at once
// (changed()). Every filter is kept in the settings file when one is given: read when the bar is
// made, written when it changes, a refused write shown in the error box while the control keeps
// what was chosen.
class NameFilterBar : public QWidget {
    Q_OBJECT
public:
    // nameLength: how many characters the tone patterns offered have.
    NameFilterBar(std::size_t nameLength, SettingsFile settings, QWidget *parent = nullptr);

    chardata::NameFilter filter() const;
    // The filter a bar made now starts with: the one kept in the settings file.
    static chardata::NameFilter kept(std::size_t nameLength, const SettingsFile &settings);

    // The words of the control that sets the part.
    static QString partName(chardata::FilterPart part);
    // The words that say what the part removed as it is set now: its name, or a choice's item
    // chosen (有出处, 有佳句).
    QString removedName(chardata::FilterPart part) const;

Q_SIGNALS:
    void changed();

private:
    void readKept();
    // Writes the values the file does not hold yet, in one replacement; a refused write's
    // failure is the command's to show.
    Outcome keep(std::initializer_list<Settings::Value> values);
    // A character field ends: each character once, blanks dropped, then kept.
    Outcome finishCharacters(TRzEdit *field);
    // A range from 30 down to 2 means 2 to 30: the boxes are swapped, with a word.
    Outcome orderStrokeRange();

    SettingsFile m_settings;
    std::vector<std::vector<chardata::ToneClass>> m_patterns;
    TRzEdit *m_avoided = nullptr;
    TRzEdit *m_required = nullptr;
    QComboBox *m_tones = nullptr;
    QComboBox *m_strokeCounting = nullptr;
    QSpinBox *m_minimum = nullptr;
    QSpinBox *m_maximum = nullptr;
    QLabel *m_strokeNote = nullptr;
    QComboBox *m_level = nullptr;
    // The switches and the choices, each with its row of the table of parts.
    std::vector<std::pair<const FilterPartRow *, QCheckBox *>> m_switches;
    std::vector<std::pair<const FilterPartRow *, QComboBox *>> m_choices;
};
