// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QRect;
class QWidget;

// What every text box does with text a person offers it, typed, pasted, dropped or from an
// input method: characters code page 936 cannot hold are left out, so the box shows exactly
// what is combined and stored, and the box says which by a brief notice below its text
// cursor.
class KeepOut {
public:
    using CursorRect = std::function<QRect()>; // the box's text cursor, in box coordinates

    KeepOut(QWidget *box, CursorRect cursorRect);

    // Characters that stay although code page 936 cannot hold them: U+FFFD that broken bytes
    // of a file became, shown as read.
    void setTolerated(const QString &characters);

    // offered without what code page 936 cannot hold. A cursor offset into offered, if given,
    // moves to stay after the same kept characters.
    QString screen(const QString &offered, int *cursor = nullptr) const;

private:
    QWidget *m_box;
    CursorRect m_cursorRect;
    QString m_tolerated;
};
