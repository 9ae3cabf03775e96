/*
 * Builds the buttons of a filter bar, either as spans of dates or as ranges of minutes, and hands
 * them to QML as a list. The mode given to the constructor picks the builder, and the entries are
 * created there once. A date row remembers the day it was built on, so holdsTheRowOf can tell
 * whether it still fits or has to be replaced by a new list.
 */
#include "data/pickers/calendarbarlist.h"

#include "data/pickers/calendarbarobject.h"
#include "data/values/kdhelper.h"


namespace {

QDateTime startOfDay(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}

// The entries end at 23:59:00, not at the last second of the day.
QDateTime lastMinuteOfDay(const QDate &date)
{
    return QDateTime(date, QTime(23, 59));
}

// Monday is day 1 of the week, Sunday day 7.
QDate mondayOfWeek(const QDate &date)
{
    // A Wednesday is day 3 and moves by 1 - 3 = -2 days; a Sunday moves by -6, so it closes its
    // week and does not open the next.
    return date.addDays(1 - date.dayOfWeek());
}

}

CalendarBarList::CalendarBarList(int mode, QObject *parent)
    : CalendarBarList(mode, QDateTime::currentDateTime(), parent)
{
}

CalendarBarList::CalendarBarList(int mode, const QDateTime &now, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
    if (mode == DateEntries)
        buildDateEntries(now.toLocalTime());
    else if (mode == DurationEntries)
        buildDurationEntries();
    emit listChanged();
}

CalendarBarList::~CalendarBarList()
{
    // The entries are created without a QObject parent, so nothing else deletes them.
    qDeleteAll(m_entries);
}

QQmlListProperty<CalendarBarObject> CalendarBarList::list()
{
    return QQmlListProperty<CalendarBarObject>(this, &m_entries);
}

bool CalendarBarList::holdsTheRowOf(const QDateTime &now)
{
    // Duration ranges and the empty row do not depend on the clock.
    if (m_mode != DateEntries)
        return true;
    const QDateTime local = now.toLocalTime();
    if (local.date() != m_builtOn)
        return false;
    // The end of UPCOMING is the one moment that carries the time of day; the other spans follow
    // from the date alone and still hold.
    for (CalendarBarObject *entry : qAsConst(m_entries)) {
        if (entry->action() == QLatin1String("UPCOMING"))
            entry->setEnd(local.addDays(14));
    }
    return true;
}

void CalendarBarList::buildDateEntries(const QDateTime &now)
{
    const QDate today = now.date();
    m_builtOn = today;
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // In a February of 29 days, 28 days are added to the 1st, which gives the 29th at 23:59.
    addDateEntry(tr("Month"), QStringLiteral("MONTH"), false, today.month(), startOfDay(firstOfMonth),
                 lastMinuteOfDay(firstOfMonth.addDays(today.daysInMonth() - 1)));
    const QDate monday = mondayOfWeek(today);
    // weekNumber counts ISO weeks, so the first days of January can show 52 or 53.
    addDateEntry(tr("Week"), QStringLiteral("WEEK"), false, today.weekNumber(), startOfDay(monday),
                 lastMinuteOfDay(monday.addDays(6)));
    // Overdue stops at today's midnight and Upcoming starts at tomorrow's, so today itself belongs
    // to neither.
    addDateEntry(tr("Overdue"), QStringLiteral("OVERDUE"), true, 0, startOfDay(QDate(1901, 1, 1)), startOfDay(today));
    addDateEntry(tr("Upcoming"), QStringLiteral("UPCOMING"), true, 0, startOfDay(today.addDays(1)), now.addDays(14));
    // Fifteen days, from yesterday to 13 days ahead; the marker is set on today's entry, at offset
    // 0.
    for (int offset = -1; offset <= 13; ++offset) {
        const QDate day = today.addDays(offset);
        addDateEntry(KDHelper::getShortWeekdayName(day), QStringLiteral("DAY"), false, day.day(), startOfDay(day),
                     lastMinuteOfDay(day), offset == 0);
    }
}

void CalendarBarList::buildDurationEntries()
{
    // Each range starts one minute after the one before it ends: 45 minutes falls into 31 to 60.
    // The number is the figure for the title, not minutes, so 4 with "Hours" ends at 240.
    addDurationEntry(tr("Open"), QStringLiteral("OPEN"), true, 0, 0, 0);
    addDurationEntry(tr("Mins"), QStringLiteral("MIN"), false, 10, 1, 10);
    addDurationEntry(tr("Mins"), QStringLiteral("MIN"), false, 30, 11, 30);
    addDurationEntry(tr("Hour"), QStringLiteral("MIN"), false, 1, 31, 60);
    addDurationEntry(tr("Hours"), QStringLiteral("MIN"), false, 2, 61, 120);
    addDurationEntry(tr("Hours"), QStringLiteral("MIN"), false, 4, 121, 240);
    addDurationEntry(tr("Day"), QStringLiteral("MIN"), false, 1, 241, 1440);
    addDurationEntry(tr("Days"), QStringLiteral("MIN"), false, 2, 1441, 2880);
    // The upper bound is 365 days of 1440 minutes.
    addDurationEntry(tr("Longer"), QStringLiteral("LONGER"), true, 0, 2881, 525600);
}

void CalendarBarList::addDateEntry(const QString &title, const QString &action, bool small, int number,
                                   const QDateTime &start, const QDateTime &end, bool marker)
{
    m_entries.append(new CalendarBarObject(title, action, small, number, start, end, 0, 0, marker));
}

void CalendarBarList::addDurationEntry(const QString &title, const QString &action, bool small, int number,
                                       int duration, int durationEnd)
{
    m_entries.append(new CalendarBarObject(title, action, small, number, QDateTime(), QDateTime(), duration,
                                           durationEnd, false));
}
