#pragma once

#include <QDateTime>
#include <QtGlobal>

class ViewTimer;

// The one clock of the program: wall time for what the user reads and a
// monotonic millisecond counter for gestures, delays and reminders. Tests
// freeze it and move it on by hand, which also fires the due ViewTimers, so
// nothing in a test waits for real time.
class ViewClock
{
public:
    ViewClock() = delete;

    static QDateTime currentDateTime();
    static QDateTime currentDateTimeUtc();
    static qint64 elapsedMs();

    static void freezeAt(const QDateTime &utc);
    // Moves a frozen clock on, firing each due timer at its own deadline.
    static void advance(qint64 ms);
    static void release();
    static bool isFrozen();

private:
    friend class ViewTimer;
    static void addPending(ViewTimer *timer);
    static void removePending(ViewTimer *timer);
};
