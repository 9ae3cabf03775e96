#pragma once

#include "data/tasks/actionmodel.h"

#include <QDateTime>
#include <QList>

// The pure rules of the reminder scheduler: the settings it reads, which
// time arms its timer, which of an event's dates a firing shows, and how
// long a pop-up stays.
class ReminderRules
{
public:
    ReminderRules() = delete;

    enum Kind { None, Repeat, Review, Start, Due };

    // Bits 1 review and repeat dates, 2 start dates, 4 due dates, each set
    // while its setting is above 0.
    static int settingsMask();
    // The settings key that decides whether a kind is shown.
    static bool isShown(Kind kind, int mask);

    // The earliest time after now at which an event of the queue falls due:
    // its repeat date, else its review date, and with their bits set its
    // start and due dates. Invalid when none lies ahead.
    static QDateTime nextTime(const QList<ActionModel::NotificationEvent> &queue, const QDateTime &now, int mask);
    static QDateTime candidateOf(const ActionModel::NotificationEvent &event, const QDateTime &now, int mask);

    // The first of the repeat, review, start and due dates in
    // (lastCheck, now]; only that one counts.
    static Kind firingKind(const ActionModel::NotificationEvent &event, const QDateTime &lastCheck,
                           const QDateTime &now);

    // notificationOnScreenTime as a display time in ms; -1 keeps the pop-up.
    static int displayTime(int setting);
    static int displayTimeSetting();
};
