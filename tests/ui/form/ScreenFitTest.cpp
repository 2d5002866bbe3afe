// SPDX-License-Identifier: MIT
#include "ui/ScreenFit.h"

#include "FormFixture.h"
#include "ui/widgets/TRzLabel.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

using namespace form_test;

namespace {

constexpr QSize formSize(1243, 806);

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen named %s", qPrintable(name));
}

// The window as the program shows it, on the first screen: the laptop's.
std::unique_ptr<TForm1> openFittedForm(const QString &settingsPath)
{
    auto form = std::make_unique<TForm1>(settingsPath);
    new ScreenFit(form.get());
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    return form;
}

QScrollArea *scrollArea(const TForm1 &form)
{
    return form.findChild<ScreenFit *>()->scrollArea();
}

// The controls placed on the window itself; each carries the ones inside it.
QWidgetList windowControls(const TForm1 &form)
{
    return { form.GroupBox1, form.GroupBox2, form.GroupBox3, form.GroupBox4,
             form.RzLabel5,  form.RzLabel1,  form.RzBitBtn7 };
}

bool inView(const QScrollArea &scroll, const QWidget *control)
{
    const QRect shown(control->mapTo(scroll.viewport(), QPoint()), control->size());
    return scroll.viewport()->rect().contains(shown);
}

// The stops Tab visits from the exit button round to it again, a choice group named by the
// group; a stop left out of view where the form scrolls is marked so.
QStringList tabCycle(TForm1 &form)
{
    form.RzRadioGroup3->SetItemIndex(0); // a choice group without a choice is skipped by Tab
    form.RzBitBtn7->setFocus();
    const auto *fit = form.findChild<ScreenFit *>();
    const QScrollArea *scroll = fit ? fit->scrollArea() : nullptr;
    QStringList stops;
    do {
        const QWidget *focused = QApplication::focusWidget();
        const auto *button = qobject_cast<const QRadioButton *>(focused);
        QString stop = (button ? focused->parentWidget() : focused)->objectName();
        if (scroll && !inView(*scroll, focused))
            stop += QStringLiteral(" out of view");
        stops.append(stop);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != form.RzBitBtn7 && stops.size() < 100);
    return stops;
}

int distanceToCentre(const QWidget &window, const QScreen &screen)
{
    return (window.frameGeometry().center() - screen.availableGeometry().center())
        .manhattanLength();
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clientSizeFitsTheRoom_data();
    void clientSizeFitsTheRoom();
    void smallScreenScrollsTheUnchangedForm();
    void focusBringsEveryStopIntoView();
    void otherScreenAppliesTheRuleAgain();
};

void ScreenFitTest::clientSizeFitsTheRoom_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("client");

    // The form is 1243 x 806, a scroll bar 16 thick.
    QTest::newRow("room to spare") << QSize(1920, 1040) << formSize;
    QTest::newRow("exactly the form") << formSize << formSize;
    QTest::newRow("short: bar down") << QSize(1366, 740) << QSize(1259, 740);
    QTest::newRow("short, bar down just fits") << QSize(1259, 740) << QSize(1259, 740);
    QTest::newRow("short, bar down too wide: both") << QSize(1250, 740) << QSize(1250, 740);
    QTest::newRow("narrow: bar across") << QSize(1024, 900) << QSize(1024, 822);
    QTest::newRow("narrow, bar across just fits") << QSize(1024, 822) << QSize(1024, 822);
    QTest::newRow("narrow, bar across too tall: both") << QSize(1024, 810) << QSize(1024, 810);
    QTest::newRow("short and narrow") << QSize(800, 600) << QSize(800, 600);
}

void ScreenFitTest::clientSizeFitsTheRoom()
{
    QFETCH(QSize, room);
    QFETCH(QSize, client);
    QCOMPARE(fittedClientSize(room, formSize, 16), client);
}

