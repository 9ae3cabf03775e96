#pragma once

#include "platform/calendargateway.h"

// Serves fixture folders, tasks, appointments and a selection, and counts
// what is asked. Restriction texts are evaluated as the program would,
// with "today(N)" as the view clock's now plus N seconds.
class FixtureCalendarGateway : public CalendarGateway
{
public:
    bool isAvailable() const override
    {
        ++m_availabilityChecks;
        return m_available;
    }
    QVector<CalendarInfo> calendars() const override { return m_calendars; }
    CalendarTaskFolder defaultTaskFolder() const override { return m_defaultRoot; }
    CalendarTaskFolder pickFolder() const override;
    CalendarTaskFolder folderFromId(const QString &folderId) const override;
    QVector<CalendarTaskFolder> subfolders(const QString &folderId) const override;
    QVector<CalendarTask> folderItems(const QString &folderId) const override { return m_tasks.value(folderId); }
    QVector<OutlookItem> currentSelection() const override;
    bool openCalendar() const override;
    QVector<CalendarEvent> restrictCalendar(const QString &filter) const override;
    void showCalendar() const override { ++m_calendarShows; }
    bool setChangeListener(const std::function<void()> &listener) override;

    void setAvailable(bool available) { m_available = available; }
    // The first folder without a parent is the default task folder, later
    // ones are its subfolders; a parent id places one further down.
    void addTaskFolder(const CalendarTaskFolder &folder, const QString &parentId = QString());
    // The same for the tree the user picks.
    void addPickedTaskFolder(const CalendarTaskFolder &folder, const QString &parentId = QString());
    void addTask(const QString &folderId, const CalendarTask &task) { m_tasks[folderId].append(task); }
    int manualSelections() const { return m_manualSelections; }
    void addCalendar(const CalendarInfo &calendar) { m_calendars.append(calendar); }
    void addEvent(const CalendarEvent &event) { m_events.append(event); }
    // Calendar reads: one per span asked.
    int eventRequests() const { return m_eventRequests; }
    QStringList filters() const { return m_filters; }
    int calendarShows() const { return m_calendarShows; }
    int availabilityChecks() const { return m_availabilityChecks; }
    void addSelectedItem(const OutlookItem &item) { m_selection.append(item); }
    int requests() const { return m_selectionRequests; }
    bool hasChangeListener() const { return bool(m_listener); }
    // An appointment changed in the program.
    void notifyChange() const;

private:
    void addFolder(CalendarTaskFolder *root, const CalendarTaskFolder &folder, const QString &parentId);
    bool matches(const CalendarEvent &event, const QString &filter) const;

    bool m_available = true;
    QVector<CalendarInfo> m_calendars;
    QVector<CalendarEvent> m_events;
    CalendarTaskFolder m_defaultRoot;
    CalendarTaskFolder m_pickedRoot;
    QHash<QString, CalendarTaskFolder> m_folders;
    QHash<QString, QVector<CalendarTaskFolder>> m_children;
    QHash<QString, QVector<CalendarTask>> m_tasks;
    QVector<OutlookItem> m_selection;
    std::function<void()> m_listener;
    mutable QStringList m_filters;
    mutable int m_eventRequests = 0;
    mutable int m_manualSelections = 0;
    mutable int m_calendarShows = 0;
    mutable int m_selectionRequests = 0;
    mutable int m_availabilityChecks = 0;
};
