#include "platform/calendargateway.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<CalendarGateway> &installed()
{
    static std::unique_ptr<CalendarGateway> gateway;
    return gateway;
}

}

CalendarGateway *CalendarGateway::instance()
{
    if (!installed())
        installed() = std::make_unique<NoCalendarGateway>();
    return installed().get();
}

void CalendarGateway::setInstance(CalendarGateway *gateway)
{
    installed().reset(gateway);
}

QVector<CalendarEvent> FixtureCalendarGateway::events(const QDateTime &start, const QDateTime &end) const
{
    ++m_eventRequests;
    QVector<CalendarEvent> result;
    for (const CalendarEvent &event : m_events) {
        // An event without length still counts at the start of the span.
        if (event.start < end && (event.end > start || event.start >= start))
            result.append(event);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
    return result;
}

QVector<CalendarTaskFolder> FixtureCalendarGateway::taskFolders(bool manualSelection) const
{
    if (!m_available)
        return {};
    if (!manualSelection)
        return m_taskFolders;
    ++m_manualSelections;
    return m_pickedTaskFolders;
}

QVector<CalendarTask> FixtureCalendarGateway::tasks(const QString &folderId) const
{
    return m_available ? m_tasks.value(folderId) : QVector<CalendarTask>();
}
