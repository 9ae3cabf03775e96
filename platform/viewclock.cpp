/*
 * Serves time from the system or, once frozen, from a start moment plus a counter that advance()
 * moves. ViewTimers started while frozen wait in the pending list, which advance() works through
 * in deadline order.
 */
#include "platform/viewclock.h"

#include "platform/viewtimer.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

namespace {
struct FrozenClock
{
    bool frozen = false;
    QDateTime utcAtFreeze;
    qint64 elapsed = 0;
    QList<ViewTimer *> pending;
};

FrozenClock &frozen()
{
    static FrozenClock clock;
    return clock;
}

qint64 systemElapsed()
{
    // Starts on first use, so the counter begins at 0 then and not at program start.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

ViewTimer *earliestDueBy(qint64 limit)
{
    ViewTimer *earliest = nullptr;
    for (ViewTimer *timer : frozen().pending) {
        // The strict comparison lets the timer added first win when deadlines are equal.
        if (timer->deadline() <= limit && (!earliest || timer->deadline() < earliest->deadline()))
            earliest = timer;
    }
    return earliest;
}
}

QDateTime ViewClock::currentDateTime()
{
    return currentDateTimeUtc().toLocalTime();
}

QDateTime ViewClock::currentDateTimeUtc()
{
    if (!frozen().frozen)
        return QDateTime::currentDateTimeUtc();
    return frozen().utcAtFreeze.addMSecs(frozen().elapsed);
}

qint64 ViewClock::elapsedMs()
{
    return frozen().frozen ? frozen().elapsed : systemElapsed();
}

void ViewClock::freezeAt(const QDateTime &utc)
{
    frozen().frozen = true;
    frozen().utcAtFreeze = utc.toUTC();
    frozen().elapsed = 0;
    frozen().pending.clear();
}

void ViewClock::advance(qint64 ms)
{
    if (!frozen().frozen)
        return;
    const qint64 target = frozen().elapsed + ms;
    // Looked up anew each round, since a slot may start or stop timers. At elapsed 100,
    // advance(50) with a timer due at 120 that restarts itself for 20 ms fires it at 120 and 140
    // and ends at 150.
    while (ViewTimer *timer = earliestDueBy(target)) {
        frozen().elapsed = timer->deadline();
        // Taken off before firing, so a slot that restarts the timer does not lose its new entry.
        frozen().pending.removeOne(timer);
        timer->fire();
    }
    frozen().elapsed = target;
}

void ViewClock::release()
{
    frozen() = FrozenClock();
}

bool ViewClock::isFrozen()
{
    return frozen().frozen;
}

void ViewClock::addPending(ViewTimer *timer)
{
    if (!frozen().pending.contains(timer))
        frozen().pending.append(timer);
}

void ViewClock::removePending(ViewTimer *timer)
{
    frozen().pending.removeOne(timer);
}
