// SPDX-License-Identifier: MIT
#include "support/LayoutFaces.h"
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
        for (const char16_t *name : { u"宋体", u"MS Sans Serif", u"黑体" })
            QTest::newRow(QString::fromUtf16(name).toUtf8().constData())
                << QString::fromUtf16(name);
    }
    void layoutNamesGetCjkFaces()
    {
        QFETCH(QString, layoutName);
        const QFont font = layoutFont(layoutName, 19);
        QCOMPARE(font.pixelSize(), 19);
        QCOMPARE(faceOf(font), expectedFace(layoutName));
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
