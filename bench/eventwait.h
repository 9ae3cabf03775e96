#pragma once

// Waiting in the benchmarks: the main thread sleeps in the event loop until
// an event comes instead of polling, so the program measured keeps every
// core.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

// TOLLIBAR_BENCH_WAIT_SCALE stretches every timeout, for a run under a
// tool that slows the program down (callgrind: 50 or more).
inline int scaledTimeout(int timeoutMs)
{
    static const int scale = qMax(1, qEnvironmentVariableIntValue("TOLLIBAR_BENCH_WAIT_SCALE"));
    return timeoutMs * scale;
}

// Handles events until the condition holds; false after the timeout. The
// condition is read again after each event of this thread, so what changes
// it is an event here (a signal, timer, posted event or frame of this
// thread); another thread that changes it calls wakeMainThread().
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 10000)
{
    timeoutMs = scaledTimeout(timeoutMs);
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    // Wakes the loop at the deadline when nothing else does.
    QTimer timeout;
    timeout.setTimerType(Qt::PreciseTimer);
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

// Handles events for that long, asleep between them.
inline void handleEventsFor(int ms)
{
    waitFor([] { return false; }, ms);
}

// Wakes a waitFor of the main thread; for the render thread.
inline void wakeMainThread()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}
