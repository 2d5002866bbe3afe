// SPDX-License-Identifier: MIT
// Lists far longer than the 2047 bytes the older Windows program read of a value: they are
// shown, combined, kept over a restart and saved whole.
#include "FormFixture.h"
#include "support/CancelLongWork.h"
#include "support/ErrorBoxTexts.h"

#include <QImage>
#include <QTextCursor>

using namespace form_test;

namespace {

// Builds settings files around 1,100 different two-byte characters, 2,200 bytes in all, and runs
// the real window on them. One test takes them as an element list through combining and saving.
// The other turns them into 1,100 names in the pick list and follows that through a restart, an
// addition and a save. Expected texts are assembled in the same order as the stored ones, so a cut
// or reordered value fails.
constexpr int longCount = 1100;

// longCount different characters of code page 936's first level, in code order.
GbkText distinctCharacters()
{
    GbkText text;
    for (int i = 0; i < longCount; ++i) {
        text += GbkText(std::string { char(0xB0 + i / 94), char(0xA1 + i % 94) });
    }
    return text;
}

GbkText characterAt(const GbkText &characters, int i)
{
    return GbkText(characters.view().substr(std::size_t(2 * i), 2));
}

} // namespace

class LongListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longElementListCombinesWhole();
    void longPickListSurvivesRestartAddAndSave();
    void pickListOfMillionsOfNamesIsShownAndKeptWhole();
    void cancellingTheTableOfManyNamesOpensNothing();
};

void LongListsTest::longElementListCombinesWhole()
{
    const TempSettingsFile file;
    const GbkText list = distinctCharacters();
    file.write((gbkOf(u"[查询]\r\n姓氏=王\r\n指字=子\r\n空格=1\r\n[五行]\r\n属金=") + list
                + GbkText("\r\n"))
                   .bytes());
    const auto form = openForm(file.path());
    QCOMPARE(form->RzMemo2->Text(), list);
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(1100)"));

    click(form->RzBitBtn1);

    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(1100)"));
    GbkText names;
    for (int i = 0; i < longCount; ++i)
        names += GbkText(i ? " " : "") + gbkOf(u"王子") + characterAt(list, i);
    QCOMPARE(form->RzMemo1->Text(), names);

    click(form->RzBitBtn4);
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), list);
}

void LongListsTest::longPickListSurvivesRestartAddAndSave()
{
    const TempSettingsFile file;
    const GbkText characters = distinctCharacters();
    GbkText pickList;
    for (int i = 0; i < longCount; ++i)
        pickList += GbkText(i ? " " : "") + gbkOf(u"王子") + characterAt(characters, i);
    const GbkText head =
        gbkOf(u"[查询]\r\n姓氏=李\r\n指字=子\r\n[五行]\r\n属金=衿\r\n[选中]\r\n姓名=");
    file.write((head + pickList + GbkText("\r\n")).bytes());

    openForm(file.path()); // a first run that changes nothing
    QCOMPARE(file.read(), (head + pickList + GbkText("\r\n")).bytes());
    const auto form = openForm(file.path());
    QCOMPARE(form->RzMemo3->Text(), pickList);

    click(form->RzBitBtn1);
    form->RzMemo1->selectAll();
    click(form->RzBitBtn8);
    const GbkText added = pickList + GbkText(" ") + gbkOf(u"李子衿");
    QCOMPARE(form->RzMemo3->Text(), added);
    const std::string expected =
        (gbkOf(u"[查询]\r\n姓氏=李\r\n指字=子\r\n空格=2\r\n[五行]\r\n属金=衿\r\n"
               u"[选中]\r\n姓名=")
         + added + GbkText("\r\n"))
            .bytes();
    QCOMPARE(file.read(), expected);

    click(form->RzBitBtn9);
    QCOMPARE(file.read(), expected);
    QCOMPARE(openForm(file.path())->RzMemo3->Text(), added);
}

// Some 14 MB of names, too many lines for Qt to lay out as one block: the box shows its first
// names at the top, gives them all back, and a save keeps them all.
void LongListsTest::pickListOfMillionsOfNamesIsShownAndKeptWhole()
{
    constexpr int count = 2'000'000;
    GbkText pickList;
    pickList.reserve(std::size_t(count) * 7);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            pickList += GbkText(" ");
        pickList += gbkOf(u"王");
        for (const int character : { i % 3755, i / 3755 })
            pickList +=
                GbkText(std::string { char(0xB0 + character / 94), char(0xA1 + character % 94) });
    }
    const TempSettingsFile file;
    file.write((gbkOf(u"[选中]\r\n姓名=") + pickList + GbkText("\r\n")).bytes());
    const auto form = openForm(file.path());
    QCOMPARE(form->RzMemo3->Text(), pickList);

    // The first name is drawn at the top left, where a person looks first.
    const QImage shown = form->RzMemo3->viewport()->grab().toImage();
    int inked = 0;
    for (int y = 0; y < std::min(shown.height(), 24); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            inked += qGray(shown.pixel(x, y)) < 128;
    }
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    const QRect first = form->RzMemo3->cursorRect(QTextCursor(form->RzMemo3->document()));
    QCOMPARE(form->RzMemo3->VisibleOffsetAt(first.center() + QPoint(first.height() / 2, 0)),
             std::optional<qsizetype>(0));

    click(form->RzBitBtn9);
    QCOMPARE(stored(file.path(), settings::Setting::PickList), pickList);
}

// A table of over a hundred thousand names is analysed off the window's thread; 取消 there
// opens no table, says nothing and writes nothing.
void LongListsTest::cancellingTheTableOfManyNamesOpensNothing()
{
    constexpr int count = 100'500;
    const GbkText list = distinctCharacters();
    GbkText names;
    for (int i = 0; i < count; ++i)
        names += GbkText(i ? " " : "") + gbkOf(u"王子") + characterAt(list, i % longCount);
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[分析]", u"避用字=乐" });
    const auto form = openForm(file.path());
    form->RzMemo1->SetText(names);
    const std::string settingsBefore = file.read();
    const ErrorBoxTexts boxes;
    {
        const CancelLongWork cancel(1); // the names analysed, not yet scored
        field<QAbstractButton>(*form, "NameAnalysis")->click();
        QVERIFY(cancel.cancelledThere());
    }
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'\n')));
    QVERIFY(form->findChildren<NameTableDialog *>().isEmpty());
    QCOMPARE(file.read(), settingsBefore);
}

VELQUOR_FORM_TEST_MAIN(LongListsTest)
#include "LongListsTest.moc"
