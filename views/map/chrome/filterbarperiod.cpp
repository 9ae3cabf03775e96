/*
 * Turns the filter bar's pick into a period, and finds the button row that belongs to a given
 * period or duration. start() and end() follow the same precedence: a valid calendar day wins on
 * lists with date buttons, otherwise the button at the row decides. The functions hold no state.
 */
#include "views/map/chrome/filterbarperiod.h"

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/tasks/speciallists.h"

#include <QCoreApplication>

bool FilterBarPeriod::showsDateButtons(const QString &listUID)
{
    return listUID == SpecialLists::InternalReviewNextSteps || listUID == SpecialLists::InternalReviewSomeday;
}

QDate FilterBarPeriod::pickedDay(const QString &listUID, const QString &dts)
{
    if (!showsDateButtons(listUID) || dts.size() < 10)
        return QDate();
    // Only the date part counts: "2024-03-05T10:30:00" gives 5 March 2024. Ten characters that
    // form no date give an invalid day, and the button takes over.
    return QDate::fromString(dts.left(10), QStringLiteral("yyyy-MM-dd"));
}

const CalendarBarObject *FilterBarPeriod::button(const CalendarBarList *bar, int row)
{
    // Also catches the -1 that the row searches return for no match.
    if (!bar || row < 0 || row >= bar->entries().size())
        return nullptr;
    return bar->entries().at(row);
}

QDateTime FilterBarPeriod::start(const QString &listUID, const QString &dts, const CalendarBarList *bar, int row)
{
    const QDate day = pickedDay(listUID, dts);
    if (day.isValid())
        return QDateTime(day, QTime(0, 0));
    const CalendarBarObject *picked = button(bar, row);
    return picked ? picked->start() : QDateTime();
}

QDateTime FilterBarPeriod::end(const QString &listUID, const QString &dts, const CalendarBarList *bar, int row)
{
    const QDate day = pickedDay(listUID, dts);
    if (day.isValid())
        return QDateTime(day, QTime(23, 59));
    const CalendarBarObject *picked = button(bar, row);
    return picked ? picked->end() : QDateTime();
}

int FilterBarPeriod::rowForPeriod(const CalendarBarList *bar, const QDateTime &start, const QDateTime &end)
{
    // The bar is tested in the loop condition, so a null bar falls through to -1.
    for (int row = 0; bar && row < bar->entries().size(); ++row) {
        const CalendarBarObject *entry = bar->entries().at(row);
        if (entry && entry->start() == start && entry->end() == end)
            return row;
    }
    return -1;
}

int FilterBarPeriod::rowForDuration(const CalendarBarList *bar, int duration, int durationEnd)
{
    for (int row = 0; bar && row < bar->entries().size(); ++row) {
        const CalendarBarObject *entry = bar->entries().at(row);
        if (entry && entry->duration() == duration && entry->durationEnd() == durationEnd)
            return row;
    }
    return -1;
}

// The lists read from 1901 on when a period has no start: that day is no
// date of the user's.
QString FilterBarPeriod::text(const QDate &from, const QDate &till)
{
    if (from == till)
        return from.toString(Qt::TextDate);
    // Validity is tested first because an invalid QDate sorts before every valid one. A period
    // from 1 January 1901 to 5 March 2024 reads "until Tue Mar 5 2024".
    if (from.isValid() && from <= QDate(1901, 1, 1))
        return QCoreApplication::translate("FilterBarPeriod", "until %1").arg(till.toString(Qt::TextDate));
    return from.toString(Qt::TextDate) + QStringLiteral(" - ") + till.toString(Qt::TextDate);
}
