#pragma once

#include <QLocale>
#include <QString>

// Dates as spreadsheets write them in a user's locale: day, month and
// year (two or four digits) separated by "/", "." or "-", a four-digit
// year first reading year, month, day; then an optional time of hours and
// minutes, seconds optional, on the 24-hour clock or with AM or PM. A date
// written with dots is day first wherever it was written, as no locale
// writes the month first with dots; the first two numbers of the others
// are read in the locale's order of day and month, or in the other when
// only that one gives a date.
class LocaleDates
{
public:
    LocaleDates() = delete;

    // "yyyy-MM-dd HH:mm:ss" on the wall clock, or empty for another text.
    static QString wallClock(const QString &text, const QLocale &locale);
};
