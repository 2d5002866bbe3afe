// SPDX-License-Identifier: MIT
#include "ui/namecard/NameFilterBar.h"

#include "settings/SettingsStore.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

using settings::Setting;

namespace {

constexpr int mostStrokes = 64;

QSpinBox *strokeBox(const char *objectName, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(0, mostStrokes);
    box->setSpecialValueText(QStringLiteral("不限"));
    return box;
}

QCheckBox *switchBox(const QString &text, const char *objectName, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace

NameFilterBar::NameFilterBar(std::size_t nameLength, QString settingsPath, QWidget *parent)
    : QWidget(parent)
    , m_settingsPath(std::move(settingsPath))
    , m_patterns(chardata::tonePatterns(nameLength))
    , m_avoided(new TRzEdit(this))
    , m_required(new TRzEdit(this))
    , m_tones(new QComboBox(this))
    , m_strokeCounting(new QComboBox(this))
    , m_minimum(strokeBox("MinimumStrokes", this))
    , m_maximum(strokeBox("MaximumStrokes", this))
    , m_commonOnly(switchBox(QStringLiteral("只显示常用字名字"), "CommonOnly", this))
    , m_goodFigures(switchBox(QStringLiteral("五格全吉"), "GoodFigures", this))
    , m_withSource(switchBox(QStringLiteral("有出处"), "WithSource", this))
    , m_noHomophoneWarning(switchBox(QStringLiteral("无谐音提示"), "NoHomophoneWarning", this))
{
    m_avoided->setObjectName(QStringLiteral("AvoidedCharacters"));
    m_avoided->setPlaceholderText(QStringLiteral("名中不用的字"));
    m_required->setObjectName(QStringLiteral("RequiredCharacters"));
    m_required->setPlaceholderText(QStringLiteral("名中至少有其一"));
    m_tones->setObjectName(QStringLiteral("TonePattern"));
    m_tones->addItem(QStringLiteral("不限"));
    for (const auto &pattern : m_patterns)
        m_tones->addItem(QString::fromStdString(chardata::tonePatternText(pattern)));
    m_tones->setToolTip(QStringLiteral("平：第1、2声；仄：第3、4声"));
    m_strokeCounting->setObjectName(QStringLiteral("StrokeCounting"));
    m_strokeCounting->addItems({ QStringLiteral("康熙笔画"), QStringLiteral("简体笔画") });
    m_goodFigures->setToolTip(QStringLiteral("人格、地格、总格都是吉数"));
    readKept();

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("避用字"), this), 0, 0);
    layout->addWidget(m_avoided, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("必含字"), this), 0, 2);
    layout->addWidget(m_required, 0, 3);
    layout->addWidget(new QLabel(QStringLiteral("声调"), this), 0, 4);
    layout->addWidget(m_tones, 0, 5);
    auto *strokes = new QHBoxLayout;
    strokes->addWidget(m_strokeCounting);
    strokes->addWidget(new QLabel(QStringLiteral("每字"), this));
    strokes->addWidget(m_minimum);
    strokes->addWidget(new QLabel(QStringLiteral("至"), this));
    strokes->addWidget(m_maximum);
    layout->addLayout(strokes, 0, 6);
    auto *switches = new QHBoxLayout;
    switches->addWidget(m_commonOnly);
    switches->addWidget(m_withSource);
    switches->addWidget(m_goodFigures);
    switches->addWidget(m_noHomophoneWarning);
    switches->addStretch();
    layout->addLayout(switches, 1, 0, 1, 7);

    // Filters apply at once; what is kept is written when a field is done with.
    for (TRzEdit *field : { m_avoided, m_required })
        connect(field, &QLineEdit::textChanged, this, &NameFilterBar::changed);
    connect(m_avoided, &QLineEdit::editingFinished, this,
            [this] { keep(Setting::AvoidedCharacters, m_avoided->Text()); });
    connect(m_required, &QLineEdit::editingFinished, this,
            [this] { keep(Setting::RequiredCharacters, m_required->Text()); });
    connect(m_tones, &QComboBox::currentIndexChanged, this, &NameFilterBar::changed);
    // The counting and the range apply and are kept at each change.
    const auto keepNumber = [this](Setting setting) {
        return [this, setting](int value) {
            Q_EMIT changed();
            keep(setting, std::to_string(value));
        };
    };
    connect(m_strokeCounting, &QComboBox::currentIndexChanged, this,
            keepNumber(Setting::StrokeCounting));
    connect(m_minimum, &QSpinBox::valueChanged, this, keepNumber(Setting::MinimumStrokes));
    connect(m_maximum, &QSpinBox::valueChanged, this, keepNumber(Setting::MaximumStrokes));
    for (QCheckBox *box : { m_commonOnly, m_withSource, m_goodFigures, m_noHomophoneWarning })
        connect(box, &QCheckBox::toggled, this, &NameFilterBar::changed);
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
    filter.commonOnly = m_commonOnly->isChecked();
    filter.goodFigures = m_goodFigures->isChecked();
    filter.withSource = m_withSource->isChecked();
    filter.noHomophoneWarning = m_noHomophoneWarning->isChecked();
    return filter;
}

void NameFilterBar::readKept()
{
    if (m_settingsPath.isEmpty())
        return;
    const SettingsStore store(m_settingsPath);
    m_avoided->SetText(store.ReadString(Setting::AvoidedCharacters));
    m_required->SetText(store.ReadString(Setting::RequiredCharacters));
    m_strokeCounting->setCurrentIndex(store.ReadInteger(Setting::StrokeCounting) == 1 ? 1 : 0);
    m_minimum->setValue(store.ReadInteger(Setting::MinimumStrokes));
    m_maximum->setValue(store.ReadInteger(Setting::MaximumStrokes));
}

void NameFilterBar::keep(Setting setting, const GbkText &value)
{
    if (m_settingsPath.isEmpty())
        return;
    runGuarded([&] {
        SettingsStore store(m_settingsPath);
        if (store.ReadString(setting) != value)
            store.WriteString(setting, value);
    });
}
