// SPDX-License-Identifier: MIT
#include "ui/widgets/KeepOut.h"

#include "ui/widgets/ControlText.h"
#include "ui/widgets/RefusedNotice.h"

#include <QRect>

KeepOut::KeepOut(QWidget *box, CursorRect cursorRect)
    : m_box(box)
    , m_cursorRect(std::move(cursorRect))
{
}

void KeepOut::setTolerated(const QString &characters)
{
    m_tolerated = characters;
}

QString KeepOut::screen(const QString &offered, int *cursor) const
{
    const ui::ScreenedText screened = ui::screenText(offered, m_tolerated);
    if (screened.refused.isEmpty())
        return offered;
    if (cursor)
        *cursor = int(ui::screenText(offered.left(*cursor), m_tolerated).kept.size());
    showRefusedNotice(m_box, m_cursorRect(), screened.refused);
    return screened.kept;
}
