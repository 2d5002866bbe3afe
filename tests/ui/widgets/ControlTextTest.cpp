// SPDX-License-Identifier: MIT
#include "ui/widgets/ControlText.h"

#include "core/CodePage936.h"

#include <QTest>

namespace {

QByteArray bytes(const GbkText &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

class ControlTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toGbkMakesEveryLineBreakCrLf_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray jin = bytes(gbk::fromUtf16(u"金"));
        const QByteArray mu = bytes(gbk::fromUtf16(u"木"));
        QTest::newRow("LF") << QStringLiteral("金\n木") << jin + "\r\n" + mu;
        QTest::newRow("CR LF stays one break") << QStringLiteral("金\r\n木") << jin + "\r\n" + mu;
        QTest::newRow("paragraph separator of a selection")
            << QStringLiteral("金\u2029木") << jin + "\r\n" + mu;
        QTest::newRow("line separator") << QStringLiteral("金\u2028木") << jin + "\r\n" + mu;
        QTest::newRow("two breaks in a row")
            << QStringLiteral("金\n\u2029木") << jin + "\r\n\r\n" + mu;
        QTest::newRow("break at both ends") << QStringLiteral("\n金\n") << "\r\n" + jin + "\r\n";
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ASCII") << QStringLiteral("abc 123") << QByteArray("abc 123");
    }
    void toGbkMakesEveryLineBreakCrLf()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes(ui::toGbk(control)), expected);
    }

    void fromGbkMakesLineBreaksNewlines_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        const QByteArray jin = bytes(gbk::fromUtf16(u"金"));
        const QByteArray mu = bytes(gbk::fromUtf16(u"木"));
        QTest::newRow("CR LF") << jin + "\r\n" + mu << QStringLiteral("金\n木");
        QTest::newRow("lone LF") << jin + "\n" + mu << QStringLiteral("金\n木");
        QTest::newRow("lone CR") << jin + "\r" + mu << QStringLiteral("金\n木");
        QTest::newRow("LF CR is two breaks") << jin + "\n\r" + mu << QStringLiteral("金\n\n木");
        QTest::newRow("broken byte shows as U+FFFD")
            << QByteArray("a\x81") << QStringLiteral("a\uFFFD");
    }
    void fromGbkMakesLineBreaksNewlines()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        QCOMPARE(
            ui::fromGbk(GbkText(std::string_view(stored.constData(), std::size_t(stored.size())))),
            expected);
    }

    void validTextRoundTrips()
    {
        const QString text = QStringLiteral("王子涵  王子轩\n（，。：）　ABC 欧阳\n\n€");
        const GbkText stored = ui::toGbk(text);
        QCOMPARE(ui::fromGbk(stored), text);
        QCOMPARE(ui::toGbk(ui::fromGbk(stored)), stored);
    }

    void unrepresentableCharactersListsEachOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all representable") << QStringLiteral("王子涵 abc，") << QString();
        QTest::newRow("CJK extension A") << QStringLiteral("王䶮") << QStringLiteral("䶮");
        QTest::newRow("surrogate pair kept whole")
            << QStringLiteral("𠮷王") << QStringLiteral("𠮷");
        QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("😀");
        QTest::newRow("each once, in order of first use")
            << QStringLiteral("𠮷䶮王𠮷😀䶮") << QStringLiteral("𠮷䶮😀");
        QTest::newRow("replacement character")
            << QStringLiteral("a\uFFFD") << QStringLiteral("\uFFFD");
        QTest::newRow("lone surrogate") << QString(QChar(0xD842)) << QString(QChar(0xD842));
    }
    void unrepresentableCharactersListsEachOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ui::unrepresentableCharacters(text), expected);
    }

    void screenTextKeepsTheRestInOrder()
    {
        const ui::ScreenedText screened = ui::screenText(QStringLiteral("王䶮子😀涵\uFFFD"));
        QCOMPARE(screened.kept, QStringLiteral("王子涵"));
        QCOMPARE(screened.refused, QStringLiteral("䶮😀\uFFFD"));
    }

    void screenTextLetsToleratedCharactersStay()
    {
        const ui::ScreenedText screened =
            ui::screenText(QStringLiteral("a\uFFFDb䶮"), QStringLiteral("\uFFFD"));
        QCOMPARE(screened.kept, QStringLiteral("a\uFFFDb"));
        QCOMPARE(screened.refused, QStringLiteral("䶮"));
    }
};

QTEST_GUILESS_MAIN(ControlTextTest)
#include "ControlTextTest.moc"
