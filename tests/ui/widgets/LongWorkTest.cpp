// SPDX-License-Identifier: MIT
#include "ui/widgets/LongWork.h"

#include "support/CancelLongWork.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>
#include <thread>

class LongWorkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The work runs on a thread of its own and its result comes back whole.
    void theWorkRunsOffTheWindowsThread()
    {
        QWidget window;
        const auto windowThread = std::this_thread::get_id();
        const auto result = runLongWork<bool>(&window, QStringLiteral("…"), [&](WorkProgress &) {
            return std::this_thread::get_id() != windowThread;
        });
        QCOMPARE(result, std::optional<bool>(true));
    }

    // 取消 the work sees drops its result; one it never looks at comes too late, and the
    // result stands.
    void cancelledWhereTheWorkLooks_data()
    {
        QTest::addColumn<bool>("looks");
        QTest::newRow("looked at") << true;
        QTest::newRow("after the last look") << false;
    }

    void cancelledWhereTheWorkLooks()
    {
        QFETCH(bool, looks);
        QWidget window;
        const CancelLongWork cancel(1);
        const auto result = runLongWork<int>(&window, QStringLiteral("…"), [&](WorkProgress &p) {
            p.advance(1, 1);
            return looks && p.cancelled() ? -1 : 1;
        });
        QVERIFY(cancel.cancelledThere());
        QCOMPARE(result, looks ? std::nullopt : std::optional<int>(1));
    }

    // Before the progress dialog shows, a click on the window starts nothing inside the work.
    void theWindowTakesNoClickMeanwhile()
    {
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("再来"), &window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        const CancelLongWork cancel(1);
        QTimer::singleShot(0, button, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        runOffTheWindow(&window, QStringLiteral("…"), [](WorkProgress &progress) {
            progress.advance(1, 1);
            progress.cancelled();
        });
        QCOMPARE(clicks, 0);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // An error of the work reaches the caller on the window's thread.
    void anErrorOfTheWorkIsThrownToTheCaller()
    {
        QWidget window;
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 runOffTheWindow(&window, QStringLiteral("…"), [](WorkProgress &) {
                                     throw std::logic_error("fault");
                                 }));
    }
};

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
