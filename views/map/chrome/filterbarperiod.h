#pragma once

#include <QDateTime>
#include <QString>

class CalendarBarList;
class CalendarBarObject;

// What the filter bar has picked: a day of its calendar overrides the
// button of the Next Steps and Someday lists until the next button pick.
class FilterBarPeriod
{
public:
    // True for the lists that show the date buttons.
    static bool showsDateButtons(const QString &listUID);
    // The calendar day picked while such a list is shown; invalid otherwise
    // or when dts does not begin with "yyyy-MM-dd".
    static QDate pickedDay(const QString &listUID, const QString &dts);
    // The period of the day picked, else of the button at row; invalid
    // for a row outside the list.
    static QDateTime start(const QString &listUID, const QString &dts, const CalendarBarList *bar, int row);
    static QDateTime end(const QString &listUID, const QString &dts, const CalendarBarList *bar, int row);
    static const CalendarBarObject *button(const CalendarBarList *bar, int row);
    // The first button of exactly that period or minute range; -1 for none.
    static int rowForPeriod(const CalendarBarList *bar, const QDateTime &start, const QDateTime &end);
    static int rowForDuration(const CalendarBarList *bar, int duration, int durationEnd);
    // The period as the user knows it: one day, "until" the last day of a
    // period without a start of its own (the Overdue button's), or both ends.
    static QString text(const QDate &from, const QDate &till);
};
