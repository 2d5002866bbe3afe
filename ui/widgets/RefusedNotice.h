// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QRect;
class QWidget;

// What a box says when it leaves out characters code page 936 cannot hold.
QString refusedNoticeText(const QString &refused);

// Shows that notice for a few seconds as a tool tip just below the box's text cursor.
void showRefusedNotice(QWidget *box, const QRect &cursorRect, const QString &refused);
