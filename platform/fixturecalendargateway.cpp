/*
 * Answers calendar and task folder queries from data held in memory and records the calls made.
 * Folders go into an id index shared by the default and the picked tree, and into child lists
 * keyed by parent id. A calendar query logs its filter text, tests it against each event clause by
 * clause and returns the matches ordered by start. The counters are mutable because the queries
 * that raise them are const.
 */
#include "platform/fixturecalendargateway.h"

#include "platform/viewclock.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Whole seconds, as the reader's texts count them.
QDateTime nowInSeconds()
{
    // Dropping the milliseconds turns 10:00:05.250 into 10:00:05.000, so an "=" clause can match
    // an event that starts on a whole second.
    QDateTime now = ViewClock::currentDateTime();
    return now.addMSecs(-now.time().msec());
}

bool compare(const QDateTime &value, const QString &op, const QDateTime &bound)
{
    // An event without a valid date fails every comparison, since ordering an invalid QDateTime
    // means nothing.
    if (!value.isValid())
        return false;
    if (op == QLatin1String("<="))
        return value <= bound;
    if (op == QLatin1String(">="))
        return value >= bound;
    if (op == QLatin1String("<"))
        return value < bound;
    if (op == QLatin1String(">"))
        return value > bound;
    return op == QLatin1String("=") && value == bound;
}

}

void FixtureCalendarGateway::addFolder(CalendarTaskFolder *root, const CalendarTaskFolder &folder,
                                       const QString &parentId)
{
    m_folders.insert(folder.folderId, folder);
    // A root counts as unset while its folderId is empty, so the first folder without a parent
    // needs an id, or the next one replaces it. A named parent need not have been added yet.
    if (!parentId.isEmpty())
        m_children[parentId].append(folder);
    else if (root->folderId.isEmpty())
        *root = folder;
    else
        m_children[root->folderId].append(folder);
}

void FixtureCalendarGateway::addTaskFolder(const CalendarTaskFolder &folder, const QString &parentId)
{
    addFolder(&m_defaultRoot, folder, parentId);
}

void FixtureCalendarGateway::addPickedTaskFolder(const CalendarTaskFolder &folder, const QString &parentId)
{
    addFolder(&m_pickedRoot, folder, parentId);
}

CalendarTaskFolder FixtureCalendarGateway::pickFolder() const
{
    ++m_manualSelections;
    return m_pickedRoot;
}

CalendarTaskFolder FixtureCalendarGateway::folderFromId(const QString &folderId) const
{
    return m_folders.value(folderId);
}

QVector<CalendarTaskFolder> FixtureCalendarGateway::subfolders(const QString &folderId) const
{
    return m_children.value(folderId);
}

QVector<OutlookItem> FixtureCalendarGateway::currentSelection() const
{
    ++m_selectionRequests;
    return m_selection;
}

bool FixtureCalendarGateway::openCalendar() const
{
    ++m_eventRequests;
    return m_available;
}

QVector<CalendarEvent> FixtureCalendarGateway::restrictCalendar(const QString &filter) const
{
    // Logged before matching, so a filter that selects nothing is still seen by filters().
    m_filters << filter;
    QVector<CalendarEvent> result;
    for (const CalendarEvent &event : m_events) {
        if (matches(event, filter))
            result.append(event);
    }
    // The stable sort keeps events with equal starts in the order they were added.
    std::stable_sort(result.begin(), result.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
    return result;
}

// Clauses of the form "urn:schemas:calendar:dtstart" <= today(N), joined
// by "and"; a text of any other form matches nothing.
bool FixtureCalendarGateway::matches(const CalendarEvent &event, const QString &filter) const
{
    static const QRegularExpression clause(
        QStringLiteral("^\"urn:schemas:calendar:(dtstart|dtend)\" (<=|>=|<|>|=) today\\((-?\\d+)\\)$"));
    if (!filter.startsWith(QLatin1String("@SQL=")))
        return false;
    const QDateTime now = nowInSeconds();
    // mid(5) cuts off "@SQL=". At 10:00:00, a dtstart clause with >= today(0) and a dtend clause
    // with < today(3600) select events that start at 10:00:00 or later and end before 11:00:00.
    // With nothing after the prefix, the single empty part fails the pattern, so the event does
    // not match.
    for (const QString &part : filter.mid(5).split(QStringLiteral(" and "))) {
        const QRegularExpressionMatch match = clause.match(part);
        if (!match.hasMatch())
            return false;
        const QDateTime &value = match.captured(1) == QLatin1String("dtstart") ? event.start : event.end;
        if (!compare(value, match.captured(2), now.addSecs(match.captured(3).toLongLong())))
            return false;
    }
    return true;
}

bool FixtureCalendarGateway::setChangeListener(const std::function<void()> &listener)
{
    // While unavailable, a new listener is refused and one set earlier stays in place.
    if (!m_available)
        return false;
    m_listener = listener;
    return true;
}

void FixtureCalendarGateway::notifyChange() const
{
    if (m_listener)
        m_listener();
}
