// SPDX-License-Identifier: MIT
// 朗读 on Windows, where the tests run under Wine: its one voice speaks no Chinese, so the
// button must say how to add a Chinese voice, and nothing else.
#include "support/ErrorBoxTexts.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

class NameVoiceWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noChineseVoiceIsSaid()
    {
        const ErrorBoxTexts boxes;
        NameTableDialog dialog(namecard::analyzeNames(QStringLiteral("李子衿"), { 1, 1 }));
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("NameTable"));
        table->setCurrentIndex(table->model()->index(0, 0));
        dialog.findChild<QPushButton *>(QStringLiteral("ReadAloud"))->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts().front().contains(QStringLiteral("中文语音"))
                     && boxes.texts().front().contains(QStringLiteral("添加语音")),
                 qPrintable(boxes.texts().front()));
    }
};

QTEST_MAIN(NameVoiceWindowsTest)
#include "NameVoiceWindowsTest.moc"
