// SPDX-License-Identifier: MIT
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzEdit.h"

#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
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
    return name ? ui::fromUtf32(name->name) : QStringLiteral("(none)");
}

// One of the card's tables as the tooltip lays it out: the text of each cell, row by row.
QList<QStringList> cardRows(const QString &html, int tableNumber = 0)
{
    QTextDocument document;
    document.setHtml(html);
    QList<QStringList> rows;
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    if (tableNumber < frames.size()) {
        const auto *table = qobject_cast<QTextTable *>(frames[tableNumber]);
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

// The card's paragraphs and list items as the tooltip lays them out, bold characters in
// brackets: "青青[子][衿]，悠悠我心。".
QStringList cardLines(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString text = fragment.fragment().text();
            const bool bold = fragment.fragment().charFormat().fontWeight() >= QFont::Bold;
            for (const QChar character : text)
                line += bold ? QStringLiteral("[%1]").arg(character) : QString(character);
        }
        lines << line.replace(QChar::LineSeparator, QLatin1Char('|'));
    }
    return lines;
}

// Rows written as "label|cell|...|total", one a line.
QList<QStringList> rows(const char16_t *text)
{
    QList<QStringList> result;
    for (const QString &line : QString::fromUtf16(text).split(QLatin1Char('\n')))
        result << line.split(QLatin1Char('|'));
    return result;
}

