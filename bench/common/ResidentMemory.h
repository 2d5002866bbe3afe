// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <malloc.h>

// The resident set of this process, in kibibytes, after returning freed memory to the system.
inline long residentKiB()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &statusLine : status.readAll().split('\n')) {
        if (statusLine.startsWith("VmRSS:"))
            return statusLine.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}
