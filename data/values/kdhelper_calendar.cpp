/*
 * Gives translated month names, weekday names and day ordinals from English source texts. The
 * functions that take a QDate turn its numbers into table positions, while the repeat functions
 * take zero-based positions directly. An invalid date or a position outside a table gives an empty
 * string. Translation happens at each call, so the tables hold just the English keys.
 */
#include "data/values/kdhelper.h"

#include <QCoreApplication>

namespace {

const char *const kMonths[] = {QT_TRANSLATE_NOOP("KDHelper", "January"),
                               QT_TRANSLATE_NOOP("KDHelper", "February"),
                               QT_TRANSLATE_NOOP("KDHelper", "March"),
                               QT_TRANSLATE_NOOP("KDHelper", "April"),
                               QT_TRANSLATE_NOOP("KDHelper", "May"),
                               QT_TRANSLATE_NOOP("KDHelper", "June"),
                               QT_TRANSLATE_NOOP("KDHelper", "July"),
                               QT_TRANSLATE_NOOP("KDHelper", "August"),
                               QT_TRANSLATE_NOOP("KDHelper", "September"),
                               QT_TRANSLATE_NOOP("KDHelper", "October"),
                               QT_TRANSLATE_NOOP("KDHelper", "November"),
                               QT_TRANSLATE_NOOP("KDHelper", "December")};

// Sunday first, as the repeat patterns count weekdays.
const char *const kWeekdays[] = {QT_TRANSLATE_NOOP("KDHelper", "Sunday"),
                                 QT_TRANSLATE_NOOP("KDHelper", "Monday"),
                                 QT_TRANSLATE_NOOP("KDHelper", "Tuesday"),
                                 QT_TRANSLATE_NOOP("KDHelper", "Wednesday"),
                                 QT_TRANSLATE_NOOP("KDHelper", "Thursday"),
                                 QT_TRANSLATE_NOOP("KDHelper", "Friday"),
                                 QT_TRANSLATE_NOOP("KDHelper", "Saturday")};

const char *const kShortWeekdays[] = {QT_TRANSLATE_NOOP("KDHelper", "SUN"),
                                      QT_TRANSLATE_NOOP("KDHelper", "MON"),
                                      QT_TRANSLATE_NOOP("KDHelper", "TUE"),
                                      QT_TRANSLATE_NOOP("KDHelper", "WED"),
                                      QT_TRANSLATE_NOOP("KDHelper", "THU"),
                                      QT_TRANSLATE_NOOP("KDHelper", "FRI"),
                                      QT_TRANSLATE_NOOP("KDHelper", "SAT")};

// The context must stay the one named in the table macros, or the marked texts are not found in
// the translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("KDHelper", text);
}

// Qt numbers Monday 1 … Sunday 7; the tables start on Sunday.
int sundayFirstIndex(const QDate &date)
{
    // Sunday's 7 becomes 0 and Wednesday's 3 stays 3. An invalid date has day 0 and would pass as
    // Sunday, so callers check validity first.
    return date.dayOfWeek() % 7;
}

}

QString KDHelper::getMonthName(const QDate &date)
{
    // An invalid date has month 0, which would read position -1; the check must come before the
    // lookup.
    return date.isValid() ? tr(kMonths[date.month() - 1]) : QString();
}

QString KDHelper::getWeekdayName(const QDate &date)
{
    return date.isValid() ? tr(kWeekdays[sundayFirstIndex(date)]) : QString();
}

QString KDHelper::getShortWeekdayName(const QDate &date)
{
    return date.isValid() ? tr(kShortWeekdays[sundayFirstIndex(date)]) : QString();
}

QString KDHelper::repeatMonthName(int monthIndex)
{
    return monthIndex >= 0 && monthIndex < 12 ? tr(kMonths[monthIndex]) : QString();
}

QString KDHelper::repeatWeekdayName(int weekdayIndex)
{
    return weekdayIndex >= 0 && weekdayIndex < 7 ? tr(kWeekdays[weekdayIndex]) : QString();
}

// English ordinals: 1st 2nd 3rd 4th … 11th 12th 13th … 21st 22nd 23rd … 31st.
QString KDHelper::repeatDayOrdinal(int dayIndex)
{
    if (dayIndex < 0)
        return QString();
    // Zero-based like the other repeat positions: dayIndex 0 gives "1st".
    const int day = dayIndex + 1;
    const int lastTwo = day % 100;
    // Days ending in 11 to 13 skip the switch: dayIndex 10 is day 11 and gives "11th", while
    // dayIndex 20 is day 21, whose last digit 1 gives "21st".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (day % 10) {
        case 1:
            return tr(QT_TRANSLATE_NOOP("KDHelper", "%1st")).arg(day);
        case 2:
            return tr(QT_TRANSLATE_NOOP("KDHelper", "%1nd")).arg(day);
        case 3:
            return tr(QT_TRANSLATE_NOOP("KDHelper", "%1rd")).arg(day);
        default:
            break;
        }
    }
    return tr(QT_TRANSLATE_NOOP("KDHelper", "%1th")).arg(day);
}
