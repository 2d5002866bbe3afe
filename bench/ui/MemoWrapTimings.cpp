// SPDX-License-Identifier: MIT
// Timings of the result box that wraps at blanks only, beside Qt's own plain text box with
// the same text, font and size. Run by hand (QT_QPA_PLATFORM=offscreen or under Xvfb):
//   MemoWrapTimings
#include "core/CodePage936.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/ControlText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// count names "王子" plus a third character, two blanks apart, as the combine command lays
// them out.
GbkText names(int count)
{
    const std::u16string thirds = u"涵轩宇浩然博文杰思睿泽铭锦";
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += u"  ";
        text += u"王子";
        text += thirds[std::size_t(i) % thirds.size()];
    }
    return gbk::fromUtf16(text);
}

double milliseconds(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The box as the window has it, shown.
void prepare(TRzMemo &box)
{
    box.setFont(layoutFont(QStringLiteral("MS Sans Serif"), 19));
    box.SetFontSize(12);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.resize(1097, 400);
    box.show();
    box.setFocus();
    QCoreApplication::processEvents();
}

// One key with its text, handled and painted.
double key(TRzMemo &box, Qt::Key code, const QString &text)
{
    return milliseconds([&] {
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent event(type, code, Qt::NoModifier, text);
            QApplication::sendEvent(&box, &event);
        }
        box.viewport()->repaint();
    });
}

// The slowest of a few keys typed where the cursor is put.
double slowestKey(TRzMemo &box, int position)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(position);
    box.setTextCursor(cursor);
    box.viewport()->repaint();
    double slowest = 0;
    for (int i = 0; i < 3; ++i) {
        slowest = std::max(slowest, key(box, Qt::Key_A, QStringLiteral("a")));
        slowest = std::max(slowest, key(box, Qt::Key_Space, QStringLiteral(" ")));
    }
    for (int i = 0; i < 6; ++i)
        slowest = std::max(slowest, key(box, Qt::Key_Backspace, QString()));
    return slowest;
}

void measure(int count, bool wrapAtBlanks)
{
    const GbkText text = names(count);
    const std::unique_ptr<TRzMemo> made =
        wrapAtBlanks ? std::make_unique<BlankWrapMemo>() : std::make_unique<TRzMemo>();
    TRzMemo &box = *made;
    prepare(box);
    const double shown = milliseconds([&] {
        box.SetText(text);
        box.viewport()->repaint();
    });
    const double atStart = slowestKey(box, 0);
    const double inMiddle = slowestKey(box, box.document()->characterCount() / 2);
    double pageDown = 0;
    for (int i = 0; i < 5; ++i)
        pageDown = std::max(pageDown, key(box, Qt::Key_PageDown, QString()));
    const double resized = milliseconds([&] {
        box.SetFontSize(13);
        box.viewport()->repaint();
    });
    std::printf("%-22s %7d %10.1f %10.1f %10.1f %10.1f %10.1f\n",
                wrapAtBlanks ? "wraps at blanks" : "Qt's own wrapping", count, shown, atStart,
                inMiddle, pageDown, resized);
    if (box.Text() != text)
        qFatal("the typed keys did not cancel out");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::printf("%-22s %7s %10s %10s %10s %10s %10s\n", "box", "names", "SetText", "key@start",
                "key@middle", "PageDown", "font+1pt");
    std::printf("%-22s %7s %10s %10s %10s %10s %10s\n", "", "", "ms", "max ms", "max ms", "max ms",
                "ms");
    for (const int count : { 21000, 100000 })
        for (const bool wrapAtBlanks : { true, false })
            measure(count, wrapAtBlanks);
    return 0;
}
