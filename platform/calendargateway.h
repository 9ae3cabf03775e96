#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// One appointment of the user's calendar, as the calendar program hands it
// over; a recurring one comes as its occurrence.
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
    bool recurring = false;
};

// One folder of the program's store; an empty entry id stands for none.
struct CalendarTaskFolder
{
    QString name;
    QString folderId;
    QString defaultMessageClass = QStringLiteral("IPM.Task");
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

// One item selected in the program's active window, with the program's
// number for its kind (43 mail, 26 appointment, 48 task, 44 note, 40
// contact; others are not ours to read).
struct OutlookItem
{
    QString entryId;
    QString subject;
    QString body;
    int objectClass = 43;
};

// The user's mail and calendar program (Outlook through COM automation on
// Windows): the raw reads its object model gives. What is made of them
// lives with the callers. The default has no program, so every read is
// empty at once; tests install a fixture.
class CalendarGateway
{
public:
    virtual ~CalendarGateway() = default;

    // Whether the program's application object can be made at all.
    virtual bool isAvailable() const = 0;
    virtual QVector<CalendarInfo> calendars() const = 0;

    virtual CalendarTaskFolder defaultTaskFolder() const = 0;
    // The folder the user picks in the program; none when cancelled.
    virtual CalendarTaskFolder pickFolder() const = 0;
    virtual CalendarTaskFolder folderFromId(const QString &folderId) const = 0;
    // In the program's order.
    virtual QVector<CalendarTaskFolder> subfolders(const QString &folderId) const = 0;
    virtual QVector<CalendarTask> folderItems(const QString &folderId) const = 0;

    // The active window's selection, in order.
    virtual QVector<OutlookItem> currentSelection() const = 0;

    // Logs on and opens the default calendar's items; false when there is
    // no session, folder or item collection.
    virtual bool openCalendar() const = 0;
    // The items of the open calendar that match the program's restriction
    // text, sorted by start, recurrences as their occurrences.
    virtual QVector<CalendarEvent> restrictCalendar(const QString &filter) const = 0;
    virtual void showCalendar() const = 0;
    // Calls listener on every added, changed or removed appointment; an
    // empty listener releases the hook. False when there is no calendar.
    virtual bool setChangeListener(const std::function<void()> &listener) = 0;

    static CalendarGateway *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(CalendarGateway *gateway);
};

// No calendar program on this platform.
class NoCalendarGateway : public CalendarGateway
{
public:
    bool isAvailable() const override { return false; }
    QVector<CalendarInfo> calendars() const override { return {}; }
    CalendarTaskFolder defaultTaskFolder() const override { return {}; }
    CalendarTaskFolder pickFolder() const override { return {}; }
    CalendarTaskFolder folderFromId(const QString &) const override { return {}; }
    QVector<CalendarTaskFolder> subfolders(const QString &) const override { return {}; }
    QVector<CalendarTask> folderItems(const QString &) const override { return {}; }
    QVector<OutlookItem> currentSelection() const override { return {}; }
    bool openCalendar() const override { return false; }
    QVector<CalendarEvent> restrictCalendar(const QString &) const override { return {}; }
    void showCalendar() const override {}
    bool setChangeListener(const std::function<void()> &) override { return false; }
};
