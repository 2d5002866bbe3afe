// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "chardata/BaziReading.h"
#include "ui/bazi/BaziDialog.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/widgets/ControlText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <map>

using namespace form_test;
using settings::Setting;

namespace {

BaziDialog *openBirthChart(TForm1 &form)
{
    click(field<QAbstractButton>(form, "BirthChart"));
    auto *dialog = form.findChild<BaziDialog *>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// A birth typed in as a parent would: 公历 fields, or 农历 fields with the 时辰 (0: unknown,
// 1 子 .. 12 亥); an empty hour means 时间不详.
struct Typed {
    bool lunar = false;
    QString year;
    QString month;
    QString day;
    bool leap = false;
    QString hour;
    QString minute;
    int hourBranch = 0;
    int lateZi = 0; // 0 次日, 1 当日
    QString longitude; // empty: 真太阳时 off

    Typed withLateZi(int rule) const
    {
        Typed typed = *this;
        typed.lateZi = rule;
        return typed;
    }
    Typed withLongitude(const char16_t *degrees) const
    {
        Typed typed = *this;
        typed.longitude = QString::fromUtf16(degrees);
        return typed;
    }
};

Typed solar(const char16_t *year, const char16_t *month, const char16_t *day,
            const char16_t *hour = u"", const char16_t *minute = u"")
{
    Typed typed;
    typed.year = QString::fromUtf16(year);
    typed.month = QString::fromUtf16(month);
    typed.day = QString::fromUtf16(day);
    typed.hour = QString::fromUtf16(hour);
    typed.minute = QString::fromUtf16(minute);
    return typed;
}

Typed lunar(const char16_t *year, const char16_t *month, const char16_t *day, bool leap,
            int hourBranch)
{
    Typed typed = solar(year, month, day);
    typed.lunar = true;
    typed.leap = leap;
    typed.hourBranch = hourBranch;
    return typed;
}

chardata::BaziOptions options(chardata::LateZiRule lateZi, std::optional<double> longitude = {},
                              chardata::ChinaClock clock = chardata::ChinaClock::standard)
{
    chardata::BaziOptions options;
    options.lateZi = lateZi;
    options.longitude = longitude;
    options.clock = clock;
    return options;
}

void type(BaziDialog &dialog, const Typed &birth)
{
    click(field<QAbstractButton>(dialog, birth.lunar ? "LunarCalendar" : "SolarCalendar"));
    field<QLineEdit>(dialog, "BirthYear")->setText(birth.year);
    field<QLineEdit>(dialog, "BirthMonth")->setText(birth.month);
    field<QLineEdit>(dialog, "BirthDay")->setText(birth.day);
    field<QCheckBox>(dialog, "LeapMonth")->setChecked(birth.leap);
    field<QCheckBox>(dialog, "HourUnknown")->setChecked(birth.hour.isEmpty());
    field<QLineEdit>(dialog, "BirthHour")->setText(birth.hour);
    field<QLineEdit>(dialog, "BirthMinute")->setText(birth.minute);
    field<QComboBox>(dialog, "HourBranch")->setCurrentIndex(birth.hourBranch);
    field<QComboBox>(dialog, "LateZi")->setCurrentIndex(birth.lateZi);
    field<QCheckBox>(dialog, "TrueSolarTime")->setChecked(!birth.longitude.isEmpty());
    field<QLineEdit>(dialog, "Longitude")->setText(birth.longitude);
}

void calculate(BaziDialog &dialog)
{
    click(field<QAbstractButton>(dialog, "Calculate"));
}

QString expectedText(const chardata::Checked<chardata::BirthTime> &birth,
                     const chardata::BaziOptions &options = {})
{
    const auto chart = chardata::baziChart(std::get<chardata::BirthTime>(birth), options);
    return QString::fromStdString(chardata::baziText(std::get<chardata::BaziChart>(chart)));
}

// The line of the text that begins with the label (时柱：…), or none.
QString lineOf(const QString &text, const QString &label)
{
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(label))
            return line;
    }
    return {};
}

// A window on a settings file of its own with its 生辰八字 window open (dialog is null when it
// did not open), the birth typed in and calculated.
struct CalculatedBirth {
    explicit CalculatedBirth(const Typed &birth)
        : form(openForm(file.path()))
        , dialog(openBirthChart(*form))
    {
        if (dialog) {
            type(*dialog, birth);
            calculate(*dialog);
        }
    }

    TempSettingsFile file;
    std::unique_ptr<TForm1> form;
    BaziDialog *dialog;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Typed)

class BirthChartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheKeptBirthByButtonAndCtrlB();
    void calculatesAndKeepsTheBirth_data();
    void calculatesAndKeepsTheBirth();
    void summerTimeIsTakenBack();
    void theRepeatedHourIsStandardTimeAndSaysHowToChooseTheOther();
    void copiesTheWholeResult();
    void badInputChangesNothingStored_data();
    void badInputChangesNothingStored();
    void suggestedElementGoesToEitherPanel();
    void namesFromEverySuggestedElement_data();
    void namesFromEverySuggestedElement();
    void unsavedEditsAreAskedAboutFirst();
    void refusedWriteShowsTheErrorBox();
};

void BirthChartTest::opensOnTheKeptBirthByButtonAndCtrlB()
{
    const TempSettingsFile file;
    file.writeLines({ u"[八字]", u"出生时间=2000-01-07 12:00", u"晚子时=次日" });
    const auto form = openForm(file.path());
    QCOMPARE(field<QAbstractButton>(*form, "BirthChart")->focusPolicy(), Qt::NoFocus);

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    auto *dialog = form->findChild<BaziDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("生辰八字"));
    // 2000-01-07 is a 甲子 day; the result is the kept birth's, worked out on opening.
    QVERIFY(dialog->resultText().contains(QStringLiteral("日柱：甲子")));
    QCOMPARE(dialog->resultText(),
             expectedText(chardata::birthTimeOfClock(2000, 1, 7, { { 12, 0 } })));

    // A second press raises the same window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(form->findChildren<BaziDialog *>().size(), 1);
}

void BirthChartTest::calculatesAndKeepsTheBirth_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("storedTime");
    QTest::addColumn<QString>("storedLateZi");
    QTest::addColumn<QString>("storedLongitude");

    using chardata::LateZiRule;
    const auto birthAt = [](int hour, int minute) {
        return chardata::birthTimeOfClock(2020, 5, 30, chardata::ClockTime { hour, minute });
    };
    QTest::newRow("公历") << solar(u"2020", u"5", u"30", u"8", u"05") << expectedText(birthAt(8, 5))
                          << QStringLiteral("2020-05-30 08:05") << QStringLiteral("次日")
                          << QString();
    QTest::newRow("当日, 晚子时") << solar(u"2020", u"5", u"30", u"23", u"30").withLateZi(1)
                                  << expectedText(birthAt(23, 30), options(LateZiRule::SameDay))
                                  << QStringLiteral("2020-05-30 23:30") << QStringLiteral("当日")
                                  << QString();
    QTest::newRow("hour unknown") << solar(u"2020", u"5", u"30")
                                  << expectedText(chardata::birthTimeOfClock(2020, 5, 30, {}))
                                  << QStringLiteral("2020-05-30") << QStringLiteral("次日")
                                  << QString();
    // 2020 闰四月初八 is 2020-05-30; 午时 is kept as its middle.
    QTest::newRow("农历, leap month, 时辰")
        << lunar(u"2020", u"4", u"8", true, 7)
        << expectedText(chardata::birthTimeOfLunar({ 2020, 4, true, 8 }, 6))
        << QStringLiteral("2020-05-30 12:00") << QStringLiteral("次日") << QString();
    QTest::newRow("真太阳时") << solar(u"2020", u"5", u"30", u"8", u"05").withLongitude(u"87.62")
                              << expectedText(birthAt(8, 5), options(LateZiRule::NextDay, 87.62))
                              << QStringLiteral("2020-05-30 08:05") << QStringLiteral("次日")
                              << QStringLiteral("87.62");
}

void BirthChartTest::calculatesAndKeepsTheBirth()
{
    QFETCH(Typed, typed);
    QFETCH(QString, expected);
    const CalculatedBirth birth(typed);
    const auto &[file, form, dialog] = birth;
    QVERIFY(dialog);

    QCOMPARE(field<QLabel>(*dialog, "InputError")->text(), QString());
    QCOMPARE(dialog->resultText(), expected);
    QFETCH(QString, storedTime);
    QFETCH(QString, storedLateZi);
    QFETCH(QString, storedLongitude);
    QCOMPARE(stored(file.path(), Setting::BirthTime), ui::toGbk(storedTime));
    QCOMPARE(stored(file.path(), Setting::LateZi), ui::toGbk(storedLateZi));
    QCOMPARE(stored(file.path(), Setting::Longitude), ui::toGbk(storedLongitude));
}

