// SPDX-License-Identifier: MIT
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/SoftLineBreaks.h"
#include "ui/widgets/TRzMemo.h"

#include <QHelpEvent>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolTip>

namespace {

// The middle of the character at an offset of the box's text, in viewport coordinates.
QPoint pointOf(const TRzMemo &box, qsizetype offset)
{
    const int position = box.WrapAtBlanksOnly()
        ? softbreaks::documentPosition(*box.document(), offset)
        : int(offset);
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

// The card's table as the tooltip lays it out: the text of each cell, row by row.
QList<QStringList> cardRows(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<QStringList> rows;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        for (int r = 0; table && r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
                cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(),
                                   QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
    }
    return rows;
}

// Rows written as "label|cell|...|total", one a line.
QList<QStringList> rows(const char16_t *text)
{
    QList<QStringList> result;
    for (const QString &line : QString::fromUtf16(text).split(QLatin1Char('\n')))
        result << line.split(QLatin1Char('|'));
    return result;
}

} // namespace

class NameCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_box = std::make_unique<TRzMemo>();
        m_box->resize(420, 300);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }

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
        m_box->SetWrapAtBlanksOnly(true);
        QStringList names;
        for (int i = 0; i < 60; ++i)
            names << QStringLiteral("王子涵") << QStringLiteral("陈乐");
        const QString text = names.join(QStringLiteral("  "));
        m_box->SetText(ui::toGbk(text));
        QVERIFY(m_box->document()->blockCount() > 3);
        const qsizetype last = text.lastIndexOf(QStringLiteral("陈乐"));
        QCOMPARE(nameUnder(*m_box, pointOf(*m_box, last + 1), { 1, 1 }), QStringLiteral("陈乐"));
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

    void cardRowsGivePerCharacterValuesAndTotals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("surnameLength");
        QTest::addColumn<QList<QStringList>>("expected");
        QTest::newRow("Kangxi counts the traditional forms") << QStringLiteral("陈子涵") << 1
                                                             << rows(u"字|陈|子|涵|合计\n"
                                                                     u"拼音|chén|zǐ|hán|\n"
                                                                     u"声调|2|3|2|\n"
                                                                     u"笔画|7|3|11|21\n"
                                                                     u"康熙笔画|16|3|12|31\n"
                                                                     u"字级|一级|一级|一级|一级");
        QTest::newRow("compound surname read as a surname") << QStringLiteral("尉迟恭") << 2
                                                            << rows(u"字|尉|迟|恭|合计\n"
                                                                    u"拼音|yù|chí|gōng|\n"
                                                                    u"声调|4|2|1|\n"
                                                                    u"笔画|11|7|10|28\n"
                                                                    u"康熙笔画|11|19|10|40\n"
                                                                    u"字级|一级|一级|一级|一级");
        QTest::newRow("level 2") << QStringLiteral("王鑫") << 1
                                 << rows(u"字|王|鑫|合计\n"
                                         u"拼音|wáng|xīn|\n"
                                         u"声调|2|1|\n"
                                         u"笔画|4|24|28\n"
                                         u"康熙笔画|4|24|28\n"
                                         u"字级|一级|二级|二级");
        QTest::newRow("level 3") << QStringLiteral("王䶮") << 1
                                 << rows(u"字|王|䶮|合计\n"
                                         u"拼音|wáng|yǎn|\n"
                                         u"声调|2|3|\n"
                                         u"笔画|4|9|13\n"
                                         u"康熙笔画|4|20|24\n"
                                         u"字级|一级|三级|三级");
        QTest::newRow("known but outside the 2013 table") << QStringLiteral("王後") << 1
                                                          << rows(u"字|王|後|合计\n"
                                                                  u"拼音|wáng|hòu|\n"
                                                                  u"声调|2|4|\n"
                                                                  u"笔画|4|9|13\n"
                                                                  u"康熙笔画|4|9|13\n"
                                                                  u"字级|一级|表外|表外");
        QTest::newRow("unknown character") << QStringLiteral("王A") << 1
                                           << rows(u"字|王|A|合计\n"
                                                   u"拼音|wáng|?|\n"
                                                   u"声调|2|?|\n"
                                                   u"笔画|4|?|4\n"
                                                   u"康熙笔画|4|?|4\n"
                                                   u"字级|一级|表外|表外");
    }

    void cardRowsGivePerCharacterValuesAndTotals()
    {
        QFETCH(QString, name);
        QFETCH(int, surnameLength);
        QFETCH(QList<QStringList>, expected);
        const auto analysis =
            chardata::analyzeName(name.toStdU32String(), std::size_t(surnameLength));
        const QList<QStringList> actual = cardRows(namecard::cardHtml(analysis));
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(actual[i], expected[i]);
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
    std::unique_ptr<TRzMemo> m_box;
};

QTEST_MAIN(NameCardTest)
#include "NameCardTest.moc"
