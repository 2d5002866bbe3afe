// SPDX-License-Identifier: MIT
#include "ui/bazi/BaziDialog.h"

#include "chardata/BaziReading.h"
#include "chardata/Ganzhi.h"
#include "settings/SettingGroups.h"
#include "ui/bazi/BirthEntry.h"
#include "ui/bazi/BirthPlaces.h"
#include "ui/bazi/KeptBirth.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

constexpr chardata::LateZiRule lateZiRules[] = { chardata::LateZiRule::NextDay,
                                                 chardata::LateZiRule::SameDay };

QLineEdit *numberField(const char *objectName, int digits, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(digits + 2, u'0')));
    return field;
}

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

BaziDialog::BaziDialog(SettingsFile settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("BaziDialog"));
    setWindowTitle(QStringLiteral("生辰八字"));
    setModal(false);
    buildFields();
    readKept();
}

void BaziDialog::buildFields()
{
    m_solar = new QRadioButton(QStringLiteral("公历"), this);
    m_solar->setObjectName(QStringLiteral("SolarCalendar"));
    m_solar->setChecked(true);
    m_lunar = new QRadioButton(QStringLiteral("农历"), this);
    m_lunar->setObjectName(QStringLiteral("LunarCalendar"));
    m_year = numberField("BirthYear", 4, this);
    m_month = numberField("BirthMonth", 2, this);
    m_day = numberField("BirthDay", 2, this);
    m_leapMonth = new QCheckBox(QStringLiteral("闰月"), this);
    m_leapMonth->setObjectName(QStringLiteral("LeapMonth"));
    m_hour = numberField("BirthHour", 2, this);
    m_minute = numberField("BirthMinute", 2, this);
    m_hourUnknown = new QCheckBox(QStringLiteral("时间不详"), this);
    m_hourUnknown->setObjectName(QStringLiteral("HourUnknown"));
    m_hourBranch = new QComboBox(this);
    m_hourBranch->setObjectName(QStringLiteral("HourBranch"));
    m_hourBranch->addItem(QStringLiteral("时辰不详"));
    for (int branch = 0; branch < 12; ++branch) {
        const int from = (branch * 2 + 23) % 24;
        m_hourBranch->addItem(QStringLiteral("%1时（%2—%3点）")
                                  .arg(fromStd(chardata::branchName(branch)))
                                  .arg(from)
                                  .arg((from + 2) % 24));
    }
    m_lateZi = new QComboBox(this);
    m_lateZi->setObjectName(QStringLiteral("LateZi"));
    m_lateZi->addItems({ QStringLiteral("次日：23点起日柱取次日"),
                         QStringLiteral("当日：日柱不变，时柱取次日子时") });
    m_lateZi->setToolTip(QStringLiteral("23点到24点出生（晚子时）的算法，各派不同"));
    m_trueSolarTime = new QCheckBox(QStringLiteral("真太阳时"), this);
    m_trueSolarTime->setObjectName(QStringLiteral("TrueSolarTime"));
    m_trueSolarTime->setToolTip(
        QStringLiteral("按出生地经度和时差（均时差）校正日柱、时柱所用的时间"));
    m_place = new QComboBox(this);
    m_place->setObjectName(QStringLiteral("BirthPlace"));
    m_place->addItem(QStringLiteral("自填经度"));
    for (const BirthPlace &place : birthPlaces())
        m_place->addItem(QString::fromStdU16String(std::u16string(place.name)), place.longitude);
    m_longitude = new QLineEdit(this);
    m_longitude->setObjectName(QStringLiteral("Longitude"));
    m_longitude->setPlaceholderText(QStringLiteral("东经，如 116.40"));
    auto *calculate = new QPushButton(QStringLiteral("计算"), this);
    calculate->setObjectName(QStringLiteral("Calculate"));
    calculate->setDefault(true);
    m_inputError = new QLabel(this);
    m_inputError->setObjectName(QStringLiteral("InputError"));
    m_inputError->setStyleSheet(QStringLiteral("color: #b00000"));
    m_inputError->setWordWrap(true);
    m_result = new QPlainTextEdit(this);
    m_result->setObjectName(QStringLiteral("BaziResult"));
    m_result->setReadOnly(true);
    m_suggested = new QComboBox(this);
    m_suggested->setObjectName(QStringLiteral("SuggestedElement"));
    for (const Element element : allElements)
        m_suggested->addItem(fromStd(elementName(element)), int(element));
    m_toCandidate = new QPushButton(QStringLiteral("用作指定用字"), this);
    m_toCandidate->setObjectName(QStringLiteral("UseAsCandidate"));
    m_toReference = new QPushButton(QStringLiteral("用作参考用字"), this);
    m_toReference->setObjectName(QStringLiteral("UseAsReference"));
    m_nameFromSuggested = new QPushButton(QStringLiteral("用建议五行取名"), this);
    m_nameFromSuggested->setObjectName(QStringLiteral("NameFromSuggested"));
    m_nameFromSuggested->setToolTip(
        QStringLiteral("姓氏加建议的各个五行已保存用字中的两字，两两组合，并打开名字分析"));
    m_copy = new QPushButton(QStringLiteral("复制"), this);
    m_copy->setObjectName(QStringLiteral("CopyResult"));
    m_copy->setToolTip(QStringLiteral("复制全部结果（Ctrl+Shift+C）"));
    for (QPushButton *button : { m_toCandidate, m_toReference, m_nameFromSuggested, m_copy })
        button->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    const auto row = [this](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        return line;
    };
    const auto label = [this](const QString &text) {
        return new QLabel(text, this);
    };
    layout->addWidget(label(QStringLiteral("历法")), 0, 0);
    layout->addLayout(row({ m_solar, m_lunar }), 0, 1);
    layout->addWidget(label(QStringLiteral("出生日期")), 1, 0);
    layout->addLayout(
        row({ m_year, label(QStringLiteral("年")), m_month, label(QStringLiteral("月")),
              m_leapMonth, m_day, label(QStringLiteral("日")) }),
        1, 1);
    layout->addWidget(label(QStringLiteral("出生时间")), 2, 0);
    layout->addLayout(row({ m_hour, label(QStringLiteral(":")), m_minute, m_hourUnknown,
                            m_hourBranch, label(QStringLiteral("（中国的钟表时间）")) }),
                      2, 1);
    layout->addWidget(label(QStringLiteral("晚子时")), 3, 0);
    layout->addLayout(row({ m_lateZi }), 3, 1);
    layout->addWidget(m_trueSolarTime, 4, 0);
    layout->addLayout(row({ label(QStringLiteral("出生地")), m_place, label(QStringLiteral("经度")),
                            m_longitude }),
                      4, 1);
    layout->addLayout(row({ calculate, m_inputError }), 5, 0, 1, 2);
    layout->addWidget(m_result, 6, 0, 1, 2);
    layout->addLayout(row({ label(QStringLiteral("建议用字五行")), m_suggested, m_toCandidate,
                            m_toReference, m_copy }),
                      7, 0, 1, 2);
    layout->addLayout(row({ m_nameFromSuggested }), 8, 0, 1, 2);
    layout->setRowStretch(6, 1);
    resize(560, 600);

    connect(m_solar, &QRadioButton::toggled, this, &BaziDialog::showCalendar);
    connect(m_hourUnknown, &QCheckBox::toggled, this, [this](bool unknown) {
        m_hour->setEnabled(!unknown);
        m_minute->setEnabled(!unknown);
    });
    connect(m_trueSolarTime, &QCheckBox::toggled, this, [this](bool on) {
        m_place->setEnabled(on);
        m_longitude->setEnabled(on);
    });
    connect(m_place, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            m_longitude->setText(QString::number(m_place->itemData(index).toDouble(), 'f', 2));
    });
    connect(m_longitude, &QLineEdit::textEdited, this, [this] { m_place->setCurrentIndex(0); });
    connectCommand(calculate, &QPushButton::clicked, this, [this] { return this->calculate(); });
    connect(m_copy, &QPushButton::clicked, this, &BaziDialog::copyResult);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this),
            &QShortcut::activated, this, &BaziDialog::copyResult);
    const auto chosen = [this] {
        return Element(m_suggested->currentData().toInt());
    };
    connect(m_toCandidate, &QPushButton::clicked, this,
            [this, chosen] { Q_EMIT useAsCandidate(chosen()); });
    connect(m_toReference, &QPushButton::clicked, this,
            [this, chosen] { Q_EMIT useAsReference(chosen()); });
    connect(m_nameFromSuggested, &QPushButton::clicked, this,
            [this] { Q_EMIT nameFromSuggested(m_suggestedElements); });
    m_trueSolarTime->toggled(false);
    showCalendar();
}