void BirthChartTest::summerTimeIsTakenBack()
{
    const CalculatedBirth birth(solar(u"1988", u"6", u"1", u"10", u"30"));
    const auto &[file, form, dialog] = birth;
    QVERIFY(dialog);

    // China kept summer time in 1988: the clock's 10:30 was 09:30 Beijing standard time.
    QCOMPARE(
        dialog->resultText(),
        expectedText(chardata::birthTimeOfClock(1988, 6, 1, chardata::ClockTime { 9, 30 }),
                     options(chardata::LateZiRule::NextDay, {}, chardata::ChinaClock::summer)));
    QVERIFY(dialog->resultText().contains(QStringLiteral("夏令时")));
    QCOMPARE(stored(file.path(), Setting::BirthTime),
             ui::toGbk(QStringLiteral("1988-06-01 10:30")));
}

void BirthChartTest::theRepeatedHourIsStandardTimeAndSaysHowToChooseTheOther()
{
    // On 1988-09-11 the clocks went from 02:00 summer time back to 01:00: 01:30 came twice.
    const CalculatedBirth birth(solar(u"1988", u"9", u"11", u"1", u"30"));
    const auto &[file, form, dialog] = birth;
    QVERIFY(dialog);

    const auto second = chardata::birthTimeOfClock(1988, 9, 11, chardata::ClockTime { 1, 30 });
    const QString result = dialog->resultText();
    QCOMPARE(
        result,
        expectedText(second,
                     options(chardata::LateZiRule::NextDay, {}, chardata::ChinaClock::repeated)));
    QCOMPARE(lineOf(result, QStringLiteral("时柱")),
             lineOf(expectedText(second), QStringLiteral("时柱")));
    QVERIFY2(result.contains(QStringLiteral("出现了两次，已按第二次（北京标准时间）计算")),
             qPrintable(result));
    QVERIFY(!result.contains(QStringLiteral("已减去一小时")));
    QCOMPARE(stored(file.path(), Setting::BirthTime),
             ui::toGbk(QStringLiteral("1988-09-11 01:30")));

    // The way the line gives to the first showing (00:30 standard time): 农历, the date
    // shown, 子时. Its pillars are those of 00:30.
    const auto first = chardata::birthTimeOfClock(1988, 9, 11, chardata::ClockTime { 0, 30 });
    const auto chart = std::get<chardata::BaziChart>(
        chardata::baziChart(std::get<chardata::BirthTime>(first), {}));
    QVERIFY(result.contains(QStringLiteral("合北京标准时间 00:30，子时")));
    Typed lunarDay = lunar(u"", u"", u"", chart.lunarDate.leap, 1);
    lunarDay.year = QString::number(chart.lunarDate.year);
    lunarDay.month = QString::number(chart.lunarDate.month);
    lunarDay.day = QString::number(chart.lunarDate.day);
    type(*dialog, lunarDay);
    calculate(*dialog);
    const QString chosen = dialog->resultText();
    const QString firstText = expectedText(first);
    for (const QString &label : { QStringLiteral("年柱"), QStringLiteral("月柱"),
                                  QStringLiteral("日柱"), QStringLiteral("时柱") })
        QCOMPARE(lineOf(chosen, label), lineOf(firstText, label));
    QVERIFY(lineOf(chosen, QStringLiteral("时柱")) != lineOf(result, QStringLiteral("时柱")));
}

void BirthChartTest::copiesTheWholeResult()
{
    const TempSettingsFile file;
    file.writeLines({ u"[八字]", u"出生时间=2021-02-03 22:59" });
    const auto form = openForm(file.path());
    BaziDialog *dialog = openBirthChart(*form);
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, dialog->resultText());
    const QStringList order = { QStringLiteral("年柱"),     QStringLiteral("月柱"),
                                QStringLiteral("日柱"),     QStringLiteral("时柱"),
                                QStringLiteral("五行个数"), QStringLiteral("建议用字五行"),
                                QStringLiteral("方法") };
    qsizetype last = -1;
    for (const QString &part : order) {
        const qsizetype at = copied.indexOf(part);
        QVERIFY2(at > last, qPrintable(part));
        last = at;
    }

    QGuiApplication::clipboard()->clear();
    click(field<QAbstractButton>(*dialog, "CopyResult"));
    QCOMPARE(QGuiApplication::clipboard()->text(), dialog->resultText());
}

