/*
 * Arms either the QTimer or the frozen clock's pending list in start(); both routes end in fire(),
 * and a deadline of -1 means idle.
 */
#include "platform/viewtimer.h"

#include "platform/viewclock.h"

ViewTimer::ViewTimer(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ViewTimer::fire);
}

ViewTimer::~ViewTimer()
{
    ViewClock::removePending(this);
}

void ViewTimer::start(int ms)
{
    stop();
    m_interval = ms;
    m_deadline = ViewClock::elapsedMs() + ms;
    if (ViewClock::isFrozen())
        ViewClock::addPending(this);
    else
        m_timer.start(ms);
}

void ViewTimer::stop()
{
    m_timer.stop();
    ViewClock::removePending(this);
    m_deadline = -1;
}

bool ViewTimer::isActive() const
{
    return m_deadline >= 0;
}

void ViewTimer::fire()
{
    // Cleared before the signal, so a slot sees the timer idle and may start it again.
    m_deadline = -1;
    emit timeout();
}
