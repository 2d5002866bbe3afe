// SPDX-License-Identifier: MIT
#pragma once

#include "core/Element.h"
#include "settings/Settings.h"
#include "ui/bazi/BirthEntry.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// 生辰八字: from the birth date and time to the four pillars, the count of each element, what
// is missing and the element suggested for the name, which the buttons put in either panel,
// or whose lists, every element suggested, make names at once.
// The birth is kept in the settings file when a result is worked out; the window shows the
// result for the kept birth when it opens.
class BaziDialog : public QDialog {
    Q_OBJECT
public:
    explicit BaziDialog(SettingsFile settings, QWidget *parent = nullptr);

    // The result as shown, the text 复制 copies; empty when there is none.
    QString resultText() const;

Q_SIGNALS:
    void useAsCandidate(Element element); // 用作指定用字
    void useAsReference(Element element); // 用作参考用字
    // 用建议五行取名: every element suggested, in the reading's order.
    void nameFromSuggested(const std::vector<Element> &elements);

private:
    void buildFields();
    void showCalendar(); // the date fields of the calendar chosen
    void readKept(); // fills the fields from the settings file, and works out its result
    BirthEntry entry() const;
    // Works the fields out into the window: the chart, or the word for bad input beside them.
    // The birth when it is good.
    std::optional<CheckedBirth> work();
    void enableResultCommands(bool enabled); // copy and the panel buttons, with a result
    // The 计算 button: works out, and keeps a good birth; a refused keep's failure.
    Outcome calculate();
    void copyResult();

    SettingsFile m_settings;
    QRadioButton *m_solar;
    QRadioButton *m_lunar;
    QLineEdit *m_year;
    QLineEdit *m_month;
    QLineEdit *m_day;
    QCheckBox *m_leapMonth;
    QLineEdit *m_hour;
    QLineEdit *m_minute;
    QCheckBox *m_hourUnknown;
    QComboBox *m_hourBranch;
    QComboBox *m_lateZi;
    QCheckBox *m_trueSolarTime;
    QComboBox *m_place;
    QLineEdit *m_longitude;
    QLabel *m_inputError;
    QPlainTextEdit *m_result;
    QComboBox *m_suggested;
    QPushButton *m_copy;
    QPushButton *m_toCandidate;
    QPushButton *m_toReference;
    QPushButton *m_nameFromSuggested;
    std::vector<Element> m_suggestedElements; // of the result shown
};
