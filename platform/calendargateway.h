#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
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

// One task folder of the service.
struct CalendarTaskFolder
{
    QString name;
    QString folderId;
};

// One task item of a folder.
struct CalendarTask
{
    QString subject;
    QString entryId;
    QString body;
    bool complete = false;
    bool reminder = false;
    QDateTime start;
    QDateTime due;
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
    // The default task folder and its subfolders, or with manualSelection
    // the folder the user picks in the service (and its subfolders).
    virtual QVector<CalendarTaskFolder> taskFolders(bool manualSelection) const = 0;
    // The task items of a folder; empty when no folder has the id.
    virtual QVector<CalendarTask> tasks(const QString &folderId) const = 0;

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
    QVector<CalendarTaskFolder> taskFolders(bool) const override { return {}; }
    QVector<CalendarTask> tasks(const QString &) const override { return {}; }
};

// Serves fixture calendars and events and counts the event requests.
class FixtureCalendarGateway : public CalendarGateway
{
public:
    bool isAvailable() const override { return m_available; }
    QVector<CalendarInfo> calendars() const override { return m_calendars; }
    QVector<CalendarEvent> events(const QDateTime &start, const QDateTime &end) const override;
    QVector<CalendarTaskFolder> taskFolders(bool manualSelection) const override;
    QVector<CalendarTask> tasks(const QString &folderId) const override;

    void setAvailable(bool available) { m_available = available; }
    // Folders in the order given; picked ones answer a manual selection.
    void addTaskFolder(const CalendarTaskFolder &folder) { m_taskFolders.append(folder); }
    void addPickedTaskFolder(const CalendarTaskFolder &folder) { m_pickedTaskFolders.append(folder); }
    void addTask(const QString &folderId, const CalendarTask &task) { m_tasks[folderId].append(task); }
    int manualSelections() const { return m_manualSelections; }
    void addCalendar(const CalendarInfo &calendar) { m_calendars.append(calendar); }
    void addEvent(const CalendarEvent &event) { m_events.append(event); }
    int eventRequests() const { return m_eventRequests; }

private:
    bool m_available = true;
    QVector<CalendarInfo> m_calendars;
    QVector<CalendarEvent> m_events;
    mutable int m_eventRequests = 0;
    QVector<CalendarTaskFolder> m_taskFolders;
    QVector<CalendarTaskFolder> m_pickedTaskFolders;
    QHash<QString, QVector<CalendarTask>> m_tasks;
    mutable int m_manualSelections = 0;
};