void BaziDialog::showCalendar()
{
    const bool lunar = m_lunar->isChecked();
    m_leapMonth->setVisible(lunar);
    m_hourBranch->setVisible(lunar);
    for (QWidget *solarOnly : std::initializer_list<QWidget *> { m_hour, m_minute, m_hourUnknown })
        solarOnly->setVisible(!lunar);
}

void BaziDialog::readKept()
{
    const BirthEntry kept = keptBirth(m_settings);
    m_lateZi->setCurrentIndex(kept.lateZi == lateZiRules[1] ? 1 : 0);
    if (kept.longitude) {
        m_trueSolarTime->setChecked(true);
        m_longitude->setText(*kept.longitude);
        m_place->setCurrentIndex(std::max(m_place->findData(kept.longitude->toDouble()), 0));
    }
    if (kept.year.isEmpty()) {
        m_result->setPlainText(QStringLiteral("填写出生日期和时间，按“计算”。"));
        enableResultCommands(false);
        return;
    }
    m_year->setText(kept.year);
    m_month->setText(kept.month);
    m_day->setText(kept.day);
    m_hourUnknown->setChecked(!kept.hourAndMinute);
    if (kept.hourAndMinute) {
        m_hour->setText(kept.hourAndMinute->first);
        m_minute->setText(kept.hourAndMinute->second);
    }
    work();
}

