// SPDX-License-Identifier: MIT
#include "ui/widgets/RefusedNotice.h"

#include <QRect>
#include <QToolTip>
#include <QWidget>

namespace {
constexpr int noticeMilliseconds = 4000;
}

QString refusedNoticeText(const QString &refused)
{
    return QStringLiteral("已略去无法保存的字符：") + refused;
}

void showRefusedNotice(QWidget *box, const QRect &cursorRect, const QString &refused)
{
    QToolTip::showText(box->mapToGlobal(cursorRect.bottomLeft()), refusedNoticeText(refused), box,
                       QRect(), noticeMilliseconds);
}
