#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The rows of the date, time and duration tumblers. Texts are translated in
// the scene controller's context; numbers are padded with zeros on the left.
class DatePickerLists
{
public:
    // The row of today in days(); row r is today plus (r - maxDelta) days.
    static constexpr int maxDelta = 700;

    // maxDelta days before the local day of now, "Today", then 699 days.
    static QStringList days(const QDateTime &now, const QLocale &locale = QLocale());
    static QStringList years(int yearmin, int yearmax);
    static QStringList months();
    // The days of the month (1 to 12); 31 rows for no valid month.
    static QStringList daysOfMonth(int year, int month);
    // True when the locale's long time format shows AM/PM.
    static bool hasAMPM(const QLocale &locale = QLocale());
    static QStringList hours(bool ampm);
    // 00 to 55 in steps of 5.
    static QStringList minutes();
    static QStringList ampm();
    static QStringList durationDays();
    static QStringList durationHours();
    // Sunday and January are 0; other codes give an empty text.
    static QString weekdayName(int code);
    static QString monthName(int code);
    // The local midnight of today plus (row - maxDelta) days.
    static QDateTime dayOfRow(const QDateTime &now, int row);

private:
    static QStringList numbers(int first, int last, int step, int width);
};
