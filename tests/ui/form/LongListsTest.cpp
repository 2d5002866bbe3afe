// SPDX-License-Identifier: MIT
// Lists far longer than the 2047 bytes the older Windows program read of a value: they are
// shown, combined, kept over a restart and saved whole.
#include "FormFixture.h"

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
        // Each lead byte carries 94 trail bytes, 0xA1 to 0xFE: i = 93 gives B0 FE, i = 94 gives B1
        // A1, and the last, i = 1099, gives BB E2.
        text += char(0xB0 + i / 94);
        text += char(0xA1 + i % 94);
    }
    return text;
}

GbkText characterAt(const GbkText &characters, int i)
{
    // Valid only for text made wholly of two-byte characters; a single ASCII byte would shift
    // every later offset.
    return characters.substr(std::size_t(2 * i), 2);
}

} // namespace

class LongListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longElementListCombinesWhole();
    void longPickListSurvivesRestartAddAndSave();
};

void LongListsTest::longElementListCombinesWhole()
{
    const TempSettingsFile file;
    const GbkText list = distinctCharacters();
    file.write(gbkOf(u"[查询]\r\n姓氏=王\r\n指字=子\r\n空格=1\r\n[五行]\r\n属金=") + list + "\r\n");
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
    file.write(head + pickList + "\r\n");

    // The returned window is not kept, so it is destroyed at the end of this statement, before the
    // file is read.
    openForm(file.path()); // a first run that changes nothing
    QCOMPARE(file.read(), head + pickList + "\r\n");
    const auto form = openForm(file.path());
    QCOMPARE(form->RzMemo3->Text(), pickList);

    click(form->RzBitBtn1);
    form->RzMemo1->selectAll();
    click(form->RzBitBtn8);
    const GbkText added = pickList + " " + gbkOf(u"李子衿");
    QCOMPARE(form->RzMemo3->Text(), added);
    // Combining adds 空格=2 at the end of [查询], and the new name is in the file before RzBitBtn9 is
    // clicked.
    const std::string expected =
        gbkOf(u"[查询]\r\n姓氏=李\r\n指字=子\r\n空格=2\r\n[五行]\r\n属金=衿\r\n"
              u"[选中]\r\n姓名=")
        + added + "\r\n";
    QCOMPARE(file.read(), expected);

    click(form->RzBitBtn9);
    QCOMPARE(file.read(), expected);
    QCOMPARE(openForm(file.path())->RzMemo3->Text(), added);
}

VELQUOR_FORM_TEST_MAIN(LongListsTest)
#include "LongListsTest.moc"
