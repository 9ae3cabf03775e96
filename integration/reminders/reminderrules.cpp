/*
 * Decides when the next reminder is due and what a firing shows, from the dates of the queued
 * events and a mask read from the settings. nextTime takes the minimum of candidateOf over the
 * queue; after the firing, firingKind picks one date of an event and isShown tells whether the
 * mask lets that kind through. Apart from the two settings readers, the results depend on the
 * arguments alone.
 */
#include "integration/reminders/reminderrules.h"

#include <QSettings>

namespace {
int setting(const char *key)
{
    // A key that is absent reads as 1, so each reminder kind is on until it is set to 0 or less,
    // and a pop-up stays 600 seconds.
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    return settings.value(QLatin1String(key), 1).toInt();
}

bool ahead(const QDateTime &time, const QDateTime &now)
{
    return time.isValid() && time > now;
}

bool within(const QDateTime &time, const QDateTime &lastCheck, const QDateTime &now)
{
    // The lower end is open and the upper closed, so with consecutive checks at 9:00 and 9:05 a
    // date of 9:05 belongs to the first interval ending there and not to the next.
    return time.isValid() && lastCheck < time && time <= now;
}

void takeEarlier(QDateTime *earliest, const QDateTime &time)
{
    // An invalid earliest means nothing has been found yet, so the first valid time is taken as it
    // is.
    if (time.isValid() && (!earliest->isValid() || time < *earliest))
        *earliest = time;
}
}

int ReminderRules::settingsMask()
{
    int mask = 0;
    if (setting("notifyOnNextReviewDate") > 0)
        mask |= 1;
    if (setting("notifyOnStartDate") > 0)
        mask |= 2;
    if (setting("notifyOnDueDate") > 0)
        mask |= 4;
    return mask;
}

bool ReminderRules::isShown(Kind kind, int mask)
{
    switch (kind) {
    case Repeat:
    case Review:
        return mask & 1;
    case Start:
        return mask & 2;
    case Due:
        return mask & 4;
    case None:
        break;
    }
    return false;
}

QDateTime ReminderRules::candidateOf(const ActionModel::NotificationEvent &event, const QDateTime &now, int mask)
{
    QDateTime candidate;
    // The review date counts only when no repeat date lies ahead. Bit 1 of the mask is not looked
    // at here: these dates arm the timer even when isShown will hold the reminder back.
    if (ahead(event.instanceDate, now))
        candidate = event.instanceDate;
    else if (ahead(event.reviewDate, now))
        candidate = event.reviewDate;
    // Start and due reminders need a firing of their own.
    if ((mask & 2) && ahead(event.startDate, now))
        takeEarlier(&candidate, event.startDate);
    if ((mask & 4) && ahead(event.dueDate, now))
        takeEarlier(&candidate, event.dueDate);
    return candidate;
}

QDateTime ReminderRules::nextTime(const QList<ActionModel::NotificationEvent> &queue, const QDateTime &now, int mask)
{
    QDateTime next;
    for (const ActionModel::NotificationEvent &event : queue)
        takeEarlier(&next, candidateOf(event, now, mask));
    return next;
}

// A time equal to the firing instant is due: the timer fires at it.
ReminderRules::Kind ReminderRules::firingKind(const ActionModel::NotificationEvent &event,
                                              const QDateTime &lastCheck, const QDateTime &now)
{
    // The order is the precedence: with review and due dates both in the interval the result is
    // Review, whatever the mask says.
    if (within(event.instanceDate, lastCheck, now))
        return Repeat;
    if (within(event.reviewDate, lastCheck, now))
        return Review;
    if (within(event.startDate, lastCheck, now))
        return Start;
    if (within(event.dueDate, lastCheck, now))
        return Due;
    return None;
}

int ReminderRules::displayTime(int setting)
{
    static const int seconds[] = {-1, 600, 300, 120, 60, 30, 10, 5};
    // A setting outside the table gives 200 seconds; inside it, 3 gives 120000 ms and 0 gives -1.
    if (setting < 0 || setting > 7)
        return 200 * 1000;
    return seconds[setting] < 0 ? -1 : seconds[setting] * 1000;
}

int ReminderRules::displayTimeSetting()
{
    return setting("notificationOnScreenTime");
}
