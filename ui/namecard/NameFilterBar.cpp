// SPDX-License-Identifier: MIT
#include "ui/namecard/NameFilterBar.h"

#include "chardata/NameText.h"
#include "settings/SettingsStore.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"
#include "ui/widgets/TRzEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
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

QCheckBox *switchBox(const QString &text, const char *objectName, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(objectName));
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
    , m_strokeNote(new QLabel(this))
    , m_level(new QComboBox(this))
    , m_goodFigures(switchBox(partName(chardata::FilterPart::GoodFigures), "GoodFigures", this))
    , m_goodTalents(switchBox(partName(chardata::FilterPart::GoodTalents), "GoodTalents", this))
    , m_source(new QComboBox(this))
    , m_noHomophoneWarning(
          switchBox(partName(chardata::FilterPart::NoHomophoneWarning), "NoHomophoneWarning", this))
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
    m_strokeNote->setObjectName(QStringLiteral("StrokeRangeNote"));
    m_strokeNote->hide();
    m_level->setObjectName(QStringLiteral("HighestLevel"));
    m_level->addItems({ QStringLiteral("不限"), QStringLiteral("只用一级字（最常用的3500字）"),
                        QStringLiteral("只用一、二级字（常用的6500字）") });
    m_level->setToolTip(QStringLiteral("按《通用规范汉字表》（2013）：一级字3500个，最常用；"
                                       "二级字3000个，次常用；三级字和表外字不常用"));
    m_goodFigures->setToolTip(
        QStringLiteral("人格、地格、总格都是吉数（半吉不算）；天格、外格不看，三才另有一项"));
    m_goodTalents->setToolTip(
        QStringLiteral("天格、人格、地格的五行两两相生或相同，没有相克（半吉不算）"));
    m_source->setObjectName(QStringLiteral("SourceChoice"));
    m_source->addItems(
        { QStringLiteral("不限"), QStringLiteral("有出处"), QStringLiteral("有佳句") });
    m_source->setToolTip(QStringLiteral("有出处：古诗文的同一句中依次有名字的两个字；"
                                        "有佳句：两字相连（成词或相连），且不是伤感的句子"));
    m_noHomophoneWarning->setToolTip(QStringLiteral("听起来不像不好的词"));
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
    switches->addWidget(new QLabel(QStringLiteral("出处"), this));
    switches->addWidget(m_source);
    for (QCheckBox *box : { m_goodFigures, m_goodTalents, m_noHomophoneWarning })
        switches->addWidget(box);
    switches->addStretch();
    layout->addLayout(switches, 1, 0, 1, 7);

    // Filters apply at once; characters are kept when a field is done with.
    for (TRzEdit *field : { m_avoided, m_required })
        connect(field, &QLineEdit::textChanged, this, &NameFilterBar::changed);
    connect(m_avoided, &QLineEdit::editingFinished, this,
            [this] { finishCharacters(m_avoided, Setting::AvoidedCharacters); });
    connect(m_required, &QLineEdit::editingFinished, this,
            [this] { finishCharacters(m_required, Setting::RequiredCharacters); });
    connect(m_tones, &QComboBox::currentIndexChanged, this, &NameFilterBar::changed);
    // The choices apply and are kept at each change.
    const auto keepNumber = [this](const settings::NumberSetting &setting) {
        return [this, &setting](int value) {
            Q_EMIT changed();
            keep({ { setting, value } });
        };
    };
    connect(m_strokeCounting, &QComboBox::currentIndexChanged, this,
            keepNumber(Setting::StrokeCounting));
    connect(m_level, &QComboBox::currentIndexChanged, this, keepNumber(Setting::HighestLevel));
    connect(m_source, &QComboBox::currentIndexChanged, this, keepNumber(Setting::SourceChoice));
    for (QSpinBox *box : { m_minimum, m_maximum })
        connect(box, &QSpinBox::valueChanged, this, &NameFilterBar::orderStrokeRange);
    const std::pair<QCheckBox *, const settings::NumberSetting &> kept[] = {
        { m_goodFigures, Setting::GoodFigures },
        { m_goodTalents, Setting::GoodTalents },
        { m_noHomophoneWarning, Setting::NoHomophoneWarning },
    };
    for (const auto &[box, setting] : kept) {
        const auto keepSwitch = keepNumber(setting);
        connect(box, &QCheckBox::toggled, this, [keepSwitch](bool on) { keepSwitch(on ? 1 : 0); });
    }
}

QString NameFilterBar::partName(chardata::FilterPart part, chardata::SourceChoice source)
{
    using chardata::FilterPart;
    switch (part) {
    case FilterPart::Avoided:
        return QStringLiteral("避用字");
    case FilterPart::Required:
        return QStringLiteral("必含字");
    case FilterPart::Tones:
        return QStringLiteral("声调");
    case FilterPart::Strokes:
        return QStringLiteral("笔画");
    case FilterPart::Level:
        return QStringLiteral("字级");
    case FilterPart::GoodFigures:
        return QStringLiteral("人格地格总格吉");
    case FilterPart::GoodTalents:
        return QStringLiteral("三才吉");
    case FilterPart::WithSource:
        return source == chardata::SourceChoice::FineLine ? QStringLiteral("有佳句")
                                                          : QStringLiteral("有出处");
    case FilterPart::NoHomophoneWarning:
        return QStringLiteral("无谐音提示");
    }
    return {};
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
    filter.highestLevel = m_level->currentIndex();
    filter.goodFigures = m_goodFigures->isChecked();
    filter.goodTalents = m_goodTalents->isChecked();
    filter.source = chardata::SourceChoice(m_source->currentIndex());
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
    const int level = store.ReadInteger(Setting::HighestLevel);
    m_level->setCurrentIndex(level >= 0 && level < m_level->count() ? level : 0);
    m_goodFigures->setChecked(store.ReadInteger(Setting::GoodFigures) != 0);
    m_goodTalents->setChecked(store.ReadInteger(Setting::GoodTalents) != 0);
    const int source = store.ReadInteger(Setting::SourceChoice);
    m_source->setCurrentIndex(source >= 0 && source < m_source->count()         ? source
                                  : store.ReadInteger(Setting::WithSource) != 0 ? 1
                                                                                : 0);
    m_noHomophoneWarning->setChecked(store.ReadInteger(Setting::NoHomophoneWarning) != 0);
}

void NameFilterBar::keep(std::initializer_list<SettingsStore::SettingValue> values)
{
    if (m_settingsPath.isEmpty())
        return;
    runGuarded([&] {
        SettingsStore store(m_settingsPath);
        if (!store.holds(values))
            store.writeStrings(values);
    });
}

void NameFilterBar::finishCharacters(TRzEdit *field, const settings::TextSetting &setting)
{
    const QString characters = eachCharacterOnce(field->text());
    if (characters != field->text())
        field->setText(characters);
    keep({ { setting, field->Text() } });
}

void NameFilterBar::orderStrokeRange()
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
    keep({ { Setting::MinimumStrokes, m_minimum->value() },
           { Setting::MaximumStrokes, m_maximum->value() } });
}
