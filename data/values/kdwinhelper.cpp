#include "data/values/kdwinhelper.h"

#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "platform/calendargateway.h"

#include <QSettings>

namespace {

// An event of whole days: exactly one day long from midnight to midnight.
bool isAllDay(const CalendarEvent &event)
{
    const QDateTime start = event.start.toLocalTime();
    const QDateTime end = event.end.toLocalTime();
    return start.isValid() && end.isValid() && end == start.addDays(1) && start.time() == QTime(0, 0)
           && end.time() == QTime(0, 0);
}

QString storedOrEmpty(const QDateTime &moment)
{
    return moment.isValid() ? KDHelper::dateTimeToSQLString(moment) : QString();
}

}

KDWinHelper::KDWinHelper(QObject *parent)
    : QObject(parent)
{
}

bool KDWinHelper::hasEventStore()
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    if (settings.value(QStringLiteral("calsidebarScopeSelection"), 1).toInt() != 1)
        return false;
    return CalendarGateway::instance()->isAvailable();
}

void KDWinHelper::eventShowInCalendar(const QDateTime &start)
{
    kdDebug() << "KDWinHelper::eventShowInCalendar" << start.toString(Qt::ISODate);
}

QList<CalendarItem *> KDWinHelper::calendarEventList(const QDateTime &start, const QDateTime &end)
{
    QList<CalendarItem *> rows;
    for (const CalendarEvent &event : CalendarGateway::instance()->events(start, end)) {
        rows.append(new CalendarItem(
            QVector<QVariant>{event.subject, event.categories, event.entryId, event.entryId, event.body,
                              event.location, QString(), isAllDay(event) ? QStringLiteral("1") : QStringLiteral("0"),
                              storedOrEmpty(event.start), storedOrEmpty(event.end), QStringLiteral("0"),
                              QString::number(event.timeZoneBiasMinutes), event.color},
            nullptr));
    }
    return rows;
}
