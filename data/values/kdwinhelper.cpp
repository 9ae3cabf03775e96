#include "data/values/kdwinhelper.h"

#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "platform/calendargateway.h"
#include "platform/viewclock.h"

#include <QSettings>

namespace {

const int kDayTimeSeconds = 86340;

// An appointment of whole days: exactly one day long from midnight to midnight.
bool isAllDay(const QDateTime &start, const QDateTime &end)
{
    return start.isValid() && end.isValid() && start.addDays(1) == end && start.time().hour() == 0
           && start.time().minute() == 0 && end.time().hour() == 0 && end.time().minute() == 0;
}

QString storedOrEmpty(const QDateTime &moment)
{
    return moment.isValid() ? KDHelper::dateTimeToSQLString(moment) : QString();
}

QString today(qint64 seconds)
{
    return QStringLiteral("today(") + QString::number(seconds) + QLatin1Char(')');
}

QDateTime inWholeSeconds(const QDateTime &moment)
{
    return moment.addMSecs(-moment.time().msec());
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
    CalendarGateway *gateway = CalendarGateway::instance();
    if (gateway->isAvailable())
        gateway->showCalendar();
}

void KDWinHelper::onAxException(int code, const QString &source, const QString &desc, const QString &help)
{
    Q_UNUSED(code)
    Q_UNUSED(source)
    Q_UNUSED(desc)
    Q_UNUSED(help)
}

QStringList KDWinHelper::restrictionTexts(const QDateTime &start, const QDateTime &now)
{
    const QDateTime asked = inWholeSeconds(now);
    const qint64 fromNow = asked.secsTo(start);
    const qint64 sinceMidnight = QDateTime(asked.date(), QTime(0, 0)).secsTo(asked);
    const QString startField = QStringLiteral("\"urn:schemas:calendar:dtstart\"");
    const QString endField = QStringLiteral("\"urn:schemas:calendar:dtend\"");
    const QString a = today(fromNow);
    return {QStringLiteral("@SQL=") + startField + QLatin1String(" <= ") + a + QLatin1String(" and ") + endField
                + QLatin1String(" > ") + today(fromNow + sinceMidnight),
            QStringLiteral("@SQL=") + startField + QLatin1String(" > ") + a + QLatin1String(" and ") + startField
                + QLatin1String(" < ") + today(fromNow + kDayTimeSeconds)};
}

QList<QVariant> KDWinHelper::parseAppointmentItem(const CalendarEvent &event)
{
    const QDateTime start = event.start.toLocalTime();
    const QDateTime end = event.end.toLocalTime();
    QDateTime shownStart = start;
    QDateTime shownEnd = end;
    // An occurrence of a series shows as today's.
    if (event.recurring) {
        const bool valid = start.isValid() && end.isValid();
        const QDate day = QDate::currentDate();
        shownStart = valid ? QDateTime(day, start.time()) : QDateTime();
        shownEnd = valid ? QDateTime(day, end.time()) : QDateTime();
    }
    return {event.subject,
            event.categories,
            event.entryId,
            event.entryId,
            event.body,
            event.location,
            QString(),
            isAllDay(start, end) ? QStringLiteral("1") : QStringLiteral("0"),
            storedOrEmpty(shownStart),
            storedOrEmpty(shownEnd),
            QStringLiteral("0"),
            QString::number(event.timeZoneBiasMinutes),
            event.color};
}

QList<CalendarItem *> KDWinHelper::calendarEventList(const QDateTime &start, const QDateTime &end)
{
    QList<CalendarItem *> rows;
    CalendarGateway *gateway = CalendarGateway::instance();
    if (!start.isValid() || !end.isValid() || !gateway->isAvailable() || !gateway->openCalendar())
        return rows;
    for (const QString &filter : restrictionTexts(start, ViewClock::currentDateTime())) {
        for (const CalendarEvent &event : gateway->restrictCalendar(filter))
            rows.append(new CalendarItem(parseAppointmentItem(event).toVector(), nullptr));
    }
    return rows;
}
