#pragma once

#include "data/tasks/treeitem.h"

#include <QDateTime>
#include <QList>
#include <QObject>

// The calendar integration: reads the user's calendar events through the
// platform's calendar gateway, as rows of the calendar model.
class KDWinHelper : public QObject
{
    Q_OBJECT

public:
    explicit KDWinHelper(QObject *parent = nullptr);

    // False when the calendar scope setting is off or no service answers.
    static bool hasEventStore();
    // New rows (the caller owns them) of the events overlapping start..end,
    // ordered by start; each holds the thirteen event values.
    QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end);
    // Opens the user's calendar program; the time is only traced. Without
    // a calendar program here it opens nothing.
    static void eventShowInCalendar(const QDateTime &start);
};
