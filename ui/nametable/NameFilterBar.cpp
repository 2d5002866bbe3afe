// SPDX-License-Identifier: MIT
#include "ui/nametable/NameFilterBar.h"

#include "chardata/FilterNumbers.h"
#include "chardata/NameText.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <unordered_set>
#include <utility>

using settings::Setting;

namespace {

constexpr int mostStrokes = 64;

QSpinBox *strokeBox(const char *objectName, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(0, mostStrokes);
    box->setSpecialValueText(QStringLiteral("不限"));
    // Applied when typing ends, so that typing 30 does not pass through 3.
    box->setKeyboardTracking(false);
    return box;
}

QString text(std::u16string_view words)
{
    return QString::fromUtf16(words.data(), qsizetype(words.size()));
}

// A part's control, named and with its tooltip as the table of parts gives them.
template<typename Control> Control *partControl(Control *control, const FilterPartRow &row)
{
    control->setObjectName(QLatin1String(row.objectName));
    if (row.toolTip)
        control->setToolTip(row.toolTip());
    return control;
}

TRzEdit *characterField(chardata::FilterPart part, QWidget *parent)
{
    const FilterPartRow &row = filterPart(part);
    auto *field = partControl(new TRzEdit(parent), row);
    field->setPlaceholderText(text(row.hint));
    return field;
}

QComboBox *choice(chardata::FilterPart part, QWidget *parent)
{
    return partControl(new QComboBox(parent), filterPart(part));
}

QCheckBox *switchBox(const FilterPartRow &row, QWidget *parent)
{
    return partControl(new QCheckBox(NameFilterBar::partName(row.part), parent), row);
}

QComboBox *itemChoice(const FilterPartRow &row, QWidget *parent)
{
    auto *box = partControl(new QComboBox(parent), row);
    for (const std::u16string_view item : row.items)
        box->addItem(text(item));
    return box;
}

// Each character of the text once, in the order first met, without blanks: a pasted text
// of thousands of characters keeps only the few hundred that differ.
QString eachCharacterOnce(const QString &text)
{
    std::unordered_set<char32_t> seen;
    QString once;
    for (const char32_t character : text.toStdU32String()) {
        const bool blank = character <= 0xFFFF && isBlank(char16_t(character));
        if (!blank && seen.insert(character).second)
            once += QString::fromUcs4(&character, 1);
    }
    return once;
}

} // namespace