void BirthChartTest::badInputChangesNothingStored_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("word"); // a part of what the window says

    QTest::newRow("30 February") << solar(u"2024", u"2", u"30", u"8", u"0")
                                 << QStringLiteral("2024");
    QTest::newRow("before 1900") << solar(u"1899", u"12", u"31", u"8", u"0")
                                 << QStringLiteral("1900");
    QTest::newRow("after 2100") << solar(u"2101", u"1", u"1", u"8", u"0") << QStringLiteral("2100");
    QTest::newRow("text in a number field")
        << solar(u"二〇二〇", u"5", u"30", u"8", u"0") << QStringLiteral("年请填数字");
    QTest::newRow("a leap month the year lacks")
        << lunar(u"2023", u"4", u"1", true, 0) << QStringLiteral("没有闰四月");
    QTest::newRow("a longitude outside China")
        << solar(u"2020", u"5", u"30", u"8", u"0").withLongitude(u"150") << QStringLiteral("经度");
    QTest::newRow("a longitude that is no number")
        << solar(u"2020", u"5", u"30", u"8", u"0").withLongitude(u"东经116")
        << QStringLiteral("经度请填数字");
    // Summer time began on 1986-05-04 at 02:00, when the clocks went to 03:00.
    QTest::newRow("a clock time summer time skipped")
        << solar(u"1986", u"5", u"4", u"2", u"30") << QStringLiteral("不存在");
}

void BirthChartTest::badInputChangesNothingStored()
{
    QFETCH(Typed, typed);
    QFETCH(QString, word);
    const TempSettingsFile file;
    file.writeLines({ u"[八字]", u"出生时间=2000-01-07 12:00", u"晚子时=当日" });
    const QByteArray before = fileBytes(file.path());
    const auto form = openForm(file.path());
    BaziDialog *dialog = openBirthChart(*form);
    QVERIFY(!dialog->resultText().isEmpty());

    type(*dialog, typed);
    calculate(*dialog);

    const QString said = field<QLabel>(*dialog, "InputError")->text();
    QVERIFY2(said.contains(word), qPrintable(said));
    QCOMPARE(dialog->resultText(), QString());
    QVERIFY(!field<QAbstractButton>(*dialog, "UseAsCandidate")->isEnabled());
    QCOMPARE(fileBytes(file.path()), before);
}

void BirthChartTest::suggestedElementGoesToEitherPanel()
{
    const TempSettingsFile file;
    // The element chosen beside the buttons starts on the reading's first suggestion; the
    // buttons send whichever is chosen.
    file.writeLines(
        { u"[五行]", u"属金=铭", u"属木=林", u"属水=涵", u"[八字]", u"出生时间=2000-01-07 12:00" });
    const auto form = openForm(file.path());
    BaziDialog *dialog = openBirthChart(*form);
    auto *suggested = field<QComboBox>(*dialog, "SuggestedElement");
    const auto reading = chardata::readBazi(std::get<chardata::BaziChart>(chardata::baziChart(
        std::get<chardata::BirthTime>(chardata::birthTimeOfClock(2000, 1, 7, { { 12, 0 } })))));
    QCOMPARE(Element(suggested->currentData().toInt()), reading.suggested.front());

    suggested->setCurrentIndex(suggested->findData(int(Element::Water)));
    click(field<QAbstractButton>(*dialog, "UseAsCandidate"));
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), int(Element::Water));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"涵"));

    suggested->setCurrentIndex(suggested->findData(int(Element::Wood)));
    click(field<QAbstractButton>(*dialog, "UseAsReference"));
    QCOMPARE(form->RzRadioGroup3->ItemIndex(), int(Element::Wood));
    QCOMPARE(form->RzMemo4->Text(), gbkOf(u"林"));
}

// The first birth at noon from 2000-01-01 on whose reading suggests this many elements.
QString birthSuggesting(std::size_t count)
{
    for (QDate day(2000, 1, 1); day.year() < 2002; day = day.addDays(1)) {
        const auto time =
            chardata::birthTimeOfClock(day.year(), day.month(), day.day(), { { 12, 0 } });
        const auto reading = chardata::readBazi(std::get<chardata::BaziChart>(
            chardata::baziChart(std::get<chardata::BirthTime>(time))));
        if (reading.suggested.size() == count)
            return day.toString(QStringLiteral("yyyy-MM-dd 12:00"));
    }
    return {};
}

void BirthChartTest::namesFromEverySuggestedElement_data()
{
    QTest::addColumn<int>("elements");
    QTest::newRow("one element: its list alone") << 1;
    QTest::newRow("two elements: every ordered pair of both lists") << 2;
}

