// SPDX-License-Identifier: MIT
#include "ui/widgets/LongWork.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <thread>

namespace {

constexpr int showAfterMilliseconds = 500;
constexpr int lookEveryMilliseconds = 50;

WorkProgress::StepHook &stepHook()
{
    static WorkProgress::StepHook hook;
    return hook;
}

// Swallows the user's input to every window but the progress dialog while the work runs:
// the dialog, window-modal, holds off the window only once it shows.
class InputHeldOff : public QObject {
public:
    explicit InputHeldOff(const QWidget &dialog)
        : m_dialog(dialog)
    {
        qApp->installEventFilter(this);
    }
    ~InputHeldOff() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A shortcut's, sent to its QShortcut or QAction rather than to a widget.
        if (event->type() == QEvent::Shortcut)
            return !inDialog(watched->parent());
        if (!event->spontaneous() || !isInput(event->type()))
            return false;
        // Held at the widget, where the window's own handling has passed it on.
        return qobject_cast<const QWidget *>(watched) && !inDialog(watched);
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

    bool inDialog(const QObject *object) const
    {
        for (; object; object = object->parent()) {
            if (object == &m_dialog)
                return true;
        }
        return false;
    }

    const QWidget &m_dialog;
};

} // namespace

void WorkProgress::advance(int done, int total)
{
    m_total = total;
    m_done = done;
    if (stepHook())
        stepHook()(done, m_cancelled);
}

void WorkProgress::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool runOffTheWindow(QWidget *parent, const QString &label,
                     const std::function<void(WorkProgress &)> &work)
{
    WorkProgress progress;
    std::exception_ptr failure;
    QEventLoop loop;
    QProgressDialog dialog(label, QStringLiteral("取消"), 0, 0, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(showAfterMilliseconds);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] { progress.m_cancelled = true; });
    QTimer look;
    bool cancelOffered = true;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (cancelOffered && progress.m_cancelEnded) {
            cancelOffered = false;
            dialog.setCancelButton(nullptr);
        }
        if (progress.m_total > 0) {
            dialog.setMaximum(progress.m_total);
            dialog.setValue(progress.m_done);
        }
    });
    look.start(lookEveryMilliseconds);
    const InputHeldOff heldOff(dialog);

    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return !progress.m_stopped;
}

Outcome runLongCommand(QWidget *parent, const QString &label,
                       const std::function<Outcome(const WorkGoOn &)> &work)
{
    return runLongWork<Outcome>(parent, label,
                                [&](WorkProgress &progress) {
                                    return work([&](int done, int total) {
                                        progress.advance(done, total);
                                        const bool goOn = !progress.cancelled();
                                        if (done >= total)
                                            progress.endCancelling();
                                        return goOn;
                                    });
                                })
        .value_or(Done {});
}
