#pragma once

#include "data/tasks/treeitem.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

struct CalendarEvent;

// The calendar integration: the user's appointments out of the calendar
// program, as rows of the calendar model, and showing that calendar.
class KDWinHelper : public QObject
{
    Q_OBJECT

public:
    explicit KDWinHelper(QObject *parent = nullptr);

    // False when the calendar scope setting is off, without asking the
    // program, or when no program answers.
    static bool hasEventStore();
    // New rows (the caller owns them) of the 13 event values: first the
    // appointments already running at start and still running a day-time
    // later, then those starting in the day after start. end does not
    // enter the program's restriction. Empty for an invalid span.
    QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end);
    // The two restriction texts for a span from start, asked at now.
    static QStringList restrictionTexts(const QDateTime &start, const QDateTime &now);
    // The 13 values of one appointment.
    static QList<QVariant> parseAppointmentItem(const CalendarEvent &event);
    // Opens the default calendar in the calendar program; start is only traced.
    static void eventShowInCalendar(const QDateTime &start);

public slots:
    void onAxException(int code, const QString &source, const QString &desc, const QString &help);
};
