#pragma once

#include "data/tasks/actionmodel.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The morning summary of a day's reminders: today's before 08:55, else
// tomorrow's, delivered at 08:55 of that day.
struct DailyBriefing
{
    QDate day;
    QDateTime time;
    // The time as stored UTC text.
    QString storedTime;
    QString title;
    QString countText;
    QString body;

    // The day and time the briefing is for, seen at now.
    static QDateTime briefingTime(const QDateTime &now);
    // The briefing of that time with the day's events.
    static DailyBriefing compose(const QDateTime &time, const QList<ActionModel::NotificationEvent> &events);
};
