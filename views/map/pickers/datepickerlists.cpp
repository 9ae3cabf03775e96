/*
 * Produces the row texts of the tumblers as string lists. The numeric lists go through numbers,
 * which applies range, step and padding, while weekday and month names come from two fixed tables
 * read by code. days and dayOfRow share the maxDelta offset, so a picked row leads back to the
 * date its text showed, as long as now is still on the same local day.
 */
#include "views/map/pickers/datepickerlists.h"

#include <QCoreApplication>

namespace {
// The context lupdate gives the tr() calls of this class's functions.
QString tr(const char *text)
{
    return QCoreApplication::translate("DatePickerLists", text);
}

// Indexed by code, with Sunday first. QDate::dayOfWeek gives 7 for Sunday, which finds no name
// here.
const char *const kWeekdays[] = {
    QT_TRANSLATE_NOOP("DatePickerLists", "Sunday"),   QT_TRANSLATE_NOOP("DatePickerLists", "Monday"),
    QT_TRANSLATE_NOOP("DatePickerLists", "Tuesday"),  QT_TRANSLATE_NOOP("DatePickerLists", "Wednesday"),
    QT_TRANSLATE_NOOP("DatePickerLists", "Thursday"), QT_TRANSLATE_NOOP("DatePickerLists", "Friday"),
    QT_TRANSLATE_NOOP("DatePickerLists", "Saturday"),
};

const char *const kMonths[] = {
    QT_TRANSLATE_NOOP("DatePickerLists", "January"),   QT_TRANSLATE_NOOP("DatePickerLists", "February"),
    QT_TRANSLATE_NOOP("DatePickerLists", "March"),     QT_TRANSLATE_NOOP("DatePickerLists", "April"),
    QT_TRANSLATE_NOOP("DatePickerLists", "May"),       QT_TRANSLATE_NOOP("DatePickerLists", "June"),
    QT_TRANSLATE_NOOP("DatePickerLists", "July"),      QT_TRANSLATE_NOOP("DatePickerLists", "August"),
    QT_TRANSLATE_NOOP("DatePickerLists", "September"), QT_TRANSLATE_NOOP("DatePickerLists", "October"),
    QT_TRANSLATE_NOOP("DatePickerLists", "November"),  QT_TRANSLATE_NOOP("DatePickerLists", "December"),
};
}

QStringList DatePickerLists::numbers(int first, int last, int step, int width)
{
    QStringList rows;
    // The width is a minimum: at width 2, 7 becomes "07" while 100 keeps its three digits. The
    // step must be above 0 or the loop wouldn't end; first above last gives no rows.
    for (int n = first; n <= last; n += step)
        rows << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return rows;
}

QDateTime DatePickerLists::dayOfRow(const QDateTime &now, int row)
{
    // Converted to local time before the date is taken, because a late UTC evening can already be
    // tomorrow locally. Row 699 is yesterday, row 701 tomorrow.
    return QDateTime(now.toLocalTime().date().addDays(row - maxDelta), QTime(0, 0));
}

QStringList DatePickerLists::days(const QDateTime &now, const QLocale &locale)
{
    const QString pattern = QStringLiteral("ddd d. MMM");
    QStringList rows;
    rows.reserve(2 * maxDelta);
    for (int row = 0; row < 2 * maxDelta; ++row)
        rows << (row == maxDelta ? tr("Today") : locale.toString(dayOfRow(now, row), pattern));
    return rows;
}

QStringList DatePickerLists::years(int yearmin, int yearmax)
{
    return numbers(yearmin, yearmax, 1, 4);
}

QStringList DatePickerLists::months()
{
    QStringList rows;
    for (int code = 0; code < 12; ++code)
        rows << monthName(code);
    return rows;
}

QStringList DatePickerLists::daysOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // February gets 29 rows for 2024 and 28 for 2023.
    return numbers(1, first.isValid() ? first.daysInMonth() : 31, 1, 2);
}

bool DatePickerLists::hasAMPM(const QLocale &locale)
{
    return locale.timeFormat(QLocale::LongFormat).contains(QLatin1String("AP"));
}

QStringList DatePickerLists::hours(bool ampm)
{
    // Row and hour differ by one in the 12-hour list: row 0 is "01" there but "00" in the 24-hour
    // list.
    return ampm ? numbers(1, 12, 1, 2) : numbers(0, 23, 1, 2);
}

QStringList DatePickerLists::minutes()
{
    // The minute is the row times 5, so row 3 is "15".
    return numbers(0, 55, 5, 2);
}

QStringList DatePickerLists::ampm()
{
    return {tr("AM"), tr("PM")};
}

QStringList DatePickerLists::durationDays()
{
    return numbers(0, 420, 1, 2);
}

QStringList DatePickerLists::durationHours()
{
    return numbers(0, 23, 1, 2);
}

QString DatePickerLists::weekdayName(int code)
{
    return code >= 0 && code < 7 ? tr(kWeekdays[code]) : QString();
}

QString DatePickerLists::monthName(int code)
{
    return code >= 0 && code < 12 ? tr(kMonths[code]) : QString();
}