void BirthChartTest::namesFromEverySuggestedElement()
{
    QFETCH(int, elements);
    const QString birth = birthSuggesting(std::size_t(elements));
    QVERIFY(!birth.isEmpty());
    const TempSettingsFile file;
    // Two characters in each element's list, so that one list makes names too.
    file.writeLines({ u"[查询]", u"姓氏=王", u"空格=1", u"[五行]", u"属金=铭锦", u"属木=林森",
                      u"属水=涵润", u"属火=炎煜", u"属土=坤垚", u"[八字]",
                      (QStringLiteral("出生时间=") + birth).toStdU16String() });
    const auto form = openForm(file.path());
    const GbkText candidates = form->RzMemo2->Text();
    const int candidateElement = form->RzRadioGroup2->ItemIndex();
    BaziDialog *dialog = openBirthChart(*form);
    const auto date = QDateTime::fromString(birth, QStringLiteral("yyyy-MM-dd HH:mm"));
    const auto reading = chardata::readBazi(std::get<chardata::BaziChart>(
        chardata::baziChart(std::get<chardata::BirthTime>(chardata::birthTimeOfClock(
            date.date().year(), date.date().month(), date.date().day(), { { 12, 0 } })))));
    QCOMPARE(reading.suggested.size(), std::size_t(elements));

    click(field<QAbstractButton>(*dialog, "NameFromSuggested"));

    const std::map<Element, QString> lists = { { Element::Metal, QStringLiteral("铭锦") },
                                               { Element::Wood, QStringLiteral("林森") },
                                               { Element::Water, QStringLiteral("涵润") },
                                               { Element::Fire, QStringLiteral("炎煜") },
                                               { Element::Earth, QStringLiteral("坤垚") } };
    QString characters;
    for (const Element element : reading.suggested)
        characters += lists.at(element);
    QStringList names;
    for (const QChar first : characters)
        for (const QChar second : characters)
            if (first != second)
                names << QStringLiteral("王") + first + second;
    QVERIFY(!names.isEmpty());
    QCOMPARE(form->RzMemo1->Text(), gbkOf(names.join(u' ')));
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(%1)").arg(names.size()));
    QCOMPARE(stored(file.path(), settings::Setting::Surname), gbkOf(u"王"));
    // The panels stay as they were.
    QCOMPARE(form->RzMemo2->Text(), candidates);
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), candidateElement);
    // And the table of the names is open, best first.
    const auto tables = form->findChildren<NameTableDialog *>();
    QCOMPARE(tables.size(), 1);
    const QAbstractItemModel *rows =
        tables.front()->findChild<QTableView *>(QStringLiteral("NameTable"))->model();
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->index(row, 0).data().toString();
    names.sort();
    shown.sort();
    QCOMPARE(shown, names);
}

void BirthChartTest::unsavedEditsAreAskedAboutFirst()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=铭", u"属水=涵", u"[八字]", u"出生时间=2000-01-07 12:00" });
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("锦"));
    const GbkText edited = form->RzMemo2->Text();
    QCOMPARE(edited.size(), std::size_t(4));
    BaziDialog *dialog = openBirthChart(*form);
    auto *suggested = field<QComboBox>(*dialog, "SuggestedElement");
    suggested->setCurrentIndex(suggested->findData(int(Element::Water)));

    {
        const SaveQuestionAnswerer answers({ SaveAnswer::Cancel });
        click(field<QAbstractButton>(*dialog, "UseAsCandidate"));
        QCOMPARE(answers.questions().size(), 1);
    }
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), int(Element::Metal));
    QCOMPARE(form->RzMemo2->Text(), edited);

    {
        const SaveQuestionAnswerer answers({ SaveAnswer::Save });
        click(field<QAbstractButton>(*dialog, "UseAsCandidate"));
        QCOMPARE(answers.questions().size(), 1);
    }
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), int(Element::Water));
    QCOMPARE(stored(file.path(), Setting::MetalList), edited);
}

void BirthChartTest::refusedWriteShowsTheErrorBox()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    BaziDialog *dialog = openBirthChart(*form);
    type(*dialog, solar(u"2020", u"5", u"30", u"8", u"5"));
    // A folder where the file would be: no user, root included, can replace it.
    QFile::remove(file.path());
    QVERIFY(QDir().mkdir(file.path()));

    const ErrorBoxRecorder errors;
    calculate(*dialog);

    QCOMPARE(errors.boxes().size(), 1);
    QVERIFY(errors.boxes().front().text.startsWith(QStringLiteral("Unable to write to")));
    QVERIFY(QFileInfo(file.path()).isDir());
    QVERIFY(QDir(file.path()).isEmpty());
}

VELQUOR_FORM_TEST_MAIN(BirthChartTest)
#include "BirthChartTest.moc"
