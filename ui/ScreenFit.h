// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSize>

class QRect;
class QScrollArea;
class QWidget;

// The client size of a window whose fixed-size content must fit into room: the content's own
// size when it fits, else as much of the room as the content needs, with space for the scroll
// bars (each barExtent thick) it then needs. A bar one way takes room from the other way.
QSize fittedClientSize(const QSize &room, const QSize &content, int barExtent);

// Moves a window so that its frame is centred in the area.
void centreInArea(QWidget *window, const QRect &area);

// Keeps every control of a fixed-size window within reach on a small or scaled screen: when
// the screen's available area, less the window frame, cannot hold the window, the window takes
// that area and its unchanged content scrolls inside it; when it can, the window is exactly as
// it was made. Applied again when the window moves to another screen or the screen changes.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    explicit ScreenFit(QWidget *window);

    // The scrolled view while the content scrolls, else null.
    QScrollArea *scrollArea() const { return m_area; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void watchScreen();
    void scrollContent();
    void unscrollContent();
    void showFocused(const QWidget *old, QWidget *now);

    QWidget *const m_window;
    const QSize m_contentSize;
    QScrollArea *m_area = nullptr;
    bool m_watchingWindow = false;
    QMetaObject::Connection m_screenConnection;
};
