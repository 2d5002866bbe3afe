// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <malloc.h>

// A field of /proc/self/status in kibibytes ("VmRSS:", "VmHWM:"); 0 when unreadable.
inline long statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &statusLine : status.readAll().split('\n')) {
        if (statusLine.startsWith(field))
            return statusLine.mid(field.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The resident set of this process, in kibibytes, after returning freed memory to the system.
inline long residentKiB()
{
    malloc_trim(0);
    return statusKiB("VmRSS:");
}

// The most this process has held resident, in kibibytes.
inline long peakResidentKiB()
{
    return statusKiB("VmHWM:");
}
