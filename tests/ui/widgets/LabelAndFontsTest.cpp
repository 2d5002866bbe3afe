// SPDX-License-Identifier: MIT
#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/TRzLabel.h"

#include <QFontInfo>
#include <QTest>

class LabelAndFontsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutNamesGetCjkFaces_data()
    {
        QTest::addColumn<QString>("layoutName");
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体") << QStringLiteral("宋体") << QStringLiteral("Noto Serif CJK SC");
        QTest::newRow("MS Sans Serif")
            << QStringLiteral("MS Sans Serif") << QStringLiteral("Noto Sans CJK SC");
        QTest::newRow("黑体") << QStringLiteral("黑体") << QStringLiteral("Noto Sans CJK SC");
    }
    void layoutNamesGetCjkFaces()
    {
        QFETCH(QString, layoutName);
        QFETCH(QString, family);
        const QFont font = layoutFont(layoutName, 19);
        QCOMPARE(font.pixelSize(), 19);
        QCOMPARE(QFontInfo(font).family(), family);
        const QFontMetrics metrics(font);
        for (const char32_t c : { U'王', U'鑫', U'（', U'A' })
            QVERIFY(metrics.inFontUcs4(c));
    }

    void otherNamesPassThrough()
    {
        QCOMPARE(layoutFont(QStringLiteral("DejaVu Sans"), 12).family(),
                 QStringLiteral("DejaVu Sans"));
    }

    void labelFitsItsPlainText()
    {
        TRzLabel label(QStringLiteral("空格数量："));
        QCOMPARE(label.size(), label.sizeHint());
        const QSize one = label.size();
        label.SetCaption(QStringLiteral("使用说明：<b>第一行</b>\n\r          第二行"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.size(), label.sizeHint());
        QVERIFY(label.height() > one.height());
        QVERIFY(label.width() > one.width());
    }

    void sizedLabelKeepsItsSize()
    {
        TRzLabel label(QStringLiteral("指定姓："));
        label.resize(48, 12);
        label.setText(QStringLiteral("一段长得多的文字"));
        QCOMPARE(label.size(), QSize(48, 12));
        QCOMPARE(label.text(), QStringLiteral("一段长得多的文字"));
    }
};

QTEST_MAIN(LabelAndFontsTest)
#include "LabelAndFontsTest.moc"
