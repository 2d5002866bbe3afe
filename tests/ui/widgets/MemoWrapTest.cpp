// SPDX-License-Identifier: MIT
#include "InputEvents.h"
#include "core/Blank.h"
#include "core/CodePage936.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/CjkFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// count names of surname, 子 and a varying third character, spaces blanks apart.
QString names(int count, const QString &surname, int spaces)
{
    const QString thirds = QStringLiteral("涵轩宇浩然博文杰思睿泽");
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += QString(spaces, QLatin1Char(' '));
        text += surname + QStringLiteral("子") + thirds.at(i % thirds.size());
    }
    return text;
}

// The box's text as it stores it: line breaks as CR LF, in code page 936.
GbkText storedText(QString text)
{
    return gbk::fromUtf16(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdU16String());
}

bool isBlank(QChar c)
{
    return ::isBlank(c.unicode()) && c != QChar::LineSeparator;
}

// The lines of a block as the box lays them out.
QList<QTextLine> linesOf(const TRzMemo &memo, const QTextBlock &block)
{
    memo.document()->documentLayout()->blockBoundingRect(block); // lays the block out
    QList<QTextLine> lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i)
        lines.append(block.layout()->lineAt(i));
    return lines;
}

// Whether text would fit on one line of the box.
bool fitsOneLine(const TRzMemo &memo, const QString &text)
{
    QTextLayout layout(text, memo.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const qreal room = memo.viewport()->width() - 2 * memo.document()->documentMargin();
    layout.createLine().setLineWidth(room);
    const bool one = !layout.createLine().isValid();
    layout.endLayout();
    return one;
}

} // namespace

class MemoWrapTest : public QObject {
    Q_OBJECT
private:
    // The result box holding text, shown; text comes back for the test to compare with.
    static QString filled(BlankWrapMemo &memo, const QString &text)
    {
        prepare(memo);
        memo.SetText(storedText(text));
        return text;
    }

    // The result box: its size, its font and the vertical scroll bar.
    static void prepare(BlankWrapMemo &memo)
    {
        memo.setFont(layoutFont(QStringLiteral("MS Sans Serif"), 19));
        memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo.resize(1097, 400);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.setFocus();
    }

    // Every line on screen ends at blanks (or at a line break of the text, or cuts a word
    // that is wider than a line); once the lines have settled, none could have taken the
    // next word as well.
    static void verifyNamesStayWhole(const BlankWrapMemo &memo)
    {
        int shortLines = 0;
        for (QTextBlock block = memo.document()->firstBlock(); block.isValid();
             block = block.next()) {
            const QString text = block.text();
            for (const QTextLine &line : linesOf(memo, block)) {
                if (line.lineNumber() > 0)
                    QCOMPARE(text.at(line.textStart() - 1), QChar(QChar::LineSeparator));
            }
            const QTextBlock next = block.next();
            if (!next.isValid())
                continue;
            QVERIFY2(!text.isEmpty(), "an empty line on screen");
            const QString lastLine = text.mid(text.lastIndexOf(QChar::LineSeparator) + 1);
            const qsizetype wordEnd =
                next.text().indexOf(QRegularExpression(QStringLiteral("\\s")));
            const QString nextWord = next.text().left(wordEnd);
            const bool cutWord = !isBlank(text.back());
            if (cutWord)
                QVERIFY2(!lastLine.contains(QLatin1Char(' ')),
                         "a name cut although blanks were there");
            if (fitsOneLine(memo, lastLine + (cutWord ? nextWord.left(1) : nextWord)))
                ++shortLines;
        }
        // Lines a change pushed on settle a screenful at a time, leaving one short line
        // until they have.
        QVERIFY(shortLines <= (memo.LinesSettled() ? 0 : 1));
    }

    static void verifySettled(const BlankWrapMemo &memo)
    {
        QTRY_VERIFY(memo.LinesSettled());
        verifyNamesStayWhole(memo);
    }