BirthEntry BaziDialog::entry() const
{
    BirthEntry entry;
    entry.lunar = m_lunar->isChecked();
    entry.year = m_year->text();
    entry.month = m_month->text();
    entry.day = m_day->text();
    entry.leapMonth = m_leapMonth->isChecked();
    if (!m_hourUnknown->isChecked())
        entry.hourAndMinute = std::pair { m_hour->text(), m_minute->text() };
    if (m_hourBranch->currentIndex() > 0)
        entry.hourBranch = m_hourBranch->currentIndex() - 1;
    entry.lateZi = lateZiRules[std::max(m_lateZi->currentIndex(), 0)];
    if (m_trueSolarTime->isChecked())
        entry.longitude = m_longitude->text();
    return entry;
}

std::optional<CheckedBirth> BaziDialog::work()
{
    const Result<CheckedBirth> checked = checkBirth(entry());
    const Failure *wrong = failureOf(checked);
    m_inputError->setText(wrong ? QString::fromStdString(wrong->message) : QString());
    if (wrong) {
        m_suggestedElements.clear();
        enableResultCommands(false);
        m_result->clear();
        return std::nullopt;
    }
    const CheckedBirth &good = std::get<CheckedBirth>(checked);
    m_result->setPlainText(QString::fromStdString(chardata::baziText(good.chart)));
    const chardata::BaziReading reading = chardata::readBazi(good.chart);
    m_suggestedElements = reading.suggested;
    enableResultCommands(true);
    if (!reading.suggested.empty())
        m_suggested->setCurrentIndex(m_suggested->findData(int(reading.suggested.front())));
    return good;
}

void BaziDialog::enableResultCommands(bool enabled)
{
    for (QWidget *control :
         std::initializer_list<QWidget *> { m_copy, m_toCandidate, m_toReference })
        control->setEnabled(enabled);
    m_nameFromSuggested->setEnabled(enabled && !m_suggestedElements.empty());
}

Outcome BaziDialog::calculate()
{
    const std::optional<CheckedBirth> good = work();
    if (!good)
        return Done {}; // said beside the fields
    const QString longitude = good->chart.options.longitude
        ? QString::number(*good->chart.options.longitude, 'f', 2)
        : QString();
    Settings kept = m_settings.open();
    return settings::writeGroup(
        kept,
        settings::KeptBirth {
            .time = ui::toGbk(good->storedTime),
            .lateZi = ui::toGbk(fromStd(chardata::lateZiRuleName(entry().lateZi))),
            .longitude = ui::toGbk(longitude),
        });
}

void BaziDialog::copyResult()
{
    if (m_copy->isEnabled())
        QGuiApplication::clipboard()->setText(resultText());
}

QString BaziDialog::resultText() const
{
    return m_copy->isEnabled() ? m_result->toPlainText() : QString();
}