// The name on the card shown when the mouse rests on a point of the box, or "(none)".
QString hoveredName(const TRzMemo &box, QPoint point)
{
    const QPoint global = box.viewport()->mapToGlobal(point);
    // A tip that only a card replaces, so a hover that shows none is seen.
    QToolTip::showText(global, QStringLiteral("(none)"), box.viewport());
    QHelpEvent help(QEvent::ToolTip, point, global);
    QApplication::sendEvent(box.viewport(), &help);
    const auto title =
        QRegularExpression(QStringLiteral("<big>(.+?)</big>")).match(QToolTip::text());
    return title.hasMatch() ? title.captured(1) : QToolTip::text();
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

    // Touching names are split by the lengths of what the surname and fixed-character boxes
    // hold when the mouse rests, whatever they held when the tools came.
    void hoverSplitsTouchingNamesByTheEditBoxes_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("fixed");
        // Over the first and last characters of 欧阳子涵 and of 欧阳子轩.
        QTest::addColumn<QStringList>("names");
        const QStringList twoNames = { QStringLiteral("欧阳子涵"), QStringLiteral("欧阳子涵"),
                                       QStringLiteral("欧阳子轩"), QStringLiteral("欧阳子轩") };
        QTest::newRow("欧阳 and 子") << QStringLiteral("欧阳") << QStringLiteral("子") << twoNames;
        QTest::newRow("欧 and 阳子: lengths, not characters")
            << QStringLiteral("欧") << QStringLiteral("阳子") << twoNames;
        QTest::newRow("欧阳 alone: 3 does not divide 8")
            << QStringLiteral("欧阳") << QString()
            << QStringList(4, QStringLiteral("欧阳子涵欧阳子轩"));
        QTest::newRow("both empty: each character a name")
            << QString() << QString()
            << QStringList { QStringLiteral("欧"), QStringLiteral("涵"), QStringLiteral("欧"),
                             QStringLiteral("轩") };
    }
    void hoverSplitsTouchingNamesByTheEditBoxes()
    {
        QFETCH(QString, surname);
        QFETCH(QString, fixed);
        QFETCH(QStringList, names);
        TRzEdit surnameBox;
        TRzEdit fixedBox;
        surnameBox.setText(QStringLiteral("王"));
        m_box->SetText(ui::toGbk(QStringLiteral("欧阳子涵欧阳子轩")));
        namecard::showCardsOver(m_box.get(), [&] {
            return NameContext::fromTexts(surnameBox.text(), fixedBox.text());
        });
        surnameBox.setText(surname);
        fixedBox.setText(fixed);
        QStringList shown;
        for (const int position : { 0, 3, 4, 7 })
            shown << hoveredName(*m_box, pointOf(*m_box, position));
        QCOMPARE(shown, names);
        m_box.reset(); // the tools ask the boxes no more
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

    void cardWarnsOfUnwelcomeSoundsAndMentionsCommonOnes()
    {
        const QString warned = namecard::cardHtml(chardata::analyzeName(U"范统", 1));
        QVERIFY(warned.contains(QStringLiteral("<li>谐音：饭桶（同音）</li>")));
        QVERIFY(!warned.contains(QStringLiteral("读音同")));
        const QString plain = namecard::cardHtml(chardata::analyzeName(U"李明", 1));
        QVERIFY(!plain.contains(QStringLiteral("谐音")));
        QVERIFY(plain.contains(QStringLiteral("<p><small>读音同：黎明")));
        QVERIFY(!plain.contains(QStringLiteral("读音同：李明")));
    }

    void cardGivesUpToThreeLinesOfTheClassicsWithTheNameMarked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("surnameLength");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("side by side")
            << QStringLiteral("李子衿") << 1 << QStringLiteral("出处")
            << QStringList { QStringLiteral(
                   "【成词】青青[子][衿]，悠悠我心。|——诗经·国风·郑风·子衿") };
        QTest::newRow("apart in one clause")
            << QStringLiteral("欧阳静姝") << 2 << QStringLiteral("出处")
            << QStringList { QStringLiteral(
                   "【同句】[静]女其[姝]，俟我于城隅。|——诗经·国风·邶风·静女") };
        QTest::newRow("more than three")
            << QStringLiteral("王依依") << 1 << QStringLiteral("出处（共 236 处，列出前 3 处）")
            << QStringList {
                   QStringLiteral("【成词】昔我往矣，杨柳[依][依]。|——诗经·小雅·鹿鸣之什·采薇"),
                   QStringLiteral("【成词】顾章华兮太息，志恋恋兮[依][依]。|——楚辞·九思·伤时"),
                   QStringLiteral("【成词】别梦[依][依]到谢家，小廊回合曲阑斜。|"
                                  "——唐诗三百首·张泌《寄人》（又见全唐诗）")
               };
        // A line of the 九歌 without a closing mark is a sentence of its own.
        QTest::newRow("a line without a closing mark")
            << QStringLiteral("李宜修") << 1 << QStringLiteral("出处")
            << QStringList { QStringLiteral(
                                 "【相连】美要眇兮[宜][修]，沛吾乘兮桂舟|——楚辞·九歌·湘君"),
                             QStringLiteral("【相连】纷緼[宜][修]，姱而不丑兮。|——楚辞·九章·橘颂"),
                             QStringLiteral("【同句】我身良可惜，[宜]各[修]生道。|"
                                            "——全唐诗·杜光庭《通玄赞八首 六》") };
        QTest::newRow("none") << QStringLiteral("李氦氖") << 1 << QString() << QStringList {};
    }

    void cardGivesUpToThreeLinesOfTheClassicsWithTheNameMarked()
    {
        QFETCH(QString, name);
        QFETCH(int, surnameLength);
        QFETCH(QString, heading);
        QFETCH(QStringList, lines);
        const QStringList shown = cardLines(
            namecard::cardHtml(chardata::analyzeName(name.toStdU32String(), surnameLength)));
        const auto start = std::find_if(shown.begin(), shown.end(), [](const QString &line) {
            return line.startsWith(QStringLiteral("出处"));
        });
        if (heading.isEmpty()) {
            QCOMPARE(start, shown.end());
            return;
        }
        QVERIFY(start != shown.end());
        QCOMPARE(*start, heading);
        QCOMPARE(QStringList(start + 1, shown.end()), lines);
    }

    void cardShowsFiveGridsWithTheirMethod()
    {
        const QString html = namecard::cardHtml(chardata::analyzeName(U"李子衿", 1));
        QCOMPARE(cardRows(html, 1),
                 rows(u"|数（吉凶）|五行\n"
                      u"天格|8（吉）|金\n"
                      u"人格|10（凶）|水\n"
                      u"地格|13（吉）|火\n"
                      u"外格|11（吉）|木\n"
                      u"总格|20（凶）|水"));
        for (const QString &part : { QStringLiteral("三才 金水火：半吉（金生水，水克火）"),
                                     QStringLiteral("康熙笔画"), QStringLiteral("五格剖象法"),
                                     QStringLiteral("超过81的减去80"), QStringLiteral("不是定论") })
            QVERIFY2(html.contains(part), qPrintable(part));
        // Without known strokes for every character there are no figures to show.
        QCOMPARE(cardRows(namecard::cardHtml(chardata::analyzeName(U"王A", 1)), 1),
                 QList<QStringList>());
    }

    void cardRowsGivePerCharacterValuesAndTotals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("surnameLength");
        QTest::addColumn<QList<QStringList>>("expected");
        QTest::newRow("Kangxi counts the traditional forms")
            << QStringLiteral("陈子涵") << 1
            << rows(u"字|陈|子|涵|合计\n"
                    u"拼音|chén|zǐ|hán|\n"
                    u"字义|陈列，陈旧，陈述，姓|儿子，孩子，尊称，种子，地支第一位|包容，涵养|\n"
                    u"性别||中性|中性|中性\n"
                    u"声调|2|3|2|\n"
                    u"笔画|7|3|11|21\n"
                    u"康熙笔画|16|3|12|31\n"
                    u"字级|一级|一级|一级|一级");
        QTest::newRow("compound surname read as a surname")
            << QStringLiteral("尉迟恭") << 2
            << rows(u"字|尉|迟|恭|合计\n"
                    u"拼音|yù|chí|gōng|\n"
                    u"字义|古代官名，军衔名，复姓尉迟|迟缓，晚，迟疑|恭敬，谦逊有礼|\n"
                    u"性别|||中性|中性\n"
                    u"声调|4|2|1|\n"
                    u"笔画|11|7|10|28\n"
                    u"康熙笔画|11|18|10|39\n"
                    u"字级|一级|一级|一级|一级");
        QTest::newRow("level 2") << QStringLiteral("王鑫") << 1
                                 << rows(u"字|王|鑫|合计\n"
                                         u"拼音|wáng|xīn|\n"
                                         u"字义|君王，首领，最大的，姓|财富兴盛，多用于人名|\n"
                                         u"性别||偏男|偏男\n"
                                         u"声调|2|1|\n"
                                         u"笔画|4|24|28\n"
                                         u"康熙笔画|4|24|28\n"
                                         u"字级|一级|二级|二级");
        QTest::newRow("level 3") << QStringLiteral("王䶮") << 1
                                 << rows(u"字|王|䶮|合计\n"
                                         u"拼音|wáng|yǎn|\n"
                                         u"字义|君王，首领，最大的，姓||\n"
                                         u"性别||中性|中性\n"
                                         u"声调|2|3|\n"
                                         u"笔画|4|9|13\n"
                                         u"康熙笔画|4|20|24\n"
                                         u"字级|一级|三级|三级");
        QTest::newRow("known but outside the 2013 table") << QStringLiteral("王後") << 1
                                                          << rows(u"字|王|後|合计\n"
                                                                  u"拼音|wáng|hòu|\n"
                                                                  u"字义|君王，首领，最大的，姓||\n"
                                                                  u"性别||中性|中性\n"
                                                                  u"声调|2|4|\n"
                                                                  u"笔画|4|9|13\n"
                                                                  u"康熙笔画|4|9|13\n"
                                                                  u"字级|一级|表外|表外");
        QTest::newRow("unknown character") << QStringLiteral("王A") << 1
                                           << rows(u"字|王|A|合计\n"
                                                   u"拼音|wáng|?|\n"
                                                   u"字义|君王，首领，最大的，姓||\n"
                                                   u"性别||中性|中性\n"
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

    // The lean of each given-name character and of the name, and the places of the name in the
    // national reports' top lists, most recent first.
    void cardSaysHowTheNameReadsAndWhetherItIsPopular_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("leans");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("a boy's character and one of either, on every boys' list")
            << QStringLiteral("李浩然") << QStringLiteral("性别||偏男|中性|偏男")
            << QStringList { QStringLiteral("热门：2021年男孩名第7、2020年男孩名第8、"
                                            "2019年男孩名第2、2018年男孩名第2") };
        QTest::newRow("two girl's characters")
            << QStringLiteral("王梦瑶") << QStringLiteral("性别||偏女|偏女|偏女")
            << QStringList { QStringLiteral("热门：2020年女孩名第10") };
        QTest::newRow("a boy's character with a girl's reads as either, and the card says why")
            << QStringLiteral("张浩婷") << QStringLiteral("性别||偏男|偏女|中性")
            << QStringList { QStringLiteral("“浩”偏男、“婷”偏女，合为中性") };
        QTest::newRow("the surname is not judged")
            << QStringLiteral("龙婷") << QStringLiteral("性别||偏女|偏女") << QStringList();
    }

    void cardSaysHowTheNameReadsAndWhetherItIsPopular()
    {
        QFETCH(QString, name);
        QFETCH(QString, leans);
        QFETCH(QStringList, notes);
        const QString html = namecard::cardHtml(chardata::analyzeName(name.toStdU32String(), 1));
        const QList<QStringList> table = cardRows(html);
        const auto row = std::find_if(table.begin(), table.end(), [](const QStringList &cells) {
            return cells.front() == QStringLiteral("性别");
        });
        QVERIFY(row != table.end());
        QCOMPARE(row->join(QLatin1Char('|')), leans);
        for (const QString &note : notes)
            QVERIFY2(cardLines(html).contains(note), qPrintable(note));
        // Besides the 推荐 line, whose 热门 part is the same fact weighed.
        const QStringList lines = cardLines(html);
        QCOMPARE(lines.filter(QStringLiteral("热门")).size()
                     - lines.filter(QRegularExpression(QStringLiteral("^推荐 .*热门"))).size(),
                 notes.filter(QStringLiteral("热门")).size());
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
        namecard::showCardsOver(m_box.get(), [] { return NameContext { 1, 1 }; });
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