    static int visibleOffset(const TRzMemo &memo)
    {
        QTextCursor toCursor = memo.textCursor();
        toCursor.setPosition(toCursor.position());
        toCursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
        return int(toCursor.selectedText().remove(QChar::ParagraphSeparator).size());
    }

private Q_SLOTS:
    void namesStayWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("2 spaces") << names(2000, QStringLiteral("王"), 2);
        QTest::newRow("1 space") << names(2000, QStringLiteral("王"), 1);
        QTest::newRow("100 spaces") << names(300, QStringLiteral("王"), 100);
        QTest::newRow("two-character surname") << names(2000, QStringLiteral("欧阳"), 2);
        QTest::newRow("no blanks: wraps anywhere") << names(2000, QStringLiteral("王"), 0);
        QTest::newRow("line breaks of its own") << names(50, QStringLiteral("王"), 2)
                + QStringLiteral("\n\n") + names(70, QStringLiteral("李"), 3);
        QTest::newRow("ASCII words") << QStringLiteral("Wang Zihan ").repeated(400);
        // Long enough for its lines to be found off the window's thread.
        QTest::newRow("60,000 names") << names(30000, QStringLiteral("王"), 2)
                + QStringLiteral("\n") + names(30000, QStringLiteral("李"), 1);
    }
    void namesStayWhole()
    {
        QFETCH(QString, text);
        BlankWrapMemo memo;
        filled(memo, text);
        QVERIFY(memo.document()->blockCount() > 5);
        verifyNamesStayWhole(memo);
        QCOMPARE(memo.VisibleText(), text);
        QCOMPARE(memo.Text(), storedText(text));
    }

    // An edit anywhere, a soft line end included, changes the text as the user sees it and
    // leaves every name whole.
    void editsKeepNamesWhole_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("expected"); // the text around the cursor, "|" the cursor
        const QString wheres[] = { QStringLiteral("start"), QStringLiteral("inside a line"),
                                   QStringLiteral("end of a line"),
                                   QStringLiteral("start of a line") };
        for (const QString &where : wheres) {
            for (const QString &edit : { QStringLiteral("input method 李"), QStringLiteral("blank"),
                                         QStringLiteral("paste"), QStringLiteral("Backspace"),
                                         QStringLiteral("Delete"), QStringLiteral("Enter") }) {
                QTest::newRow(qPrintable(where + QStringLiteral(", ") + edit)) << where << edit;
            }
        }
    }
    void editsKeepNamesWhole()
    {
        QFETCH(QString, where);
        QFETCH(QString, edit);
        BlankWrapMemo memo;
        QString text = filled(memo, names(2000, QStringLiteral("王"), 2));
        const QTextBlock second = memo.document()->firstBlock().next();
        int position = 0;
        if (where == QStringLiteral("inside a line"))
            position = 7;
        else if (where == QStringLiteral("end of a line"))
            position = second.position() - 1;
        else if (where == QStringLiteral("start of a line"))
            position = second.position();
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(position);
        memo.setTextCursor(cursor);
        qsizetype offset = visibleOffset(memo);

        if (edit == QStringLiteral("input method 李")) {
            input::commit(&memo, QStringLiteral("李"));
            text.insert(offset++, QStringLiteral("李"));
        } else if (edit == QStringLiteral("blank")) {
            QTest::keyClick(&memo, Qt::Key_Space);
            text.insert(offset++, QLatin1Char(' '));
        } else if (edit == QStringLiteral("paste")) {
            input::paste(&memo, QStringLiteral("李子 \r\n赵"));
            text.insert(offset, QStringLiteral("李子 \n赵"));
            offset += 5;
        } else if (edit == QStringLiteral("Backspace")) {
            QTest::keyClick(&memo, Qt::Key_Backspace);
            if (offset > 0)
                text.remove(--offset, 1);
        } else if (edit == QStringLiteral("Delete")) {
            QTest::keyClick(&memo, Qt::Key_Delete);
            text.remove(offset, 1);
        } else {
            QTest::keyClick(&memo, Qt::Key_Return);
            text.insert(offset++, QLatin1Char('\n'));
        }
        QCOMPARE(memo.VisibleText(), text);
        QCOMPARE(visibleOffset(memo), offset);
        verifyNamesStayWhole(memo);
        verifySettled(memo);
        QCOMPARE(memo.VisibleText(), text);
        QCOMPARE(visibleOffset(memo), offset);
    }

    // Each press of Left or Right passes exactly one character, soft line ends included.
    void arrowsStepOneCharacterAcrossLineEnds()
    {
        BlankWrapMemo memo;
        filled(memo, names(500, QStringLiteral("王"), 2));
        const int presses = memo.document()->firstBlock().next().next().position() + 3;
        memo.moveCursor(QTextCursor::Start);
        for (int i = 1; i <= presses; ++i) {
            QTest::keyClick(&memo, Qt::Key_Right);
            QCOMPARE(visibleOffset(memo), i);
        }
        for (int i = presses - 1; i >= 0; --i) {
            QTest::keyClick(&memo, Qt::Key_Left);
            QCOMPARE(visibleOffset(memo), i);
        }
    }

    void selectionAcrossLinesHoldsOnlyTheText()
    {
        BlankWrapMemo memo;
        const QString text = filled(memo, names(500, QStringLiteral("王"), 2));
        memo.moveCursor(QTextCursor::Start);
        QTest::keyClick(&memo, Qt::Key_Right);
        QTest::keyClick(&memo, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&memo, Qt::Key_Down, Qt::ShiftModifier);
        const int end = visibleOffset(memo);
        QVERIFY(end > 100);
        QCOMPARE(memo.SelText(), storedText(text.mid(1, end - 1)));
    }

    void undoAndRedoKeepNamesWhole()
    {
        BlankWrapMemo memo;
        const QString text = filled(memo, names(2000, QStringLiteral("王"), 2));
        memo.moveCursor(QTextCursor::Start);
        for (int i = 0; i < 4; ++i)
            input::commit(&memo, QStringLiteral("李"));
        QCOMPARE(memo.VisibleText(), QStringLiteral("李李李李") + text);
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(0);
        QCOMPARE(memo.VisibleText(), QStringLiteral("李李李") + text);
        verifySettled(memo);
        memo.undo(); // as the context menu does
        memo.undo();
        memo.undo();
        QTRY_COMPARE(memo.VisibleText(), text);
        verifySettled(memo);
        memo.redo();
        QTest::qWait(0);
        QCOMPARE(memo.VisibleText(), QStringLiteral("李") + text);
        verifySettled(memo);
    }

    // A text long enough to be laid out off the window's thread: the lines the window's thread
    // gives it at the same width, the cursor kept on its character, nothing to undo, and edits
    // laid out and undone as in any text.
    void longTextLaidOutAsOnTheWindowsThread()
    {
        BlankWrapMemo memo;
        filled(memo, names(2000, QStringLiteral("王"), 2));
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(memo.document()->findBlockByNumber(3).position() + 2);
        memo.setTextCursor(cursor);
        const int offset = visibleOffset(memo);
        const QString text = names(260000, QStringLiteral("李"), 2) + QStringLiteral("\n")
            + names(10, QStringLiteral("欧阳"), 1);
        memo.SetText(storedText(text));
        QCOMPARE(memo.VisibleText(), text);
        QCOMPARE(visibleOffset(memo), offset);
        QCOMPARE(memo.document()->defaultFont(), memo.font());
        QVERIFY(!memo.document()->isUndoAvailable());
        const QString offTheWindow = memo.document()->toPlainText();
        memo.resize(700, 400);
        memo.resize(1097, 400);
        QCOMPARE(memo.document()->toPlainText(), offTheWindow);

        memo.moveCursor(QTextCursor::Start);
        input::commit(&memo, QStringLiteral("欧阳"));
        verifySettled(memo);
        QCOMPARE(memo.VisibleText(), QStringLiteral("欧阳") + text);
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(memo.VisibleText(), text);
        verifySettled(memo);
    }

    // A new width or font lays the lines out again, keeping the cursor and selection.
    void newWidthOrFontWrapsAgain_data()
    {
        QTest::addColumn<bool>("newFont");
        QTest::newRow("narrower box") << false;
        QTest::newRow("larger font") << true;
    }
    void newWidthOrFontWrapsAgain()
    {
        QFETCH(bool, newFont);
        BlankWrapMemo memo;
        const QString text = filled(memo, names(2000, QStringLiteral("王"), 2));
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(memo.document()->findBlockByNumber(3).position() + 2);
        cursor.setPosition(memo.document()->findBlockByNumber(5).position() + 4,
                           QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        const GbkText selected = memo.SelText();
        const int offset = visibleOffset(memo);
        const int blocks = memo.document()->blockCount();
        if (newFont)
            memo.SetFontSize(16);
        else
            memo.resize(700, 400);
        QVERIFY(memo.document()->blockCount() > blocks);
        verifySettled(memo);
        QCOMPARE(memo.VisibleText(), text);
        QCOMPARE(memo.SelText(), selected);
        QCOMPARE(visibleOffset(memo), offset);
    }

    // Many edits of every kind at random places, with undo and redo between them: the text
    // is always what the edits made, and the names stay whole.
    void randomEditsKeepTextAndNames()
    {
        BlankWrapMemo memo;
        QString text = filled(memo, names(600, QStringLiteral("王"), 2));
        QRandomGenerator random(20240607);
        const QString pieces[] = { QStringLiteral("李"),
                                   QStringLiteral("  "),
                                   QStringLiteral("赵钱孙李周吴郑王"),
                                   QStringLiteral("王子涵  王子轩  "),
                                   QStringLiteral("\n"),
                                   QStringLiteral("a b") };
        for (int step = 0; step < 150; ++step) {
            QTextCursor cursor = memo.textCursor();
            cursor.setPosition(int(random.bounded(memo.document()->characterCount())));
            memo.setTextCursor(cursor);
            const int offset = visibleOffset(memo);
            switch (random.bounded(5)) {
            case 0: {
                const QString piece = pieces[random.bounded(int(std::size(pieces)))];
                input::paste(&memo, piece);
                text.insert(offset, piece);
                break;
            }
            case 1:
                QTest::keyClick(&memo, Qt::Key_Backspace);
                if (offset > 0)
                    text.remove(offset - 1, 1);
                break;
            case 2:
                QTest::keyClick(&memo, Qt::Key_Delete);
                text.remove(offset, 1);
                break;
            case 3: {
                const int length = int(random.bounded(80));
                cursor.setPosition(
                    std::min(cursor.position() + length, memo.document()->characterCount() - 1),
                    QTextCursor::KeepAnchor);
                memo.setTextCursor(cursor);
                const qsizetype selected = memo.VisibleSelectedText().size();
                input::commit(&memo, QStringLiteral("周"));
                text.replace(offset, selected, QStringLiteral("周"));
                break;
            }
            default:
                memo.undo();
                QTest::qWait(0);
                memo.redo();
                break;
            }
            QTest::qWait(random.bounded(2));
            QCOMPARE(memo.VisibleText(), text);
            if (step % 25 == 0)
                verifySettled(memo);
        }
        verifySettled(memo);
        QCOMPARE(memo.Text(), storedText(text));
    }

    void clearingWhileLinesSettleLeavesAnEmptyBox()
    {
        BlankWrapMemo memo;
        filled(memo, names(3000, QStringLiteral("王"), 2));
        memo.moveCursor(QTextCursor::Start);
        input::commit(&memo, QStringLiteral("李子涵  ")); // pushes a name on in every line
        QVERIFY(!memo.LinesSettled());
        memo.Clear();
        QTRY_VERIFY(memo.LinesSettled());
        input::commit(&memo, QStringLiteral("王"));
        QCOMPARE(memo.Text(), gbk::fromUtf16(u"王"));
    }
};

QTEST_MAIN(MemoWrapTest)
#include "MemoWrapTest.moc"
