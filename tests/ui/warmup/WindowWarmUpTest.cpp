// SPDX-License-Identifier: MIT
#include "ui/warmup/WindowWarmUp.h"

#include "support/TempSettingsFile.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

class WindowWarmUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsRunAfterTheFirstPaintInTurn();
    void windowsWarmUpLeavesNoWidgetBehind();
};

void WindowWarmUpTest::stepsRunAfterTheFirstPaintInTurn()
{
    QWidget window;
    window.resize(200, 100);
    QStringList ran;
    int repeats = 3;
    const QPointer<WindowWarmUp> warmUp = new WindowWarmUp(&window,
                                                           {
                                                               [&] {
                                                                   ran << QStringLiteral("first");
                                                                   return false;
                                                               },
                                                               [&] {
                                                                   ran << QStringLiteral("again");
                                                                   return --repeats > 0;
                                                               },
                                                               [&] {
                                                                   ran << QStringLiteral("last");
                                                                   return false;
                                                               },
                                                           });
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty()); // not shown, never painted
    window.show();
    QVERIFY(ran.isEmpty()); // the first frame does not wait
    QTRY_VERIFY(!warmUp);
    QCOMPARE(
        ran,
        QStringList({ QStringLiteral("first"), QStringLiteral("again"), QStringLiteral("again"),
                      QStringLiteral("again"), QStringLiteral("last") }));
}

void WindowWarmUpTest::windowsWarmUpLeavesNoWidgetBehind()
{
    const TempSettingsFile file;
    const QWidgetList before = QApplication::allWidgets();
    TForm1 form(file.path());
    const QPointer<WindowWarmUp> warmUp = form.findChild<WindowWarmUp *>();
    QVERIFY(warmUp);
    form.show();
    QTRY_VERIFY(!warmUp);
    // The hidden card and table are windows of their own: isAncestorOf stops at them.
    for (QWidget *widget : QApplication::allWidgets())
        QVERIFY2(widget == &form || form.isAncestorOf(widget) || before.contains(widget),
                 widget->metaObject()->className());
}

QTEST_MAIN(WindowWarmUpTest)
#include "WindowWarmUpTest.moc"