NameFilterBar::NameFilterBar(std::size_t nameLength, SettingsFile settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(std::move(settings))
    , m_patterns(chardata::tonePatterns(nameLength))
    , m_avoided(characterField(chardata::FilterPart::Avoided, this))
    , m_required(characterField(chardata::FilterPart::Required, this))
    , m_tones(choice(chardata::FilterPart::Tones, this))
    , m_strokeCounting(choice(chardata::FilterPart::Strokes, this))
    , m_minimum(strokeBox("MinimumStrokes", this))
    , m_maximum(strokeBox("MaximumStrokes", this))
    , m_strokeNote(new QLabel(this))
    , m_level(choice(chardata::FilterPart::Level, this))
{
    for (const FilterPartRow &row : filterParts()) {
        if (row.control == FilterControl::Switch)
            m_switches.emplace_back(&row, switchBox(row, this));
        else if (row.control == FilterControl::Choice)
            m_choices.emplace_back(&row, itemChoice(row, this));
    }
    m_tones->addItem(QStringLiteral("不限"));
    for (const auto &pattern : m_patterns)
        m_tones->addItem(QString::fromStdString(chardata::tonePatternText(pattern)));
    m_strokeCounting->addItems({ QStringLiteral("康熙笔画"), QStringLiteral("简体笔画") });
    m_strokeNote->setObjectName(QStringLiteral("StrokeRangeNote"));
    m_strokeNote->hide();
    m_level->addItems({ QStringLiteral("不限"), QStringLiteral("只用一级字（最常用的3500字）"),
                        QStringLiteral("只用一、二级字（常用的6500字）") });
    readKept();

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(partName(chardata::FilterPart::Avoided), this), 0, 0);
    layout->addWidget(m_avoided, 0, 1);
    layout->addWidget(new QLabel(partName(chardata::FilterPart::Required), this), 0, 2);
    layout->addWidget(m_required, 0, 3);
    layout->addWidget(new QLabel(partName(chardata::FilterPart::Tones), this), 0, 4);
    layout->addWidget(m_tones, 0, 5);
    auto *strokes = new QHBoxLayout;
    strokes->addWidget(m_strokeCounting);
    strokes->addWidget(new QLabel(QStringLiteral("每字"), this));
    strokes->addWidget(m_minimum);
    strokes->addWidget(new QLabel(QStringLiteral("至"), this));
    strokes->addWidget(m_maximum);
    strokes->addWidget(m_strokeNote);
    layout->addLayout(strokes, 0, 6);
    auto *switches = new QHBoxLayout;
    switches->addWidget(new QLabel(partName(chardata::FilterPart::Level), this));
    switches->addWidget(m_level);
    // The choices, each after its label, and the switches, where their rows place them.
    std::vector<std::pair<const FilterPartRow *, QWidget *>> shown(m_switches.begin(),
                                                                   m_switches.end());
    shown.insert(shown.end(), m_choices.begin(), m_choices.end());
    std::ranges::sort(shown, {}, [](const auto &entry) { return entry.first->position; });
    for (const auto &[row, control] : shown) {
        if (row->control == FilterControl::Choice)
            switches->addWidget(new QLabel(partName(row->part), this));
        switches->addWidget(control);
    }
    switches->addStretch();
    layout->addLayout(switches, 1, 0, 1, 7);

    // Filters apply at once; characters are kept when a field is done with.
    for (TRzEdit *field : { m_avoided, m_required }) {
        connect(field, &QLineEdit::textChanged, this, &NameFilterBar::changed);
        connectCommand(field, &QLineEdit::editingFinished, this,
                       [this, field] { return finishCharacters(field); });
    }
    connectCommand(m_tones, &QComboBox::currentIndexChanged, this, [this](int index) {
        Q_EMIT changed();
        const QString pattern = index > 0 ? m_tones->currentText() : QString();
        return keep({ { Setting::TonePattern, ui::toGbk(pattern) } });
    });
    // The choices apply and are kept at each change.
    const auto keepNumber = [this](const settings::NumberSetting &setting) {
        return [this, &setting](int value) {
            Q_EMIT changed();
            return keep({ { setting, value } });
        };
    };
    connectCommand(m_strokeCounting, &QComboBox::currentIndexChanged, this,
                   keepNumber(Setting::StrokeCounting));
    connectCommand(m_level, &QComboBox::currentIndexChanged, this,
                   keepNumber(Setting::HighestLevel));
    for (QSpinBox *box : { m_minimum, m_maximum })
        connectCommand(box, &QSpinBox::valueChanged, this, [this] { return orderStrokeRange(); });
    for (const auto &[row, box] : m_choices)
        connectCommand(box, &QComboBox::currentIndexChanged, this,
                       keepNumber(partKey<settings::NumberSetting>(*row)));
    for (const auto &[row, box] : m_switches) {
        const auto keepSwitch = keepNumber(partKey<settings::NumberSetting>(*row));
        connectCommand(box, &QCheckBox::toggled, this,
                       [keepSwitch](bool on) { return keepSwitch(on ? 1 : 0); });
    }
}

QString NameFilterBar::partName(chardata::FilterPart part)
{
    return text(filterPart(part).name);
}

QString NameFilterBar::removedName(chardata::FilterPart part) const
{
    const auto choice =
        std::ranges::find(m_choices, part, [](const auto &entry) { return entry.first->part; });
    return choice == m_choices.end() ? partName(part) : choice->second->currentText();
}

