// SPDX-License-Identifier: MIT
#include "ui/namecard/NameCardHover.h"

#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/widgets/TRzMemo.h"

#include <QHelpEvent>
#include <QToolTip>

NameCardHover::NameCardHover(TRzMemo *box, std::function<NameContext()> context)
    : QObject(box)
    , m_box(box)
    , m_viewport(box->viewport())
    , m_context(std::move(context))
{
    m_viewport->installEventFilter(this);
}

bool NameCardHover::eventFilter(QObject *watched, QEvent *event)
{
    // Only the stored viewport is compared: the filter also sees events while the box dies.
    if (watched != m_viewport || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const auto name = namecard::nameAtPoint(*m_box, help->pos(), m_context());
    if (name)
        QToolTip::showText(help->globalPos(), namecard::cardHtml(*name), m_viewport);
    else
        QToolTip::hideText();
    return true;
}