// On 1366 x 768 the window takes the screen's height, the form scrolls down inside it, and
// the window otherwise keeps its fixed border, buttons, title and centre.
void ScreenFitTest::smallScreenScrollsTheUnchangedForm()
{
    const TempSettingsFile file;
    const auto form = openFittedForm(file.path());
    const QScreen *laptop = screenNamed(QStringLiteral("laptop"));
    QCOMPARE(form->screen(), laptop);

    QCOMPARE(form->frameGeometry().top(), laptop->availableGeometry().top());
    QCOMPARE(form->frameGeometry().bottom(), laptop->availableGeometry().bottom());
    QCOMPARE(form->width(),
             formSize.width() + form->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QVERIFY(distanceToCentre(*form, *laptop) <= 2);
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->windowTitle(), texts::title());

    // It opens at the top, though the exit button at the bottom has the focus.
    QScrollArea *scroll = scrollArea(*form);
    QVERIFY(scroll);
    QCOMPARE(QApplication::focusWidget(), form->RzBitBtn7);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // Scrolling reaches every part of the form, which keeps every control in its place.
    QCOMPARE(scroll->widget()->size(), formSize);
    QCOMPARE(scroll->viewport()->width(), formSize.width());
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             formSize.height() - scroll->viewport()->height());
    for (const QWidget *control : windowControls(*form))
        QCOMPARE(control->parentWidget(), scroll->widget());
    QCOMPARE(form->RzBitBtn7->geometry(), QRect(1147, 753, 88, 40));
    QCOMPARE(form->RzBitBtn9->mapTo(scroll->widget(), QPoint()), QPoint(1147, 713));
}

// Tab visits the stops in the order of the window without scrolling, and each one it lands on
// is in full view.
void ScreenFitTest::focusBringsEveryStopIntoView()
{
    const TempSettingsFile file;
    QStringList unscrolled;
    {
        const auto plain = openForm(file.path());
        plain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plain.get()));
        unscrolled = tabCycle(*plain);
    }
    QCOMPARE(unscrolled.size(), 19); // every stop of the window

    const auto form = openFittedForm(file.path());
    form->RzMemo4->setFocus();
    QVERIFY(!inView(*scrollArea(*form), form->RzBitBtn7));
    QCOMPARE(tabCycle(*form), unscrolled);
}

// Moved to a screen with room, the window is exactly as made, focus kept; moved back, its
// form scrolls again.
void ScreenFitTest::otherScreenAppliesTheRuleAgain()
{
    const TempSettingsFile file;
    const auto form = openFittedForm(file.path());
    form->RzMemo3->setFocus();
    QScreen *wide = screenNamed(QStringLiteral("wide"));
    QScreen *laptop = screenNamed(QStringLiteral("laptop"));

    form->windowHandle()->setScreen(wide);
    QCOMPARE(form->screen(), wide);
    QVERIFY(!scrollArea(*form));
    QVERIFY(form->findChildren<QScrollArea *>().isEmpty());
    QCOMPARE(form->size(), formSize);
    QCOMPARE(form->minimumSize(), formSize);
    QCOMPARE(form->maximumSize(), formSize);
    QVERIFY(distanceToCentre(*form, *wide) <= 2);
    for (const QWidget *control : windowControls(*form))
        QCOMPARE(control->parentWidget(), form.get());
    QCOMPARE(form->GroupBox1->geometry(), QRect(8, 4, 1225, 126));
    QCOMPARE(form->RzBitBtn7->geometry(), QRect(1147, 753, 88, 40));
    QVERIFY(form->RzBitBtn7->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->RzMemo3);

    form->windowHandle()->setScreen(laptop);
    QCOMPARE(form->screen(), laptop);
    QVERIFY(scrollArea(*form));
    QCOMPARE(form->frameGeometry().height(), laptop->availableGeometry().height());
    QVERIFY(scrollArea(*form)->widget()->isAncestorOf(form->RzBitBtn7));
    QCOMPARE(QApplication::focusWidget(), form->RzMemo3);
}

// The program's application object on two screens: a laptop's 1366 x 768, too small for the
// window, and a wide one beside it.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELQUOR_TWO_SCREENS);
    Application application(argc, argv, texts::title());
    ErrorBoxRecorder::failOnErrorBox();
    failOnSaveQuestion();
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenFitTest.moc"
