#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVector>

// One event of the user's calendar, as the calendar service hands it over.
struct CalendarEvent
{
    QString subject;
    QString categories;
    QString entryId;
    QString body;
    QString location;
    QDateTime start;
    QDateTime end;
    int timeZoneBiasMinutes = 0;
    QColor color = Qt::transparent;
};

// One calendar of the service.
struct CalendarInfo
{
    QString displayCalendar;
    QString title;
    QString calendarIdentifier;
    QColor calendarColor;
};

// The user's calendar service (Outlook on Windows). The default has none;
// tests install a fixture that serves its own calendars and events.
class CalendarGateway
{
public:
    virtual ~CalendarGateway() = default;

    virtual bool isAvailable() const = 0;
    virtual QVector<CalendarInfo> calendars() const = 0;
    // The events that overlap start..end, ordered by start.
    virtual QVector<CalendarEvent> events(const QDateTime &start, const QDateTime &end) const = 0;

    static CalendarGateway *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(CalendarGateway *gateway);
};

// No calendar service on this platform.
class NoCalendarGateway : public CalendarGateway
{
public:
    bool isAvailable() const override { return false; }
    QVector<CalendarInfo> calendars() const override { return {}; }
    QVector<CalendarEvent> events(const QDateTime &, const QDateTime &) const override { return {}; }
};

// Serves fixture calendars and events and counts the event requests.
class FixtureCalendarGateway : public CalendarGateway
{
public:
    bool isAvailable() const override { return m_available; }
    QVector<CalendarInfo> calendars() const override { return m_calendars; }
    QVector<CalendarEvent> events(const QDateTime &start, const QDateTime &end) const override;

    void setAvailable(bool available) { m_available = available; }
    void addCalendar(const CalendarInfo &calendar) { m_calendars.append(calendar); }
    void addEvent(const CalendarEvent &event) { m_events.append(event); }
    int eventRequests() const { return m_eventRequests; }

private:
    bool m_available = true;
    QVector<CalendarInfo> m_calendars;
    QVector<CalendarEvent> m_events;
    mutable int m_eventRequests = 0;
};
