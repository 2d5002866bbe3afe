// SPDX-License-Identifier: MIT
#include "InputEvents.h"
#include "core/CodePage936.h"
#include "ui/widgets/TRzEdit.h"

#include <QTest>
#include <QToolTip>

class EditTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textRoundTripsAsGbk()
    {
        TRzEdit edit;
        edit.SetText(gbk::fromUtf16(u"欧阳"));
        QCOMPARE(edit.text(), QStringLiteral("欧阳"));
        QCOMPARE(edit.Text(), gbk::fromUtf16(u"欧阳"));
        edit.SetText(GbkText());
        QCOMPARE(edit.Text(), GbkText());
    }

    void keepsOutWhatCannotBeStored_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("refused");
        for (const input::KeepOutCase &c : input::keepOutCases())
            QTest::newRow(c.tag.constData()) << c.route << c.offered << c.refused;
    }
    void keepsOutWhatCannotBeStored()
    {
        QFETCH(QString, route);
        QFETCH(QString, offered);
        QFETCH(QString, refused);
        TRzEdit edit;
        edit.resize(120, 24);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        edit.SetText(gbk::fromUtf16(u"李"));
        edit.setCursorPosition(1);
        QToolTip::hideText();
        input::offer(route, &edit, &edit, QPoint(110, 12), offered);
        const QString kept = input::KeepOutCase { {}, route, offered, refused }.kept();
        QCOMPARE(edit.text(), QStringLiteral("李") + kept);
        QCOMPARE(edit.cursorPosition(), 1 + kept.size());
        input::verifyNotice(refused);
    }

    // Broken bytes from the file show as U+FFFD and stay while the user types around them.
    void textFromTheFileStaysAsShown()
    {
        TRzEdit edit;
        QToolTip::hideText();
        edit.SetText(GbkText("a\x81"));
        QCOMPARE(edit.text(), QStringLiteral("a\uFFFD"));
        edit.setCursorPosition(0);
        input::commit(&edit, QStringLiteral("王"));
        QCOMPARE(edit.text(), QStringLiteral("王a\uFFFD"));
        QVERIFY(!QToolTip::isVisible()); // no notice
    }
};

QTEST_MAIN(EditTest)
#include "EditTest.moc"
