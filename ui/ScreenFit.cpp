// SPDX-License-Identifier: MIT
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace {

// Moves the controls of one container into another, keeping their places, their tab order
// (both lie in the same window) and whether they show. Windows parented to it stay.
void moveControls(QWidget *from, QWidget *to, const QWidget *except)
{
    for (QWidget *control : from->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control == except || control->isWindow())
            continue;
        const bool keptHidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(to);
        if (!keptHidden)
            control->show();
    }
}

} // namespace

QSize fittedClientSize(const QSize &room, const QSize &content, int barExtent)
{
    bool across = content.width() > room.width();
    bool down = content.height() > room.height();
    if (!across && !down)
        return content;
    across = across || (down && content.width() + barExtent > room.width());
    down = down || (across && content.height() + barExtent > room.height());
    return { std::min(content.width() + (down ? barExtent : 0), room.width()),
             std::min(content.height() + (across ? barExtent : 0), room.height()) };
}

void centreInArea(QWidget *window, const QRect &area)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

ScreenFit::ScreenFit(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_contentSize(window->size())
{
    m_window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *old, QWidget *now) { showFocused(old, now); });
    apply();
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is known only once the window shows, and may change when it moves.
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
        watchScreen();
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::apply()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const QSize client =
        fittedClientSize(area.size() - frame, m_contentSize,
                         m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (client == m_window->size())
        return;
    if (client == m_contentSize)
        unscrollContent();
    else
        scrollContent();
    m_window->setFixedSize(client);
    if (m_area)
        m_area->setGeometry(m_window->rect());
    centreInArea(m_window, area);
}

void ScreenFit::watchScreen()
{
    QWindow *const handle = m_window->windowHandle();
    if (m_watchingWindow || !handle)
        return;
    m_watchingWindow = true;
    const auto follow = [this](QScreen *screen) {
        disconnect(m_screenConnection);
        if (screen)
            m_screenConnection =
                connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::apply);
    };
    connect(handle, &QWindow::screenChanged, this, [this, follow](QScreen *screen) {
        follow(screen);
        apply();
    });
    follow(handle->screen());
}

void ScreenFit::scrollContent()
{
    if (m_area)
        return;
    QWidget *const focused = m_window->focusWidget();
    m_area = new QScrollArea(m_window);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setFocusPolicy(Qt::NoFocus); // not a Tab stop of its own
    auto *const page = new QWidget;
    page->setFixedSize(m_contentSize);
    m_area->setWidget(page);
    moveControls(m_window, page, m_area);
    m_area->show();
    if (focused)
        focused->setFocus();
}

void ScreenFit::unscrollContent()
{
    if (!m_area)
        return;
    QWidget *const focused = m_window->focusWidget();
    moveControls(m_area->widget(), m_window, nullptr);
    delete m_area;
    m_area = nullptr;
    if (focused)
        focused->setFocus();
}

void ScreenFit::showFocused(const QWidget *old, QWidget *now)
{
    if (!m_area || !now || !m_area->widget()->isAncestorOf(now))
        return;
    // Focus that comes back with the window (at start, or from another program) stays where
    // it was, and so does the view; a control clicked into is in sight already, and scrolling
    // it away under the pointer would lose the click.
    if (!old || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    m_area->ensureWidgetVisible(now);
}
