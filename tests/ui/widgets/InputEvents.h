// SPDX-License-Identifier: MIT
#pragma once

#include "support/InputMethod.h"
#include "ui/widgets/RefusedNotice.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <vector>

// Ways text reaches a box from a person, and the check that a box kept out what code page
// 936 cannot hold. QTest::keyClicks aborts on Chinese in Qt 6.4, so Chinese comes as an
// input method commits it, or as a key event that carries it.
namespace input {

using ::commit;

inline void type(QWidget *box, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &release);
}

// Ctrl+V with the text on the clipboard.
inline void paste(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &press);
}

// A drop of text at a point of the widget that takes drops (a scroll area's viewport).
inline void drop(QWidget *target, QPoint at, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
}

// Text with characters code page 936 cannot hold, offered one way.
struct KeepOutCase {
    QByteArray tag;
    QString route; // "typed", "input method", "pasted" or "dropped"
    QString offered;
    QString refused; // as the box names them in its notice

    QString kept() const
    {
        QString rest = offered;
        for (const QChar c : refused)
            rest.remove(c);
        return rest;
    }
};

inline std::vector<KeepOutCase> keepOutCases()
{
    std::vector<KeepOutCase> cases;
    for (const QString &route : { QStringLiteral("typed"), QStringLiteral("input method"),
                                  QStringLiteral("pasted"), QStringLiteral("dropped") }) {
        cases.push_back({ (route + QStringLiteral(", 䶮")).toUtf8(), route, QStringLiteral("䶮"),
                          QStringLiteral("䶮") });
        cases.push_back({ (route + QStringLiteral(", mixed")).toUtf8(), route,
                          QStringLiteral("王𠮷子😀涵𠮷"), QStringLiteral("𠮷😀") });
    }
    return cases;
}

// Offers text to box the given way; a drop lands on dropTarget at dropAt.
inline void offer(const QString &route, QWidget *box, QWidget *dropTarget, QPoint dropAt,
                  const QString &text)
{
    if (route == QStringLiteral("typed"))
        type(box, text);
    else if (route == QStringLiteral("input method"))
        commit(box, text);
    else if (route == QStringLiteral("pasted"))
        paste(box, text);
    else
        drop(dropTarget, dropAt, text);
}

// The box told once, by signal and by a tool tip, which characters it left out.
inline void verifyNotice(const QString &refused)
{
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), refusedNoticeText(refused));
    QToolTip::hideText();
}

} // namespace input