chardata::NameFilter NameFilterBar::filter() const
{
    chardata::NameFilter filter;
    filter.avoided = m_avoided->text().toStdU32String();
    filter.required = m_required->text().toStdU32String();
    if (m_tones->currentIndex() > 0)
        filter.tones = m_patterns[std::size_t(m_tones->currentIndex() - 1)];
    filter.strokeCounting = m_strokeCounting->currentIndex() == 1
        ? chardata::StrokeCounting::Simplified
        : chardata::StrokeCounting::Kangxi;
    filter.minimumStrokes = m_minimum->value();
    filter.maximumStrokes = m_maximum->value();
    const auto set = [&filter](chardata::FilterPart part, int value) {
        chardata::numberPart(part)->set(filter, value);
    };
    set(chardata::FilterPart::Level, m_level->currentIndex());
    for (const auto &[row, box] : m_switches)
        set(row->part, box->isChecked() ? 1 : 0);
    for (const auto &[row, box] : m_choices)
        set(row->part, box->currentIndex());
    return filter;
}

chardata::NameFilter NameFilterBar::kept(std::size_t nameLength, const SettingsFile &settings)
{
    // Read as the bar reads it, so that the two cannot differ.
    return NameFilterBar(nameLength, settings).filter();
}

void NameFilterBar::readKept()
{
    if (m_settings.isNone())
        return;
    const Settings kept = m_settings.open();
    m_avoided->SetText(kept.text(Setting::AvoidedCharacters));
    m_required->SetText(kept.text(Setting::RequiredCharacters));
    const int tones = m_tones->findText(ui::fromGbk(kept.text(Setting::TonePattern)));
    m_tones->setCurrentIndex(tones > 0 ? tones : 0);
    m_strokeCounting->setCurrentIndex(kept.number(Setting::StrokeCounting) == 1 ? 1 : 0);
    m_minimum->setValue(kept.number(Setting::MinimumStrokes));
    m_maximum->setValue(kept.number(Setting::MaximumStrokes));
    const int level = kept.number(Setting::HighestLevel);
    m_level->setCurrentIndex(level >= 0 && level < m_level->count() ? level : 0);
    for (const auto &[row, box] : m_switches)
        box->setChecked(kept.number(partKey<settings::NumberSetting>(*row)) != 0);
    for (const auto &[row, box] : m_choices) {
        const int item = kept.number(partKey<settings::NumberSetting>(*row));
        const bool formerOn = row->formerSwitch && kept.number(*row->formerSwitch) != 0;
        box->setCurrentIndex(item >= 0 && item < box->count() ? item : formerOn ? 1 : 0);
    }
}

Outcome NameFilterBar::keep(std::initializer_list<Settings::Value> values)
{
    if (m_settings.isNone())
        return Done {};
    Settings kept = m_settings.open();
    if (kept.holds(values))
        return Done {};
    return kept.write(values);
}

Outcome NameFilterBar::finishCharacters(TRzEdit *field)
{
    const QString characters = eachCharacterOnce(field->text());
    if (characters != field->text())
        field->setText(characters);
    const auto &setting = partKey<settings::TextSetting>(filterPart(
        field == m_avoided ? chardata::FilterPart::Avoided : chardata::FilterPart::Required));
    return keep({ { setting, field->Text() } });
}

Outcome NameFilterBar::orderStrokeRange()
{
    const int low = m_minimum->value();
    const int high = m_maximum->value();
    const bool reversed = low && high && low > high;
    if (reversed) {
        const QSignalBlocker minimumBlocked(m_minimum);
        const QSignalBlocker maximumBlocked(m_maximum);
        m_minimum->setValue(high);
        m_maximum->setValue(low);
        m_strokeNote->setText(QStringLiteral("已对调为 %1 至 %2").arg(high).arg(low));
    }
    m_strokeNote->setVisible(reversed);
    Q_EMIT changed();
    return keep({ { Setting::MinimumStrokes, m_minimum->value() },
                  { Setting::MaximumStrokes, m_maximum->value() } });
}
