// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

// Steps run once the window's first frame is painted, each from the event loop, so that the
// first frame does not wait for them and the window answers between them. A step is run
// again while it says it has more to do. The warm-up goes when the last step is done.
class WindowWarmUp : public QObject {
    Q_OBJECT
public:
    // True while the step has more to do.
    using Step = std::function<bool()>;

    WindowWarmUp(QWidget *window, std::vector<Step> steps);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runNextStep();

    QWidget *m_window;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};
