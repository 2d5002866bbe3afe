// SPDX-License-Identifier: MIT
#include "ui/widgets/LongWork.h"

#include "support/CancelLongWork.h"

#include <QAbstractButton>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Reads on the window's thread whether the progress dialog offers 取消, at its second sighting,
// when the dialog has had a turn to drop it.
class CancelOffered {
public:
    CancelOffered()
    {
        QObject::connect(&m_look, &QTimer::timeout, [this] {
            QProgressDialog *dialog = shownProgressDialog();
            if (!m_seen && dialog && ++m_sightings == 2) {
                m_offered = dialog->findChild<QAbstractButton *>() != nullptr;
                m_seen = true;
            }
        });
        m_look.start(60);
    }
    // On the work's thread: holds the work until the dialog has been read.
    void waitUntilSeen() const
    {
        while (!m_seen)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bool seen() const { return m_seen; }
    bool offered() const { return m_offered; }

private:
    QTimer m_look;
    std::atomic<bool> m_seen { false };
    bool m_offered = false;
    int m_sightings = 0;
};

} // namespace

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

    // Once the work looks at 取消 no more, the dialog no longer offers it.
    void cancelGoesWhenItCanStopNothing_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("offered");
        QTest::newRow("still looked at") << false << true;
        QTest::newRow("looked at no more") << true << false;
    }

    void cancelGoesWhenItCanStopNothing()
    {
        QFETCH(bool, ended);
        QFETCH(bool, offered);
        QWidget window;
        const CancelOffered cancel;
        runOffTheWindow(&window, QStringLiteral("…"), [&](WorkProgress &progress) {
            if (ended)
                progress.endCancelling();
            cancel.waitUntilSeen();
        });
        QVERIFY(cancel.seen());
        QCOMPARE(cancel.offered(), offered);
    }

    // A command's last step told, 取消 goes: what its work does after cannot be stopped.
    void aCommandsCancelGoesAfterItsLastStep()
    {
        QWidget window;
        const CancelOffered cancel;
        runLongCommand(&window, QStringLiteral("…"), [&](const WorkGoOn &goOn) -> Outcome {
            goOn(1, 1);
            cancel.waitUntilSeen();
            return Done {};
        });
        QVERIFY(cancel.seen());
        QVERIFY(!cancel.offered());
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
