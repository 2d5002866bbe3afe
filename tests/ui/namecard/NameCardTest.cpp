// SPDX-License-Identifier: MIT
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/ControlText.h"

#include <QHelpEvent>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

namespace {

// The middle of the character at a position of the box's document, in viewport coordinates.
QPoint pointOf(const TRzMemo &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    const QRect rect = box.cursorRect(cursor);
    const int advance = box.fontMetrics().horizontalAdvance(box.document()->characterAt(position));
    return { rect.left() + advance / 2, rect.center().y() };
}

QString nameUnder(const TRzMemo &box, QPoint point, NameContext context)
{
    const auto name = namecard::nameAtPoint(box, point, context);
    return name ? QString::fromStdU32String(name->name) : QStringLiteral("(none)");
}

} // namespace

class NameCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { show(std::make_unique<TRzMemo>()); }

    void cleanup() { m_box.reset(); }

    void findsTheNameUnderThePoint()
    {
        m_box->SetText(ui::toGbk(QStringLiteral("王子涵  王子轩\n曾乐")));
        const NameContext context { 1, 1 };
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 0), context), QStringLiteral("王子涵"));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 2), context), QStringLiteral("王子涵"));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 6), context), QStringLiteral("王子轩"));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 9), context), QStringLiteral("曾乐"));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 3), context), QStringLiteral("(none)"));
        // Empty room to the right of a line's end and below the text.
        const QPoint lineEnd = pointOf(*m_box, 10);
        QCOMPARE(nameUnder(*m_box, lineEnd + QPoint(200, 0), context), QStringLiteral("(none)"));
        QCOMPARE(nameUnder(*m_box, lineEnd + QPoint(0, 150), context), QStringLiteral("(none)"));
    }

    void contextCountsCharactersOfTheEditTexts()
    {
        const NameContext context =
            NameContext::fromTexts(QStringLiteral("欧阳"), QStringLiteral("子"));
        QCOMPARE(context.surnameLength, 2u);
        QCOMPARE(context.nameLength(), 4u);
        QCOMPARE(NameContext::fromTexts({}, {}).nameLength(), 1u);
    }

    void splitsTouchingNamesByTheContext()
    {
        m_box->SetText(ui::toGbk(QStringLiteral("欧阳子涵欧阳子轩")));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 5), { 2, 1 }), QStringLiteral("欧阳子轩"));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, 5), { 1, 1 }),
                 QStringLiteral("欧阳子涵欧阳子轩"));
    }

    void findsNamesOnLaterLinesOfTheResultBox()
    {
        // The result box keeps each screen line as a block of its own.
        show(std::make_unique<BlankWrapMemo>());
        QStringList names;
        for (int i = 0; i < 60; ++i)
            names << QStringLiteral("王子涵") << QStringLiteral("陈乐");
        const QString text = names.join(QStringLiteral("  "));
        m_box->SetText(ui::toGbk(text));
        QVERIFY(m_box->document()->blockCount() > 3);
        const QTextCursor last =
            m_box->document()->find(QStringLiteral("陈乐"), m_box->document()->characterCount() - 1,
                                    QTextDocument::FindBackward);
        QVERIFY(last.blockNumber() > 2);
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, last.selectionStart() + 1), { 1, 1 }),
                 QStringLiteral("陈乐"));
    }

    void cardShowsEveryCharacterAndTheTotals()
    {
        const QString html = namecard::cardHtml(chardata::analyzeName(U"曾子涵", 1));
        for (const QString &part :
             { QStringLiteral("曾子涵"), QStringLiteral("zēng zǐ hán"), QStringLiteral("康熙笔画"),
               QStringLiteral(">12<"), QStringLiteral(">11<"), QStringLiteral(">26<"),
               QStringLiteral(">27<"), QStringLiteral("一级") })
            QVERIFY2(html.contains(part), qPrintable(part));
        const QString noted = namecard::cardHtml(chardata::analyzeName(U"李雨晓", 1));
        QVERIFY(noted.contains(QStringLiteral("<li>三字同调（都是第3声）</li>")));
        QVERIFY(noted.contains(QStringLiteral("<li>三个三声相连，读起来拗口</li>")));
    }

    void cardEscapesTheBoxText()
    {
        const QString html = namecard::cardHtml(chardata::analyzeName(U"<b>", 0));
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;")));
        QVERIFY(!html.contains(QStringLiteral("<b><big><b>")));
    }

    void tooltipShowsTheCardOfTheNameUnderTheMouse()
    {
        m_box->SetText(ui::toGbk(QStringLiteral("王子涵  李雨晓")));
        namecard::installNameTools(m_box.get(), [] { return NameContext { 1, 1 }; });
        const QPoint point = pointOf(*m_box, 6);
        QHelpEvent help(QEvent::ToolTip, point, m_box->viewport()->mapToGlobal(point));
        QApplication::sendEvent(m_box->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), namecard::cardHtml(chardata::analyzeName(U"李雨晓", 1)));

        const QPoint blank = pointOf(*m_box, 4);
        QHelpEvent overBlank(QEvent::ToolTip, blank, m_box->viewport()->mapToGlobal(blank));
        QApplication::sendEvent(m_box->viewport(), &overBlank);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

private:
    void show(std::unique_ptr<TRzMemo> box)
    {
        m_box = std::move(box);
        m_box->resize(420, 300);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }

    std::unique_ptr<TRzMemo> m_box;
};

QTEST_MAIN(NameCardTest)
#include "NameCardTest.moc"
