// SPDX-License-Identifier: MIT
#include "InputEvents.h"
#include "core/CodePage936.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/TRzMemo.h"

#include <QTest>
#include <QToolTip>

// Both kinds of box: the plain one and the result box that wraps at blanks only.
class MemoTest : public QObject {
    Q_OBJECT
private:
    static void addModes()
    {
        QTest::addColumn<bool>("wrapAtBlanks");
        QTest::newRow("plain") << false;
        QTest::newRow("wraps at blanks") << true;
    }

    // A shown box of the given kind, focused.
    static std::unique_ptr<TRzMemo> shownBox(bool wrapAtBlanks)
    {
        auto memo = wrapAtBlanks ? std::make_unique<BlankWrapMemo>() : std::make_unique<TRzMemo>();
        memo->resize(400, 200);
        memo->show();
        QTest::qVerify(QTest::qWaitForWindowExposed(memo.get()), "shown", "", __FILE__, __LINE__);
        memo->setFocus();
        return memo;
    }

private Q_SLOTS:
    void enterStoresCrLf_data() { addModes(); }
    void enterStoresCrLf()
    {
        QFETCH(bool, wrapAtBlanks);
        const auto box = shownBox(wrapAtBlanks);
        TRzMemo &memo = *box;
        input::commit(&memo, QStringLiteral("金"));
        QTest::keyClick(&memo, Qt::Key_Return);
        input::commit(&memo, QStringLiteral("木"));
        QTest::keyClick(&memo, Qt::Key_Enter);
        QTest::keyClicks(&memo, QStringLiteral("ab"));
        QCOMPARE(memo.Text(), gbk::fromUtf16(u"金\r\n木\r\nab"));
    }

    void selTextTurnsLineBreaksIntoCrLf_data() { addModes(); }
    void selTextTurnsLineBreaksIntoCrLf()
    {
        QFETCH(bool, wrapAtBlanks);
        const auto box = shownBox(wrapAtBlanks);
        TRzMemo &memo = *box;
        memo.SetText(gbk::fromUtf16(u"王子涵  王子轩\r\n王子宇"));
        QCOMPARE(memo.SelText(), GbkText());
        memo.moveCursor(QTextCursor::Start);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&memo, Qt::Key_Right);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&memo, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(memo.SelText(), gbk::fromUtf16(u"王子轩\r\n王"));
        memo.selectAll();
        QCOMPARE(memo.SelText(), gbk::fromUtf16(u"王子涵  王子轩\r\n王子宇"));
    }

    void setTextShowsTextAsItIs_data() { addModes(); }
    void setTextShowsTextAsItIs()
    {
        QFETCH(bool, wrapAtBlanks);
        const auto box = shownBox(wrapAtBlanks);
        TRzMemo &memo = *box;
        const GbkText stored = gbk::fromUtf16(u"金\r\n\r\n木 ") + GbkText("\x81");
        memo.SetText(stored);
        QCOMPARE(memo.VisibleText(), QStringLiteral("金\n\n木 \uFFFD"));
        QCOMPARE(memo.Text(), gbk::fromUtf16(u"金\r\n\r\n木 ?"));
        memo.Clear();
        QCOMPARE(memo.Text(), GbkText());
    }

    // Whatever way it arrives, a character code page 936 cannot hold stays out of the box
    // and the box says so; the rest of what was offered goes in.
    void keepsOutWhatCannotBeStored_data()
    {
        QTest::addColumn<bool>("wrapAtBlanks");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("refused");
        for (const bool wrap : { false, true }) {
            for (const input::KeepOutCase &c : input::keepOutCases()) {
                QTest::newRow((c.tag + (wrap ? ", wraps" : "")).constData())
                    << wrap << c.route << c.offered << c.refused;
            }
        }
    }
    void keepsOutWhatCannotBeStored()
    {
        QFETCH(bool, wrapAtBlanks);
        QFETCH(QString, route);
        QFETCH(QString, offered);
        QFETCH(QString, refused);
        const auto box = shownBox(wrapAtBlanks);
        TRzMemo &memo = *box;
        memo.SetText(gbk::fromUtf16(u"金木"));
        memo.moveCursor(QTextCursor::End);
        QToolTip::hideText();
        input::offer(route, &memo, memo.viewport(), memo.cursorRect().center(), offered);
        const QString kept = input::KeepOutCase { {}, route, offered, refused }.kept();
        QCOMPARE(memo.VisibleText(), QStringLiteral("金木") + kept);
        QCOMPARE(memo.Text(), gbk::fromUtf16(u"金木") + gbk::fromUtf16(kept.toStdU16String()));
        input::verifyNotice(refused);
    }

    void representableTextPassesWithoutNotice()
    {
        const auto box = shownBox(false);
        TRzMemo &memo = *box;
        QToolTip::hideText();
        input::commit(&memo, QStringLiteral("（王）€"));
        input::paste(&memo, QStringLiteral("，子"));
        QCOMPARE(memo.Text(), gbk::fromUtf16(u"（王）€，子"));
        QVERIFY(!QToolTip::isVisible()); // no notice
    }

    void clipboardGetsTheTextAsShown_data() { addModes(); }
    void clipboardGetsTheTextAsShown()
    {
        QFETCH(bool, wrapAtBlanks);
        const auto box = shownBox(wrapAtBlanks);
        TRzMemo &memo = *box;
        QString names;
        for (int i = 0; i < 60; ++i)
            names += QStringLiteral("王子涵  ");
        memo.SetText(gbk::fromUtf16(names.toStdU16String()) + GbkText("\r\n")
                     + gbk::fromUtf16(u"完"));
        memo.selectAll();
        memo.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), names + QStringLiteral("\n完"));
    }

    void fontSizeIsInPoints()
    {
        TRzMemo memo;
        QFont font = memo.font();
        font.setPixelSize(19);
        memo.setFont(font);
        QVERIFY(memo.FontSize() > 0);
        memo.SetFontSize(12);
        QCOMPARE(memo.font().pointSize(), 12);
        QCOMPARE(memo.FontSize(), 12);
        memo.SetFontSize(memo.FontSize() + 1);
        QCOMPARE(memo.FontSize(), 13);
    }

    void tabMovesTheFocusOn()
    {
        QWidget window;
        auto *memo = new TRzMemo(&window);
        auto *next = new TRzMemo(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->Text(), GbkText());
        QVERIFY(next->hasFocus());
    }
};

QTEST_MAIN(MemoTest)
#include "MemoTest.moc"
