// SPDX-License-Identifier: MIT
#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/TAAFadeText.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

namespace {

// The banner on a white panel, as it stands on its group box.
struct Banner {
    QWidget panel;
    TAAFadeText *banner;

    explicit Banner(FadeTimings timings = {})
        : banner(new TAAFadeText(&panel, timings))
    {
        panel.resize(316, 54);
        panel.setAutoFillBackground(true);
        QPalette white = panel.palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, QColor(128, 0, 0));
        panel.setPalette(white);
        banner->setGeometry(10, 10, 296, 34);
        banner->setFont(layoutFont(QStringLiteral("黑体"), 14));
        panel.show();
    }

    // The banner's part of the panel, which shows through the banner.
    QImage shot() { return panel.grab(banner->geometry()).toImage(); }
};

// How far a pixel is from white, 0 to 255.
int ink(QRgb pixel)
{
    return 255 - std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixel(x, y)) > 40)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int darkest(const QImage &image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, ink(image.pixel(x, y)));
    return most;
}

// Drives this thread's animations by a clock the test moves, so timings are measured to the
// millisecond without waiting for them.
class TestClock : public QAnimationDriver {
public:
    TestClock() { install(); }

    qint64 elapsed() const override { return m_now; }
    void tick()
    {
        ++m_now;
        advance();
    }

protected:
    void start() override
    {
        m_now = 0; // elapsed() counts from the start
        QAnimationDriver::start();
    }

private:
    qint64 m_now = 0;
};

} // namespace

class FadeTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void displayTextDropsOnlyTheCenterTag_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("banner's first line") << QStringLiteral("<Center>『Velquor』  助你称心！")
                                             << QStringLiteral("『Velquor』  助你称心！");
        QTest::newRow("any letter case") << QStringLiteral("<CENTER>王") << QStringLiteral("王");
        QTest::newRow("inside the line")
            << QStringLiteral("王<Center>子") << QStringLiteral("王子");
        QTest::newRow("other tags are text")
            << QStringLiteral("<Left>王") << QStringLiteral("<Left>王");
        QTest::newRow("empty line") << QString() << QString();
    }
    void displayTextDropsOnlyTheCenterTag()
    {
        QFETCH(QString, line);
        QFETCH(QString, drawn);
        TAAFadeText banner;
        banner.SetLines({ QStringLiteral("<Center>甲"), line });
        QCOMPARE(banner.DisplayText(1), drawn);
        QCOMPARE(banner.DisplayText(0), QStringLiteral("甲"));
        QCOMPARE(banner.DisplayText(2), QString());
    }

    // Every line is drawn centred across and down, the tag not drawn, over the panel.
    void drawsEachLineCentred_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sameAs");
        QTest::newRow("tagged") << QStringLiteral("<Center>『Velquor』  助你称心！")
                                << QStringLiteral("『Velquor』  助你称心！");
        QTest::newRow("short, untagged") << QStringLiteral("王") << QStringLiteral("王");
        QTest::newRow("credit line") << QStringLiteral("作者：Velquor 团队  联系：example.org")
                                     << QStringLiteral("作者：Velquor 团队  联系：example.org");
    }
    void drawsEachLineCentred()
    {
        QFETCH(QString, line);
        QFETCH(QString, sameAs);
        Banner shown({ .lineMs = 100000, .fadeMs = 1 });
        shown.banner->SetLines({ line });
        QTRY_COMPARE(shown.banner->FadeProgress(), 1.0);
        const QImage image = shown.shot();
        const QRect bounds = inkBounds(image);
        QVERIFY(!bounds.isEmpty());
        QVERIFY(std::abs(bounds.center().x() - image.width() / 2) <= 2);
        QVERIFY(std::abs(bounds.center().y() - image.height() / 2) <= 3);
        QCOMPARE(ink(image.pixel(0, 0)), 0); // the panel shows through
        shown.banner->SetLines({ sameAs });
        QTRY_COMPARE(shown.banner->FadeProgress(), 1.0);
        QCOMPARE(inkBounds(shown.shot()), bounds);
    }

    // The old line fades out while the new one fades in, gradually; an empty line ends as
    // nothing.
    void crossFadesGradually()
    {
        Banner shown({ .lineMs = 700, .fadeMs = 400 });
        shown.banner->SetLines({ QStringLiteral("一二三四五六七八九十"), QString() });
        QTRY_COMPARE(shown.banner->FadeProgress(), 1.0);
        const int full = darkest(shown.shot());
        QVERIFY(full > 150);
        QTRY_COMPARE(shown.banner->CurrentLine(), 1);
        QSet<int> levels;
        QElapsedTimer clock;
        clock.start();
        while (shown.banner->FadeProgress() < 1.0 && clock.elapsed() < 5000) {
            levels.insert(darkest(shown.shot()) / 16);
            QTest::qWait(10);
        }
        QCOMPARE(darkest(shown.shot()), 0);
        levels.remove(0);
        levels.remove(full / 16);
        QVERIFY2(levels.size() >= 2, "no gradual fade seen");
    }

    void cyclesThroughTheLinesInOrderWithoutEnd()
    {
        TAAFadeText banner(nullptr, { .lineMs = 80, .fadeMs = 20 });
        banner.SetLines({ QStringLiteral("一"), QString(), QStringLiteral("三") });
        QList<int> seen = { banner.CurrentLine() };
        QElapsedTimer clock;
        clock.start();
        while (seen.size() < 8 && clock.elapsed() < 10000) {
            QTest::qWait(5);
            if (banner.CurrentLine() != seen.back())
                seen.append(banner.CurrentLine());
        }
        QCOMPARE(seen, QList<int>({ 0, 1, 2, 0, 1, 2, 0, 1 }));
    }

    // Left as made, each line is there 3000 ms, of which the first 600 ms it fades in, and
    // after the last line the first comes again.
    void defaultTimingsShowEachLine3000msWithA600msFade()
    {
        TestClock clock;
        TAAFadeText banner;
        banner.SetLines({ QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三") });
        QCoreApplication::processEvents(); // the animation joins the running ones
        QTRY_VERIFY(clock.isRunning());
        // Milliseconds of the clock at which a line came and at which it had faded in.
        QList<int> lines = { banner.CurrentLine() };
        QList<int> came = { 0 };
        QList<int> fadedIn;
        for (int now = 1; lines.size() < 6 && now < 20000; ++now) {
            clock.tick();
            if (banner.CurrentLine() != lines.back()) {
                lines.append(banner.CurrentLine());
                came.append(now);
                QCOMPARE(banner.FadeProgress(), 0.0);
            }
            if (fadedIn.size() < came.size() && banner.FadeProgress() == 1.0)
                fadedIn.append(now);
        }
        QCOMPARE(lines, QList<int>({ 0, 1, 2, 0, 1, 2 }));
        QCOMPARE(fadedIn.size(), 5); // the last line has only just come
        // The first line may have run a few milliseconds before the clock took over.
        QVERIFY(fadedIn.at(0) <= 600);
        QCOMPARE(came.at(1) - fadedIn.at(0), 2400);
        for (qsizetype i = 1; i + 1 < came.size(); ++i) {
            QCOMPARE(came.at(i + 1) - came.at(i), 3000);
            QCOMPARE(fadedIn.at(i) - came.at(i), 600);
        }
    }

    // With the real timings the first line fades in at once and then holds.
    void firstLineFadesInAsSoonAsLinesAreSet()
    {
        TAAFadeText banner;
        QCOMPARE(banner.CurrentLine(), -1);
        banner.SetLines({ QStringLiteral("一"), QStringLiteral("二") });
        QCOMPARE(banner.CurrentLine(), 0);
        QCOMPARE(banner.FadeProgress(), 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(banner.FadeProgress() > 0.0, 1000);
        QVERIFY(banner.FadeProgress() < 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(banner.FadeProgress(), 1.0, 2500);
        QCOMPARE(banner.CurrentLine(), 0);
    }
};

QTEST_MAIN(FadeTextTest)
#include "FadeTextTest.moc"
