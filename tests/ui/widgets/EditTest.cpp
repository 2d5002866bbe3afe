// SPDX-License-Identifier: MIT
#include "InputEvents.h"
#include "core/CodePage936.h"
#include "ui/widgets/RefusedNotice.h"
#include "ui/widgets/TRzEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

GbkText gbkOf(std::u16string_view text)
{
    return gbk::fromUtf16(text);
}

} // namespace

class EditTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textRoundTripsAsGbk()
    {
        TRzEdit edit;
        edit.SetText(gbkOf(u"欧阳"));
        QCOMPARE(edit.text(), QStringLiteral("欧阳"));
        QCOMPARE(edit.Text(), gbkOf(u"欧阳"));
        edit.SetText(GbkText());
        QCOMPARE(edit.Text(), GbkText());
    }

    void keepsOutWhatCannotBeStored_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("refused");
        for (const QString &route : { QStringLiteral("typed"), QStringLiteral("input method"),
                                      QStringLiteral("pasted"), QStringLiteral("dropped") }) {
            QTest::newRow(qPrintable(route + QStringLiteral(", 䶮")))
                << route << QStringLiteral("䶮") << QStringLiteral("䶮");
            QTest::newRow(qPrintable(route + QStringLiteral(", mixed")))
                << route << QStringLiteral("王𠮷子😀") << QStringLiteral("𠮷😀");
        }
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
        edit.SetText(gbkOf(u"李"));
        edit.setCursorPosition(1);
        QSignalSpy notices(&edit, &TRzEdit::CharactersRefused);
        if (route == QStringLiteral("typed"))
            input::type(&edit, offered);
        else if (route == QStringLiteral("input method"))
            input::commit(&edit, offered);
        else if (route == QStringLiteral("pasted"))
            input::paste(&edit, offered);
        else
            input::drop(&edit, QPoint(110, 12), offered);
        QString kept = offered;
        for (const QChar c : refused)
            kept.remove(c);
        QCOMPARE(edit.text(), QStringLiteral("李") + kept);
        QCOMPARE(edit.cursorPosition(), 1 + kept.size());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), refused);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), refusedNoticeText(refused));
        QToolTip::hideText();
    }

    // Broken bytes from the file show as U+FFFD and stay while the user types around them.
    void textFromTheFileStaysAsShown()
    {
        TRzEdit edit;
        QSignalSpy notices(&edit, &TRzEdit::CharactersRefused);
        edit.SetText("a\x81");
        QCOMPARE(edit.text(), QStringLiteral("a\uFFFD"));
        edit.setCursorPosition(0);
        input::commit(&edit, QStringLiteral("王"));
        QCOMPARE(edit.text(), QStringLiteral("王a\uFFFD"));
        QCOMPARE(notices.count(), 0);
    }
};

QTEST_MAIN(EditTest)
#include "EditTest.moc"
