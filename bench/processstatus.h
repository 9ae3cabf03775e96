#pragma once

// What the memory and idle benchmarks read of their own process: its
// memory and CPU time as the kernel counts them, and a wait until it is
// idle.

#include "bench/eventwait.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>

// Of /proc/self/status, in KiB: "VmRSS:" the memory now, "VmHWM:" the most
// so far; -1 when it cannot be read.
inline qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

// "VmHWM:" starts again from the memory now.
inline bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// CPU seconds of the whole process so far, every thread.
inline double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Until the process has used under a tenth of a core for half a second:
// the rows of a list are made, those of the last one freed, the frames
// after them drawn. False after the timeout.
inline bool settled(int timeoutMs = 120000)
{
    QElapsedTimer waited;
    waited.start();
    const int windowMs = 500;
    while (waited.elapsed() < timeoutMs) {
        const double before = processCpuSeconds();
        handleEventsFor(windowMs);
        if (processCpuSeconds() - before < windowMs / 1000.0 / 10)
            return true;
    }
    return false;
}
