// SPDX-License-Identifier: MIT
#include "ui/widgets/LongWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <thread>

namespace {

constexpr int showAfterMilliseconds = 500;
constexpr int lookEveryMilliseconds = 50;

} // namespace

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
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (progress.m_total > 0) {
            dialog.setMaximum(progress.m_total);
            dialog.setValue(progress.m_done);
        }
    });
    look.start(lookEveryMilliseconds);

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
    return !progress.m_cancelled;
}
